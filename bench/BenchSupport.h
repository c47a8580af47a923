#pragma once
// What the benchmarks share: timing, the ratio line, and a program database in a
// temporary home with the data module open on it.
#include "data/Schema.h"
#include "data/Settings.h"
#include "data/TDM1.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace Bench {

// The best of `runs`, in milliseconds.
inline double best(int runs, const std::function<void()>& run)
{
    double out = 1e18;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        out = std::min(out, double(t.nsecsElapsed()) / 1e6);
    }
    return out;
}

// Prints the ratio of `ms` to the bare figure; true when it is within `limit`.
inline bool ratio(const char* name, double ms, double bare, double limit)
{
    const double r = ms / bare;
    std::printf("RATIO %s %.2f goal <= %.1f\n", name, r, limit);
    std::printf("  (%.3f ms against %.3f ms)\n", ms, bare);
    std::fflush(stdout);
    return r <= limit;
}

// Makes the program's settings and database under `home` and opens DM1 on it.
inline bool openProgramDatabase(const QString& home)
{
    {
        QSettings ini(home + QLatin1Char('/') + QLatin1String(Settings::kIniFile), QSettings::IniFormat);
        ini.setValue("database/password", "benchkey");
        ini.setValue("admin/default_password", "1");
        ini.setValue("product/web_address", "-");
        ini.setValue("shell/calculator", "-");
    }
    Settings::setHomeDir(home);
    QString error;
    if (!Settings::load(&error) ||
        !Schema::createDatabase(Settings::databasePath(), Settings::databasePassword(), "1", &error)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return false;
    }
    DM1 = new TDM1;
    return DM1->openDatabase();
}

}  // namespace Bench
