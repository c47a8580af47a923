/*
 * Drives the payments list window and its payment dialog, once for the purchase side and once for
 * the sales side, over a seeded database. Each test opens the window from its menu item, then
 * works it through buttons and keys. Dialog handlers are queued with inDialog before the click or
 * key that opens that dialog. Checks read the grid, the status panel total and settled, which
 * gives a document's amounts as "paid/owed". Only rows dated 2024-03-15 are listed when the window
 * opens.
 */
#include "FinanceFixture.h"

#include "base/Amounts.h"
#include "base/GuiBoxFocus.h"
#include "support/TypeOver.h"

#include "basic/Uyg2.h"
#include "finance/Ucxfkfx1.h"
#include "finance/Udyfkd1.h"
#include "finance/Udyfkfx1.h"
#include "finance/Ufkfx1.h"
#include "finance/Uskfx1.h"
#include "finance/Utjfkfx1.h"
#include "finance/Utjskfx1.h"
#include "finance/Uxzyf1.h"
#include "finance/Uxzys1.h"
#include "tools/GuiDBGrid.h"
#include "tools/ReportDocument.h"
#include "../basic/Typing.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Finance;
using namespace FinanceRows;

namespace {

class PaymentsWindow : public SidedWindowTest {
protected:
    // D1 owes 1000 with 500 paid; D2 owes 600 with nothing paid. The approved 300 on D1 is already
    // counted in D1's 500, since unapproving it leaves 200/800.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(SidedWindowTest::SetUp());
        header(side(), "D1", "2024-01-05", "甲公司", 1000, 500);
        header(side(), "D2", "2024-01-06", "乙公司", 600, 0);
        payment(side(), "D1", "2024-03-15", "甲公司", 300);
        payment(side(), "D9", "2024-03-14", "丙公司", 70);            // yesterday
        payment(side(), "CTD1", "2024-03-15", "甲公司", -50, kHeld);  // a held refund of a return
        // These are the names the employee chooser can pick; the seeded payment rows carry 李四
        // instead.
        for (const char* xm : {"王五", "赵六"})
            db().exec("insert into yg (xm) values (:x)", {{"x", QString::fromUtf8(xm)}});
    }
    // Purchase opens N603 and sales opens N604; both windows are used through the shared
    // TPaymentsList type.
    TPaymentsList* open()
    {
        return purchase() ? static_cast<TPaymentsList*>(openFrom("N603", Ffkfx1))
                          : static_cast<TPaymentsList*>(openFrom("N604", Fskfx1));
    }
    // Joins the je of the matching payment rows with commas, so it gives "" when no row matches,
    // as after a deletion.
    QString je(const QString& where)
    {
        return column("select je from " + t().paymentTable + " where " + where).join(',');
    }
    // In the employee chooser: the row of that name.
    void chooseEmployee(const QString& name)
    {
        // The handler is queued for the next TFchoice, so this must be called before the key or
        // click that opens the chooser.
        inDialog<TFchoice>([name](TFchoice* c) {
            c->Edit1->setText(name);
            c->xuan->click();
        });
    }
};

// D9 is left out because it is dated the day before. The total 250.00 is 300 plus the -50 refund.
TEST_P(PaymentsWindow, OpensOnTodaysRowsWithTheirTotalAndColours)
{
    TPaymentsList* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), t().paymentsCaption);
    EXPECT_EQ(shown(w, "dh"), QStringList({"D1", "CTD1"}));
    EXPECT_EQ(shown(w, "je"), QStringList({"300.00", "-50.00"}));
    EXPECT_EQ(w->dataSource()->headerData(3, Qt::Horizontal).toString(), t().amountTitle());
    EXPECT_EQ(w->statusPanelText(2), "250.00");
    EXPECT_FALSE(textColour(w, 0).isValid());
    EXPECT_EQ(textColour(w, 1), QColor(Qt::red));              // a refund
    EXPECT_EQ(background(w, 1, "je"), QColor(225, 255, 225));  // held, over the column tint
    EXPECT_EQ(background(w, 0, "je"), QColor(222, 253, 254));
}

TEST_P(PaymentsWindow, UnapprovalTakesThePaymentOffItsDocumentOnce)
{
    TPaymentsList* w = open();
    selectRow(w, 0);
    // A "no" to the confirmation leaves D1 at 500 paid and 500 owed.
    msgs->answer(false);
    w->SB33->click();
    EXPECT_EQ(msgs->lastText(), "确定要反审么？");
    EXPECT_EQ(settled(side(), "D1"), "500/500");

    // With "yes", the 300 leaves D1: 500-300=200 paid and 1000-200=800 owed. The row turns held
    // and its date cell takes the held colour.
    msgs->answer(true);
    w->SB33->click();
    EXPECT_EQ(msgs->lastText(), "确定要反审么？");
    EXPECT_EQ(settled(side(), "D1"), "200/800");
    EXPECT_EQ(shown(w, "shbj").first(), kHeld);
    EXPECT_EQ(background(w, 0, "rq"), QColor(225, 255, 225));
    EXPECT_EQ(w->statusPanelText(2), "250.00");  // no amount changed

    // A row already held gets only the notice: no confirmation is asked and D1 keeps 200/800.
    msgs->clear();
    w->SB33->click();
    EXPECT_EQ(msgs->texts(), QStringList{"数据已经反审！"});
    EXPECT_EQ(settled(side(), "D1"), "200/800");
}

TEST_P(PaymentsWindow, ApprovedRowsAreBrowsedNeitherEditedNorDeleted)
{
    TPaymentsList* w = open();
    selectRow(w, 0);
    // Editing an approved row is refused before any dialog opens.
    w->SB55->click();
    EXPECT_EQ(msgs->lastText(), "审核数据不可修改，请先反审核！");
    EXPECT_TRUE(dialogs->shown.isEmpty());

    // A double-click opens the same dialog for browsing. Its save button is disabled, and qk shows
    // D1's 500.00 still owed.
    inDialog<TPaymentDialog>([&](TPaymentDialog* d) {
        EXPECT_EQ(d->windowTitle(), QString("浏览") + t().word);
        EXPECT_FALSE(d->BitBtn1->isEnabled());
        EXPECT_EQ(QStringList({d->DateTimePicker1->date().toString("yyyy-MM-dd"), d->dh->text(), d->party->text(),
                               d->qk->text(), d->amount->text()}),
                  QStringList({"2024-03-15", "D1", "甲公司", "500.00", "300.00"}));
    });
    emit w->DBGrid1->doubleClicked(w->dataSource()->index(0, 0));
    EXPECT_EQ(dialogs->shown.size(), 1);

    // An approved row counts in its document: deleting it is refused like editing it.
    msgs->clear();
    w->SB66->click();
    EXPECT_EQ(msgs->texts(), QStringList{"审核数据不可删除，请先反审核！"});
    EXPECT_EQ(shown(w, "dh"), QStringList({"D1", "CTD1"}));
    EXPECT_EQ(settled(side(), "D1"), "500/500");

    // The held CTD1 refund can be deleted after a "yes". The total goes from 250.00 to 300.00 as
    // the -50 leaves.
    selectRow(w, 1);
    msgs->answer(true);
    w->SB66->click();
    EXPECT_EQ(msgs->lastText(), "确定要删除此记录么？");
    EXPECT_EQ(shown(w, "dh"), QStringList({"D1"}));
    EXPECT_EQ(w->statusPanelText(2), "300.00");
    EXPECT_EQ(je("dh = 'CTD1'"), "");
}

// The add dialog: the number finds its document, the amount is rounded, the row is
// written and applied, and the dialog stays ready for the next payment.
TEST_P(PaymentsWindow, AddingAppliesEachPaymentAndKeepsDateAndEmployee)
{
    // Each refusal keeps the dialog open and moves the focus to the field that needs fixing.
    TPaymentsList* w = open();
    inDialog<TPaymentDialog>([&](TPaymentDialog* d) {
        EXPECT_EQ(d->windowTitle(), QString("新增") + t().word);
        EXPECT_EQ(d->findChild<QLabel*>("ST1")->text(), "新增");
        EXPECT_EQ(focused(d), d->dh);
        EXPECT_EQ(d->qk->text(), "0");
        EXPECT_EQ(d->amount->objectName(), t().amountEdit);

        // Refusals, in order.
        d->BitBtn1->click();
        EXPECT_EQ(msgs->lastText(), "帐单不可为空！");
        EXPECT_EQ(focused(d), d->dh);
        // Typing D1 looks up its document, which fills the party and puts its 500.00 owed in qk.
        typeText(d->dh, "D1");
        EXPECT_EQ(d->party->text(), "甲公司");
        EXPECT_EQ(d->qk->text(), "500.00");
        d->BitBtn1->click();
        EXPECT_EQ(msgs->lastText(), t().zeroAmount());
        EXPECT_EQ(focused(d), d->amount);

        // Backspace leaves t().emptyAmount selected in the amount, so the next keys replace it.
        QTest::keyClick(d->amount, Qt::Key_Backspace);
        EXPECT_EQ(d->amount->selectedText(), t().emptyAmount);
        ASSERT_TRUE(Keyboard::press(d->amount, Qt::Key_Backtab, d->qk, Qt::ShiftModifier));
        ASSERT_TRUE(Keyboard::fill(d->qk, d->amount, "12.346"));
        QTest::keyClick(d->amount, Qt::Key_Return);
        EXPECT_EQ(focused(d), d->jsr);
        EXPECT_EQ(d->amount->text(), "12.35");  // rounded on leaving
        // The chooser handler is queued first, then Return on the empty jsr opens the chooser.
        chooseEmployee("王五");
        QTest::keyClick(d->jsr, Qt::Key_Return);  // empty: the chooser
        EXPECT_EQ(d->jsr->text(), "王五");
        QTest::keyClick(d->jsr, Qt::Key_Return);
        EXPECT_EQ(focused(d), d->bz);
        typeText(d->bz, "first");
        QTest::keyClick(d->bz, Qt::Key_Return);  // saves

        // After saving, the dialog stays open with its fields back to "" and "0", except jsr,
        // which keeps 王五 for the next payment.
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(QStringList({d->dh->text(), d->party->text(), d->qk->text(), d->amount->text(), d->bz->text(),
                               d->jsr->text()}),
                  QStringList({"", "", "0", "0", "", "王五"}));
        EXPECT_EQ(focused(d), d->dh);
        // D1 takes the rounded amount: 500+12.35=512.35 paid and 1000-512.35=487.65 owed.
        EXPECT_EQ(settled(side(), "D1"), "512.35/487.65");

        // An unknown number leaves no party; a second payment, more than owed.
        ASSERT_TRUE(Keyboard::type(d->dh, "D3"));
        EXPECT_EQ(d->party->text(), "");
        // typeOver replaces D3 with D2, which finds 乙公司.
        ASSERT_TRUE(Keyboard::typeOver(d->dh, "D2"));
        ASSERT_TRUE(Keyboard::enter(d->dh, d->party));
        ASSERT_TRUE(Keyboard::fill(d->party, d->amount, "700"));
        EXPECT_EQ(d->amount->text(), "700");
        ASSERT_TRUE(Keyboard::enter(d->amount, d->jsr));
        ASSERT_TRUE(Keyboard::enter(d->jsr, d->bz));
        Keyboard::key(Qt::Key_Return);  // saves
        // Paying more than is owed is accepted: D2 goes to 700 paid and 600-700=-100 owed.
        EXPECT_EQ(settled(side(), "D2"), "700/-100");
    });
    // This click opens the add dialog in which the queued handler above runs.
    w->SB44->click();
    EXPECT_EQ(je("bz = 'first'"), "12.35");
    EXPECT_EQ(column("select shbj from " + t().paymentTable + " where dh = 'D2'"), QStringList{kApproved});
    // The added rows are listed with the others, the total over them all.
    EXPECT_EQ(shown(w, "dh"), QStringList({"D1", "CTD1", "D1", "D2"}));
    // Four rows are listed now: 300 - 50 + 12.35 + 700 = 962.35.
    EXPECT_EQ(w->statusPanelText(2), "962.35");
}

// The refused 0 and the 0 an emptied amount shows are selected: the next keys replace
// them, a minus first, and the payment saved is the one typed (a refund).
TEST_P(PaymentsWindow, AfterARefusalOrBackspaceAMinusTypedMakesARefund)
{
    Msg::showBoxesUnderScript(true);
    TPaymentsList* w = open();
    inDialog<TPaymentDialog>([&](TPaymentDialog* d) {
        typeText(d->dh, "D1");
        chooseEmployee("王五");
        ASSERT_TRUE(Keyboard::tabTo(d->jsr));
        QTest::keyClick(d->jsr, Qt::Key_Return);
        QTest::keyClick(d->jsr, Qt::Key_Return);
        // Saving while the amount is still 0 is refused, and the 0 is left selected in the amount.
        QTest::keyClick(d->bz, Qt::Key_Return);  // saves the 0
        EXPECT_EQ(msgs->lastText(), t().zeroAmount());
        ASSERT_TRUE(Keyboard::focused(d->amount));
        // "-50" typed over the selected 0 gives -50 rather than keys added to the 0.
        ASSERT_TRUE(Keyboard::type(d->amount, "-50"));
        EXPECT_EQ(d->amount->text(), "-50");
        ASSERT_TRUE(Keyboard::enter(d->amount, d->jsr));
        QTest::keyClick(d->jsr, Qt::Key_Return);
        QTest::keyClick(d->bz, Qt::Key_Return);  // saves
        // The refund lowers D1's paid amount: 500-50=450 paid and 1000-450=550 owed.
        EXPECT_EQ(settled(side(), "D1"), "450/550");

        // The save cleared the dialog, so D1 is typed again. This second refund gives 450-50=400
        // paid and 600 owed.
        typeText(d->dh, "D1");
        ASSERT_TRUE(Keyboard::tabTo(d->amount));
        QTest::keyClick(d->amount, Qt::Key_Backspace);
        EXPECT_EQ(d->amount->selectedText(), t().emptyAmount);
        ASSERT_TRUE(Keyboard::type(d->amount, "-50"));
        ASSERT_TRUE(Keyboard::enter(d->amount, d->jsr));
        QTest::keyClick(d->jsr, Qt::Key_Return);
        QTest::keyClick(d->bz, Qt::Key_Return);  // saves
        EXPECT_EQ(settled(side(), "D1"), "400/600");
    });
    w->SB44->click();
    // Only the two new rows match, because the seeded refund carries CTD1, not D1.
    EXPECT_EQ(je("dh = 'D1' and je < 0"), "-50,-50");
}

// A payment that would take the document's paid amount past the money limit is
// refused, naming it, and nothing is written.
TEST_P(PaymentsWindow, APaidAmountPastTheLimitIsRefused)
{
    // D1 is put just under the limit: 9999999999.5 paid and 0.49 owed. A further 0.5 would make
    // 10000000000.00, past 9999999999.99.
    db().exec("update " + t().headerTable + " set " + t().due + " = 9999999999.99, " + t().paid +
              " = 9999999999.5, qk = 0.49 where dh = 'D1'");
    TPaymentsList* w = open();
    const QString rows = "select dh || '/' || je from " + t().paymentTable + " order by id";
    const QStringList before = column(rows);
    inDialog<TPaymentDialog>([&](TPaymentDialog* d) {
        typeText(d->dh, "D1");
        EXPECT_EQ(d->qk->text(), "0.49");
        ASSERT_TRUE(Keyboard::tabTo(d->amount));
        ASSERT_TRUE(Keyboard::type(d->amount, "0.5"));
        chooseEmployee("王五");
        ASSERT_TRUE(Keyboard::enter(d->amount, d->jsr));
        QTest::keyClick(d->jsr, Qt::Key_Return);
        QTest::keyClick(d->jsr, Qt::Key_Return);
        QTest::keyClick(d->bz, Qt::Key_Return);  // saves
        // The refusal names the paid column's title, and the dialog stays open.
        EXPECT_EQ(msgs->lastText(), Amounts::overLimit(t().paidTitle));
        EXPECT_TRUE(d->isVisible());
    });
    w->SB44->click();
    EXPECT_EQ(column(rows), before);
    // No row is written and D1 keeps its amounts.
    EXPECT_EQ(settled(side(), "D1"), "9999999999.5/0.49");
}

// A document deleted in another window after it was chosen takes no payment.
TEST_P(PaymentsWindow, APaymentForADocumentGoneMeanwhileIsRefused)
{
    TPaymentsList* w = open();
    const QString rows = "select dh || '/' || je || '/' || shbj from " + t().paymentTable;
    const QStringList before = column(rows);
    inDialog<TPaymentDialog>([&](TPaymentDialog* d) {
        typeText(d->dh, "D1");
        ASSERT_TRUE(Keyboard::tabTo(d->amount));
        ASSERT_TRUE(Keyboard::type(d->amount, "100"));
        chooseEmployee("王五");
        QTest::keyClick(d->jsr, Qt::Key_Return);
        // The document goes after its number was looked up but before the save, so only the check
        // made when saving can see it is gone.
        db().exec("delete from " + t().headerTable + " where dh = 'D1'");
        QTest::keyClick(d->jsr, Qt::Key_Return);
        QTest::keyClick(d->bz, Qt::Key_Return);  // saves
        // The message names the number and t().word, and the typed number and amount stay in the
        // dialog.
        EXPECT_EQ(msgs->lastText(), QString("单号D1的单据已不存在或未审核，不可%1！").arg(t().word));
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->dh->text(), "D1");
        EXPECT_EQ(d->amount->text(), "100");
    });
    w->SB44->click();
    EXPECT_EQ(column(rows), before);
}

TEST_P(PaymentsWindow, ThePickerListsOpenDocumentsOfTheParty)
{
    // D3 owes nothing, so the picker must leave it out.
    header(side(), "D3", "2024-03-10", "甲公司", 100, 100);  // settled
    TPaymentsList* w = open();
    inDialog<TPaymentDialog>([&](TPaymentDialog* d) {
        d->party->setText("甲");
        inDialog<TOpenDocPicker>([&](TOpenDocPicker* p) {
            EXPECT_EQ(p->windowTitle(), t().pickerCaption);
            EXPECT_EQ(p->Edit2->text(), "甲");
            EXPECT_FALSE(p->CheckBox1->isChecked());
            // With the filter "甲" only D1 is listed: D3 owes nothing and D2 belongs to 乙公司.
            EXPECT_EQ(p->query()->recordCount(), 1);
            p->Edit2->clear();
            QTest::keyClick(p->Edit2, Qt::Key_Return);  // 查询
            // With the filter empty, D1 and D2 are listed, and row 1 is D2.
            ASSERT_EQ(p->query()->recordCount(), 2);
            p->DBGrid1->setCurrentIndex(p->DBGrid1->model()->index(1, 0));
            QTest::keyClick(p->DBGrid1, Qt::Key_Return);  // 选择
        });
        // SpeedButton1 opens the picker whose handler is queued above.
        d->SpeedButton1->click();
        EXPECT_EQ(QStringList({d->dh->text(), d->party->text(), d->qk->text()}),
                  QStringList({"D2", "乙公司", "600.00"}));

        d->dh->setText("none");
        inDialog<TOpenDocPicker>([&](TOpenDocPicker* p) {
            p->CheckBox1->setChecked(true);
            p->DateTimePicker1->setFocus();
            ASSERT_TRUE(Keyboard::enter(p->DateTimePicker1, p->DateTimePicker2));
            ASSERT_TRUE(Keyboard::pickDate(p->DateTimePicker2, QDate(2023, 1, 1)));  // pulls the first day back
            EXPECT_EQ(p->DateTimePicker1->date(), QDate(2023, 1, 1));
            // No open document falls in that range, so choosing is refused. 关 then closes the
            // picker without touching dh.
            p->cha->click();
            p->xuan->click();
            EXPECT_EQ(msgs->lastText(), "没有帐单可选择！");
            p->guan->click();
        });
        QTest::keyClick(d->dh, Qt::Key_Return);  // no party: the picker
        EXPECT_EQ(d->dh->text(), "none");
    });
    w->SB44->click();
    // Three dialogs were shown: the payment dialog and the two pickers.
    EXPECT_EQ(dialogs->shown.size(), 3);
}

// 反审, then 修改: the edited amount goes to the document now named and the dialog closes.
TEST_P(PaymentsWindow, EditingAHeldPaymentReappliesIt)
{
    TPaymentsList* w = open();
    selectRow(w, 0);
    msgs->answer(true);
    w->SB33->click();
    EXPECT_EQ(msgs->lastText(), "确定要反审么？");
    inDialog<TPaymentDialog>([&](TPaymentDialog* d) {
        EXPECT_EQ(d->windowTitle(), QString("修改") + t().word);
        // After the unapproval D1 owes 800, shown in qk, and jsr holds 李四 from the seeded row.
        EXPECT_EQ(d->qk->text(), "800.00");
        EXPECT_EQ(d->jsr->text(), "李四");
        ASSERT_TRUE(Keyboard::type(d->dh, "D2"));  // over the number it opens with
        ASSERT_TRUE(Keyboard::enter(d->dh, d->party));
        ASSERT_TRUE(Keyboard::fill(d->party, d->amount, "150"));  // over the amount it held
        d->BitBtn1->click();
        EXPECT_FALSE(d->isVisible());
    });
    w->SB55->click();
    // The 150 goes to D2 alone: D1 keeps 200/800, while D2 goes to 0+150=150 paid and 600-150=450
    // owed.
    EXPECT_EQ(settled(side(), "D1"), "200/800");
    EXPECT_EQ(settled(side(), "D2"), "150/450");
    EXPECT_EQ(shown(w, "shbj").first(), kApproved);
    EXPECT_EQ(shown(w, "dh").first(), "D2");
    // The list total is 150 plus the -50 refund, 100.00.
    EXPECT_EQ(w->statusPanelText(2), "100.00");

    // The held refund of a return has no open document: refused.
    selectRow(w, 1);
    // CTD1 has no open document, so qk shows "0". The refusal is read after the dialog is closed.
    inDialog<TPaymentDialog>([&](TPaymentDialog* d) {
        EXPECT_EQ(d->qk->text(), "0");
        chooseEmployee("赵六");
        d->SpeedButton2->click();
        d->BitBtn1->click();
    });
    w->SB55->click();
    EXPECT_EQ(msgs->lastText(), "欠款为零，无须支付！");
}

TEST_P(PaymentsWindow, VoucherPrintsWhatTheDialogHolds)
{
    TPaymentsList* w = open();
    inDialog<TPaymentDialog>([&](TPaymentDialog* d) {
        ASSERT_TRUE(Keyboard::type(d->dh, "D1"));
        ASSERT_TRUE(Keyboard::enter(d->dh, d->party));
        // The voucher is printed from what the dialog holds, without saving anything.
        ASSERT_TRUE(Keyboard::fill(d->party, d->amount, "-50"));  // a refund, over the "0"
        d->jsr->setText("王五");
        d->bz->setText("退回");
        d->BitBtn3->click();
    });
    w->SB44->click();
    // The last dialog shown is the print preview.
    EXPECT_EQ(dialogs->shown.last(), "TFdyPreview1");
    const ReportDocument doc = layOut(*Fdyfkd1);
    ASSERT_EQ(doc.pageCount(), 1);
    const QStringList names{"QRLdw",  "QRLghs1", "QRLghs2", "QRLdh2",  "QRLje1", "QRLdx",
                            "QRLje2", "QRLbz2",  "QRLjsr2", "QRLyhm2", "QRLrq2"};
    QStringList texts;
    for (const QString& n : names) texts << doc.text(0, n);
    EXPECT_EQ(texts,
              QStringList({DM1->printHeading() + t().voucherTitle, t().voucherParty, "甲公司", "D1", t().amountTitle(),
                           "大写:伍拾圆整(退)", "￥:-50.00", "退回", "王五", "系统管理员", "2024-03-15"}));
    // Only the three seeded rows remain.
    EXPECT_EQ(column("select count(*) from " + t().paymentTable), QStringList{"3"});  // nothing saved
}

TEST_P(PaymentsWindow, ConditionsAndPrintOfTheTable)
{
    TPaymentsList* w = open();
    inDialog<TPaymentsCond>([&](TPaymentsCond* d) {
        EXPECT_EQ(focused(d), d->Edit1);
        // Return on ComboBox1 moves the focus to ComboBox2, and Return on Edit3 runs the query.
        d->ComboBox2->setCurrentIndex(1);  // payments above zero
        QTest::keyClick(d->ComboBox1, Qt::Key_Return);
        EXPECT_EQ(focused(d), d->ComboBox2);
        QTest::keyClick(d->Edit3, Qt::Key_Return);
    });
    w->SB77->click();
    // D9 from the day before is now listed but the -50 refund is not: 300+70=370.00.
    EXPECT_EQ(shown(w, "dh"), QStringList({"D1", "D9"}));
    EXPECT_EQ(w->statusPanelText(2), "370.00");

    w->SB88->click();
    const ReportDocument doc = layOut(*Fdyfkfx1);
    EXPECT_EQ(doc.text(0, "QRLdw"), DM1->printHeading() + t().paymentsPrint);
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader),
              QStringList({"日期", "单号", t().partyWord, t().amountTitle(), "经办人"}));
    EXPECT_EQ(doc.rows(0, BandType::Detail).last(), QStringList({"2024-03-14", "D9", "丙公司", "70.00", "李四"}));
    // The summary band prints the same 370.00 that the list's status panel shows.
    EXPECT_EQ(doc.texts(0, BandType::Summary), QStringList({"总计", "370.00"}));
}

// Each test runs once per side, with Purchase or Sales added to its name.
INSTANTIATE_TEST_SUITE_P(Sides, PaymentsWindow, ::testing::Values(Side::Purchase, Side::Sales),
                         [](const auto& test) { return test.param == Side::Purchase ? "Purchase" : "Sales"; });

}  // namespace
