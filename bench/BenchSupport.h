#pragma once
// What the benchmarks share: the size they run at, timing, the ratio line, and a
// program database in a temporary home with the data module open on it.
#include "data/Schema.h"
#include "data/Settings.h"
#include "data/TDM1.h"

#include <QElapsedTimer>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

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

// The median of `runs`, in milliseconds.
inline double median(int runs, const std::function<void()>& run)
{
    std::vector<double> ms;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        ms.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

// The medians of `runs` of `a` and of `b`, in milliseconds, timed in turn (a warm-up of
// each first), so that a change in the machine's load falls on both alike; each goes
// first in every other round, so that what one leaves behind (memory it freed, caches it
// warmed) helps both alike.
struct Pair {
    double a, b;
};
inline Pair medians(int runs, const std::function<void()>& a, const std::function<void()>& b)
{
    a();
    b();
    std::vector<double> as, bs;
    for (int i = 0; i < runs; ++i) {
        if (i % 2 == 0) as.push_back(median(1, a));
        bs.push_back(median(1, b));
        if (i % 2 == 1) as.push_back(median(1, a));
    }
    std::sort(as.begin(), as.end());
    std::sort(bs.begin(), bs.end());
    return {as[as.size() / 2], bs[bs.size() / 2]};
}

// One run of a benchmark: its size from the command line and its ratio lines.
// Small (the default, what CI runs) takes seconds and only has to print its lines: a
// benchmark that aborts or prints nothing fails. "--full" is the size the goals are set
// for, "--ten-years" a ten-year shop where the benchmark makes one; at these a ratio
// out of its goal fails the run.
class Run {
public:
    enum class Size { Small, Full, TenYears };

    Run(int argc, char** argv)
    {
        const QStringList args = [&] {
            QStringList a;
            for (int i = 1; i < argc; ++i) a << QString::fromLocal8Bit(argv[i]);
            return a;
        }();
        if (args.contains(QLatin1String("--full"))) size_ = Size::Full;
        if (args.contains(QLatin1String("--ten-years"))) size_ = Size::TenYears;
        std::printf("size: %s%s\n",
                    size_ == Size::Small  ? "small"
                    : size_ == Size::Full ? "full"
                                          : "ten years",
                    enforced() ? "" : " (goals are shown, not enforced; --full enforces them)");
    }
    Size size() const { return size_; }
    bool small() const { return size_ == Size::Small; }
    bool enforced() const { return size_ != Size::Small; }
    // `full` at the full sizes, `small` in CI.
    int pick(int full, int small) const { return size_ == Size::Small ? small : full; }

    // Prints the ratio of `ms` to `bare` against its goal; false when it is out of it.
    bool ratio(const char* name, double ms, double bare, double limit)
    {
        return value(name, ms / bare, limit,
                     QStringLiteral("(%1 ms against %2 ms)").arg(ms, 0, 'f', 3).arg(bare, 0, 'f', 3));
    }
    // Prints a ratio worked out by the caller, with a note under it.
    bool value(const char* name, double r, double limit, const QString& note = {})
    {
        ++lines_;
        const bool within = r <= limit;
        std::printf("RATIO %s %.2f goal <= %.2f%s\n", name, r, limit,
                    within       ? ""
                    : enforced() ? "  OUT OF GOAL"
                                 : "  (over)");
        if (!note.isEmpty()) std::printf("  %s\n", qPrintable(note));
        std::fflush(stdout);
        if (!within) failed_ << QString::fromLatin1(name);
        return within;
    }
    // The process's exit code: 2 without a ratio line, 1 with a ratio out of its goal at
    // an enforced size.
    int exitCode() const
    {
        if (lines_ == 0) {
            std::printf("no RATIO line printed\n");
            return 2;
        }
        if (!failed_.isEmpty())
            std::printf("out of goal: %s%s\n", qPrintable(failed_.join(QStringLiteral(", "))),
                        enforced() ? "" : " (not enforced at the small size)");
        return enforced() && !failed_.isEmpty() ? 1 : 0;
    }

private:
    Size size_ = Size::Small;
    int lines_ = 0;
    QStringList failed_;
};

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
