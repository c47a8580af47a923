// The customer list with 100,000 rows (5,000 at the small size): opening the whole
// window and a title-click sort against the same in a plain window (PlainWindow.h: the
// same widgets, columns and rows, read by hand, in plain Qt), and a condition query
// against its data work (the statement run bare through Database::query, rows read into
// memory). Each must stay within 3x. Run: ./build/bench/bench_basic_lists --full
#include "basic/Ucxghs1.h"
#include "basic/Ukh1.h"
#include "BenchSupport.h"
#include "PlainWindow.h"
#include "base/GuiDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {
constexpr int kRuns = 5;
using Bench::best;
}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Bench::Run run(argc, argv);
    const int kRows = run.pick(100000, 5000);
    QTemporaryDir dir;
    if (!Bench::openProgramDatabase(dir.path())) return 1;
    Database& db = DM1->ADOC1;
    db.exec(QStringLiteral("with recursive n(i) as (select 1 union all select i + 1 from n where i < %1) "
                           "insert into kh (mc, lxr, lxdh, lxcz, lxdz, yb, yhmc, yhzh, bz) "
                           "select '客户' || i, '联系人' || (i % 500), '0755-' || printf('%08d', i), '', "
                           "'深圳市南山区科技园' || (i % 97) || '号', '518000', '工商银行', "
                           "'6222' || printf('%012d', i), '' from n")
                .arg(kRows));
    std::printf("customers: %d\n", db.scalar("select count(*) from kh").toInt());

    const QString opening = Basic::customers().openingSql();
    const Conditions cond = Basic::partyConditions("客户1", "联系人1", "", "");
    const QString condSql = cond.sql("SELECT * FROM kh", "order by id");
    RowSet kept;
    double bareOpen = best(kRuns, [&] { kept = db.query(opening); });
    kept = {};

    Fkh1 = new TFkh1;
    Fkh1->show();
    QApplication::processEvents();
    const Bench::Shape shape = Bench::shapeOf(Fkh1, Fkh1->DBGrid1);
    const QByteArray byHand = "select * from kh order by id";
    const Bench::Paired open = Bench::paired(
        kRuns, [&] { Bench::showOnce(new TFkh1); },
        [&] { Bench::openPlain(shape, [&](Bench::PlainRows& rows) { rows.read(db.handle(), byHand); }); });
    run.value("customer_list_open_window", open.ratio, 3.0,
              QStringLiteral("(median of %1 rounds: %2 ms against %3 ms for the plain window)")
                  .arg(kRuns)
                  .arg(open.program, 0, 'f', 3)
                  .arg(open.plain, 0, 'f', 3));
    bareOpen = std::min(bareOpen, best(kRuns, [&] { kept = db.query(opening); }));
    kept = {};
    std::printf("  the window against its data work: %.3f ms against %.3f ms (%.1fx)\n", open.program, bareOpen,
                open.program / bareOpen);
    std::printf("  rows shown: %d\n", Fkh1->dataSource()->rowCount());

    // The query is timed in turn with its data work, each a median: at the small size
    // both take a few milliseconds, which a loaded machine moves more than a best of five.
    Dialogs::Script script;
    const Bench::Pair query = Bench::medians(
        run.pick(7, 15),
        [&] {
            script.modal.push_back([&](QDialog* d) {
                auto* c = static_cast<TFcxghs1*>(d);
                c->Edit1->setText("客户1");
                c->Edit2->setText("联系人1");
                c->BitBtn1->click();
            });
            Fkh1->SB77->click();
            QApplication::processEvents();
        },
        [&] { kept = db.query(condSql, cond.params()); });
    kept = {};
    run.ratio("customer_list_condition_query", query.a, query.b, 3.0);
    std::printf("  rows found: %d\n", Fkh1->dataSource()->rowCount());

    Fkh1->openQuery(opening);
    const int mc = Fkh1->dataSource()->columnOf("mc");
    auto* rows = new Bench::PlainRows(shape.columns);
    rows->read(db.handle(), byHand);
    QWidget* plain = Bench::plainWindow(shape, rows);
    rows->setParent(plain);
    plain->show();
    QApplication::processEvents();
    auto* plainGrid = plain->findChild<QTableView*>();
    const int plainMc = [&] {
        for (int c = 0; c < shape.columns.size(); ++c)
            if (shape.columns[c].field == "mc") return c;
        return 0;
    }();
    Qt::SortOrder order = Qt::DescendingOrder;
    const Bench::Paired sort = Bench::paired(
        kRuns,
        [&] {
            Fkh1->DBGrid1->clickTitle(mc);
            QApplication::processEvents();
        },
        [&] {
            order = order == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
            plainGrid->sortByColumn(plainMc, order);
            QApplication::processEvents();
        });
    run.value("customer_list_title_sort", sort.ratio, 3.0,
              QStringLiteral("(median of %1 rounds: %2 ms against %3 ms sorting the plain window)")
                  .arg(kRuns)
                  .arg(sort.program, 0, 'f', 3)
                  .arg(sort.plain, 0, 'f', 3));
    std::printf("  the sort against the window's data work: %.3f ms against %.3f ms (%.1fx)\n", sort.program, bareOpen,
                sort.program / bareOpen);
    delete plain;

    delete Fkh1.data();
    delete DM1.data();
    return run.exitCode();
}
