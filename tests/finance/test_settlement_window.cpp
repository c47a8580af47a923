#include "FinanceFixture.h"

#include "finance/Settlement.h"
#include "finance/Ufkfx1.h"
#include "finance/Uskfx1.h"
#include "finance/GuiPaymentEntry.h"
#include "tools/GuiDBGrid.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Finance;
using namespace FinanceRows;

// What the clerk does in the payment and receipt tables never leaves a document's paid
// amount apart from its approved rows.
namespace {

class SettlementWindow : public SidedWindowTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SidedWindowTest::SetUp());
        db().exec("insert into yg (xm) values ('王五')");
    }
    // The table from its menu item; opening it puts the focus in its grid.
    TPaymentsList* open()
    {
        TPaymentsList* w = purchase() ? static_cast<TPaymentsList*>(openFrom("N603", Ffkfx1))
                                      : static_cast<TPaymentsList*>(openFrom("N604", Fskfx1));
        EXPECT_TRUE(w && Keyboard::focused(w->DBGrid1));
        return w;
    }
    QStringList rows()
    {
        return column("select dh || '/' || je || '/' || shbj from " + t().paymentTable + " order by id");
    }
    void expectBalanced() { EXPECT_EQ(settlementFaults(db()), QStringList()); }
};

// 删除 of an approved row is refused as 修改 is; 反审 takes it off the document, and
// then it goes without changing the document again.
TEST_P(SettlementWindow, AnApprovedRowIsDeletedOnlyAfterUnapproval)
{
    header(side(), "D1", "2024-01-05", "甲公司", 1000, 500);
    payment(side(), "D1", "2024-03-15", "甲公司", 200, kApproved, "张三", purchase() ? "采购入库" : "销售出库");
    payment(side(), "D1", "2024-03-15", "甲公司", 300);
    TPaymentsList* w = open();
    ASSERT_TRUE(w);
    ASSERT_TRUE(Keyboard::press(w->DBGrid1, Qt::Key_Down, w->DBGrid1));
    ASSERT_EQ(w->dataset()->recNo(), 1);

    QTest::mouseClick(w->SB66, Qt::LeftButton);
    EXPECT_EQ(msgs->texts(), QStringList{"审核数据不可删除，请先反审核！"});
    EXPECT_EQ(shown(w, "dh"), QStringList({"D1", "D1"}));
    EXPECT_EQ(rows(), QStringList({"D1/200.0/" + kApproved, "D1/300.0/" + kApproved}));
    EXPECT_EQ(settled(side(), "D1"), "500/500");
    expectBalanced();

    msgs->clear();
    msgs->answer(true);
    QTest::mouseClick(w->SB33, Qt::LeftButton);
    EXPECT_EQ(msgs->texts(), QStringList{"确定要反审么？"});
    EXPECT_EQ(settled(side(), "D1"), "200/800");
    expectBalanced();

    msgs->clear();
    msgs->answer(true);
    QTest::mouseClick(w->SB66, Qt::LeftButton);
    EXPECT_EQ(msgs->texts(), QStringList{"确定要删除此记录么？"});
    EXPECT_EQ(shown(w, "je"), QStringList({"200.00"}));
    EXPECT_EQ(w->statusPanelText(2), "200.00");
    EXPECT_EQ(rows(), QStringList({"D1/200.0/" + kApproved}));
    EXPECT_EQ(settled(side(), "D1"), "200/800");
    expectBalanced();
}

// The refund row of a return, un-approved, lowers the return's paid amount; 修改 then
// finds the return, and saving typed from the keyboard puts the refund back on it.
TEST_P(SettlementWindow, ARefundRowUnapprovedIsApprovedAgain)
{
    const QString ret = purchase() ? "CTD1" : "XTD1";
    returnHeader(side(), ret, "甲公司", 400, 400);
    payment(side(), ret, "2024-03-15", "甲公司", -400, kApproved, "张三", purchase() ? "采购退货" : "销售退货");
    TPaymentsList* w = open();
    ASSERT_TRUE(w);
    expectBalanced();

    msgs->answer(true);
    QTest::mouseClick(w->SB33, Qt::LeftButton);
    EXPECT_EQ(msgs->texts(), QStringList{"确定要反审么？"});
    EXPECT_EQ(shown(w, "shbj"), QStringList{kHeld});
    EXPECT_EQ(settled(side(), ret), "0/400");
    expectBalanced();

    inDialog<TPaymentDialog>([&](TPaymentDialog* d) {
        EXPECT_EQ(d->windowTitle(), QString("修改") + t().word);
        ASSERT_TRUE(Keyboard::focused(d->dh));
        EXPECT_EQ(QStringList({d->dh->text(), d->party->text(), d->qk->text(), d->amount->text()}),
                  QStringList({ret, "甲公司", "400.00", "-400.00"}));
        ASSERT_TRUE(Keyboard::enter(d->dh, d->party));
        ASSERT_TRUE(Keyboard::fill(d->party, d->amount, "-300"));  // refunded 300 after all
        ASSERT_TRUE(Keyboard::enter(d->amount, d->jsr));
        ASSERT_TRUE(Keyboard::enter(d->jsr, d->bz));
        QTest::keyClick(d->bz, Qt::Key_Return);  // saves
        EXPECT_FALSE(d->isVisible());
    });
    msgs->clear();
    QTest::mouseClick(w->SB55, Qt::LeftButton);
    EXPECT_EQ(msgs->texts(), QStringList());
    EXPECT_EQ(dialogs->shown.size(), 1);
    EXPECT_EQ(shown(w, "shbj"), QStringList{kApproved});
    EXPECT_EQ(shown(w, "je"), QStringList{"-300.00"});
    EXPECT_EQ(w->statusPanelText(2), "-300.00");
    EXPECT_EQ(rows(), QStringList{ret + "/-300.0/" + kApproved});
    EXPECT_EQ(settled(side(), ret), "300/100");
    expectBalanced();
}

INSTANTIATE_TEST_SUITE_P(Sides, SettlementWindow, ::testing::Values(Side::Purchase, Side::Sales),
                         [](const auto& test) { return test.param == Side::Purchase ? "Purchase" : "Sales"; });

}  // namespace
