/*
 * Runs the Google Test suite under a QGuiApplication on Qt's offscreen platform unless one is set,
 * with Workbook's reader program configured first.
 */
#include <QGuiApplication>
#include <gtest/gtest.h>

#include "tools/Workbook.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    Workbook::setReaderProgram(QStringLiteral(WBREAD_PROGRAM));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
