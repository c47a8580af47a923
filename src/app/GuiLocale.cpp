/*
 * Makes the Chinese (China) locale the default, then loads and installs Qt's qtbase Chinese
 * translation from Qt's translations folder.
 */
#include "app/GuiLocale.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool useChinese(QCoreApplication* app)
{
    const QLocale chinese(QLocale::Chinese, QLocale::China);
    QLocale::setDefault(chinese);
    auto* qt = new QTranslator(app);
    if (!qt->load(chinese, QStringLiteral("qtbase"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A failed load deletes the translator at once; the default locale stays set.
        delete qt;
        return false;
    }
    return QCoreApplication::installTranslator(qt);
}
