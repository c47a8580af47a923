#include <QApplication>
#include <gtest/gtest.h>

#include "app/GuiApp.h"
#include "tools/Workbook.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    TApplication app(argc, argv);
    Workbook::setReaderProgram(QStringLiteral(WBREAD_PROGRAM));
    // The guard stops every action where it starts: reaching the last resort is a fault.
    TApplication::onLastResort(
        [](const QString& what) { ADD_FAILURE() << "an exception reached the last resort: " << what.toStdString(); });
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
