/*
 * Tests the purchase-return window TFtjctd1, its picker TFctmx1 and the static
 * PurchaseReturn::lookup against a test database. The helpers bought and returned seed the cgfx
 * rows and kcfx stock rows that lookup reads, and rowsOf flattens query results so whole tables
 * compare as string lists. The window tests open the window through the main menu, drive it with
 * keystrokes, and queue handlers in dialogs->modal that act on each modal dialog in the order the
 * window opens them. Each test then checks the rows written to ctglc, ctglz, cgfx, kcfx and fkfx,
 * and the totals shown on screen.
 */
#include "support/AppFixture.h"
#include "support/TypeOver.h"

#include "Printers.h"
#include "basic/Uchoice.h"
#include "data/DataSource.h"
#include "documents/PurchaseReturn.h"
#include "documents/Uctmx1.h"
#include "documents/Udycgd1.h"
#include "documents/Utjctd1.h"
#include "documents/Uxgmx1.h"
#include "tools/GuiDBGrid.h"
#include "tools/ReportDocument.h"

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// Turns every result row into one string of its cells joined by '|', so a count query gives a
// single-element list such as {"0"}.
QStringList rowsOf(Database& db, const QString& sql)
{
    QStringList out;
    for (const auto& r : db.query(sql).rows) {
        QStringList cells;
        // Each cell goes through QVariant::toString, so numbers appear without padding: 1000
        // rather than 1000.00, and 0.01 stays 0.01.
        for (const QVariant& v : r) cells << v.toString();
        out << cells.join(u'|');
    }
    return out;
}

// A posted purchase: its detail row, and its stock row while the handset is in stock.
void bought(Database& db, const QString& txm, const QString& ghs, const QString& cgjg, const QString& pp = "华星 X1",
            bool inStock = true, const QString& rq = "2024-03-01")
{
    // The bound price :j is reused as jj, cgjg and cgje, because each purchase row has cgsl 1 and
    // its amount equals its price.
    const QVariantMap p = {{"t", txm}, {"g", ghs}, {"j", cgjg}, {"p", pp}, {"r", rq}};
    db.exec(
        "insert into cgfx (ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, cgsl, cgjg, cgje, ghs, jsr, dh, rq)"
        " values ('一号库', :p, :t, '部', :j, 1500, 1700, 20, 0.01, '黑 64G', '', 1, :j, :j, :g, '李四', 'CGD1', :r)",
        p);
    // With inStock false only the cgfx row exists, as for a handset that has left stock; the
    // lookup then rejects it.
    if (inStock)
        db.exec(
            "insert into kcfx (ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, kcsl, kcje)"
            " values ('一号库', :p, :t, '部', :j, 1500, 1700, 20, 0.01, '黑 64G', '', 1, :j)",
            {{"t", txm}, {"p", pp}, {"j", cgjg}});
}

// A posted return of a handset to its supplier (the stock row is gone).
void returned(Database& db, const QString& txm, const QString& ghs, const QString& price,
              const QString& rq = "2024-03-10")
{
    // A return row mirrors a purchase with cgsl -1 and cgje -:j, for example -700 for price 700,
    // under the fixed dh 'CTD1'.
    db.exec(
        "insert into cgfx (ck, pp, txm, dw, jj, cgsl, cgjg, cgje, ghs, dh, rq)"
        " values ('一号库', '华星 X1', :t, '部', :j, -1, :j, -:j, :g, 'CTD1', :r)",
        {{"t", txm}, {"g", ghs}, {"j", price}, {"r", rq}});
    // Deleting the stock row by serial follows what a posted return does; an ORPHAN serial has no
    // kcfx row, so the delete matches nothing.
    db.exec("delete from kcfx where txm = :t", {{"t", txm}});
}
}  // namespace

class PurchaseReturnLookupTest : public DataFixture {};

// Only a handset whose latest detail row is a purchase from the supplier, still in
// stock and on no open or held return line, can go back.
TEST_F(PurchaseReturnLookupTest, FindsOnlyWhatCanGoBackToTheSupplier)
{
    Database& d = db();
    // IN is bought from 甲厂 only, so asking for it under 乙厂 fails even though it is in stock.
    bought(d, "IN", "甲厂", "1000");
    bought(d, "OTHER", "乙厂", "900");
    bought(d, "SOLD", "甲厂", "800", "华星 X1", false);
    bought(d, "BACK", "甲厂", "700");
    returned(d, "BACK", "甲厂", "700");
    returned(d, "ORPHAN", "甲厂", "600");  // its purchase row was removed
    // AGAIN is bought on 2024-02-01, returned on 2024-03-10 and bought again on 2024-03-12, so its
    // latest row is the 550 purchase and the lookup returns that price.
    bought(d, "AGAIN", "甲厂", "500", "华星 X1", true, "2024-02-01");
    returned(d, "AGAIN", "甲厂", "500");
    bought(d, "AGAIN", "甲厂", "550", "华星 X1", true, "2024-03-12");
    bought(d, "SWITCH", "甲厂", "400");
    returned(d, "SWITCH", "甲厂", "400");
    // SWITCH's latest row is a purchase from 乙厂, so 甲厂 may no longer return it while 乙厂 can, at
    // 420.
    bought(d, "SWITCH", "乙厂", "420");
    bought(d, "MINE", "甲厂", "300");
    bought(d, "HELD", "甲厂", "200");
    bought(d, "POSTED", "甲厂", "100");
    // MINE sits on a 'dz' line of CTD20240315001, the document being asked about. HELD and POSTED
    // sit on 'yz' lines whose headers are added below.
    d.exec(
        "insert into ctglc (dh, bj, txm, ctsl, ctjg, ctje) values ('CTD20240315001', 'dz', 'MINE', 1, 300, 300),"
        " ('CTD20240314001', 'yz', 'HELD', 1, 200, 200), ('CTD20240313001', 'yz', 'POSTED', 1, 100, 100)");
    // HELD's header is 未审核 and still blocks the handset; POSTED's header is 已审核 and does not, so
    // POSTED is found at 100.
    d.exec("insert into ctglz (dh, shbj) values ('CTD20240314001', '未审核'), ('CTD20240313001', '已审核')");

    const struct {
        const char* txm;
        const char* ghs;
        // The expected price is compared as plain text, so 1000 is expected as "1000" with no
        // trailing decimals.
        const char* price;  // nullptr: not found
    } cases[] = {
        {"IN", "甲厂", "1000"},    {"IN", "乙厂", nullptr},     {"OTHER", "乙厂", "900"},  {"SOLD", "甲厂", nullptr},
        {"BACK", "甲厂", nullptr}, {"ORPHAN", "甲厂", nullptr}, {"AGAIN", "甲厂", "550"},  {"SWITCH", "甲厂", nullptr},
        {"SWITCH", "乙厂", "420"}, {"MINE", "甲厂", nullptr},   {"HELD", "甲厂", nullptr}, {"POSTED", "甲厂", "100"},
        {"I", "甲厂", nullptr},    {"", "甲厂", nullptr},
    };
    for (const auto& c : cases) {
        // Each case asks on behalf of CTD20240315001. "I" is only a prefix of IN and the empty
        // serial matches nothing, so the test expects exact matching.
        const auto row = PurchaseReturn::lookup(d, c.txm, c.ghs, "CTD20240315001");
        ASSERT_EQ(row.has_value(), c.price != nullptr) << c.txm << " " << c.ghs;
        // The price is read from the returned row's cgjg field through Money, so the check depends
        // on the purchase row's price, not on the stock row.
        if (row) { EXPECT_EQ(Money::fromVariant(row->value("cgjg")).toPlainString().toStdString(), c.price) << c.txm; }
    }
    // The open return's own line counts only for that document.
    EXPECT_TRUE(PurchaseReturn::lookup(d, "MINE", "甲厂", "CTD20240315002"));
}

class PurchaseReturnWindowTest : public AppFixture {
protected:
    // Triggers menu item N303, lets events settle, and returns the window through the global
    // Ftjctd1 pointer.
    TFtjctd1* open()
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item("N303")));
        settle();
        return Ftjctd1;
    }
    // Fills jsr and party first, because the serial field and the picker refuse to work until
    // party holds a supplier.
    TFtjctd1* openFor(const QString& supplier)
    {
        TFtjctd1* w = open();
        w->jsr->setText("张三");
        w->party->setText(supplier);
        return w;
    }
    // Clears before typing so that a second scan does not append to the previous serial; keyClicks
    // types one key at a time.
    void scan(TFtjctd1* w, const QString& txm)
    {
        w->txm->setFocus();
        w->txm->clear();
        QTest::keyClicks(w->txm, txm);
    }
    QStringList rows(const QString& sql) { return rowsOf(db(), sql); }
};

TEST_F(PurchaseReturnWindowTest, OpensFromTheMenuAndTheToolButton)
{
    TFtjctd1* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "新增采购退货单");
    EXPECT_EQ(w->Label1->text(), "采购退货单");
    // The document number is expected to come from the fixture's fixed date with sequence 001;
    // after one post the next number is 002.
    EXPECT_EQ(w->dh->text(), "CTD20240315001");
    EXPECT_EQ(w->due->objectName(), "yte");
    EXPECT_EQ(w->paid->objectName(), "ste");
    EXPECT_EQ(w->price->objectName(), "ctjg");
    EXPECT_EQ(w->SpeedButton3->toolTip(), "选择商品");
    // A second open through the tool button is expected to reuse the same subwindow rather than
    // add one.
    main()->speedButton(4)->click();
    settle();
    EXPECT_EQ(main()->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(Ftjctd1.data(), w);
}

TEST_F(PurchaseReturnWindowTest, TheSerialAndThePickerWaitForTheSupplier)
{
    TFtjctd1* w = open();
    // Moving focus from jsr into txm with no supplier shows the empty-supplier message and sends
    // focus back to party.
    w->jsr->setFocus();
    w->txm->setFocus();
    EXPECT_EQ(msgs->lastText(), "厂商不可为空！");
    EXPECT_TRUE(w->party->hasFocus());
    msgs->clear();
    // The picker button gives the same message, and the empty dialogs->shown shows that no picker
    // opened.
    w->SpeedButton3->click();
    EXPECT_EQ(msgs->texts(), QStringList{"厂商不可为空！"});
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(PurchaseReturnWindowTest, ScanFillsTheEntryRowAndF10AddsTheLine)
{
    bought(db(), "860001", "甲厂", "1000");
    bought(db(), "860002", "乙厂", "900");
    TFtjctd1* w = openFor("甲厂");
    // 860002 belongs to 乙厂, so the entry row stays empty; the following F10 fails on the empty
    // brand and writes no ctglc row.
    scan(w, "860002");
    EXPECT_EQ(w->pp->text(), "");
    QTest::keyClick(w->txm, Qt::Key_F10);
    EXPECT_EQ(msgs->lastText(), "品牌型号不可为空！");
    EXPECT_EQ(rows("select count(*) from ctglc"), QStringList{"0"});

    scan(w, "860001");
    EXPECT_EQ(w->pp->text(), "华星 X1");
    EXPECT_EQ(w->ck->text(), "一号库");
    EXPECT_EQ(w->price->text(), "1000.00");
    EXPECT_EQ(w->jj->text(), "1000.00");
    EXPECT_EQ(w->yspz->text(), "黑 64G");
    // Enter in the serial goes to the price; the price keeps two decimals on leaving.
    QTest::keyClick(w->txm, Qt::Key_Return);
    EXPECT_TRUE(w->price->hasFocus());
    // Backspace that empties the price leaves "0" selected, so the next keystrokes replace it.
    QTest::keyClick(w->price, Qt::Key_Backspace);
    EXPECT_EQ(w->price->selectedText(), "0");
    ASSERT_TRUE(Keyboard::type(w->price, "980.555"));
    QTest::keyClick(w->price, Qt::Key_Return);
    EXPECT_TRUE(w->BB2->hasFocus());
    // 980.555 is shown as 980.56 when the price loses focus, and that rounded figure is what the
    // line stores.
    EXPECT_EQ(w->price->text(), "980.56");
    QTest::keyClick(w->price, Qt::Key_F10);
    // The added line copies jj, xjpf, xjls, slt, jet and yspz from the stock row, takes ctjg from
    // the edited price, and has ctje = 1 × 980.56.
    EXPECT_EQ(rows("select dh, bj, ck, txm, pp, dw, jj, xjpf, xjls, slt, jet, yspz, ctsl, ctjg, ctje from ctglc"),
              QStringList{"CTD20240315001|dz|一号库|860001|华星 X1|部|1000|1500|1700|20|0.01|黑 64G|1|980.56|980.56"});
    EXPECT_EQ(w->txm->text(), "");
    EXPECT_EQ(w->pp->text(), "");
    EXPECT_EQ(w->price->text(), "0");
    EXPECT_EQ(w->hjsl->text(), "1");
    EXPECT_EQ(w->hjje->text(), "980.56");
    // With a single line, due and paid both follow the total 980.56 until paid is edited.
    EXPECT_EQ(w->due->text(), "980.56");
    EXPECT_EQ(w->paid->text(), "980.56");
    // The same handset is not found again for this document.
    scan(w, "860001");
    // The line just added is now an open 'dz' line of this document, so the lookup no longer finds
    // 860001.
    EXPECT_EQ(w->pp->text(), "");
}

TEST_F(PurchaseReturnWindowTest, PostWritesNegativeDetailRemovesStockAndRecordsTheRefund)
{
    bought(db(), "A1", "甲厂", "1000");
    bought(db(), "A2", "甲厂", "800.5");
    bought(db(), "KEEP", "甲厂", "700");
    TFtjctd1* w = openFor("甲厂");
    // The date set here becomes rq on the header, the detail rows and the payment, while kdrq
    // keeps the fixture's date 2024-03-15.
    w->DateTimePicker1->setDate(QDate(2024, 3, 14));
    for (const char* t : {"A1", "A2"}) {
        scan(w, t);
        QTest::keyClick(w->txm, Qt::Key_F10);
    }
    ASSERT_TRUE(Keyboard::typeOver(w->paid, "150"));
    ASSERT_TRUE(Keyboard::typeOver(w->bz, "质量问题"));
    // Enter in the remark only moves to the post button.
    QTest::keyClick(w->bz, Qt::Key_Return);
    EXPECT_TRUE(w->BB4->hasFocus());
    EXPECT_EQ(rows("select count(*) from ctglz"), QStringList{"0"});
    // Enter on BB4 posts. The header totals are 1000 + 800.5 = 1800.5, and qk = 1800.5 − 150 =
    // 1650.5.
    QTest::keyClick(w->BB4, Qt::Key_Return);

    EXPECT_EQ(
        rows("select dh, rq, kdrq, ghs, hjsl, hjje, yhe, yte, ste, qk, jsr, bz, shbj, zhidan from ctglz"),
        QStringList{
            "CTD20240315001|2024-03-14|2024-03-15|甲厂|2|1800.5|0|1800.5|150|1650.5|张三|质量问题|已审核|系统管理员"});
    // Posting writes one negative cgfx row per line, with cgje = -cgjg, under the document number
    // and the chosen date.
    EXPECT_EQ(rows("select txm, cgsl, cgjg, cgje, jj, ghs, jsr, dh, rq from cgfx where cgsl < 0 order by id"),
              (QStringList{"A1|-1|1000|-1000|1000|甲厂|张三|CTD20240315001|2024-03-14",
                           "A2|-1|800.5|-800.5|800.5|甲厂|张三|CTD20240315001|2024-03-14"}));
    EXPECT_EQ(rows("select txm from kcfx"), QStringList{"KEEP"});
    // The refund is recorded as a negative je of -150, and all lines switch from bj 'dz' to 'yz'.
    EXPECT_EQ(rows("select dh, ghs, je, jsr, bz, shbj, rq from fkfx"),
              QStringList{"CTD20240315001|甲厂|-150|张三|采购退货|已审核|2024-03-14"});
    EXPECT_EQ(rows("select distinct bj from ctglc"), QStringList{"yz"});
    // The next document keeps employee and remark and begins with its supplier again.
    EXPECT_EQ(w->dh->text(), "CTD20240315002");
    EXPECT_EQ(w->party->text(), "");
    EXPECT_EQ(w->jsr->text(), "张三");
    EXPECT_EQ(w->bz->text(), "质量问题");
    EXPECT_TRUE(w->party->hasFocus());

    // A returned handset is gone for good; a refund of zero writes no payment row.
    w->party->setText("甲厂");
    // A1 now has a return as its latest cgfx row and no stock row, so it cannot be scanned back
    // in.
    scan(w, "A1");
    EXPECT_EQ(w->pp->text(), "");
    scan(w, "KEEP");
    QTest::keyClick(w->txm, Qt::Key_F10);
    ASSERT_TRUE(Keyboard::typeOver(w->paid, "0"));
    // F8 posts the second document with paid 0: qk is the full 700, and fkfx still holds only the
    // first refund.
    QTest::keyClick(w->paid, Qt::Key_F8);
    EXPECT_EQ(rows("select dh, qk from ctglz where dh = 'CTD20240315002'"), QStringList{"CTD20240315002|700"});
    EXPECT_EQ(rows("select count(*) from fkfx"), QStringList{"1"});
    EXPECT_EQ(rows("select count(*) from kcfx"), QStringList{"0"});
}

TEST_F(PurchaseReturnWindowTest, SaveChecksUseTheReturnTexts)
{
    bought(db(), "A1", "甲厂", "1000");
    TFtjctd1* w = open();
    // F8 and F9 run the same checks in the same order: employee, supplier, lines, then paid
    // against due.
    QTest::keyClick(w->jsr, Qt::Key_F8);
    EXPECT_EQ(msgs->lastText(), "经办人不可为空！");
    w->jsr->setText("张三");
    QTest::keyClick(w->jsr, Qt::Key_F9);
    EXPECT_EQ(msgs->lastText(), "厂商不可为空！");
    w->party->setText("甲厂");
    QTest::keyClick(w->jsr, Qt::Key_F9);
    EXPECT_EQ(msgs->lastText(), "明细不可为空！");
    scan(w, "A1");
    QTest::keyClick(w->txm, Qt::Key_F10);
    // A paid of 1000.5 against a due of 1000 is refused by F8 before anything is written.
    ASSERT_TRUE(Keyboard::typeOver(w->paid, "1000.5"));
    QTest::keyClick(w->jsr, Qt::Key_F8);
    EXPECT_EQ(msgs->lastText(), "实退额不可大于应退额！");
    // Amounts are saved as they stand (a typed third decimal is cut to cents by the store).
    ASSERT_TRUE(Keyboard::typeOver(w->paid, "999.999"));
    // F9 saves the header as 未审核 and writes no negative cgfx rows; 999.999 is stored as 1000.
    QTest::keyClick(w->paid, Qt::Key_F9);
    EXPECT_EQ(rows("select ste, shbj from ctglz"), QStringList{"1000|未审核"});
    EXPECT_EQ(rows("select count(*) from cgfx where cgsl < 0"), QStringList{"0"});
}

// This window saves its amounts as typed: the due still agrees with what is stored.
TEST_F(PurchaseReturnWindowTest, AWriteOffWithThreeDecimalsLeavesAConsistentHeader)
{
    bought(db(), "A1", "甲厂", "1000");
    TFtjctd1* w = openFor("甲厂");
    scan(w, "A1");
    QTest::keyClick(w->txm, Qt::Key_F10);
    ASSERT_TRUE(Keyboard::focused(w->txm));
    // Tabs backwards from txm to the yhe field and then types the write-off.
    ASSERT_TRUE(Keyboard::tabTo(w->yhe, true));
    ASSERT_TRUE(Keyboard::type(w->yhe, "0.005"));
    // The screen shows due = 1000 − 0.005 as 999.99. The header stores yhe 0.01 and yte 999.99,
    // which still add up to 1000, and qk is 0.
    EXPECT_EQ(w->due->text(), "999.99");
    Keyboard::key(Qt::Key_F9);
    EXPECT_EQ(rows("select hjje, yhe, yte, ste, qk from ctglz"), QStringList{"1000|0.01|999.99|999.99|0"});
}

TEST_F(PurchaseReturnWindowTest, EnterChainOpensTheChoiceDialogsAndThePicker)
{
    db().exec("insert into yg (xm) values ('张三')");
    db().exec("insert into ghs (mc) values ('甲厂')");
    TFtjctd1* w = open();
    // Each queued handler picks the current row of a TFchoice dialog; the handlers are used in the
    // order the dialogs open.
    auto choose = [](QDialog* d) { static_cast<TFchoice*>(d)->xuan->click(); };
    dialogs->modal.push_back(choose);
    w->jsr->setFocus();
    QTest::keyClick(w->jsr, Qt::Key_Return);
    EXPECT_EQ(w->jsr->text(), "张三");
    // The second Enter, with jsr now filled, moves on to party without opening another dialog.
    QTest::keyClick(w->jsr, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->party);
    dialogs->modal.push_back([](QDialog* d) {
        // The supplier chooser is expected to carry the tag tjct in its xzbj label.
        EXPECT_EQ(d->findChild<QLabel*>("xzbj")->text(), "tjct");
        static_cast<TFchoice*>(d)->xuan->click();
    });
    QTest::keyClick(w->party, Qt::Key_Return);
    EXPECT_EQ(w->party->text(), "甲厂");
    QTest::keyClick(w->party, Qt::Key_Return);
    EXPECT_EQ(w->focusWidget(), w->txm);
    // Enter in the empty serial opens the picker pre-filled with the supplier. The handler closes
    // nothing, and dialogs->shown records all three class names.
    dialogs->modal.push_back([](QDialog* d) { EXPECT_EQ(static_cast<TFctmx1*>(d)->Edit1->text(), "甲厂"); });
    QTest::keyClick(w->txm, Qt::Key_Return);
    EXPECT_EQ(dialogs->shown, (QStringList{"TFyg2", "TFghs2", "TFctmx1"}));
}

TEST_F(PurchaseReturnWindowTest, F12ChangesTheReturnPrice)
{
    bought(db(), "A1", "甲厂", "1000");
    TFtjctd1* w = openFor("甲厂");
    scan(w, "A1");
    QTest::keyClick(w->txm, Qt::Key_F10);
    dialogs->modal.push_back([](QDialog* d) {
        auto* x = static_cast<TFxgmx1*>(d);
        EXPECT_EQ(x->windowTitle(), "修改退货明细");
        EXPECT_EQ(x->findChild<QLabel*>("ST1")->text(), "ctmx");
        EXPECT_EQ(x->jg->text(), "1000.00");
        ASSERT_TRUE(Keyboard::type(x->jg, "950"));
        // Moves from jg to BitBtn1 and confirms there, which returns 950 to the window.
        ASSERT_TRUE(Keyboard::enter(x->jg, x->BitBtn1));
        QTest::keyClick(x->BitBtn1, Qt::Key_Return);
    });
    QTest::keyClick(w->DBGrid1, Qt::Key_F12);
    // F12 on the grid rewrites ctjg and ctje to 950 and leaves jj, the purchase price, at 1000.
    EXPECT_EQ(rows("select ctjg, ctje, jj from ctglc"), QStringList{"950|950|1000"});
    EXPECT_EQ(w->hjje->text(), "950.00");
}

TEST_F(PurchaseReturnWindowTest, PrintFillsThePurchaseLayoutWithTheReturnTitle)
{
    db().exec("update danwei set mcdy = '星河手机店'");
    DM1->ATdanwei1->open();
    bought(db(), "A1", "甲厂", "1000");
    TFtjctd1* w = open();
    // F7 with no lines shows only the empty-detail message.
    QTest::keyClick(w->jsr, Qt::Key_F7);
    EXPECT_EQ(msgs->lastText(), "明细不可为空！");
    w->party->setText("甲厂");
    scan(w, "A1");
    QTest::keyClick(w->txm, Qt::Key_F10);
    w->party->clear();  // the print needs no supplier nor employee
    QTest::keyClick(w->jsr, Qt::Key_F7);
    // The preview is the first and only dialog. msgs still holds just the earlier message, so
    // printing skipped the supplier check.
    ASSERT_EQ(dialogs->shown.value(0), "TFdyPreview1");
    // Back from the preview the window asks for no supplier: no control was entered.
    EXPECT_EQ(msgs->texts(), QStringList{"明细不可为空！"});
    // The return prints through the purchase layout Fdycgd1: the title joins the shop name from
    // danwei, the amount is the single 1000 line, and it is also written in words.
    const ReportDocument doc = layOut(*Fdycgd1);
    EXPECT_EQ(doc.text(0, "QRLdw"), "星河手机店采购退货单");
    EXPECT_EQ(doc.text(0, "QRLdh2"), "CTD20240315001");
    EXPECT_EQ(doc.text(0, "e2"), "￥1000.00");
    EXPECT_EQ(doc.text(0, "QRLdx"), "(大写)壹仟圆整");
    EXPECT_EQ(doc.rows(0, BandType::Detail),
              (QVector<QStringList>{{"华星 X1", "A1", "部", "1", "1000.00", "1000.00"}}));
    // Printing writes no header to ctglz.
    EXPECT_EQ(rows("select count(*) from ctglz"), QStringList{"0"});
}

class PurchaseReturnPickerTest : public PurchaseReturnWindowTest {
protected:
    // The grid's rows as txm|cgsl|red.
    static QStringList shown(TFctmx1* p)
    {
        QStringList out;
        DataSource* s = p->DBGrid1->dataSource();
        for (int r = 0; r < s->rowCount(); ++r) {
            const bool red = s->data(s->index(r, 0), Qt::ForegroundRole).value<QBrush>().color() == Qt::red;
            out << QStringLiteral("%1|%2%3").arg(s->cellText(r, 0), s->cellText(r, 4), red ? "|red" : "");
        }
        return out;
    }
    void pick(TFtjctd1* w, std::function<void(TFctmx1*)> work)
    {
        // The handler is queued before the click because the picker runs modally inside click().
        dialogs->modal.push_back([work](QDialog* d) { work(static_cast<TFctmx1*>(d)); });
        w->SpeedButton3->click();
    }
};

TEST_F(PurchaseReturnPickerTest, ListsTheSuppliersHandsetsByTreeAndSearch)
{
    db().exec("insert into pp (pp) values ('华星 X1'), ('华星 X10'), ('明月 M2')");
    bought(db(), "S1", "甲厂", "1000", "华星 X1", true, "2024-03-01");
    bought(db(), "S2", "甲厂", "1100", "华星 X1", true, "2024-03-05");
    bought(db(), "S3", "甲厂", "1500", "华星 X10");
    bought(db(), "S4", "甲厂", "900", "明月 M2");
    bought(db(), "S5", "乙厂", "900", "明月 M2");
    bought(db(), "S6", "甲厂", "900", "明月 M2");
    returned(db(), "S6", "甲厂", "900");
    TFtjctd1* w = openFor("甲厂");
    pick(w, [&](TFctmx1* p) {
        EXPECT_EQ(p->windowTitle(), "采购表");
        EXPECT_EQ(p->size(), QSize(732, 473));
        EXPECT_EQ(p->Edit1->text(), "甲厂");
        QTreeWidgetItem* root = p->TreeView1->topLevelItem(0);
        ASSERT_EQ(root->text(0), "全部品牌");
        // The three brand children come from the pp table; 乙厂's S5 is left out of the list because
        // the picker shows only the supplier's handsets.
        ASSERT_EQ(root->childCount(), 3);
        // Latest purchase first within a brand; returned handsets are not listed.
        EXPECT_EQ(shown(p), (QStringList{"S2|1", "S1|1", "S3|1", "S4|1"}));
        // A brand node is a containment test.
        QTest::mouseClick(p->TreeView1->viewport(), Qt::LeftButton, {},
                          p->TreeView1->visualItemRect(root->child(0)).center());
        EXPECT_EQ(shown(p), (QStringList{"S2|1", "S1|1", "S3|1"}));
        EXPECT_TRUE(p->DBGrid1->hasFocus());
        // The serial search shows the history, the return in red.
        QTest::keyClicks(p->Edit2, "S6");
        QTest::keyClick(p->Edit2, Qt::Key_Return);
        // The serial search lists S6's return (-1) above its purchase (1), and both are red, so
        // neither can be chosen.
        EXPECT_EQ(shown(p), (QStringList{"S6|-1|red", "S6|1|red"}));
        p->xuan->click();
        EXPECT_EQ(msgs->lastText(), "该商品已退货，请重新选择！");
        // Row 1 is the purchase row, whose stock is gone, so choosing it gives the not-in-stock
        // message rather than the already-returned one.
        p->query()->setRecNo(1);
        p->xuan->click();
        EXPECT_EQ(msgs->lastText(), "该商品已不在库存，请重新选择！");
        p->Edit2->setText("明月");
        // The search button with text 明月 lists only S4, since S5 belongs to 乙厂 and S6 has been
        // returned.
        p->cha->click();
        EXPECT_EQ(shown(p), (QStringList{"S4|1"}));
        QTest::keyClick(p->DBGrid1, Qt::Key_Escape);
        EXPECT_FALSE(p->isVisible());
    });
    EXPECT_EQ(rows("select count(*) from ctglc"), QStringList{"0"});
}

TEST_F(PurchaseReturnPickerTest, ChoosingAddsLinesAndTheChosenRowTurnsRed)
{
    bought(db(), "S1", "甲厂", "1000");
    bought(db(), "S2", "甲厂", "1200.5");
    TFtjctd1* w = openFor("甲厂");
    pick(w, [&](TFctmx1* p) {
        // S2 is the newer purchase and sorts first, so row 1 is S1; Enter in the grid adds it as a
        // line at once.
        p->query()->setRecNo(1);
        QTest::keyClick(p->DBGrid1, Qt::Key_Return);
        EXPECT_EQ(w->hjje->text(), "1000.00");
        EXPECT_EQ(shown(p), (QStringList{"S2|1", "S1|1|red"}));
        p->xuan->click();
        EXPECT_EQ(msgs->lastText(), "该商品已在退货明细中，请重新选择！");
        // Choosing S2 brings the total to 1000 + 1200.5 = 2200.50, and the picker stays open for
        // further choices.
        p->query()->setRecNo(0);
        p->xuan->click();
        EXPECT_EQ(w->hjsl->text(), "2");
        EXPECT_EQ(w->hjje->text(), "2200.50");
        EXPECT_TRUE(p->isVisible());
    });
    EXPECT_EQ(rows("select txm, bj, ctsl, ctjg, ctje, jj, yspz from ctglc order by id"),
              (QStringList{"S1|dz|1|1000|1000|1000|黑 64G", "S2|dz|1|1200.5|1200.5|1200.5|黑 64G"}));
    EXPECT_EQ(w->paid->text(), "2200.50");

    // A supplier with nothing to return.
    w->party->setText("丙厂");
    pick(w, [&](TFctmx1* p) {
        // 丙厂 has no purchases, so the grid is empty and choosing gives the nothing-to-choose
        // message.
        EXPECT_EQ(p->DBGrid1->dataSource()->rowCount(), 0);
        p->xuan->click();
        EXPECT_EQ(msgs->lastText(), "没有商品可选择！");
    });
}

// The window at its fixed size holds its controls; DOC_SCREENSHOTS=dir saves pictures.
TEST_F(PurchaseReturnPickerTest, TheWindowsFitTheirContent)
{
    db().exec("insert into pp (pp) values ('华星 X1'), ('明月 M2')");
    bought(db(), "860123450000011", "甲厂", "1999");
    bought(db(), "860123450000029", "甲厂", "2150.5", "明月 M2");
    TFtjctd1* w = openFor("甲厂");
    scan(w, "860123450000011");
    QTest::keyClick(w->txm, Qt::Key_F10);
    scan(w, "860123450000029");
    EXPECT_EQ(w->size(), QSize(812, 523));
    // Every child visible to the window must lie fully inside the window's own rectangle at
    // 812×523.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w)) continue;
        EXPECT_TRUE(w->rect().contains(QRect(c->mapTo(w, QPoint(0, 0)), c->size()))) << c->objectName().toStdString();
    }
    // Screenshots are written only when DOC_SCREENSHOTS names a directory; otherwise the checks
    // run alone.
    const QByteArray dir = qgetenv("DOC_SCREENSHOTS");
    pick(w, [&](TFctmx1* p) {
        for (QWidget* c : p->findChildren<QWidget*>()) {
            if (!c->isVisibleTo(p)) continue;
            EXPECT_TRUE(p->rect().contains(QRect(c->mapTo(p, QPoint(0, 0)), c->size())))
                << c->objectName().toStdString();
        }
        if (!dir.isEmpty()) p->grab().save(QString::fromLocal8Bit(dir) + "/TFctmx1.png");
    });
    if (!dir.isEmpty()) w->grab().save(QString::fromLocal8Bit(dir) + "/TFtjctd1.png");
}
