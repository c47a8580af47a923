// Imports a 50,000-row supplier workbook (.xlsx; 2,000 rows at the small size) into an
// empty table: reading the sheet and inserting its rows in one transaction, each timed,
// in rows per second, and the insert against the same rows inserted bare (one prepared
// statement bound by position, one transaction). Twice: with shared strings, as
// spreadsheet programs write, and with inline strings, as streaming writers do.
// Run: ./build/bench/bench_import --full
#include "BenchSupport.h"
#include "basic/Import.h"
#include "data/Schema.h"
#include "tools/Workbook.h"

#include <xlsxwriter.h>

#include <sqlite3.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

// Builds a workbook with writeBook, then run reads it back with Workbook::readSheet, times
// Import::insertRows on those rows and times bareInsert on the same rows as the baseline. Both run
// and bareInsert empty the ghs table first, so bareInsert has to come after every import figure is
// taken, and the table holds the bare rows afterwards. main creates one database, writes the
// shared-strings book and then the inline one into the same temporary directory, and runs each.
// For the inline case writeBook turns on libxlsxwriter's constant_memory mode, which streams rows
// and stores strings inline rather than in a shared table.
bool writeBook(const QString& path, const Import::Target& t, int rows, bool inlineStrings)
{
    lxw_workbook_options options = {};
    options.constant_memory = inlineStrings ? LXW_TRUE : LXW_FALSE;
    lxw_workbook* wb = workbook_new_opt(QFile::encodeName(path).constData(), &options);
    if (!wb) return false;
    lxw_worksheet* ws = workbook_add_worksheet(wb, Import::kSheet);
    for (int c = 0; c < t.columns.size(); ++c)
        worksheet_write_string(ws, 0, lxw_col_t(c), t.columns[c].heading.toUtf8().constData(), nullptr);
    // Data rows start at 1, below the heading taken from the target's columns; the nine cells go
    // to fixed column indexes whatever the target's column count.
    for (int r = 1; r <= rows; ++r) {
        // Names carry the row number, so each one is distinct; addresses repeat every 700 rows
        // (row 701 gets number 1, as row 1 does), so the shared table holds both unique and
        // repeated strings.
        const QByteArray name = QStringLiteral("深圳市华强通讯器材有限公司%1").arg(r).toUtf8();
        const QByteArray address = QStringLiteral("深圳市福田区华强北路%1号").arg(r % 700).toUtf8();
        worksheet_write_string(ws, lxw_row_t(r), 0, name.constData(), nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 1, "张经理", nullptr);
        // Phone and postcode are written as numbers, so the import also meets numeric cells and
        // not only text.
        worksheet_write_number(ws, lxw_row_t(r), 2, 13800000000.0 + r, nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 3, "0755-83210000", nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 4, address.constData(), nullptr);
        worksheet_write_number(ws, lxw_row_t(r), 5, 518000, nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 6, "中国工商银行", nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 7, "6222021234567890123", nullptr);
        worksheet_write_string(ws, lxw_row_t(r), 8, "", nullptr);
    }
    // Closing writes the file, and any error from closing reports the book as unwritten.
    return workbook_close(wb) == LXW_NO_ERROR;
}

// The sheet's rows (below the heading) inserted bare into the emptied table; milliseconds.
double bareInsert(Database& db, const Import::Target& t, const Workbook::Rows& rows)
{
    // Clears the rows the import just inserted, so both inserts start from an empty table.
    db.exec("delete from ghs");
    QStringList fields, marks;
    for (const Import::Column& c : t.columns) {
        fields << c.field;
        marks << QStringLiteral("?");
    }
    const QByteArray sql =
        QStringLiteral("insert into %1 (%2) values (%3)").arg(t.table, fields.join(u','), marks.join(u',')).toUtf8();
    // Timing starts after the SQL text is built, so only begin, prepare, binds, steps and commit
    // are counted.
    QElapsedTimer timer;
    timer.start();
    sqlite3* raw = db.handle();
    sqlite3_exec(raw, "begin", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(raw, sql.constData(), -1, &st, nullptr);
    // Row 0 is the heading and is skipped, matching n, which counts data rows only.
    for (int r = 1; r < rows.size(); ++r) {
        for (int c = 0; c < t.columns.size(); ++c) {
            // value() yields an empty string past the end of a short row, and every cell is
            // trimmed before binding.
            const QByteArray v = rows[r].value(c).trimmed().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, which is needed because v is destroyed
            // at the end of each column's iteration.
            sqlite3_bind_text(st, c + 1, v.constData(), int(v.size()), SQLITE_TRANSIENT);
        }
        sqlite3_step(st);
        // Reset lets the one prepared statement be reused, and the next row's binds overwrite this
        // row's.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(raw, "commit", nullptr, nullptr, nullptr);
    // Returned in milliseconds, to match the insert * 1000 it is set beside in run.
    return timer.nsecsElapsed() / 1e6;
}

// Imports the book into an emptied table; false when not every row arrived.
bool run(Bench::Run& bench, Database& db, const Import::Target& t, const QString& book, int n, const char* what,
         const char* ratioName)
{
    db.exec("delete from ghs");
    QElapsedTimer timer;
    timer.start();
    const Workbook::Rows rows = Workbook::readSheet(book, Import::kSheet);
    // The read time covers only parsing the sheet; the timer restarts before the insert.
    const double read = timer.nsecsElapsed() / 1e9;
    timer.restart();
    int reports = 0;
    // The callback only counts its calls, and its arguments are ignored.
    const Import::Outcome out = Import::insertRows(db, t, rows, [&](int, int) { ++reports; });
    const double insert = timer.nsecsElapsed() / 1e9;

    std::printf("%s: %d rows, %.1f MB\n", what, n, QFile(book).size() / 1e6);
    // Rates divide by n, the data row count, not by rows.size(), which includes the heading.
    std::printf("  read sheet:   %6.2f s  %8.0f rows/s\n", read, n / read);
    std::printf("  insert rows:  %6.2f s  %8.0f rows/s (inserted %d, progress reports %d)\n", insert, n / insert,
                out.inserted, reports);
    std::printf("  whole import: %6.2f s  %8.0f rows/s\n", read + insert, n / (read + insert));
    const bool all = out.inserted == n;
    // The import's insert in milliseconds against the bare insert, with 3.0 passed as the ratio's
    // limit; this runs last because bareInsert empties the table.
    bench.ratio(ratioName, insert * 1000, bareInsert(db, t, rows), 3.0);
    return all;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Bench::Run bench(argc, argv);
    QTemporaryDir dir;
    const QString dbPath = dir.filePath("bench.mdb");
    const QByteArray key = "benchpw1";
    QString error;
    // A failure to create the database ends the run with exit code 1 and the error on stderr.
    if (!Schema::createDatabase(dbPath, key, "888", &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    Database db;
    if (!db.open(dbPath, key, &error)) return 1;

    // The pointer is dereferenced unchecked, so a ghs target has to exist.
    const Import::Target& t = *Import::target("ghs");
    // pick chooses between the full and the small row count according to the command line.
    const int n = bench.pick(50000, 2000);
    bool ok = true;
    for (const bool inlineStrings : {false, true}) {
        const QString book = dir.filePath(inlineStrings ? "inline.xlsx" : "shared.xlsx");
        if (!writeBook(book, t, n, inlineStrings)) return 1;
        // run is evaluated before && ok, so a failing first pass does not skip the second.
        ok = run(bench, db, t, book, n, inlineStrings ? "inline strings" : "shared strings",
                 inlineStrings ? "import_insert_vs_bare_inline" : "import_insert_vs_bare_shared") &&
             ok;
    }
    // A book that comes up short of rows fails the run whatever the ratio results.
    return ok ? bench.exitCode() : 1;
}
