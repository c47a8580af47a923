/*
 * Tests the purchase and sales detail tables. These list the lines moved on a day, show returns in
 * red and keep quantity and amount totals in the status bar. They requery on change notices,
 * filter through a condition dialog and print without cost or profit. A parameterised fixture runs
 * the same cases on both tables, writing rows through addCg or addXs. A separate suite checks that
 * an operator without permission is shown no cost or profit on the sales table, in columns, totals
 * or exports.
 */
#include "support/AppFixture.h"

#include "ListShown.h"
#include "WorkbookReader.h"
#include "app/Operators.h"
#include "app/Permissions.h"
#include "queries/Ucgfx1.h"
#include "queries/Ucxcgfx1.h"
#include "queries/Ucxxsfx1.h"
#include "queries/Udycgfx1.h"
#include "queries/Uxsfx1.h"
#include "tools/ReportDocument.h"
#include "base/Shell.h"
#include "tools/WorkbookExport.h"

#include <QAbstractItemModelTester>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The purchase and sales tables are twins: the shared behaviour runs on both.
struct Twin {
    // Menu item that opens the table, and whether it is the sales one. The flag picks both the
    // window and the row writer.
    const char* item;
    bool sales;
};

class DetailTables : public AppFixture, public ::testing::WithParamInterface<Twin> {
protected:
    bool sales() const { return GetParam().sales; }
    TDetailTable* open()
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item(GetParam().item)));
        settle();
        // Both windows are returned through the shared TDetailTable base, so one test body serves
        // either.
        return sales() ? static_cast<TDetailTable*>(Fxsfx1.data()) : static_cast<TDetailTable*>(Fcgfx1.data());
    }
    // A line moved on a day: a purchase or a sale (negative: its return).
    void moved(const QString& rq, int sl, double je, const QString& dh, const QString& party = "甲")
    {
        // Sales rows also record a cost of 1000 per unit, signed with the quantity, so a return
        // cancels the cost of a sale.
        if (sales())
            addXs(db(), {.rq = rq, .sl = sl, .je = je, .cb = sl * 1000.0, .kh = party, .dh = dh});
        else
            addCg(db(), {.rq = rq, .sl = sl, .je = je, .ghs = party, .dh = dh});
    }
};

TEST_P(DetailTables, OpensOnTodaysRowsWithReturnsInRedAndTotalsUnderTheirColumns)
{
    // Only the two 2024-03-15 rows show, giving quantity 1 − 1 = 0 and amount 1200.5 − 1000 =
    // 200.50. On sales the costs 1000 − 1000 give 0.00, so the profit panel also reads 200.50.
    moved("2024-03-14", 1, 1000, "D0");
    moved("2024-03-15", 1, 1200.5, "D1");
    moved("2024-03-15", -1, -1000, "D2");
    moved("2024-03-16", 1, 900, "D3");
    TDetailTable* w = open();
    // The tester reports model inconsistencies as warnings while the test runs on this window's
    // data source.
    QAbstractItemModelTester tester(w->dataSource(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(shown(w, "dh"), (QStringList{"D1", "D2"}));
    EXPECT_FALSE(redRow(w, 0));
    EXPECT_TRUE(redRow(w, 1));
    EXPECT_EQ(w->statusPanelTexts({0, 2, 4}), (QStringList{"总计", "0", "200.50"}));
    if (sales()) { EXPECT_EQ(w->statusPanelTexts({5, 6}), (QStringList{"0.00", "200.50"})); }

    // Sorting keeps the totals.
    w->DBGrid1->clickTitle(w->dataSource()->columnOf(sales() ? "xsje" : "cgje"));
    // Sorting on the amount puts −1000 before 1200.5, and the totals keep their values.
    EXPECT_EQ(shown(w, "dh"), (QStringList{"D2", "D1"}));
    EXPECT_EQ(w->statusPanelText(4), "200.50");
}

TEST_P(DetailTables, ADayWithoutMovesShowsAnEmptyGridAndZeroTotals)
{
    moved("2024-03-14", 1, 1000, "D0");
    TDetailTable* w = open();
    EXPECT_EQ(w->dataSource()->rowCount(), 0);
    // With no rows, the quantity total shows a bare 0 and the amount shows 0.00.
    EXPECT_EQ(w->statusPanelTexts({2, 4}), (QStringList{"0", "0.00"}));
}

TEST_P(DetailTables, AnUnapprovalElsewhereLeavesNoStaleRowOrTotal)
{
    moved("2024-03-15", 1, 1000, "D1");
    moved("2024-03-15", 1, 900, "D2");
    TDetailTable* w = open();
    const QString table = sales() ? "xsfx" : "cgfx";
    // The row is removed behind the window, and notifyChanged alone must make it requery, dropping
    // both the row and its 1000 from the totals.
    db().exec("delete from " + table + " where dh='D1'");
    DM1->notifyChanged({table});
    EXPECT_EQ(shown(w, "dh"), QStringList{"D2"});
    EXPECT_EQ(w->statusPanelTexts({2, 4}), (QStringList{"1", "900.00"}));
}

TEST_P(DetailTables, ConditionDialogFiltersByTypeTextsAndInclusiveDates)
{
    // Of these four rows, only D2 passes every filter. D1 is in range but is not a return, D3 has
    // the other party, and D4 lies past the inclusive end date 2024-03-01.
    moved("2024-02-29", 1, 1000, "D1", "甲公司");
    moved("2024-03-01", -1, -1000, "D2", "甲公司");
    moved("2024-03-01", -1, -900, "D3", "乙公司");
    moved("2024-03-05", -1, -800, "D4", "甲公司");
    TDetailTable* w = open();
    dialogs->modal.push_back([&](QDialog* d) {
        auto* c = static_cast<TDetailCondDialog*>(d);
        EXPECT_EQ(d->windowTitle(), "按条件查询");
        EXPECT_TRUE(c->Edit1->hasFocus());
        EXPECT_FALSE(c->CheckBox1->isChecked());
        // The dialog opens with dates unchecked and the start on 2024-02-15.
        EXPECT_EQ(c->DateTimePicker1->date(), QDate(2024, 2, 15));
        c->CheckBox1->setChecked(true);
        c->DateTimePicker1->setDate(QDate(2024, 2, 29));
        c->DateTimePicker2->setDate(QDate(2024, 3, 1));
        c->ComboBox1->setCurrentIndex(2);  // returns
        c->Edit1->setText("甲");
        QTest::keyClick(c->Edit5, Qt::Key_Return);  // Enter in the last field queries
    });
    w->SB77->click();
    EXPECT_EQ(dialogs->shown.last(), sales() ? "TFcxxsfx1" : "TFcxcgfx1");
    EXPECT_EQ(shown(w, "dh"), QStringList{"D2"});
    // Totals follow the filter: one returned unit for −1000.00.
    EXPECT_EQ(w->statusPanelTexts({2, 4}), (QStringList{"-1", "-1000.00"}));
}

TEST_P(DetailTables, PrintsTheRowsAndTheStatusTotalsWithoutCostOrProfit)
{
    moved("2024-03-15", 1, 1500, "D1");
    moved("2024-03-15", -1, -1000, "D2");
    TDetailTable* w = open();
    w->SB88->click();
    EXPECT_EQ(dialogs->shown, QStringList{"TFdyPreview1"});
    const ReportDocument doc = layOut(*Fdycgfx1);
    // Both tables print through the same Fdycgfx1 form with their own titles, and the seven
    // columns leave out cost and profit.
    EXPECT_EQ(doc.text(0, "QRLdw"), DM1->printHeading() + (sales() ? "销售明细表" : "采购明细表"));
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader),
              (QStringList{"日期", "串码", "品牌型号", "单位", "数量", "单价", "金额"}));
    const auto rows = doc.rows(0, BandType::Detail);
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[1], (QStringList{"2024-03-15", "861000000000001", "华为P60", "部", "-1", "1000.00", "-1000.00"}));
    // The summary repeats the status totals: 1 − 1 = 0 and 1500 − 1000 = 500.00.
    EXPECT_EQ(doc.texts(0, BandType::Summary), (QStringList{"总计", "0", "500.00"}));
}

// The name generator labels each instance Purchase or Sales.
INSTANTIATE_TEST_SUITE_P(PurchaseAndSales, DetailTables, ::testing::Values(Twin{"N403", false}, Twin{"N408", true}),
                         [](const auto& test) { return test.param.sales ? "Sales" : "Purchase"; });

class SalesDetailProfit : public AppFixture {};

TEST_F(SalesDetailProfit, WithoutThePermissionNoCostOrProfitIsShownExportedOrTotalled)
{
    // One sale with amount 1500 and cost 1000, viewed by an operator granted only the sales query
    // permission.
    addXs(db(), {.je = 1500, .cb = 1000, .dh = "D1"});
    Operators::add(db(), "张三", "", "");
    Permissions::save(db(), "张三", {"销售查询"});
    loginAs("张三");
    EXPECT_TRUE(Keyboard::trigger(main()->item("N408")));
    settle();
    TFxsfx1* w = Fxsfx1;
    EXPECT_FALSE(columnShown(w, "cbje"));
    EXPECT_FALSE(columnShown(w, "maoli"));
    // Panel 4 keeps the amount while the cost and profit panels stay blank. A requery through the
    // condition dialog's BitBtn1 leaves them blank as well.
    EXPECT_EQ(w->statusPanelTexts({4, 5, 6}), (QStringList{"1500.00", "", ""}));

    dialogs->modal.push_back([](QDialog* d) { static_cast<TDetailCondDialog*>(d)->BitBtn1->click(); });
    w->SB77->click();
    EXPECT_EQ(w->statusPanelTexts({4, 5, 6}), (QStringList{"1500.00", "", ""}));

    QString path;
    // The shell handler records the exported path instead of opening the file, so the workbook's
    // title row can be read back.
    Shell::setHandler([&](const QString& p) {
        path = p;
        return true;
    });
    WorkbookExport::setFolder(home());
    w->SB99->click();
    ASSERT_FALSE(path.isEmpty());
    const QStringList titles = readWorkbook(path).rows.value(0);
    EXPECT_TRUE(titles.contains("金额"));
    EXPECT_FALSE(titles.contains("成本额"));
    EXPECT_FALSE(titles.contains("毛利润"));
}

}  // namespace
