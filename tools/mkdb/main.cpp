// Makes the delivered database file in a program folder, only where none exists,
// keyed with the database password of that folder's settings; and the import
// templates that are missing.
#include "app/Password.h"
#include "basic/Import.h"
#include "data/Schema.h"
#include "data/Settings.h"

#include <QCoreApplication>
#include <QFile>
#include <cstdio>

static bool makeTemplates()
{
    QStringList made;
    QString error;
    if (!Import::writeMissingTemplates(Settings::templateDir(), &made, &error)) {
        std::fprintf(stderr, "cannot make the import templates: %s\n", qPrintable(error));
        return false;
    }
    for (const QString& t : made) std::printf("made %s\n", qPrintable(t));
    return true;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: mkdb PROGRAM_FOLDER\n");
        return 2;
    }
    Settings::setHomeDir(args[1]);
    QString error;
    if (!Settings::load(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (!makeTemplates()) return 1;
    const QString path = Settings::databasePath();
    if (QFile::exists(path)) {
        std::printf("%s exists; left as it is\n", qPrintable(path));
        return 0;
    }
    // The administrator's default password goes in protected, as every password saved later.
    if (!Schema::createDatabase(path, Settings::databasePassword(), Password::hash(Settings::adminDefaultPassword()),
                                &error)) {
        std::fprintf(stderr, "cannot make %s: %s\n", qPrintable(path), qPrintable(error));
        return 1;
    }
    std::printf("made %s\n", qPrintable(path));
    return 0;
}
