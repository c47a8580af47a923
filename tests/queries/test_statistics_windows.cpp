/*
 * GUI tests of the statistics windows: they open a window from its menu item, set conditions in
 * its modal dialog and run it. They then check the grid, status panels, drill-down windows,
 * printing and columns hidden by permissions. open triggers a menu item by keyboard, lets events
 * settle and returns what the window's global pointer then holds. run queues a handler for the
 * next modal dialog before clicking the run button, because the modal dialog blocks until it
 * closes. The handler applies the conditions and clicks 统计, and the finish message is expected
 * afterwards.
 */
#include "support/AppFixture.h"

#include "ListShown.h"
#include "app/Operators.h"
#include "app/Permissions.h"
#include "queries/Ucgfx1.h"
#include "queries/Ucghz1.h"
#include "queries/Ucxcghz1.h"
#include "queries/Ucxkchz1.h"
#include "queries/Ucxxshz1.h"
#include "queries/Udycghz1.h"
#include "queries/Ukcfx1.h"
#include "queries/Ukchz1.h"
#include "queries/Uxsfx1.h"
#include "queries/Uxshz1.h"
#include "base/Clock.h"
#include "tools/ReportDocument.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

class StatisticsWindows : public AppFixture {
protected:
    template <class T>
    T* open(const char* item, QPointer<T>& global)
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item(item)));
        settle();
        return global;
    }
    // Runs the window's condition dialog: `work` sets the conditions, then "统计", which
    // ends with its message.
    void run(TStatWindow* w, const std::function<void(TStatCondDialog*)>& work = {})
    {
        dialogs->modal.push_back([work](QDialog* d) {
            auto* c = static_cast<TStatCondDialog*>(d);
            if (work) work(c);
            c->BitBtn1->click();
        });
        w->SB77->click();
        EXPECT_EQ(msgs->lastText(), "统计完毕！");
    }
    QString groupTitle(TStatWindow* w) const
    {
        const int c = w->dataSource()->columnOf("fenzu");
        // A hidden group column means the run was ungrouped; in that case the title is empty.
        return w->DBGrid1->isColumnHidden(c) ? QString() : w->dataSource()->headerData(c, Qt::Horizontal).toString();
    }
    void purchases()
    {
        // 华为P60 rows: CGD1 from 甲 for 1000 on 03-01, CGD2 from 乙 for 1100, return CTD1 from 甲 for
        // −1000, and the February purchase CGD0 from 甲 for 990. 小米14 has only a return from 乙 for
        // −800.
        addCg(db(), {.rq = "2024-03-01", .pp = "华为P60", .je = 1000, .ghs = "甲公司", .ck = "一号库", .dh = "CGD1"});
        addCg(db(), {.rq = "2024-03-02", .pp = "华为P60", .je = 1100, .ghs = "乙公司", .ck = "二号库", .dh = "CGD2"});
        addCg(db(), {.rq = "2024-03-10", .pp = "华为P60", .sl = -1, .je = -1000, .ghs = "甲公司", .dh = "CTD1"});
        addCg(db(), {.rq = "2024-02-01", .pp = "华为P60", .je = 990, .ghs = "甲公司", .dh = "CGD0"});
        addCg(db(), {.rq = "2024-03-05", .pp = "小米14", .sl = -1, .je = -800, .ghs = "乙公司", .dh = "CTD2"});
    }
};

TEST_F(StatisticsWindows, PurchaseRunBySupplierThenDrillDownIntoItsDetailRows)
{
    purchases();
    TFcghz1* w = open("N404", Fcghz1);
    // Drilling down before any run is refused.
    w->SB66->click();
    EXPECT_EQ(msgs->lastText(), "数据表未打开，请先统计！");

    run(w, [&](TStatCondDialog* c) {
        EXPECT_EQ(c->windowTitle(), "按条件统计");
        EXPECT_TRUE(c->Edit1->hasFocus());
        // The window's date range follows the box.
        c->CheckBox1->setChecked(true);
        EXPECT_EQ(w->rq1->text(), "2024-02-15");
        EXPECT_EQ(w->rq2->text(), "2024-03-15");
        c->DateTimePicker1->setDate(QDate(2024, 3, 1));
        EXPECT_EQ(w->rq1->text(), "2024-03-01");
        c->RB2->click();
        EXPECT_EQ(groupTitle(w), "厂商");
    });
    EXPECT_EQ(msgs->lastText(), "统计完毕！");
    // From 03-01 the February purchase drops out. That leaves 乙: 1 and −1; 甲: 1000−1000 = 0 with
    // quantity 0. The totals are 0 and 1100−800 = 300.
    EXPECT_EQ(shown(w, "fenzu"), (QStringList{"乙公司", "乙公司", "甲公司"}));
    EXPECT_EQ(shown(w, "zsl"), (QStringList{"1", "-1", "0"}));
    EXPECT_EQ(w->statusPanelTexts({0, 2, 3}), (QStringList{"总计", "0", "300.00"}));

    // 甲公司's 华为P60 in March: its purchase and its return, not February's purchase.
    w->dataset()->setRecNo(2);
    w->SB66->click();
    settle();
    ASSERT_TRUE(Fcgfx1);
    EXPECT_EQ(shown(Fcgfx1, "dh"), (QStringList{"CGD1", "CTD1"}));
    EXPECT_EQ(Fcgfx1->statusPanelTexts({2, 4}), (QStringList{"0", "0.00"}));
}

TEST_F(StatisticsWindows, AnUngroupedRunWithoutDatesDrillsDownByModelAndUnitOnly)
{
    purchases();
    TFcghz1* w = open("N404", Fcghz1);
    run(w, [](TStatCondDialog* c) { c->RB3->click(); });
    EXPECT_EQ(groupTitle(w), "仓库");
    run(w, [&](TStatCondDialog* c) {
        EXPECT_FALSE(w->dataset()->active());  // opening the dialog drops the last result
        EXPECT_EQ(w->statusPanelText(2), "");
        EXPECT_EQ(groupTitle(w), "");
        // Checking and then unchecking the box leaves no date range, so rq1 stays empty.
        c->CheckBox1->setChecked(true);
        c->CheckBox1->setChecked(false);
        c->Edit1->setText("公司");
    });
    EXPECT_EQ(w->rq1->text(), "");
    EXPECT_EQ(shown(w, "pp"), (QStringList{"华为P60", "小米14"}));
    // The 小米14 row, with its negative quantity, is shown in red.
    EXPECT_TRUE(redRow(w, 1));
    EXPECT_FALSE(redRow(w, 0));
    w->DBGrid1->setCurrentIndex(w->dataSource()->index(0, 0));
    w->SB66->click();
    settle();
    // The drill-down has no dates or group, so February's CGD0 is included: 1+1−1+1 = 2 handsets
    // and 1000+1100−1000+990 = 2090.
    EXPECT_EQ(shown(Fcgfx1, "dh"), (QStringList{"CGD1", "CGD2", "CTD1", "CGD0"}));
    EXPECT_EQ(Fcgfx1->statusPanelTexts({2, 4}), (QStringList{"2", "2090.00"}));
}

TEST_F(StatisticsWindows, AnEmptyResultTotalsZeroAndHasNothingToDrillInto)
{
    purchases();
    TFcghz1* w = open("N404", Fcghz1);
    // No purchase or return number matches XSD, so the result is empty.
    run(w, [](TStatCondDialog* c) { c->Edit5->setText("XSD"); });
    EXPECT_EQ(w->dataSource()->rowCount(), 0);
    EXPECT_EQ(w->statusPanelTexts({2, 3}), (QStringList{"0", "0.00"}));
    w->SB66->click();
    EXPECT_EQ(msgs->lastText(), "没有数据可查阅！");
}

TEST_F(StatisticsWindows, PrintingFollowsTheGridOrderWithoutTheGroupAndKeepsTheTotals)
{
    purchases();
    TFcghz1* w = open("N404", Fcghz1);
    w->SB88->click();
    w->SB99->click();
    // Both print buttons refuse before any run.
    EXPECT_EQ(msgs->texts(), (QStringList{"数据表未打开，请先统计！", "数据表未打开，请先统计！"}));
    run(w, [](TStatCondDialog* c) { c->RB2->click(); });
    const int amount = w->dataSource()->columnOf("zje");
    // Two clicks on the amount title leave the rows ordered by amount from highest to lowest.
    w->DBGrid1->clickTitle(amount);
    w->DBGrid1->clickTitle(amount);
    // By supplier without dates: 乙's 1100, 甲's 1000−1000+990 = 990, and 乙's −800.
    EXPECT_EQ(shown(w, "zje"), (QStringList{"1100.00", "990.00", "-800.00"}));
    w->SB88->click();
    const ReportDocument doc = layOut(*Fdycghz1);
    EXPECT_EQ(doc.text(0, "QRLdw"), DM1->printHeading() + "采购统计表");
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader), (QStringList{"品牌型号", "单位", "数量", "金额"}));
    EXPECT_EQ(doc.rows(0, BandType::Detail), (QVector<QStringList>{{"华为P60", "部", "1", "1100.00"},
                                                                   {"华为P60", "部", "1", "990.00"},
                                                                   {"小米14", "部", "-1", "-800.00"}}));
    // The summary keeps the grid totals: 1+1−1 = 1 and 1100+990−800 = 1290.
    EXPECT_EQ(doc.texts(0, BandType::Summary), (QStringList{"总计", "1", "1290.00"}));
}

TEST_F(StatisticsWindows, ConditionDialogKeysAndDatesOnTheLastDayOfMarch)
{
    Clock::setFixed(QDateTime(QDate(2024, 3, 31), QTime(10, 0)));
    TFcghz1* w = open("N404", Fcghz1);
    dialogs->modal.push_back([](QDialog* d) {
        auto* c = static_cast<TStatCondDialog*>(d);
        // With the clock at 03-31, the "from" date falls back one month and is clamped to
        // February's last day, 02-29.
        EXPECT_EQ(c->DateTimePicker1->date(), QDate(2024, 2, 29));
        // A "from" after "to" pulls "to" along.
        c->DateTimePicker1->setFocus();
        ASSERT_TRUE(Keyboard::pickDate(c->DateTimePicker1, QDate(2024, 4, 2)));
        // Return moves focus to the next control instead of running the statistics. Only Return in
        // the last edit runs them.
        QTest::keyClick(c->DateTimePicker1, Qt::Key_Return);
        EXPECT_EQ(c->DateTimePicker2->date(), QDate(2024, 4, 2));
        EXPECT_TRUE(c->DateTimePicker2->hasFocus());
        QTest::keyClick(c->RB3, Qt::Key_Return);
        EXPECT_TRUE(c->Edit1->hasFocus());
        QTest::keyClick(c->Edit5, Qt::Key_Return);  // runs
    });
    w->SB77->click();
    EXPECT_TRUE(w->dataset()->active());
    EXPECT_EQ(msgs->lastText(), "统计完毕！");
}

TEST_F(StatisticsWindows, SalesWithoutTheProfitPermissionHideCostAndProfitAlsoInTheDrillDown)
{
    addXs(db(), {.pp = "华为P60", .je = 1500, .cb = 1000, .kh = "王五"});
    addXs(db(), {.pp = "华为P60", .je = 1600, .cb = 1050, .kh = "赵六"});
    // The operator is added again on each pass because its row is deleted at the end of the pass.
    for (const bool granted : {true, false}) {
        SCOPED_TRACE(granted);
        Operators::add(db(), "张三", "", "");
        Permissions::save(db(), "张三", granted ? QStringList{"销售查询", "显示销售利润"} : QStringList{"销售查询"});
        loginAs("张三");
        TFxshz1* w = open("N409", Fxshz1);
        EXPECT_EQ(columnShown(w, "zcb"), granted);
        EXPECT_EQ(columnShown(w, "zmaoli"), granted);
        run(w, [](TStatCondDialog* c) { c->RB2->click(); });
        EXPECT_EQ(groupTitle(w), "客户");
        const QStringList all{"2", "3100.00", "2050.00", "1050.00"};
        // Without the profit permission the cost and profit panels stay empty, while the quantity
        // and amount still show.
        EXPECT_EQ(w->statusPanelTexts({2, 3, 4, 5}), granted ? all : (QStringList{"2", "3100.00", "", ""}));
        w->SB66->click();
        settle();
        // The first customer row drills into 王五's single sale, and its cost and profit panels
        // follow the same permission.
        EXPECT_EQ(shown(Fxsfx1, "kh"), QStringList{"王五"});
        EXPECT_EQ(Fxsfx1->statusPanelTexts({5, 6}),
                  granted ? (QStringList{"1000.00", "500.00"}) : (QStringList{"", ""}));
        db().exec("delete from yhsz where yhmc='张三'");
    }
}

TEST_F(StatisticsWindows, StockWithoutThePricePermissionCountsButShowsAndPrintsNoValue)
{
    addKc(db(), {.pp = "华为P60", .txm = "A1", .ck = "一号库", .kcje = 1000});
    addKc(db(), {.pp = "华为P60", .txm = "A2", .ck = "二号库", .kcje = 990});
    Operators::add(db(), "张三", "", "");
    Permissions::save(db(), "张三", {"库存查询"});
    loginAs("张三");
    TFkchz1* w = open("N413", Fkchz1);
    EXPECT_FALSE(columnShown(w, "zje"));
    // Without the price permission, printing is refused before the statistics are even checked.
    w->SB88->click();  // refused before anything else
    EXPECT_EQ(msgs->lastText(), "无权操作本功能！");
    run(w, [](TStatCondDialog* c) {
        // The stock dialog has no supplier grouping, so RB2 does not exist.
        EXPECT_EQ(c->RB2, nullptr);
        c->RB3->click();
    });
    EXPECT_EQ(shown(w, "fenzu"), (QStringList{"一号库", "二号库"}));
    EXPECT_EQ(w->statusPanelTexts({2, 3}), (QStringList{"2", ""}));
    // This selects the 二号库 row, and its drill-down lists only A2.
    w->dataset()->setRecNo(1);
    w->SB66->click();
    settle();
    ASSERT_TRUE(Fkcfx1);
    EXPECT_EQ(shown(Fkcfx1, "txm"), QStringList{"A2"});
    EXPECT_EQ(Fkcfx1->statusPanelTexts({2, 3}), (QStringList{"1", ""}));
}

TEST_F(StatisticsWindows, StockDialogRunsOnlyFromItsButton)
{
    addKc(db(), {.pp = "华为P60", .txm = "A1", .kcje = 1000});
    TFkchz1* w = open("N413", Fkchz1);
    dialogs->modal.push_back([](QDialog* d) {
        auto* c = static_cast<TStatCondDialog*>(d);
        // Return in the edits and radio buttons only moves focus; the dialog stays open until
        // BitBtn1 is clicked, so exactly one finish message appears.
        QTest::keyClick(c->Edit3, Qt::Key_Return);
        EXPECT_TRUE(c->RB1->hasFocus());
        QTest::keyClick(c->RB1, Qt::Key_Return);
        EXPECT_TRUE(c->Edit1->hasFocus());
        EXPECT_TRUE(c->isVisible());
        c->Edit2->setText("P60");
        c->BitBtn1->click();
    });
    w->SB77->click();
    EXPECT_EQ(msgs->texts(), QStringList{"统计完毕！"});
    EXPECT_EQ(shown(w, "pp"), QStringList{"华为P60"});
    EXPECT_EQ(w->statusPanelTexts({2, 3}), (QStringList{"1", "1000.00"}));
}

}  // namespace
