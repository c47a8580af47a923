// Documents on the database of a shop, kept in memory (/dev/shm) so that the disk hides
// no CPU cost. The shop: by default a small one (CI); --full the project's benchmark shop
// (10,000 purchase and 10,000 sales documents, 200,000 handsets bought, 100,000 in
// stock); --ten-years a ten-year shop (50,000 documents, 500,000 handsets bought,
// 250,000 in stock).
// - each daily lookup through the program against the best indexed SQL for the same
//   answer, written here by hand and run bare (prepared, every column of every row read);
// - each daily window opened whole (widgets, grid, first paint offscreen) against its
//   plain counterpart (PlainWindow.h: the same widgets, columns and rows, read by hand,
//   in plain Qt), goal 3x; the window against its data work through the program is
//   printed beside it;
// - the cost of adding a line to a purchase window at 1,000 and at 10,000 lines
//   against at 100, measured in turn in three windows (100 and 300 against 30 in CI): it
//   must not grow;
// - posting a 10,000-line purchase against the same rows written and the ledger's lookup
//   of each serial, by hand in its best form (each table's rows by one statement from the
//   lines), median of 5;
// - the bytes per row that a dataset holding the sales detail and the stock takes.
// Prints "RATIO <name> <value> goal <= <limit>". Run: nice ./build/bench/bench_documents --full
#include "BenchSupport.h"
#include "PlainWindow.h"
#include "documents/Posting.h"
#include "documents/PurchaseLines.h"
#include "documents/PurchaseReturn.h"
#include "documents/SalesReturn.h"
#include "documents/States.h"
#include "documents/Uctmx1.h"
#include "documents/Utjcgd1.h"
#include "documents/Utjxsd1.h"
#include "documents/Uxtmx1.h"
#include "documents/Uxzcg1.h"
#include "queries/DocumentLists.h"
#include "queries/Statistics.h"
#include "queries/Ucggl1.h"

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
#include <string>
#include <unordered_set>
#include <vector>

namespace {

using Bench::best;

const DocumentKind& kCg = documentKind(DocKind::Purchase);
const DocumentKind& kXs = documentKind(DocKind::Sales);
const QString kToday = QStringLiteral("2024-03-15");

// The shop: documents and lines of each kind. Handset i is bought on purchase line i;
// the even ones up to twice the sales lines are sold, the rest are in stock.
struct Shop {
    int purchases, purchaseLines, sales, salesLines, returns, days;
};

Shop shopOf(Bench::Run::Size size)
{
    switch (size) {
    case Bench::Run::Size::TenYears: return {20000, 25, 25000, 10, 2500, 3650};
    case Bench::Run::Size::Full: return {10000, 20, 10000, 10, 1000, 1250};
    default: return {500, 20, 500, 10, 50, 100};
    }
}

// One statement run bare: prepared, bound by position, every column of every row read.
void bare(sqlite3* db, const QByteArray& sql, const QVariantList& values = {})
{
    sqlite3_stmt* st = Bench::prepared(db, sql, values);
    volatile long long sink = 0;
    while (sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            sink = sink + (sqlite3_column_type(st, c) == SQLITE_TEXT ? sqlite3_column_bytes(st, c)
                                                                     : sqlite3_column_int64(st, c));
    sqlite3_finalize(st);
}

void fill(Database& db, const Shop& s)
{
    const QString n = QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) ");
    const QString item = QStringLiteral(
        "case i % 3 when 0 then '一号库' when 1 then '二号库' else '门店' end, "
        "'华星 X' || (i % 97), '86' || substr('0000000000000' || (%1), -13, 13), '部', 1000 + i % 500, "
        "1050 + i % 500, 1100 + i % 500, 10, 0.01, "
        "case i % 4 when 0 then '黑色64G' when 1 then '白色128G' when 2 then '蓝色256G' "
        "else '金色64G' end, ''");
    const QString cols = QStringLiteral("ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm");
    auto day = [&](int count) {
        return QStringLiteral("date('2024-03-15', '-' || (%1 - i * %1 / %2) || ' days')").arg(s.days).arg(count);
    };
    auto header = [&](const DocumentKind& k, int count, int lines) {
        db.exec(n.arg(count) +
                QStringLiteral("insert into %1 (dh, rq, kdrq, %2, hjsl, hjje, yhe, %3, %4, qk, jsr, bz, shbj, zhidan) "
                               "select '%5' || replace(%6, '-', '') || substr('000' || (i % 1000), -3, 3), %6, %6, "
                               "'单位' || (i % 200), %7, %7 * 1000, 0, %7 * 1000, %7 * 1000, 0, '张三', '', "
                               "case when i % 200 = 0 then '未审核' else '已审核' end, '管理员' from n")
                    .arg(k.headerTable, k.party, k.due, k.paid, k.prefix, day(count))
                    .arg(lines));
    };
    Transaction t(db);
    header(kCg, s.purchases, s.purchaseLines);
    header(kXs, s.sales, s.salesLines);
    for (const DocumentKind* k : {&documentKind(DocKind::PurchaseReturn), &documentKind(DocKind::SalesReturn)}) {
        header(*k, s.returns, 2);
        db.exec(n.arg(2 * s.returns) +
                QStringLiteral("insert into %1 (dh, bj, %2, %3, %4, %5) select "
                               "(select dh from %6 where id = 1 + (i - 1) / 2), 'yz', %7, 1, 1000, 1000 from n")
                    .arg(k->lineTable, cols, k->qty, k->price, k->amount, k->headerTable,
                         item.arg(QStringLiteral("i + 9000000"))));
    }
    const int bought = s.purchases * s.purchaseLines;
    const int sold = s.sales * s.salesLines;
    db.exec(n.arg(bought) + QStringLiteral("insert into cgglc (dh, bj, %1, cgsl, cgjg, cgje) select "
                                           "(select dh from cgglz where id = 1 + (i - 1) / %3), 'yz', %2, 1, "
                                           "1000 + i % 500, 1000 + i % 500 from n")
                                .arg(cols, item.arg(QStringLiteral("i")))
                                .arg(s.purchaseLines));
    db.exec(n.arg(sold) + QStringLiteral("insert into xsglc (dh, bj, %1, xssl, xsjg, xsje, cbje, maoli) select "
                                         "(select dh from xsglz where id = 1 + (i - 1) / %3), 'yz', %2, 1, "
                                         "1200 + i % 500, 1200 + i % 500, 1000 + i % 500, 200 from n")
                              .arg(cols, item.arg(QStringLiteral("i * 2")))
                              .arg(s.salesLines));
    // The posted lines in the details, as posting writes them.
    db.exec(
        QStringLiteral("insert into cgfx (%1, cgsl, cgjg, cgje, ghs, jsr, dh, rq) select %2, c.cgsl, c.cgjg, c.cgje, "
                       "z.ghs, z.jsr, z.dh, z.rq from cgglc c join cgglz z on z.dh = c.dh where z.shbj = '已审核' "
                       "order by c.id")
            .arg(cols, QStringLiteral("c.ck, c.pp, c.txm, c.dw, c.jj, c.xjpf, c.xjls, c.slt, c.jet, c.yspz, c.bzsm")));
    db.exec(
        QStringLiteral(
            "insert into xsfx (%1, xssl, xsjg, xsje, cbje, maoli, kh, jsr, dh, rq) select %2, c.xssl, c.xsjg, "
            "c.xsje, c.cbje, c.maoli, z.kh, z.jsr, z.dh, z.rq from xsglc c join xsglz z on z.dh = c.dh "
            "where z.shbj = '已审核' order by c.id")
            .arg(cols, QStringLiteral("c.ck, c.pp, c.txm, c.dw, c.jj, c.xjpf, c.xjls, c.slt, c.jet, c.yspz, c.bzsm")));
    db.exec(n.arg(bought) + QStringLiteral("insert into kcfx (%1, kcsl, kcje) select %2, 1, 1000 + i % 500 from n "
                                           "where i % 2 = 1 or i > %3")
                                .arg(cols, item.arg(QStringLiteral("i")))
                                .arg(2 * sold));
    db.exec("insert into pp (pp) select distinct pp from kcfx");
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

// Posting by hand, the best form of the same work: the serials of the document's lines
// read once, each checked to stand once on the document and looked up in the stock (the
// ledger's lookups), the header written,
// the detail rows numbered on from the detail tables' greatest id and the new stock rows
// each written by one statement from the lines, and the lines' state written.
void barePost(sqlite3* db, const QString& dh)
{
    auto prep = [&](const char* sql) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) != SQLITE_OK) {
            std::fprintf(stderr, "bare post: %s\n%s\n", sqlite3_errmsg(db), sql);
            std::abort();
        }
        return st;
    };
    const QByteArray number = dh.toUtf8();
    auto run = [&](sqlite3_stmt* st) {
        for (int i = 1; i <= sqlite3_bind_parameter_count(st); ++i)
            if (sqlite3_bind_parameter_name(st, i) == QByteArray("?1"))
                sqlite3_bind_text(st, i, number.constData(), int(number.size()), SQLITE_STATIC);
        while (sqlite3_step(st) == SQLITE_ROW) {}
        sqlite3_finalize(st);
    };
    sqlite3_stmt* serials = prep("select id, txm from cgglc where bj = 'dz' and dh = ?1 order by id");
    sqlite3_stmt* inStock = prep("select 1 from kcfx where txm = ?");
    sqlite3_bind_text(serials, 1, number.constData(), int(number.size()), SQLITE_STATIC);
    sqlite3_int64 firstLine = 0;
    std::unordered_set<std::string> seen;  // a serial stands once on the document
    while (sqlite3_step(serials) == SQLITE_ROW) {
        if (firstLine == 0) firstLine = sqlite3_column_int64(serials, 0);
        if (!seen.emplace(reinterpret_cast<const char*>(sqlite3_column_text(serials, 1)),
                          sqlite3_column_bytes(serials, 1))
                 .second)
            std::abort();
        sqlite3_bind_value(inStock, 1, sqlite3_column_value(serials, 1));
        if (sqlite3_step(inStock) == SQLITE_ROW) std::abort();
        sqlite3_reset(inStock);
    }
    sqlite3_finalize(serials);
    sqlite3_finalize(inStock);
    sqlite3_stmt* first = prep("select max((select max(id) from cgfx), (select max(id) from xsfx)) + 1");
    sqlite3_step(first);
    const sqlite3_int64 firstId = sqlite3_column_int64(first, 0);
    sqlite3_finalize(first);
    run(
        prep("insert into cgglz (dh, rq, kdrq, ghs, hjsl, hjje, yhe, yfe, sfe, qk, jsr, bz, shbj, zhidan) values "
             "(?1, '2024-03-15', '2024-03-15', '单位1', 1, 1, 0, 1, 0, 1, '张三', '', '已审核', '管理员')"));
    sqlite3_stmt* detail = prep(
        "insert into cgfx (ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, cgsl, cgjg, cgje, ghs, jsr, dh, "
        "rq, id) select ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, cgsl, cgjg, cgje, '单位1', '张三', dh, "
        "'2024-03-15', ?2 + id - ?3 from cgglc where bj = 'dz' and dh = ?1 order by id");
    sqlite3_bind_int64(detail, 2, firstId);
    sqlite3_bind_int64(detail, 3, firstLine);
    run(detail);
    run(
        prep("insert into kcfx (ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, kcsl, kcje) select ck, pp, "
             "txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, cgsl, jj from cgglc where bj = 'dz' and dh = ?1 "
             "order by id"));
    run(prep("update cgglc set bj = 'yz' where bj = 'dz' and dh = ?1"));
}

QString numberOfToday(const DocumentKind& kind) { return kind.prefix + QStringLiteral("20240315001"); }

// The program's data work of opening an entry window.
void openEntry(const DocumentKind& kind, Dataset& lines)
{
    Documents::abandon(DM1->ADOC1, kind);
    Documents::lastNumberOfDay(DM1->ADOC1, kind, QDate(2024, 3, 15));
    lines.close();
    lines.setSQL(Documents::linesSQL(kind, Mode::Add));
    lines.setParams(Documents::linesParams(numberOfToday(kind)));
    lines.open();
}

// The same answers by hand: lines left entered dropped, the deleted ones restored (both
// by the state index), the day's last number (by the day index) and the new document's
// lines (into `rows` where given).
void openEntryByHand(sqlite3* db, const DocumentKind& kind, Bench::PlainRows* rows = nullptr)
{
    const QByteArray lines = kind.lineTable.toUtf8();
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    bare(db, "delete from " + lines + " where bj = 'dz'");
    bare(db, "update " + lines + " set bj = 'yz' where bj = 'ds'");
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    bare(db, "select max(dh) from " + kind.headerTable.toUtf8() + " where kdrq = ?", {kToday});
    const QByteArray sql = "select * from " + lines + " where bj = 'dz' and dh = ? order by id";
    if (rows)
        rows->read(db, sql, {numberOfToday(kind)});
    else
        bare(db, sql, {numberOfToday(kind)});
}

void openQuery(Dataset& ds, const QString& sql, const QVariantMap& params)
{
    ds.close();
    ds.clearParams();
    ds.setSQL(sql);
    ds.setParams(params);
    ds.open();
}

// The purchase-return picker's rows by hand: the handsets in stock whose latest purchase
// row is a purchase from the supplier, each with whether it stands on a return line.
const char* kReturnableByHand =
    "select c.*, 1 as instock, exists (select 1 from ctglc l where l.txm = c.txm and l.bj <> 'ds' and (l.dh = ?2 or "
    "l.dh in (select z.dh from ctglz z where z.shbj = '未审核'))) as online "
    "from cgfx c join kcfx k on k.txm = c.txm "
    "where c.ghs = ?1 and c.cgsl > 0 and c.id = (select max(x.id) from cgfx x where x.txm = c.txm) "
    "order by c.pp, c.rq desc, c.id desc";

size_t heapInUse() { return mallinfo2().uordblks; }

// Opens, shows and paints a window, against its plain counterpart over the rows that
// `read` gives it (median of `rounds`); `data` is the window's data work through the program.
template <class W>
void windowRatio(Bench::Run& run, const char* name, const std::function<W*()>& make, double data, int rounds,
                 const std::function<void(Bench::PlainRows&)>& read)
{
    Bench::Shape shape;
    {
        W* w = make();
        w->show();
        QApplication::processEvents();
        shape = Bench::shapeOf(w, w->DBGrid1);
        delete w;
    }
    const Bench::Paired p = Bench::paired(
        rounds, [&] { Bench::showOnce(make()); }, [&] { Bench::openPlain(shape, read); });
    run.value(name, p.ratio, 3,
              QStringLiteral("(median of %1 rounds: %2 ms against %3 ms for the plain window)")
                  .arg(rounds)
                  .arg(p.program, 0, 'f', 3)
                  .arg(p.plain, 0, 'f', 3));
    std::printf("  the window against its data work through the program: %.3f ms against %.3f ms (%.1fx)\n", p.program,
                data, p.program / data);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::Run run(argc, argv);
    const Shop shop = shopOf(run.size());
    QTemporaryDir dir((QDir("/dev/shm").exists() ? QStringLiteral("/dev/shm") : QDir::tempPath()) +
                      "/bench-documents-XXXXXX");
    if (!Bench::openProgramDatabase(dir.path())) return 1;
    Database& db = DM1->ADOC1;
    sqlite3* raw = db.handle();
    QElapsedTimer made;
    made.start();
    fill(db, shop);
    std::printf("database made in %.1f s: %d documents, %d cgglc, %d cgfx, %d xsfx, %d kcfx\n", made.elapsed() / 1000.0,
                db.scalar("select (select count(*) from cgglz) + (select count(*) from xsglz) + (select count(*) from "
                          "ctglz) + (select count(*) from xtglz)")
                    .toInt(),
                db.scalar("select count(*) from cgglc").toInt(), db.scalar("select count(*) from cgfx").toInt(),
                db.scalar("select count(*) from xsfx").toInt(), db.scalar("select count(*) from kcfx").toInt());
    const int lookups = run.pick(20, 10);
    const int windows = run.pick(11, 5);

    // Daily lookups through the program against the best SQL by hand, and the window
    // each one opens against its plain counterpart.
    Dataset ds(&db, "AQ");
    const QString supplier = QStringLiteral("单位7");
    const QString returnDh = documentKind(DocKind::PurchaseReturn).prefix + QStringLiteral("20240315001");
    for (const DocumentKind* k : {&kCg, &kXs}) {
        const bool cg = k == &kCg;
        const double program = best(lookups, [&] { openEntry(*k, ds); });
        run.ratio(cg ? "open_purchase_lookups_vs_best_sql" : "open_sales_lookups_vs_best_sql", program,
                  best(lookups, [&] { openEntryByHand(raw, *k); }), 2);
        const auto plain = [&](Bench::PlainRows& rows) { openEntryByHand(raw, *k, &rows); };
        if (cg)
            windowRatio<TFtjcgd1>(
                run, "open_purchase_window_vs_plain", [] { return new TFtjcgd1; }, program, windows, plain);
        else
            windowRatio<TFtjxsd1>(
                run, "open_sales_window_vs_plain", [] { return new TFtjxsd1; }, program, windows, plain);
    }
    {
        const QVariantMap params = States::withStates({{"ghs", supplier}, {"dh", returnDh}});
        const QString sql = PurchaseReturn::pickerSQL(PurchaseReturn::Filter::All);
        Dataset brands(&db, "AQpp");
        brands.setSQL("select * from pp");
        const double program = best(lookups, [&] {
            brands.close();
            brands.open();
            openQuery(ds, sql, params);
        });
        const int rows = ds.recordCount();
        const double byHand = best(lookups, [&] {
            bare(raw, "select * from pp");
            bare(raw, kReturnableByHand, {supplier, returnDh});
        });
        run.ratio("purchase_return_picker_vs_best_sql", program, byHand, 2);
        std::printf("  (%d rows)\n", rows);
        // Without its return window the picker looks for lines of no document.
        windowRatio<TFctmx1>(
            run, "purchase_return_picker_window_vs_plain",
            [&] {
                auto* w = new TFctmx1;
                w->Edit1->setText(supplier);
                return w;
            },
            program, windows,
            [&](Bench::PlainRows& shown) {
                bare(raw, "select * from pp");
                shown.read(raw, kReturnableByHand, {supplier, QString()});
            });
    }
    {
        const SalesReturn::Query q = SalesReturn::customerSales(supplier);
        Dataset brands(&db, "AQpp");
        brands.setSQL("select * from pp");
        const double program = best(lookups, [&] {
            brands.close();
            brands.open();
            openQuery(ds, q.sql, q.params);
        });
        const int rows = ds.recordCount();
        const double byHand = best(lookups, [&] {
            bare(raw, "select * from pp");
            bare(raw, "select * from xsfx where kh = ? and xssl > 0 order by pp, rq desc, id desc", {supplier});
        });
        run.ratio("sales_return_picker_vs_best_sql", program, byHand, 2);
        std::printf("  (%d rows)\n", rows);
        windowRatio<TFxtmx1>(
            run, "sales_return_picker_window_vs_plain",
            [&] {
                auto* w = new TFxtmx1;
                w->Edit1->setText(supplier);
                return w;
            },
            program, windows,
            [&](Bench::PlainRows& shown) {
                bare(raw, "select * from pp");
                shown.read(raw, "select * from xsfx where kh = ? and xssl > 0 order by pp, rq desc, id desc",
                           {supplier});
            });
    }
    {
        const QString held = Documents::heldSQL(kCg, false);
        const QVariantMap params = States::withStates({{"party", "%%"}});
        const double program = best(lookups, [&] { openQuery(ds, held, params); });
        const int rows = ds.recordCount();
        run.ratio("held_chooser_vs_best_sql", program,
                  best(lookups, [&] { bare(raw, "select * from cgglz where shbj = '未审核' order by id"); }), 2);
        std::printf("  (%d rows)\n", rows);
        windowRatio<TFxzcg1>(
            run, "held_chooser_window_vs_plain", [] { return new TFxzcg1; }, program, windows,
            [&](Bench::PlainRows& shown) { shown.read(raw, "select * from cgglz where shbj = '未审核' order by id"); });
    }
    {
        DocumentLists::Filter f;
        f.approval = DocumentLists::kPosted;
        f.from = QDate(2023, 3, 1);
        f.to = QDate(2023, 3, 31);
        const Conditions where = DocumentLists::conditions(kCg, f);
        const QString list = where.sql(DocumentLists::selectRows(kCg), DocumentLists::kQueryOrder);
        const double program = best(lookups, [&] {
            DocumentLists::sums(db, kCg, where);
            openQuery(ds, list, where.params());
        });
        const int rows = ds.recordCount();
        run.ratio("dated_document_list_vs_best_sql", program,
                  best(lookups,
                       [&] {
                           const QVariantList p = {"已审核", "2023-03-01", "2023-03-31"};
                           bare(raw,
                                "select sum(hjsl), sum(hjje), sum(yfe), sum(sfe), sum(qk) from cgglz "
                                "where rq >= ?2 and rq <= ?3 and shbj = ?1",
                                p);
                           bare(raw, "select * from cgglz where rq >= ?2 and rq <= ?3 and shbj = ?1 order by id", p);
                       }),
                  2);
        std::printf("  (%d rows)\n", rows);
        // The list window opens on the held documents.
        const Conditions heldOnly = DocumentLists::heldOnly();
        const QString opening = heldOnly.sql(DocumentLists::selectRows(kCg), DocumentLists::kOpeningOrder);
        const double data = best(lookups, [&] {
            DocumentLists::sums(db, kCg, heldOnly);
            openQuery(ds, opening, heldOnly.params());
        });
        windowRatio<TFcggl1>(
            run, "document_list_window_vs_plain", [] { return new TFcggl1; }, data, windows,
            [&](Bench::PlainRows& shown) {
                const QVariantList p = {"未审核"};
                bare(raw,
                     "select sum(hjsl), sum(hjje), sum(yfe), sum(sfe), sum(qk) from cgglz "
                     "where shbj = ?",
                     p);
                shown.read(raw, "select * from cgglz where shbj = ? order by dh", p);
            });
    }

    // Statistics over the whole detail: grouped by party and not grouped, opened in a
    // dataset as the statistics window opens its result, against the table scanned once
    // into the grouping by hand. An empty text condition leaves out the rows whose column
    // holds no text, so the hand-written statement does too.
    for (const StatTable* st : {&purchaseStats(), &salesStats()}) {
        const bool cg = st == &purchaseStats();
        const Conditions where = st->detail->filter(DetailFilter{});
        const int runs = run.pick(5, 5);
        Dataset result(&db, "AQ");
        for (const Grouping g : {Grouping::None, Grouping::Party}) {
            const QString sql = st->sql(g, where);
            const QString extra = st->extraSums.isEmpty() ? QString() : u',' + st->extraSums.join(u',');
            const QString key = g == Grouping::None ? QStringLiteral("pp, dw") : st->party + QStringLiteral(", pp, dw");
            const QString byHand =
                QStringLiteral(
                    "select %1pp, dw, sum(%2), sum(%3)%4 from %5 not indexed where %6 is not null and ck is "
                    "not null and txm is not null and pp is not null and dh is not null group by %7 "
                    "order by %7")
                    .arg(g == Grouping::None ? QString() : st->party + QStringLiteral(" as fenzu, "), st->quantity,
                         st->amount, extra, st->table, st->party, key);
            const Bench::Pair ms = Bench::medians(
                runs, [&] { openQuery(result, sql, where.params()); }, [&] { bare(raw, byHand.toUtf8()); });
            const char* name = cg ? (g == Grouping::None ? "purchase_statistics_vs_best_sql"
                                                         : "purchase_statistics_by_supplier_vs_best_sql")
                                  : (g == Grouping::None ? "sales_statistics_vs_best_sql"
                                                         : "sales_statistics_by_customer_vs_best_sql");
            run.ratio(name, ms.a, ms.b, 1.5);
        }
    }

    // Entry: lines added to three open purchase windows, each on its own document, at
    // 100, 1,000 and 10,000 lines. Rounds of a few lines into each in turn, so that
    // another program's load falls on all three alike; per round the cost per line at
    // the larger documents against at the smallest, median over the rounds.
    std::vector<TFtjcgd1*> entry;
    for (int i = 0; i < 3; ++i) {
        auto* e = new TFtjcgd1;
        e->resize(812, 523);
        e->show();
        entry.push_back(e);
    }
    QApplication::processEvents();
    for (int i = 0; i < 3; ++i) {
        // The first keeps the day's first number: it is posted below.
        if (i > 0) entry[i]->dh->setText(kCg.prefix + QStringLiteral("2024031510%1").arg(i));
        entry[i]->jsr->setText("张三");
        entry[i]->party->setText("单位1");
    }
    const std::vector<int> levels = {run.pick(100, 30), run.pick(1000, 100), run.pick(10000, 300)};
    TFtjcgd1* const w = entry[0];
    const std::vector<TFtjcgd1*> at = {entry[1], entry[2], entry[0]};
    int added = 0;
    for (int i = 0; i < 3; ++i)
        for (int n = 0; n < levels[i]; ++n) addLine(at[i], added++);
    const int rounds = run.pick(45, 15), batch = 2;
    std::vector<double> midRatios, topRatios, smallMs;
    for (int r = 0; r < rounds; ++r) {
        double ms[3];
        for (int k = 0; k < 3; ++k) {
            const int i = (r + k) % 3;  // each level first in turn
            QElapsedTimer t;
            t.start();
            for (int n = 0; n < batch; ++n) addLine(at[i], added++);
            ms[i] = double(t.nsecsElapsed()) / 1e6 / batch;
        }
        smallMs.push_back(ms[0]);
        midRatios.push_back(ms[1] / ms[0]);
        topRatios.push_back(ms[2] / ms[0]);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const QString note = QStringLiteral("(median of %1 rounds of %2 lines into each; %3 ms a line at %4 lines)")
                             .arg(rounds)
                             .arg(batch)
                             .arg(median(smallMs), 0, 'f', 3)
                             .arg(levels[0]);
    for (int i : {1, 2})
        run.value(QStringLiteral("line_at_%1_vs_%2").arg(levels[i]).arg(levels[0]).toLatin1().constData(),
                  median(i == 1 ? midRatios : topRatios), 1.15, note);
    std::printf("  (%d lines in the largest, totals %s / %s)\n", w->lines()->recordCount(), qPrintable(w->hjsl->text()),
                qPrintable(w->hjje->text()));

    // Posting the document, rolled back after each run.
    Documents::SaveRequest r;
    r.header = w->header();
    r.mode = Mode::Add;
    r.how = SaveKind::Post;
    r.operatorName = "管理员";
    r.today = QDate(2024, 3, 15);
    const Bench::Pair post = Bench::medians(
        5,
        [&] {
            Transaction t(db);
            Documents::save(db, kCg, r);
        },
        [&] {
            sqlite3_exec(raw, "savepoint b", nullptr, nullptr, nullptr);
            barePost(raw, r.header.dh);
            sqlite3_exec(raw, "rollback to b", nullptr, nullptr, nullptr);
            sqlite3_exec(raw, "release b", nullptr, nullptr, nullptr);
        });
    run.ratio("post_vs_bare_inserts_and_lookups", post.a, post.b, 1.3);
    std::printf("  (%d lines, median of 5)\n", w->lines()->recordCount());
    for (TFtjcgd1* e : entry) delete e;

    // Rows held: the sales detail and the stock in one dataset each.
    for (const char* table : {"xsfx", "kcfx"}) {
        malloc_trim(0);
        const size_t before = heapInUse();
        auto* rows = new Dataset(&db, "AQ");
        rows->setSQL(QStringLiteral("select * from %1").arg(table));
        rows->open();
        const size_t after = heapInUse();
        const double perRow = double(after - before) / rows->recordCount();
        run.value(QStringLiteral("%1_bytes_per_row").arg(table).toLatin1().constData(), perRow, 200,
                  QStringLiteral("(%1 rows, %2 fields; the dataset counts %3 bytes per row)")
                      .arg(rows->recordCount())
                      .arg(rows->fieldNames().size())
                      .arg(double(rows->heldBytes()) / rows->recordCount(), 0, 'f', 0));
        delete rows;
    }
    delete DM1.data();
    return run.exitCode();
}
