// Documents on the database of a shop a few years old (10,000 purchase and 10,000 sales
// documents, 200,000 and 100,000 lines, 196,000 and 98,000 detail rows, 100,000 stock
// rows), kept in memory (/dev/shm) so that the disk hides no CPU cost:
// - a line added to the purchase window at 10,000 lines against one added at 100;
// - posting a 10,000-line purchase against the same statements run bare (prepared once,
//   bound by position, one transaction);
// - what opening the daily windows runs (entry windows, return pickers, held chooser, a
//   dated list) through the data module, against the same statements run bare;
// - the bytes per row that a dataset holding 200,000 rows of xsfx and of kcfx takes.
// Prints "RATIO <name> <value> goal <= <limit>" and "BYTES_PER_ROW <table> <value> goal <= 200".
// Run: nice ./build/bench/bench_documents
#include "BenchSupport.h"
#include "documents/PurchaseLines.h"
#include "documents/PurchaseReturn.h"
#include "documents/SalesReturn.h"
#include "documents/Utjcgd1.h"
#include "documents/Utjxsd1.h"
#include "queries/DocumentLists.h"

#include <malloc.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

using Bench::best;
using Bench::ratio;

const DocumentKind& kCg = documentKind(DocKind::Purchase);
const DocumentKind& kXs = documentKind(DocKind::Sales);

// One statement run bare: prepared, bound by position, every column of every row read.
void bare(sqlite3* db, const QString& sql, const QVariantList& values = {})
{
    sqlite3_stmt* st = nullptr;
    const QByteArray text = sql.toUtf8();
    sqlite3_prepare_v2(db, text.constData(), text.size(), &st, nullptr);
    for (int i = 0; i < values.size(); ++i) {
        const QByteArray v = values[i].toString().toUtf8();
        sqlite3_bind_text(st, i + 1, v.constData(), v.size(), SQLITE_TRANSIENT);
    }
    volatile long long sink = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sink = sink + (sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c)
                                                                     : sqlite3_column_int64(st, c));
    sqlite3_finalize(st);
}

// A text parameter's value; the statements above name their parameters in this order.
QVariantList ordered(const QString& sql, const QVariantMap& params)
{
    QVariantList out;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(DM1->ADOC1.handle(), sql.toUtf8().constData(), -1, &st, nullptr);
    for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i)
        out << params.value(QString::fromUtf8(sqlite3_bind_parameter_name(st, i) + 1));
    sqlite3_finalize(st);
    return out;
}

void bareNamed(sqlite3* db, const QString& sql, const QVariantMap& params) { bare(db, sql, ordered(sql, params)); }

void fill(Database& db)
{
    const QString n = QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ");
    const QString item = QStringLiteral("case i % 3 when 0 then '一号库' when 1 then '二号库' else '门店' end, "
                                        "'华星 X' || (i % 97), '86' || substr('0000000000000' || (%1), -13, 13), '部', 1000 + i % 500, "
                                        "1050 + i % 500, 1100 + i % 500, 10, 0.01, "
                                        "case i % 4 when 0 then '黑色64G' when 1 then '白色128G' when 2 then '蓝色256G' "
                                        "else '金色64G' end, ''");
    const QString cols = QStringLiteral("ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm");
    auto day = [](const char* per) { return QStringLiteral("date('2021-01-01', '+' || (i / %1) || ' days')").arg(per); };
    Transaction t(db);
    for (const DocumentKind* k : {&kCg, &kXs}) {
        db.exec(n.arg(10000) +
                QStringLiteral("insert into %1 (dh, rq, kdrq, %2, hjsl, hjje, yhe, %3, %4, qk, jsr, bz, shbj, zhidan) "
                               "select '%5' || replace(%6, '-', '') || substr('000' || (i % 1000), -3, 3), %6, %6, "
                               "'单位' || (i % 200), 10, 10000, 0, 10000, 10000, 0, '张三', '', "
                               "case when i % 200 = 0 then '未审核' else '已审核' end, '管理员' from n")
                    .arg(k->headerTable, k->party, k->due, k->paid, k->prefix, day("8")));
    }
    for (const DocumentKind* k : {&documentKind(DocKind::PurchaseReturn), &documentKind(DocKind::SalesReturn)}) {
        db.exec(n.arg(1000) +
                QStringLiteral("insert into %1 (dh, rq, kdrq, %2, hjsl, hjje, yhe, %3, %4, qk, jsr, bz, shbj, zhidan) "
                               "select '%5' || replace(%6, '-', '') || substr('000' || (i % 1000), -3, 3), %6, %6, "
                               "'单位' || (i % 200), 1, 1000, 0, 1000, 1000, 0, '张三', '', '已审核', '管理员' from n")
                    .arg(k->headerTable, k->party, k->due, k->paid, k->prefix, day("1")));
        db.exec(n.arg(2000) + QStringLiteral("insert into %1 (dh, bj, %2, %3, %4, %5) select "
                                             "(select dh from %6 where id = 1 + i / 2), 'yz', %7, 1, 1000, 1000 from n")
                                  .arg(k->lineTable, cols, k->qty, k->price, k->amount, k->headerTable,
                                       item.arg(QStringLiteral("i + 900000"))));
    }
    db.exec(n.arg(200000) + QStringLiteral("insert into cgglc (dh, bj, %1, cgsl, cgjg, cgje) select "
                                           "(select dh from cgglz where id = 1 + (i - 1) / 20), 'yz', %2, 1, "
                                           "1000 + i % 500, 1000 + i % 500 from n")
                                .arg(cols, item.arg(QStringLiteral("i"))));
    db.exec(n.arg(100000) + QStringLiteral("insert into xsglc (dh, bj, %1, xssl, xsjg, xsje, cbje, maoli) select "
                                           "(select dh from xsglz where id = 1 + (i - 1) / 10), 'yz', %2, 1, "
                                           "1200 + i % 500, 1200 + i % 500, 1000 + i % 500, 200 from n")
                                .arg(cols, item.arg(QStringLiteral("i * 2"))));
    db.exec(n.arg(196000) + QStringLiteral("insert into cgfx (%1, cgsl, cgjg, cgje, ghs, jsr, dh, rq) select %2, 1, "
                                           "1000 + i % 500, 1000 + i % 500, '单位' || (i % 200), '张三', "
                                           "'CGD' || (i / 20), %3 from n")
                                .arg(cols, item.arg(QStringLiteral("i")), day("20")));
    db.exec(n.arg(98000) + QStringLiteral("insert into xsfx (%1, xssl, xsjg, xsje, cbje, maoli, kh, jsr, dh, rq) "
                                          "select %2, 1, 1200 + i % 500, 1200 + i % 500, 1000 + i % 500, 200, "
                                          "'单位' || (i % 200), '李四', 'XSD' || (i / 10), %3 from n")
                               .arg(cols, item.arg(QStringLiteral("i * 2")), day("10")));
    db.exec(n.arg(100000) + QStringLiteral("insert into kcfx (%1, kcsl, kcje) select %2, 1, 1000 + i % 500 from n")
                                .arg(cols, item.arg(QStringLiteral("i * 2 + 1"))));
    t.commit();
}

Documents::LineValues handset(int i)
{
    PurchaseLines::Input in;
    in.ck = QStringLiteral("一号库");
    in.pp = QStringLiteral("华星 X%1").arg(i % 97);
    in.txm = QStringLiteral("99%1").arg(i, 13, 10, QChar(u'0'));
    in.dw = QStringLiteral("部");
    in.jj = QString::number(1000 + i % 500);
    in.xjpf = in.xjls = in.jj;
    in.slt = QStringLiteral("10");
    in.jet = QStringLiteral("0.01");
    in.yspz = QStringLiteral("黑色64G");
    return PurchaseLines::toLine(in);
}

// A line as the line dialog adds it: the serial checked, the line written and shown.
void addLine(TFtjcgd1* w, int i)
{
    const Documents::LineValues v = handset(i);
    PurchaseLines::checkSerial(DM1->ADOC1, w->kind(), w->dh->text(), v.item.value("txm").toString(), -1);
    w->appendLine(v);
    QApplication::processEvents();
}

// Milliseconds per line for `count` lines added from line `from` on.
double perLine(TFtjcgd1* w, int from, int count)
{
    QElapsedTimer t;
    t.start();
    for (int i = from; i < from + count; ++i) addLine(w, i);
    return t.nsecsElapsed() / 1e6 / count;
}

// Posting's statements bare, for the document in the window.
void barePost(sqlite3* db, const QString& dh)
{
    auto prep = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
        return st;
    };
    sqlite3_stmt* lines = prep("select * from cgglc where dh = ? and bj = 'dz' order by id");
    sqlite3_stmt* detail = prep("insert into cgfx (ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, cgsl, cgjg, "
                                "cgje, ghs, jsr, dh, rq) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)");
    sqlite3_stmt* inStock = prep("select 1 from kcfx where txm = ?");
    sqlite3_stmt* stock = prep("insert into kcfx (ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, kcsl, kcje) "
                               "values (?,?,?,?,?,?,?,?,?,?,?,?,?)");
    const QByteArray number = dh.toUtf8();
    sqlite3_exec(db, "insert into cgglz (dh, rq, kdrq, ghs, shbj) values ('x', 'x', 'x', 'x', 'x')", nullptr, nullptr,
                 nullptr);
    sqlite3_bind_text(lines, 1, number.constData(), number.size(), SQLITE_STATIC);
    while (sqlite3_step(lines) == SQLITE_ROW) {
        for (int c = 0; c < 11; ++c) sqlite3_bind_value(detail, c + 1, sqlite3_column_value(lines, c + 3));
        sqlite3_bind_value(detail, 12, sqlite3_column_value(lines, 14));
        sqlite3_bind_value(detail, 13, sqlite3_column_value(lines, 15));
        sqlite3_bind_value(detail, 14, sqlite3_column_value(lines, 16));
        sqlite3_bind_text(detail, 15, "单位1", -1, SQLITE_STATIC);
        sqlite3_bind_text(detail, 16, "张三", -1, SQLITE_STATIC);
        sqlite3_bind_text(detail, 17, number.constData(), number.size(), SQLITE_STATIC);
        sqlite3_bind_text(detail, 18, "2024-03-15", -1, SQLITE_STATIC);
        sqlite3_step(detail);
        sqlite3_reset(detail);
        sqlite3_bind_value(inStock, 1, sqlite3_column_value(lines, 5));
        const bool in = sqlite3_step(inStock) == SQLITE_ROW;
        sqlite3_reset(inStock);
        if (!in) {
            for (int c = 0; c < 11; ++c) sqlite3_bind_value(stock, c + 1, sqlite3_column_value(lines, c + 3));
            sqlite3_bind_value(stock, 12, sqlite3_column_value(lines, 14));
            sqlite3_bind_value(stock, 13, sqlite3_column_value(lines, 7));
            sqlite3_step(stock);
            sqlite3_reset(stock);
        }
    }
    for (sqlite3_stmt* st : {lines, detail, inStock, stock}) sqlite3_finalize(st);
    sqlite3_stmt* commit = prep("update cgglc set bj = 'yz' where dh = ? and bj = 'dz'");
    sqlite3_bind_text(commit, 1, number.constData(), number.size(), SQLITE_STATIC);
    sqlite3_step(commit);
    sqlite3_finalize(commit);
}

// The program's data work of opening an entry window, and the same statements bare.
void openEntry(const DocumentKind& kind, Dataset& lines)
{
    Documents::abandon(DM1->ADOC1, kind);
    Documents::lastNumberOfDay(DM1->ADOC1, kind, QDate(2024, 3, 15));
    lines.setSQL(Documents::linesSQL(kind, DocMode::New));
    lines.setParam("dh", QStringLiteral("%120240315001").arg(kind.prefix));
    lines.open();
}

void openEntryBare(sqlite3* db, const DocumentKind& kind)
{
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    for (const QString& sql : Documents::abandonSQL(kind)) bare(db, sql);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    bare(db, Documents::lastNumberSQL(kind), {"2024-03-15"});
    bare(db, Documents::linesSQL(kind, DocMode::New), {QStringLiteral("%120240315001").arg(kind.prefix)});
}

void openQuery(Dataset& ds, const QString& sql, const QVariantMap& params)
{
    ds.setSQL(sql);
    for (auto it = params.begin(); it != params.end(); ++it) ds.setParam(it.key(), it.value());
    ds.open();
}

size_t heapInUse() { return mallinfo2().uordblks; }

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir((QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) + "/bench-documents-XXXXXX");
    if (!Bench::openProgramDatabase(dir.path())) return 1;
    Database& db = DM1->ADOC1;
    sqlite3* raw = db.handle();
    QElapsedTimer made;
    made.start();
    fill(db);
    std::printf("database made in %.1f s: %d purchase lines, %d cgfx, %d xsfx, %d kcfx\n", made.elapsed() / 1000.0,
                db.scalar("select count(*) from cgglc").toInt(), db.scalar("select count(*) from cgfx").toInt(),
                db.scalar("select count(*) from xsfx").toInt(), db.scalar("select count(*) from kcfx").toInt());
    bool ok = true;

    // Opening: the data work of each window through the data module, against it bare.
    {
        Dataset ds(&db, "AQ");
        for (const DocumentKind* k : {&kCg, &kXs}) {
            const double program = best(50, [&] { openEntry(*k, ds); });
            const double b = best(50, [&] { openEntryBare(raw, *k); });
            ok &= ratio(k == &kCg ? "open_purchase_window" : "open_sales_window", program, b, 2);
        }
        const QVariantMap ghs = {{"ghs", "单位7"}, {"dh", "CTD20240315001"}};
        const QString cp = PurchaseReturn::pickerSQL(PurchaseReturn::Filter::All);
        ok &= ratio("purchase_return_picker", best(10, [&] { openQuery(ds, cp, ghs); }),
                    best(10, [&] { bareNamed(raw, cp, ghs); }), 2);
        std::printf("  (%d rows)\n", ds.recordCount());
        const SalesReturn::Query xt = SalesReturn::customerSales("单位7");
        ok &= ratio("sales_return_picker", best(10, [&] { openQuery(ds, xt.sql, xt.params); }),
                    best(10, [&] { bareNamed(raw, xt.sql, xt.params); }), 2);
        std::printf("  (%d rows)\n", ds.recordCount());
        const QString held = Documents::heldSQL(kCg, false);
        const QVariantMap party = {{"party", "%%"}};
        ok &= ratio("held_chooser", best(20, [&] { openQuery(ds, held, party); }),
                    best(20, [&] { bareNamed(raw, held, party); }), 2);
        std::printf("  (%d rows)\n", ds.recordCount());
        DocumentLists::Filter f;
        f.approval = DocumentLists::kPosted;
        f.from = QDate(2023, 3, 1);
        f.to = QDate(2023, 3, 31);
        const Conditions where = DocumentLists::conditions(kCg, f);
        const QString list = where.sql(DocumentLists::selectRows(kCg), DocumentLists::kQueryOrder);
        QStringList sumsOf;
        for (const QString& s : DocumentLists::totalFields(kCg)) sumsOf << QStringLiteral("sum(%1)").arg(s);
        const QString sums = where.sql(QStringLiteral("SELECT %1 FROM cgglz").arg(sumsOf.join(u',')));
        ok &= ratio("dated_document_list", best(20, [&] {
                        DocumentLists::sums(db, kCg, where);
                        openQuery(ds, list, where.params());
                    }),
                    best(20, [&] {
                        bareNamed(raw, sums, where.params());
                        bareNamed(raw, list, where.params());
                    }),
                    2);
        std::printf("  (%d rows)\n", ds.recordCount());
    }

    // Entry: lines added to an open purchase window, at 100 and at 10,000.
    auto* w = new TFtjcgd1;
    w->resize(812, 523);
    QElapsedTimer shown;
    shown.start();
    w->show();
    QApplication::processEvents();
    std::printf("purchase window shown in %.1f ms (widgets and all)\n", shown.nsecsElapsed() / 1e6);
    w->jsr->setText("张三");
    w->party->setText("单位1");
    for (int i = 0; i < 100; ++i) addLine(w, i);
    const double at100 = perLine(w, 100, 100);
    for (int i = 200; i < 10000; ++i) addLine(w, i);
    const double at10000 = perLine(w, 10000, 100);
    ok &= ratio("line_at_10000_vs_100", at10000, at100, 1.5);
    std::printf("  (%d lines in the grid, totals %s / %s)\n", w->lines()->recordCount(), qPrintable(w->hjsl->text()),
                qPrintable(w->hjje->text()));

    // Posting the 10,100-line document, rolled back after each run.
    Documents::SaveRequest r;
    r.header = w->header();
    r.mode = DocMode::New;
    r.how = SaveKind::Post;
    r.operatorName = "管理员";
    r.today = QDate(2024, 3, 15);
    const double post = best(3, [&] {
        Transaction t(db);
        Documents::save(db, kCg, r);
    });
    const double barePosting = best(3, [&] {
        sqlite3_exec(raw, "savepoint b", nullptr, nullptr, nullptr);
        barePost(raw, r.header.dh);
        sqlite3_exec(raw, "rollback to b", nullptr, nullptr, nullptr);
        sqlite3_exec(raw, "release b", nullptr, nullptr, nullptr);
    });
    ok &= ratio("post_10000_lines_vs_bare", post, barePosting, 1.5);
    delete w;

    // Rows held: 200,000 rows of the sales detail and of the stock in one dataset each.
    const QString copySales = QStringLiteral(
        "insert into xsfx (ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, xssl, xsjg, xsje, cbje, maoli, kh, "
        "jsr, dh, rq) select ck, pp, '%1' || substr(txm, 3), dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, xssl, xsjg, "
        "xsje, cbje, maoli, kh, jsr, dh, rq from xsfx limit :n");
    db.exec(copySales.arg("87"), {{"n", 98000}});
    db.exec(copySales.arg("88"), {{"n", 200000 - 2 * 98000}});
    db.exec("insert into kcfx select ck, pp, '87' || substr(txm, 3), dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, kcsl, "
            "kcje from kcfx");
    for (const char* table : {"xsfx", "kcfx"}) {
        malloc_trim(0);
        const size_t before = heapInUse();
        auto* ds = new Dataset(&db, "AQ");
        ds->setSQL(QStringLiteral("select * from %1").arg(table));
        ds->open();
        const size_t after = heapInUse();
        const double perRow = double(after - before) / ds->recordCount();
        std::printf("BYTES_PER_ROW %s %.0f goal <= 200\n", table, perRow);
        std::printf("  (%d rows, %d fields; the dataset counts %.0f bytes per row)\n", ds->recordCount(),
                    int(ds->fieldNames().size()), double(ds->heldBytes()) / ds->recordCount());
        ok &= perRow <= 200;
        delete ds;
    }
    delete DM1.data();
    return ok ? 0 : 1;
}
