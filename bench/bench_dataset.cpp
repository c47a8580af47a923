// Loads 100,000 stock rows (10,000 at the small size) through a dataset into its grid
// model and sorts them by one column; compares with a bare sqlite3 step loop over the
// same query. Run: ./build/bench/bench_dataset --full
#include "BenchSupport.h"
#include "data/DataSource.h"
#include "data/Schema.h"
#include "data/TDM1.h"

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Bench::Run run(argc, argv);
    QTemporaryDir dir;
    const QString path = dir.filePath("bench.mdb");
    const QByteArray key = "benchpw1";
    QString error;
    if (!Schema::createDatabase(path, key, "888", &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    Database db;
    if (!db.open(path, key, &error)) return 1;
    // Full and ten-year sizes both load 100,000 rows; only the small default uses 10,000.
    const int n = run.pick(100000, 10000);
    {
        Transaction t(db);
        for (int i = 0; i < n; ++i) {
            // 7919 is prime and does not divide n, so (i * 7919) % n takes each value from 0 to
            // n-1 once: every serial is distinct, and serial order differs from insertion order.
            db.exec(
                "insert into kcfx (ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, kcsl, kcje) "
                "values ('一号库', :pp, :txm, '部', :jj, :jj + 50, :jj + 100, 10, 0.01, '黑色64G', '', 1, :jj)",
                {{"pp", QStringLiteral("型号%1").arg(i % 97)},
                 {"txm", QStringLiteral("86%1").arg(1000000000000LL + (i * 7919LL) % n, 13, 10, QChar('0'))},
                 {"jj", 1000.0 + (i % 500)}});
        }
        t.commit();
    }
    const QString sql = "select * from kcfx order by pp, txm";

    QElapsedTimer timer;
    timer.start();
    long long sink = 0;
    // The baseline steps the same query and touches every column of every row; `sink` is printed
    // below so the reads have a visible result.
    db.forEachRow(sql, {}, [&](sqlite3_stmt* st) {
        for (int c = 0; c < sqlite3_column_count(st); ++c) {
            sink += sqlite3_column_bytes(st, c);
            if (sqlite3_column_type(st, c) == SQLITE_FLOAT) sink += (long long)sqlite3_column_double(st, c);
        }
    });
    const double bare = timer.nsecsElapsed() / 1e6;

    // The columns are set on the model before the query opens, so the timed open includes filling
    // the grid model.
    Dataset ds(&db, "AQkcfx1");
    DataSource src(&ds);
    src.setColumns({{"txm", "串码", 120}, {"pp", "品牌型号", 100}, {"jj", "采购单价", 80, true, 2}});
    ds.setSQL(sql);
    timer.restart();
    ds.open();
    const double load = timer.nsecsElapsed() / 1e6;
    timer.restart();
    // The sort time is only printed, with no goal to meet.
    ds.sortBy("jj", false);
    const double sort = timer.nsecsElapsed() / 1e6;
    timer.restart();
    QString visible;
    // Forty rows of the first column, read through the model, stand in for painting one screen.
    for (int r = 0; r < 40; ++r) visible += src.data(src.index(r, 0)).toString();  // one screen of rows
    const double paint = timer.nsecsElapsed() / 1e6;

    std::printf("rows: %d (checksum %lld, rows in model %d)\n", n, sink, src.rowCount());
    std::printf("bare sqlite3 step loop: %.1f ms\n", bare);
    // For example, a 300 ms load against a 120 ms step loop gives 2.50, within the 3.0 goal; a
    // ratio over the goal fails the run only at an enforced size.
    run.ratio("dataset_open_vs_step_loop", load, bare, 3.0);
    std::printf("sort by one column:     %.1f ms\n", sort);
    std::printf("one screen of cells:    %.3f ms\n", paint);
    return run.exitCode();
}
