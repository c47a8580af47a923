// Export of 100,000 rows x 12 columns (5,000 at the small size) and layout of a list
// report over them: the export against libxlsxwriter writing the same cells in a bare
// loop (goal 2x), and the whole layout (columns sized on the rows, then pages) against
// its budget of 2 s per 100,000 rows. Run: ./build/bench/bench_report_export --full
#include "BenchSupport.h"
#include "data/DataSource.h"
#include "data/Database.h"
#include "data/Dataset.h"
#include "data/Schema.h"
#include "tools/ReportDocument.h"
#include "tools/ReportList.h"
#include "tools/WorkbookExport.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <string>
#include <vector>
#include <xlsxwriter.h>

namespace {
// Fills table t in a fresh database with a recursive query and opens it as a Dataset behind a
// DataSource with twelve grid columns. It then times three things in order over that one Dataset:
// WorkbookExport::write, bareLoop on the same cell text, and layOut of a ListReport. The bare cell
// text is built outside every timer, from DataSource::display trimmed, so bareLoop measures only
// libxlsxwriter. Each timing goes to run.ratio with its limit, and main returns run.exitCode().
// kCols fixes the column count and has to equal the twelve values the insert selects.
constexpr int kCols = 12;

double seconds(const QElapsedTimer& t) { return double(t.nsecsElapsed()) / 1e9; }

// The cells the export writes, written straight through libxlsxwriter.
double bareLoop(const QString& path, const std::vector<std::string>& titles,
                const std::vector<std::vector<std::string>>& rows)
{
    // The timer covers opening, writing and closing, so the final write of the file is counted.
    QElapsedTimer t;
    t.start();
    lxw_workbook_options options{};
    // constant_memory streams each row out once it is finished, so rows must be written top to
    // bottom with the heading first; libxlsxwriter ignores writes to an earlier row.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* book = workbook_new_opt(path.toUtf8().constData(), &options);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* text = workbook_add_format(book);
    format_set_num_format_index(text, 49);
    // Each column gets width 12 with the text format as its default, and its heading uses the same
    // format.
    for (int c = 0; c < kCols; ++c) {
        worksheet_set_column(sheet, lxw_col_t(c), lxw_col_t(c), 12, text);
        worksheet_write_string(sheet, 0, lxw_col_t(c), titles[c].c_str(), text);
    }
    // Data rows are shifted down by one to sit under the heading.
    for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 0; c < kCols; ++c)
            worksheet_write_string(sheet, lxw_row_t(r + 1), lxw_col_t(c), rows[r][c].c_str(), text);
    workbook_close(book);
    return seconds(t);
}
}  // namespace

int main(int argc, char** argv)
{
    // Set before QGuiApplication is constructed, since that is when it is read, so the bench runs
    // without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    Bench::Run run(argc, argv);
    const int kRows = run.pick(100000, 5000);
    QTemporaryDir dir;
    Database db;
    QString error;
    // If creation fails, open is skipped and error keeps the message from creation.
    if (!Schema::createDatabase(dir.filePath("bench.db"), "benchkey", "1", &error) ||
        !db.open(dir.filePath("bench.db"), "benchkey", &error)) {
        std::fprintf(stderr, "database: %s\n", qPrintable(error));
        return 1;
    }
    QStringList cols;
    for (int c = 1; c <= kCols; ++c) cols << QStringLiteral("c%1").arg(c);
    db.exec(QStringLiteral("create table t (%1)").arg(cols.join(',')));
    // For i = 8, the fourth value is 1 and the fifth is 12.0; the eleventh has spaces on both
    // sides, which the bare loop's prepared text trims.
    db.exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into t select printf('%06d', i), '品牌型号' || i, '台', i % 7, i * 1.5, "
                           "'总仓', 'XSD20240315' || (i % 1000), '2024-03-15', '张三', i * 0.25, "
                           "'  备注 ' || i || '  ', '零售' from n")
                .arg(kRows));
    Dataset ds(&db, QStringLiteral("AQbench"));
    ds.setSQL(QStringLiteral("select * from t"));
    ds.open();
    DataSource source(&ds);
    QVector<GridColumn> grid;
    // Each title is 列 followed by the field name, and each width is 80.
    for (const QString& c : cols) grid.append({c, QStringLiteral("列") + c, 80});
    source.setColumns(grid);

    // Export through our routine.
    QElapsedTimer t;
    t.start();
    // The third argument is left empty, and a failure ends the bench with exit code 1.
    if (!WorkbookExport::write(source, dir.filePath("export.xlsx"), {}, &error)) {
        std::fprintf(stderr, "export failed: %s\n", qPrintable(error));
        return 1;
    }
    const double exportSecs = seconds(t);

    // The same cells, prepared beforehand, in a bare loop.
    std::vector<std::string> titles;
    for (const auto& g : grid) titles.push_back(g.title.toStdString());
    // Built outside the timers, holding all kRows × kCols strings in memory at once.
    std::vector<std::vector<std::string>> rows(kRows, std::vector<std::string>(kCols));
    for (int r = 0; r < kRows; ++r)
        for (int c = 0; c < kCols; ++c) rows[r][c] = DataSource::display(ds.value(r, c), -1).trimmed().toStdString();
    const double bareSecs = bareLoop(dir.filePath("bare.xlsx"), titles, rows);

    // Layout of a list report over the same rows.
    ListReport report(QStringLiteral("bench"), true);
    QVector<ListColumn> listCols;
    // listCols.size() is read before the append, so only the fourth column (c4) gets true in the
    // last member.
    for (const auto& g : grid) listCols.append({g.title, g.field, 0, Qt::AlignLeft, -1, listCols.size() == 3});
    // Restarted here, so the layout time also covers attaching the dataset, columns, text and
    // totals, not only layOut.
    t.restart();
    report.setDataSet(&ds);
    report.setColumns(listCols);
    report.setText(QStringLiteral("QRLdw"), QStringLiteral("手机专卖店库存明细表"));
    report.setTotals({QStringLiteral("99999")});
    const ReportDocument doc = layOut(report);
    const double layoutSecs = seconds(t);

    std::printf("export: %d rows x %d columns in %.3f s = %.0f rows/s\n", kRows, kCols, exportSecs, kRows / exportSecs);
    std::printf("bare libxlsxwriter loop: %.3f s = %.0f rows/s\n", bareSecs, kRows / bareSecs);
    // Both times in milliseconds, with 2.0 passed as the limit.
    run.ratio("export_vs_bare_loop", exportSecs * 1000, bareSecs * 1000, 2.0);
    std::printf("layout: %d rows into %d pages in %.3f s = %.0f rows/s\n", kRows, doc.pageCount(), layoutSecs,
                kRows / layoutSecs);
    // Scales the budget of 2 s per 100,000 rows: the full 100,000 rows give 2 s and the small
    // 5,000 give 0.1 s.
    const double budget = 2.0 * kRows / 100000;
    // The layout time against its budget, with 1.0 passed as the limit.
    run.ratio("list_layout_vs_2s_per_100000_rows", layoutSecs * 1000, budget * 1000, 1.0);
    return run.exitCode();
}
