/*
 * Runs the payables list once per side, purchase and sales, through a fixture parameterised on
 * Side, with side() seeding each side's document headers. The five headers cover the cases the
 * list must tell apart: still owed, settled, overpaid, held, and a fractional amount. Tests open
 * the list through openFrom, drive the condition dialog through query(), and check the shown rows,
 * the status-bar total, colouring, printing, browsing, export and the refresh after a payment
 * saved elsewhere.
 */
#include "FinanceFixture.h"

#include "finance/Ucxyffx1.h"
#include "finance/Ucxysfx1.h"
#include "finance/Udyyffx1.h"
#include "finance/Uyffx1.h"
#include "finance/Uysfx1.h"
#include "queries/Ullcgd1.h"
#include "queries/Ullxsd1.h"
#include "tools/ReportDocument.h"
#include "base/Shell.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>

using namespace Finance;
using namespace FinanceRows;

namespace {

class PayablesWindow : public SidedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SidedWindowTest::SetUp());
        // The two numbers after the party are due and paid; the trailing comments give the
        // resulting state, e.g. 1000 − 200 leaves 800 owed.
        header(side(), "D1", "2024-01-05", "甲公司", 1000, 200);                    // owes 800
        header(side(), "D2", "2024-01-06", "乙公司", 500, 500);                     // settled
        // D3 carries 赵六, which the Edit2 condition matches later.
        header(side(), "D3", "2024-02-01", "甲公司", 300, 400, kApproved, "赵六");  // overpaid
        header(side(), "D4", "2024-01-07", "丙公司", 900, 0, kHeld);                // held
        header(side(), "D5", "2024-03-01", "丁公司", 250.5, 0);
    }
    TPayablesList* open()
    {
        // Both side windows are cast to the shared TPayablesList so one set of tests drives
        // either.
        return purchase() ? static_cast<TPayablesList*>(openFrom("N601", Fyffx1))
                          : static_cast<TPayablesList*>(openFrom("N602", Fysfx1));
    }
    // Runs the condition dialog with `fill`, then 查询.
    void query(TPayablesList* w, std::function<void(TPayablesCond*)> fill)
    {
        // Return in Edit3 runs the query. SB77 is the click that opens the dialog, so the handler
        // must be queued before it.
        inDialog<TPayablesCond>([fill](TPayablesCond* d) {
            fill(d);
            QTest::keyClick(d->Edit3, Qt::Key_Return);
        });
        w->SB77->click();
    }
};

TEST_P(PayablesWindow, OpensOnEveryPostedDocumentStillOwedWithItsTotal)
{
    TPayablesList* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), t().payablesCaption);
    // D2 is settled and D4 is held, so only D1, D3 and D5 show; D3's overpayment shows as −100.00.
    EXPECT_EQ(shown(w, "dh"), QStringList({"D1", "D3", "D5"}));
    EXPECT_EQ(shown(w, "qk"), QStringList({"800.00", "-100.00", "250.50"}));
    EXPECT_EQ(w->dataSource()->headerData(2, Qt::Horizontal).toString(), t().partyWord);
    QStringList panels;
    for (int i = 0; i < 5; ++i) panels << w->statusPanelText(i);
    // 950.50 = 800 − 100 + 250.50, and the total sits in panel 2.
    EXPECT_EQ(panels, QStringList({"总计", "", "950.50", "", "默认显示全部数据"}));
    // The overpaid document is red; the amount owed has its tint.
    EXPECT_EQ(textColour(w, 1), QColor(Qt::red));
    EXPECT_FALSE(textColour(w, 0).isValid());
    EXPECT_EQ(background(w, 0, "qk"), QColor(222, 253, 254));
    EXPECT_FALSE(background(w, 0, "ghs").isValid());
    // The menu item again brings the same window.
    EXPECT_EQ(open(), w);
}

TEST_P(PayablesWindow, ConditionsNarrowTheRowsAndTheTotalFollows)
{
    TPayablesList* w = open();
    inDialog<TPayablesCond>([&](TPayablesCond* d) {
        EXPECT_EQ(d->windowTitle(), "按条件查询");
        EXPECT_EQ(focused(d), d->Edit1);
        EXPECT_FALSE(d->CheckBox1->isChecked());
        // The date range is not applied while CheckBox1 stays unchecked: the type-1 query below
        // still shows the January D1.
        EXPECT_EQ(d->DateTimePicker1->date(), QDate(2024, 2, 15));
        EXPECT_EQ(d->DateTimePicker2->date(), QDate(2024, 3, 15));
        QStringList types;
        for (int i = 0; i < d->ComboBox1->count(); ++i) types << d->ComboBox1->itemText(i);
        EXPECT_EQ(types, t().payableTypes);
        // Type index 1 keeps D1 and D5, totalling 800 + 250.50 = 1050.50; Return on the combo
        // sends focus back to Edit1.
        d->ComboBox1->setCurrentIndex(1);
        QTest::keyClick(d->ComboBox1, Qt::Key_Return);
        EXPECT_EQ(focused(d), d->Edit1);
        d->BitBtn1->click();
    });
    w->SB77->click();
    EXPECT_EQ(shown(w, "dh"), QStringList({"D1", "D5"}));
    EXPECT_EQ(w->statusPanelText(2), "1050.50");
    EXPECT_EQ(w->statusPanelText(4), "默认显示全部数据");

    query(w, [](TPayablesCond* d) { d->ComboBox1->setCurrentIndex(2); });
    EXPECT_EQ(shown(w, "dh"), QStringList({"D3"}));
    EXPECT_EQ(w->statusPanelText(2), "-100.00");

    query(w, [](TPayablesCond* d) {
        d->CheckBox1->setChecked(true);
        d->DateTimePicker2->setDate(QDate(2024, 1, 31));
        d->DateTimePicker1->setDate(QDate(2024, 1, 5));
    });
    EXPECT_EQ(shown(w, "dh"), QStringList({"D1"}));  // held D4 never shows

    query(w, [](TPayablesCond* d) { d->Edit2->setText("赵"); });
    EXPECT_EQ(shown(w, "dh"), QStringList({"D3"}));

    // No party matches, so the grid is empty and the total reads 0.00 instead of blank.
    query(w, [](TPayablesCond* d) { d->Edit1->setText("无此"); });
    EXPECT_TRUE(shown(w, "dh").isEmpty());
    EXPECT_EQ(w->statusPanelText(2), "0.00");
}

TEST_P(PayablesWindow, EscapePrintsTheRowsInTheGridsOrderWithTheTotal)
{
    TPayablesList* w = open();
    // Sorting qk ascending puts D3 (−100.00) first, and the print below follows the grid's order.
    w->DBGrid1->clickTitle(w->dataSource()->columnOf("qk"));  // ascending
    // Escape in the grid opens the print preview.
    QTest::keyClick(w->DBGrid1, Qt::Key_Escape);
    EXPECT_EQ(dialogs->shown, QStringList{"TFdyPreview1"});
    const ReportDocument doc = layOut(*Fdyyffx1);
    EXPECT_EQ(doc.text(0, "QRLdw"), DM1->printHeading() + t().payablesPrint);
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader),
              QStringList({"日期", "单号", t().partyWord, t().dueTitle, t().paidTitle, "欠款"}));
    const QVector<QStringList> rows = doc.rows(0, BandType::Detail);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], QStringList({"2024-02-01", "D3", "甲公司", "300.00", "400.00", "-100.00"}));
    EXPECT_EQ(doc.texts(0, BandType::Summary), QStringList({"总计", "950.50"}));
}

TEST_P(PayablesWindow, BrowseOpensTheDocumentOfTheCurrentRow)
{
    TPayablesList* w = open();
    query(w, [](TPayablesCond*) {});
    ASSERT_GE(w->dataset()->recordCount(), 2);
    // Row 1 is chosen so that the browser's number must come from the current row, not the first.
    w->dataset()->setRecNo(1);
    const QString dh = w->dataset()->text("dh");
    w->SB66->click();
    TDocumentBrowser* browser = purchase() ? static_cast<TDocumentBrowser*>(Fllcgd1) : Fllxsd1;
    ASSERT_TRUE(browser);
    EXPECT_EQ(browser->dh->text(), dh);
}

TEST_P(PayablesWindow, BrowseAndExportRefuseWithoutRows)
{
    TPayablesList* w = open();
    // Edit3 '无' leaves no rows, so SB66 refuses with a warning.
    query(w, [](TPayablesCond* d) { d->Edit3->setText("无"); });
    w->SB66->click();
    EXPECT_EQ(msgs->lastText(), t().nothingToBrowse);
    EXPECT_EQ(msgs->last().caption, "警告");

    QString opened;
    // Records the path that SB99 hands to Shell and reports success.
    Shell::setHandler([&](const QString& path) {
        opened = path;
        return true;
    });
    query(w, [](TPayablesCond*) {});
    w->SB99->click();
    EXPECT_TRUE(opened.endsWith(".xlsx")) << opened.toStdString();
}

// A payment saved elsewhere shows at once, with the new total.
TEST_P(PayablesWindow, FollowsPaymentsEnteredElsewhere)
{
    TPayablesList* w = open();
    // A separate dataset on the side's payment table saves a full 250.50 payment on D5.
    // notifyChanged on the header and payment tables is what the open list follows.
    Dataset* payments = DM1->query(t().paymentQuery, w);
    payments->setSQL("SELECT * FROM " + t().paymentTable);
    payments->open();
    savePayment(side(), *payments, {QDate(2024, 3, 15), "D5", "丁公司", Money::fromDouble(250.5), "王五", {}}, true);
    DM1->notifyChanged({t().headerTable, t().paymentTable});
    EXPECT_EQ(shown(w, "dh"), QStringList({"D1", "D3"}));
    // 800 − 100 = 700.00 once D5 is paid off.
    EXPECT_EQ(w->statusPanelText(2), "700.00");
}

// The name generator gives each instance a readable suffix, Purchase or Sales.
INSTANTIATE_TEST_SUITE_P(Sides, PayablesWindow, ::testing::Values(Side::Purchase, Side::Sales),
                         [](const auto& test) { return test.param == Side::Purchase ? "Purchase" : "Sales"; });

}  // namespace
