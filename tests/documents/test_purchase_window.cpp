/*
 * Drives the purchase-document window TFtjcgd1 end to end through the AppFixture harness. Each
 * test opens it from the main menu item N301, presses the window's function keys and Enter chains,
 * and checks both widget texts and the rows left in cgglz, cgglc, cgfx, kcfx and fkfx. Modal
 * dialogs are scripted by pushing callbacks on dialogs->modal before the keystroke that raises
 * them, and a dialog opened from inside another gets its callbacks pushed from the outer callback.
 * Message boxes land in msgs, whose texts are asserted and whose answers to confirmations are set
 * beforehand with msgs->answer. The helpers open, addLines and openWithParty build the usual new
 * document with saved lines.
 */
#include "support/AppFixture.h"
#include "support/TypeOver.h"
#include "base/Amounts.h"
#include "base/GuiBoxFocus.h"

#include "Printers.h"

#include "data/DataSource.h"
#include "basic/Uchoice.h"
#include "basic/Ucodelist.h"
#include "documents/Ucgmx1.h"
#include "documents/Udycgd1.h"
#include "documents/Utjcgd1.h"
#include "documents/Uxzcg1.h"
#include "tools/GuiDBGrid.h"
#include "tools/ReportDocument.h"

#include <QApplication>
#include <QClipboard>
#include <QAction>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

namespace {
// One line to save in the line dialog: the txm text and the jj text. jj is kept as a string so a
// test can give forms such as "300.25" or "6000000000" exactly as typed.
struct Handset {
    QString txm;
    QString jj;
};
}  // namespace

class PurchaseWindowTest : public AppFixture {
protected:
    // Opens the window from menu item N301 and lets events run, so the window exists before the
    // test touches it. Focus goes to jsr so later key clicks reach the window's shortcuts.
    TFtjcgd1* open()
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item("N301")));
        settle();
        // Ftjcgd1 can already be null here, because the window may warn and close itself while
        // opening (see the daily limit test).
        if (Ftjcgd1) Ftjcgd1->jsr->setFocus();
        return Ftjcgd1;
    }
    // F10 and one save of the line dialog per handset.
    void addLines(TFtjcgd1* w, const QList<Handset>& handsets)
    {
        // ck and pp are filled directly, as the code lists leave them. BitBtn1 then saves each
        // handset in turn, because after a save the dialog stays open with its values.
        dialogs->modal.push_back([handsets](QDialog* d) {
            auto* m = static_cast<TFcgmx1*>(d);
            m->ck->setText("一号库");
            m->pp->setText("华星 X1");
            for (const Handset& h : handsets) {
                m->txm->setText(h.txm);
                m->jj->setText(h.jj);
                m->BitBtn1->click();
            }
        });
        // F10 raises the line dialog. The queued callback runs while it is modal, so every line is
        // saved before keyClick returns.
        QTest::keyClick(w->jsr, Qt::Key_F10);
    }
    // A document with its employee and supplier, as the choice dialogs write them.
    TFtjcgd1* openWithParty(const QList<Handset>& handsets)
    {
        // jsr and party get their text directly, skipping the choice dialogs, so F8 and F9 have
        // the employee and supplier they require.
        TFtjcgd1* w = open();
        w->jsr->setText("张三");
        w->party->setText("甲厂");
        addLines(w, handsets);
        return w;
    }
    // Runs a one-value query and reads it as an int, for the row counts the tests compare.
    int count(const QString& sql) { return db().scalar(sql).toInt(); }
};

TEST_F(PurchaseWindowTest, OpensOnceWithTheDaysNextNumber)
{
    // A header already numbered 004 on the fixture's day, 2024-03-15. The next number is therefore
    // CGD + 20240315 + 005.
    db().exec("insert into cgglz (dh, kdrq, rq, shbj) values ('CGD20240315004', '2024-03-15', '2024-03-01', '未审核')");
    // Lines left half-way by a run that ended without closing the window.
    db().exec("insert into cgglc (dh, bj, txm) values ('CGD20240315004', 'ds', 'H1'), ('CGD20240315005', 'dz', 'X1')");
    TFtjcgd1* w = open();
    // The test expects opening to delete the 'dz' line of the number about to be reused, 005, and
    // to set the 'ds' line of 004 back to 'yz'.
    EXPECT_EQ(rowTexts("select txm, bj from cgglc"), QStringList{"H1|yz"});
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "新增采购入库单");
    EXPECT_EQ(w->dh->text(), "CGD20240315005");
    EXPECT_EQ(w->findChild<QLabel*>("ztbj")->text(), "新增");
    EXPECT_EQ(w->Label1->text(), "采购入库单");
    EXPECT_EQ(w->shbj->text(), "未审核");
    EXPECT_EQ(w->DateTimePicker1->date(), QDate(2024, 3, 15));
    // Count fields start at "0" and money fields at "0.00". The object name is streamed so a
    // failure names the field.
    for (QLineEdit* e : {w->yhe, w->hjsl}) EXPECT_EQ(e->text(), "0") << e->objectName().toStdString();
    for (QLineEdit* e : {w->due, w->paid, w->hjje}) EXPECT_EQ(e->text(), "0.00") << e->objectName().toStdString();
    // The due amount is the widget named yfe, the same column the header stores it in.
    EXPECT_EQ(w->due->objectName(), "yfe");
    EXPECT_EQ(w->SB1->text(), "F10新增明细");
    // The tool button "采购" brings the same window back.
    main()->speedButton(3)->click();
    settle();
    EXPECT_EQ(main()->mdiArea()->subWindowList().size(), 1);
    EXPECT_EQ(Ftjcgd1.data(), w);
}

TEST_F(PurchaseWindowTest, TheDailyLimitWarnsAndCloses)
{
    // The 999th document of the day is saved, then the window closes.
    db().exec("insert into cgglz (dh, kdrq, shbj) values ('CGD20240315998', '2024-03-15', '已审核')");
    // With 998 taken the document gets 999, the last three-digit sequence number of the day.
    TFtjcgd1* w = openWithParty({{"A1", "10"}});
    EXPECT_EQ(w->dh->text(), "CGD20240315999");
    // F9 holds the document, writing its header. After that no number is left for the day, so the
    // window warns and closes.
    QTest::keyClick(w->jsr, Qt::Key_F9);
    settle();
    EXPECT_EQ(count("select count(*) from cgglz where dh = 'CGD20240315999'"), 1);
    EXPECT_EQ(msgs->lastText(), "每天录入不可超过999单！");
    EXPECT_TRUE(Ftjcgd1.isNull());
    // Opening it again that day warns and closes at once.
    msgs->clear();
    // The day's 999 numbers are now used up, so opening the window only warns and closes, showing
    // this one message.
    open();
    settle();
    EXPECT_EQ(msgs->texts(), QStringList{"每天录入不可超过999单！"});
    EXPECT_TRUE(Ftjcgd1.isNull());
}

TEST_F(PurchaseWindowTest, LineDialogAddsLinesAndTheTotalsDriveTheAmounts)
{
    // A stock row with the same txm makes the dialog refuse that value as already in stock.
    db().exec("insert into kcfx (txm, pp) values ('IN-STOCK', '旧机')");
    TFtjcgd1* w = open();
    dialogs->modal.push_back([&](QDialog* d) {
        auto* m = static_cast<TFcgmx1*>(d);
        EXPECT_EQ(m->windowTitle(), "新增采购明细");
        EXPECT_EQ(m->dw->text(), "部");
        for (QLineEdit* e : {m->jj, m->xjpf, m->xjls, m->slt, m->jet}) EXPECT_EQ(e->text(), "0");
        // Saving with an empty ck is refused before anything else is checked.
        m->BitBtn1->click();
        EXPECT_EQ(msgs->lastText(), "仓库仓位不可为空！");
        m->ck->setText("一号库");  // as the code lists leave them
        m->pp->setText("华星 X1");
        ASSERT_TRUE(Keyboard::enter(m->ck, m->pp));
        // The padded value is still refused against kcfx, so the comparison ignores the
        // surrounding spaces.
        ASSERT_TRUE(Keyboard::fill(m->pp, m->txm, "  IN-STOCK "));
        ASSERT_TRUE(Keyboard::enter(m->txm, m->dw));
        ASSERT_TRUE(Keyboard::enter(m->dw, m->jj));
        // Clearing jj leaves "0", not an empty field.
        QTest::keyClick(m->jj, Qt::Key_Backspace);
        EXPECT_EQ(m->jj->text(), "0");
        ASSERT_TRUE(Keyboard::press(m->jj, Qt::Key_Backtab, m->dw, Qt::ShiftModifier));
        // Four decimal places are typed so the rounding on save can be checked: 1000.5678 becomes
        // 1000.57.
        ASSERT_TRUE(Keyboard::fill(m->dw, m->jj, "1000.5678"));
        Msg::showBoxesUnderScript(true);
        m->BitBtn1->click();
        EXPECT_EQ(msgs->lastText(), "请重新录入，库存表里已存在该串码！");
        EXPECT_EQ(msgs->last().kind, Msg::Kind::Warning);
        // The refused serial is selected: the next one typed replaces it.
        ASSERT_TRUE(Keyboard::focused(m->txm));
        ASSERT_TRUE(Keyboard::type(m->txm, " A1 "));
        m->BitBtn1->click();
        // Saved and kept open with every value, for the next handset of the model.
        EXPECT_EQ(m->jj->text(), "1000.57");
        EXPECT_EQ(m->txm->text(), " A1 ");
        EXPECT_TRUE(m->isVisible());
        // Saving the same txm twice in one document is refused with the duplicate-in-document
        // message.
        m->BitBtn1->click();
        EXPECT_EQ(msgs->lastText(), "请重新录入，本单明细里已存在该串码！");
        ASSERT_TRUE(Keyboard::type(m->txm, "A2"));
        ASSERT_TRUE(Keyboard::enter(m->txm, m->dw));
        ASSERT_TRUE(Keyboard::fill(m->dw, m->jj, "800"));
        // Enter moves from field to field in this order, starting from whichever field has focus.
        for (QLineEdit* next : {m->xjpf, m->xjls, m->slt, m->jet, m->yspz}) {
            ASSERT_TRUE(Keyboard::enter(QApplication::focusWidget(), next));
        }
        ASSERT_TRUE(Keyboard::type(m->yspz, "黑色"));  // empty, Enter would open the configurations
        ASSERT_TRUE(Keyboard::enter(m->yspz, m->bzsm));
        ASSERT_TRUE(Keyboard::press(m->bzsm, Qt::Key_Return, m->pp));  // Enter in the remark saves
    });
    QTest::keyClick(w->jsr, Qt::Key_F10);
    // Each saved line stores cgjg equal to jj, cgsl 1 and cgje = 1 × cgjg. A line of an unposted
    // new document is marked 'dz'.
    EXPECT_EQ(rowTexts("select txm, dw, jj, cgjg, cgje, cgsl, bj from cgglc order by id"),
              (QStringList{"A1|部|1000.57|1000.57|1000.57|1|dz", "A2|部|800|800|800|1|dz"}));
    EXPECT_EQ(w->lines()->recordCount(), 2);
    // hjje = 1000.57 + 800 = 1800.57. With no write-off, due equals hjje and paid starts equal to
    // due.
    EXPECT_EQ(w->hjsl->text(), "2");
    EXPECT_EQ(w->hjje->text(), "1800.57");
    EXPECT_EQ(w->due->text(), "1800.57");
    EXPECT_EQ(w->paid->text(), "1800.57");

    // The paid amount follows the due whenever the write-off changes.
    const QList<QWidget*> walk = {w->jsr, w->party, w->yhe, w->due, w->paid};
    // Tab order of the header: jsr, party, yhe, due, paid.
    for (int i = 0; i + 1 < walk.size(); ++i) ASSERT_TRUE(Keyboard::press(walk[i], Qt::Key_Tab, walk[i + 1]));
    // Paid is set by hand to 1000, which the write-off change below overwrites.
    ASSERT_TRUE(Keyboard::type(w->paid, "1000"));
    ASSERT_TRUE(Keyboard::press(w->paid, Qt::Key_Backtab, w->due, Qt::ShiftModifier));
    ASSERT_TRUE(Keyboard::press(w->due, Qt::Key_Backtab, w->yhe, Qt::ShiftModifier));
    // due = 1800.57 − 0.57 = 1800.00. Paid is reset to the new due, dropping the 1000 typed
    // before.
    ASSERT_TRUE(Keyboard::type(w->yhe, "0.57"));
    EXPECT_EQ(w->due->text(), "1800.00");
    EXPECT_EQ(w->paid->text(), "1800.00");
    // Four backspaces empty "0.57". The empty write-off counts as 0, so due and paid return to
    // 1800.57.
    for (int i = 0; i < 4; ++i) Keyboard::key(Qt::Key_Backspace);  // emptied
    EXPECT_EQ(w->yhe->text(), "0");
    EXPECT_EQ(w->paid->text(), "1800.57");
}

TEST_F(PurchaseWindowTest, PostWritesEverythingAndTheNextDocumentKeepsEmployeeRemarkAndDate)
{
    TFtjcgd1* w = open();
    addLines(w, {{"A1", "1000"}, {"A2", "800"}});
    // F8 posts, but with an empty jsr it is refused and no header row is written.
    QTest::keyClick(w->jsr, Qt::Key_F8);
    EXPECT_EQ(msgs->lastText(), "经办人不可为空！");
    EXPECT_EQ(count("select count(*) from cgglz"), 0);

    w->jsr->setText("张三");
    w->party->setText("甲厂");
    w->bz->setText("首批");
    w->DateTimePicker1->setDate(QDate(2024, 3, 10));
    // Paid is typed over as 1000 against a due of 1800, leaving 800 owing.
    ASSERT_TRUE(Keyboard::typeOver(w->paid, "1000"));
    ASSERT_TRUE(Keyboard::enter(w->paid, w->bz));
    // Enter in bz posts, just as F8 does.
    Keyboard::key(Qt::Key_Return);  // Enter in the remark posts
    // Posted header: rq is the picker's date and kdrq is today. sfe is the 1000 paid, and qk =
    // 1800 − 1000 = 800. zhidan is the logged-in user.
    EXPECT_EQ(rowTexts("select dh, shbj, rq, kdrq, ghs, hjsl, hjje, yfe, sfe, qk, zhidan from cgglz"),
              QStringList{"CGD20240315001|已审核|2024-03-10|2024-03-15|甲厂|2|1800|1800|1000|800|系统管理员"});
    // Posting writes one cgfx row per line, dated rq, one kcfx row per txm with kcje = cgje, and
    // one fkfx row with je = sfe.
    EXPECT_EQ(count("select count(*) from cgfx where dh = 'CGD20240315001' and rq = '2024-03-10'"), 2);
    EXPECT_EQ(rowTexts("select txm, kcje from kcfx order by txm"), (QStringList{"A1|1000", "A2|800"}));
    EXPECT_EQ(rowTexts("select je, bz from fkfx"), QStringList{"1000|采购入库"});
    EXPECT_EQ(count("select count(*) from cgglc where bj <> 'yz'"), 0);

    // The next document takes 002. Only party is cleared; jsr, bz and the date carry over.
    EXPECT_EQ(w->dh->text(), "CGD20240315002");
    EXPECT_EQ(w->party->text(), "");
    EXPECT_EQ(w->jsr->text(), "张三");
    EXPECT_EQ(w->bz->text(), "首批");
    EXPECT_EQ(w->DateTimePicker1->date(), QDate(2024, 3, 10));
    EXPECT_EQ(w->lines()->recordCount(), 0);
    for (QLineEdit* e : {w->yhe, w->hjsl}) EXPECT_EQ(e->text(), "0");
    for (QLineEdit* e : {w->due, w->paid, w->hjje}) EXPECT_EQ(e->text(), "0.00");

    // F5 drops what was entered and reads the numbering again.
    addLines(w, {{"B1", "10"}});
    // F5 deletes the unposted B1 line. Since 002 was never saved, the number read again is still
    // 002. F5 also clears jsr and sets the date back to today.
    QTest::keyClick(w->jsr, Qt::Key_F5);
    EXPECT_EQ(count("select count(*) from cgglc where txm = 'B1'"), 0);
    EXPECT_EQ(w->dh->text(), "CGD20240315002");
    EXPECT_EQ(w->jsr->text(), "");
    EXPECT_EQ(w->DateTimePicker1->date(), QDate(2024, 3, 15));
}

TEST_F(PurchaseWindowTest, EnterChainChoosesEmployeeAndSupplierThenOpensTheLineDialog)
{
    db().exec("insert into yg (xm) values ('张三')");
    db().exec("insert into ghs (mc) values ('甲厂')");
    TFtjcgd1* w = open();
    // Picks the current row of a choice list with xuan.
    auto choose = [](QDialog* d) { static_cast<TFchoice*>(d)->xuan->click(); };
    dialogs->modal.push_back(choose);
    // Enter on jsr opens the employee list TFyg2, whose pick fills jsr. Enter on party then opens
    // TFghs2 the same way.
    QTest::keyClick(w->jsr, Qt::Key_Return);
    EXPECT_EQ(w->jsr->text(), "张三");
    dialogs->modal.push_back(choose);
    QTest::keyClick(w->party, Qt::Key_Return);
    EXPECT_EQ(w->party->text(), "甲厂");
    // Enter on a filled party goes on to open the line dialog TFcgmx1.
    QTest::keyClick(w->party, Qt::Key_Return);
    EXPECT_EQ(dialogs->shown, (QStringList{"TFyg2", "TFghs2", "TFcgmx1"}));
    // A double click on the supplier opens its choice dialog too.
    QTest::mouseDClick(w->party, Qt::LeftButton);
    EXPECT_EQ(dialogs->shown.last(), "TFghs2");
}

TEST_F(PurchaseWindowTest, LineDialogPickersFillWarehouseBrandAndAppendColourAndConfiguration)
{
    db().exec("insert into ck (ck) values ('一号库')");
    db().exec("insert into pp (pp) values ('华星 X1')");
    db().exec("insert into ys (ys) values ('黑色')");
    db().exec("insert into pz (pz) values ('128G')");
    TFtjcgd1* w = open();
    dialogs->modal.push_back([&](QDialog* d) {
        auto* m = static_cast<TFcgmx1*>(d);
        auto choose = [](QDialog* list) { static_cast<TFcodeList*>(list)->xuan->click(); };
        // Four list pickers are queued from inside the line dialog, because the lists open while
        // it is modal.
        for (int i = 0; i < 4; ++i) dialogs->modal.push_back(choose);
        // Enter on an empty ck or pp opens its list, TFck1 or TFpp1.
        QTest::keyClick(m->ck, Qt::Key_Return);  // empty: the warehouse list
        QTest::keyClick(m->pp, Qt::Key_Return);  // empty: the brand list
        m->yspz->setText("港版");
        // SpeedButton4 opens TFys1 and SpeedButton3 opens TFpz1. Each choice is appended to yspz
        // rather than replacing it: "港版" + "黑色" + "128G".
        m->SpeedButton4->click();
        QTest::keyClick(m->yspz, Qt::Key_Return);  // not empty: moves on
        m->SpeedButton3->click();
        EXPECT_EQ(m->ck->text(), "一号库");
        EXPECT_EQ(m->pp->text(), "华星 X1");
        EXPECT_EQ(m->yspz->text(), "港版黑色128G");
    });
    QTest::keyClick(w->jsr, Qt::Key_F10);
    EXPECT_EQ(dialogs->shown, (QStringList{"TFcgmx1", "TFck1", "TFpp1", "TFys1", "TFpz1"}));
}

TEST_F(PurchaseWindowTest, F12ChangesTheCurrentLineInTheLineDialog)
{
    TFtjcgd1* w = openWithParty({{"A1", "1000"}, {"A2", "800"}});
    // Selects the A1 line, so F12 edits that row.
    w->lines()->setRecNo(0);
    dialogs->modal.push_back([](QDialog* d) {
        auto* m = static_cast<TFcgmx1*>(d);
        EXPECT_EQ(m->windowTitle(), "修改采购明细");
        EXPECT_EQ(m->txm->text(), "A1");
        // In the edit dialog jj shows two decimals.
        EXPECT_EQ(m->jj->text(), "1000.00");
        // Enter in the last field saves.
        auto save = [m] {
            // Tabs to bzsm and presses Enter there, which saves.
            ASSERT_TRUE(Keyboard::tabTo(m->bzsm));
            Keyboard::key(Qt::Key_Return);
        };
        ASSERT_TRUE(Keyboard::typeOver(m->jj, "950.5"));
        // Changing txm to the other line's value is refused on save. Focus returns to txm with its
        // text selected, so typing "A1" replaces it.
        ASSERT_TRUE(Keyboard::typeOver(m->txm, "A2"));
        ASSERT_NO_FATAL_FAILURE(save());  // the serial of the other line is refused
        ASSERT_TRUE(Keyboard::focused(m->txm));
        ASSERT_TRUE(Keyboard::type(m->txm, "A1"));
        EXPECT_EQ(m->txm->text(), "A1");
        ASSERT_NO_FATAL_FAILURE(save());
    });
    QTest::keyClick(w->jsr, Qt::Key_F12);
    EXPECT_EQ(msgs->lastText(), "请重新录入，本单明细里已存在该串码！");
    // Only A1 changes: cgjg 950.5 and cgje 950.5. The total becomes 950.5 + 800 = 1750.50.
    EXPECT_EQ(rowTexts("select txm, cgjg, cgje from cgglc order by id"), (QStringList{"A1|950.5|950.5", "A2|800|800"}));
    EXPECT_EQ(w->hjje->text(), "1750.50");

    // F11 asks first; Cancel keeps the line.
    msgs->answer(false);
    QTest::keyClick(w->jsr, Qt::Key_F11);
    EXPECT_EQ(msgs->lastText(), "确定要删除此明细么？");
    EXPECT_EQ(count("select count(*) from cgglc"), 2);
    msgs->answer(true);
    // F11 also works with the grid focused. Confirming deletes the current row and the count total
    // drops to 1.
    QTest::keyClick(w->DBGrid1, Qt::Key_F11);
    EXPECT_EQ(msgs->lastText(), "确定要删除此明细么？");
    EXPECT_EQ(count("select count(*) from cgglc"), 1);
    EXPECT_EQ(w->hjsl->text(), "1");
}

// Adding, changing and deleting a line touch only that line's row of the grid: the model
// is not reset, and the totals follow each change.
TEST_F(PurchaseWindowTest, LinesReachTheGridOneByOne)
{
    TFtjcgd1* w = openWithParty({{"A1", "1000"}});
    // The spies watch the model behind the grid, to show that single rows change while the model
    // is never reset.
    QSignalSpy resets(w->linesSource(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(w->linesSource(), &QAbstractItemModel::rowsInserted);
    QSignalSpy removed(w->linesSource(), &QAbstractItemModel::rowsRemoved);
    addLines(w, {{"A2", "800"}, {"A3", "300.25"}});
    // One insert signal per added line, and the current row moves to the new last line, row 2.
    EXPECT_EQ(inserted.size(), 2);
    EXPECT_EQ(w->lines()->recNo(), 2);
    EXPECT_EQ(w->DBGrid1->currentIndex().row(), 2);
    EXPECT_EQ(w->hjsl->text(), "3");
    // hjje = 1000 + 800 + 300.25 = 2100.25.
    EXPECT_EQ(w->hjje->text(), "2100.25");

    w->lines()->setRecNo(1);
    dialogs->modal.push_back([](QDialog* d) {
        auto* m = static_cast<TFcgmx1*>(d);
        ASSERT_TRUE(Keyboard::typeOver(m->jj, "700"));
        ASSERT_TRUE(Keyboard::tabTo(m->bzsm));
        Keyboard::key(Qt::Key_Return);
    });
    QTest::keyClick(w->jsr, Qt::Key_F12);
    // Row 1 of the grid shows cgje 700.00, and the total drops by 100 to 2000.25.
    EXPECT_EQ(w->linesSource()->data(w->linesSource()->index(1, w->linesSource()->columnOf("cgje"))).toString(),
              "700.00");
    EXPECT_EQ(w->hjje->text(), "2000.25");

    msgs->answer(true);
    QTest::keyClick(w->jsr, Qt::Key_F11);
    EXPECT_EQ(msgs->lastText(), "确定要删除此明细么？");
    // Deleting row 1 removes one grid row, and the current record moves to the following line, A3.
    // The totals fall to 2 lines and 1000 + 300.25 = 1300.25.
    EXPECT_EQ(removed.size(), 1);
    EXPECT_EQ(rowTexts("select txm from cgglc order by id"), (QStringList{"A1", "A3"}));
    EXPECT_EQ(w->lines()->text("txm"), "A3");
    EXPECT_EQ(w->hjsl->text(), "2");
    EXPECT_EQ(w->hjje->text(), "1300.25");
    EXPECT_EQ(resets.size(), 0);
}

TEST_F(PurchaseWindowTest, RecallEditAndCloseLeavesTheHeldDocumentAsStored)
{
    TFtjcgd1* w = openWithParty({{"A1", "1000"}, {"A2", "800"}});
    // F9 holds the document with paid 500: shbj stays unaudited, and qk = 1800 − 500 = 1300.
    ASSERT_TRUE(Keyboard::typeOver(w->paid, "500"));
    Keyboard::key(Qt::Key_F9);
    EXPECT_EQ(rowTexts("select dh, shbj, sfe, qk from cgglz"), QStringList{"CGD20240315001|未审核|500|1300"});
    const QString held = "select txm, bj, cgjg from cgglc order by id";
    // Snapshot of the held lines, compared at the end to show the edits below never reach them.
    const QStringList stored = rowTexts(held);

    // Unsaved lines of the new document go when a held one is taken.
    addLines(w, {{"N1", "5"}});
    dialogs->modal.push_back([](QDialog* d) {
        auto* c = static_cast<TFxzcg1*>(d);
        EXPECT_EQ(c->windowTitle(), "选择采购入库单（挂单单据）");
        // The chooser lists the one held header.
        EXPECT_EQ(c->query()->recordCount(), 1);
        c->xuan->click();
    });
    // Taking a held document switches the window to edit mode, loads its header and lines, and
    // deletes the unsaved N1 line of the new document.
    QTest::keyClick(w->jsr, Qt::Key_F6);
    EXPECT_EQ(w->windowTitle(), "修改采购入库单");
    EXPECT_EQ(w->findChild<QLabel*>("ztbj")->text(), "修改");
    EXPECT_EQ(w->dh->text(), "CGD20240315001");
    EXPECT_EQ(w->party->text(), "甲厂");
    EXPECT_EQ(w->paid->text(), "500.00");
    EXPECT_EQ(w->due->text(), "1800.00");
    EXPECT_EQ(w->lines()->recordCount(), 2);
    EXPECT_EQ(count("select count(*) from cgglc where txm = 'N1'"), 0);

    // Deletes A1 and adds A3: 800 + 300 = 1100.00, still two lines.
    w->lines()->setRecNo(0);
    msgs->answer(true);
    QTest::keyClick(w->jsr, Qt::Key_F11);
    EXPECT_EQ(msgs->lastText(), "确定要删除此明细么？");
    addLines(w, {{"A3", "300"}});
    EXPECT_EQ(w->lines()->recordCount(), 2);
    EXPECT_EQ(w->hjje->text(), "1100.00");
    // BB6 closes the window without saving, and the held lines are back exactly as stored.
    w->BB6->click();
    settle();
    EXPECT_TRUE(Ftjcgd1.isNull());
    EXPECT_EQ(rowTexts(held), stored);
}

TEST_F(PurchaseWindowTest, PostingARecalledDocumentKeepsItsNumberAndEntryDay)
{
    db().exec(
        "insert into cgglz (dh, kdrq, rq, ghs, jsr, hjsl, hjje, yhe, yfe, sfe, qk, bz, shbj, zhidan) values "
        "('CGD20240301007', '2024-03-01', '2024-03-01', '甲厂', '李四', 1, 600, 0, 600, 600, 0, '', '未审核', '旧')");
    db().exec(
        "insert into cgglc (dh, bj, txm, pp, ck, cgsl, cgjg, cgje, jj) values "
        "('CGD20240301007', 'yz', 'H1', '华星', '一号库', 1, 600, 600, 600)");
    TFtjcgd1* w = open();
    dialogs->modal.push_back([](QDialog* d) { static_cast<TFxzcg1*>(d)->xuan->click(); });
    QTest::keyClick(w->jsr, Qt::Key_F6);
    // The recalled document brings its own rq, 2024-03-01, into the picker.
    EXPECT_EQ(w->DateTimePicker1->date(), QDate(2024, 3, 1));
    QTest::keyClick(w->jsr, Qt::Key_F8);
    EXPECT_EQ(rowTexts("select dh, kdrq, shbj, zhidan, qk from cgglz"),
              QStringList{"CGD20240301007|2024-03-01|已审核|系统管理员|0"});
    EXPECT_EQ(rowTexts("select txm, dh, rq from cgfx"), QStringList{"H1|CGD20240301007|2024-03-01"});
    EXPECT_EQ(rowTexts("select je from fkfx"), QStringList{"600"});
    // Back to a new document, numbered from today's headers.
    EXPECT_EQ(w->findChild<QLabel*>("ztbj")->text(), "新增");
    // Back in new mode, numbering restarts at 001 for today, because the recalled number belongs
    // to another day.
    EXPECT_EQ(w->dh->text(), "CGD20240315001");
}

TEST_F(PurchaseWindowTest, ChooserListsHeldDocumentsByPartyAndDate)
{
    // Inserts a header with bound values; only dh, rq, ghs and shbj vary between calls.
    auto held = [&](const char* dh, const char* rq, const char* ghs, const char* shbj) {
        db().exec(
            "insert into cgglz (dh, kdrq, rq, ghs, jsr, hjsl, hjje, yhe, yfe, sfe, shbj) "
            "values (:d, '2024-03-01', :r, :g, '张三', 1, 10, 0, 10, 10, :s)",
            {{"d", dh}, {"r", rq}, {"g", ghs}, {"s", shbj}});
    };
    held("CGD20240301001", "2024-03-15", "甲厂", "未审核");
    held("CGD20240301002", "2024-02-01", "南方乙厂", "未审核");
    held("CGD20240301003", "2024-03-15", "甲厂", "已审核");
    held("CGD20240301004", "2024-03-15", "丙行", "未审核");
    // An rq that is not in yyyy-MM-dd form, so it can be listed but not taken.
    held("CGD20240301005", "15/03/2024", "丁厂", "未审核");
    TFtjcgd1* w = open();
    // The party text becomes the chooser's initial Edit2 filter.
    w->party->setText("厂");
    auto listed = [](TFxzdoc* c) {
        QStringList dhs;
        for (int r = 0; r < c->query()->recordCount(); ++r) dhs << c->query()->value(r, "dh").toString();
        return dhs;
    };
    dialogs->modal.push_back([&](QDialog* d) {
        auto* c = static_cast<TFxzdoc*>(d);
        EXPECT_EQ(c->Edit2->text(), "厂");
        // Listed without a date filter: unaudited headers whose ghs contains the filter. 003 is
        // excluded as audited, and 004 because its ghs lacks the filter text.
        EXPECT_EQ(listed(c), (QStringList{"CGD20240301001", "CGD20240301002", "CGD20240301005"}));
        // With CheckBox1 the list is limited to rq 2024-03-15, which leaves only 001. 005 does not
        // match, being stored in another form.
        c->CheckBox1->setChecked(true);
        c->DateTimePicker1->setDate(QDate(2024, 3, 15));
        c->cha->click();
        EXPECT_EQ(listed(c), QStringList{"CGD20240301001"});
        c->CheckBox1->setChecked(false);
        c->Edit2->setText("丁");
        // Enter in Edit2 queries again, as cha does.
        QTest::keyClick(c->Edit2, Qt::Key_Return);
        EXPECT_EQ(listed(c), QStringList{"CGD20240301005"});
        c->xuan->click();  // its date cannot be shown: nothing is taken
        EXPECT_EQ(msgs->lastText(), "单据日期“15/03/2024”无效，不可取单！");
        c->Edit2->setText("无此厂");
        c->cha->click();
        c->xuan->click();
        // With an empty list, xuan only warns.
        EXPECT_EQ(msgs->lastText(), "没有单据可选择！");
        // guan closes without a pick, so the window stays a new document and keeps its party text.
        c->guan->click();
    });
    QTest::keyClick(w->jsr, Qt::Key_F6);
    EXPECT_EQ(w->findChild<QLabel*>("ztbj")->text(), "新增");
    EXPECT_EQ(w->dh->text(), "CGD20240315001");
    EXPECT_EQ(w->party->text(), "厂");
}

TEST_F(PurchaseWindowTest, PrintChecksThenFillsThePurchaseLayout)
{
    db().exec("update danwei set mcdy = '星河手机店'");
    // The company table is opened again so the new mcdy is read.
    DM1->ATdanwei1->open();  // as the shop particulars window leaves it
    TFtjcgd1* w = open();
    // F7 with no lines is refused.
    QTest::keyClick(w->jsr, Qt::Key_F7);
    EXPECT_EQ(msgs->lastText(), "明细不可为空！");
    addLines(w, {{"A1", "1000"}, {"A2", "800.5"}});
    Msg::showBoxesUnderScript(true);
    // The write-off 1800.6 exceeds hjje = 1000 + 800.5 = 1800.50, so F7 refuses and no preview
    // opens.
    ASSERT_TRUE(Keyboard::typeOver(w->yhe, "1800.6"));
    Keyboard::key(Qt::Key_F7);
    EXPECT_EQ(msgs->lastText(), "抹零额不可大于总金额！");
    EXPECT_EQ(dialogs->shown, QStringList{"TFcgmx1"});

    // Employee and supplier are not required to print.
    ASSERT_TRUE(Keyboard::focused(w->yhe));
    // The refused field keeps focus with its text selected, so typing "0" replaces it.
    ASSERT_TRUE(Keyboard::type(w->yhe, "0"));
    EXPECT_EQ(w->yhe->text(), "0");
    w->bz->setText("首批");
    Keyboard::key(Qt::Key_F7);
    EXPECT_EQ(dialogs->shown.last(), "TFdyPreview1");
    // Lays out the print form so its labels and bands can be read page by page.
    const ReportDocument doc = layOut(*Fdycgd1);
    ASSERT_EQ(doc.pageCount(), 1);
    const struct {
        const char* item;
        const char* text;
    } labels[] = {{"QRLdw", "星河手机店采购入库单"},
                  {"QRLghs2", ""},
                  {"QRLdh2", "CGD20240315001"},
                  {"QRLrq2", "2024-03-15"},
                  {"QRLbz2", "首批"},
                  {"e1", "2"},
                  {"e2", "￥1800.50"},
                  {"QRLdx", "(大写)壹仟捌佰圆伍角整"},
                  {"QRLyhm2", "系统管理员"}};
    for (const auto& l : labels) EXPECT_EQ(doc.text(0, l.item).toStdString(), l.text) << l.item;
    EXPECT_EQ(doc.rows(0, BandType::Detail), (QVector<QStringList>{{"华星 X1", "A1", "部", "1", "1000.00", "1000.00"},
                                                                   {"华星 X1", "A2", "部", "1", "800.50", "800.50"}}));
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader),
              (QStringList{"品牌型号", "串码", "单位", "数  量", "单  价", "金  额"}));
}

TEST_F(PurchaseWindowTest, ExitAbandonsTheOpenDocument)
{
    TFtjcgd1* w = openWithParty({{"A1", "1000"}});
    ASSERT_EQ(count("select count(*) from cgglc"), 1);
    ASSERT_TRUE(w);
    // The first answer confirms quitting and the second declines the backup.
    msgs->answer(true);   // exit
    msgs->answer(false);  // no backup
    main()->close();
    settle();
    EXPECT_EQ(msgs->texts(), QStringList({"确定要退出本系统吗？", "退出时需要备份数据吗？"}));
    // After the reconnect, the unsaved line of the open document is gone from cgglc.
    ASSERT_TRUE(DM1->reconnect());
    EXPECT_EQ(count("select count(*) from cgglc"), 0);
}

// The window at its fixed size holds all its controls; DOC_SCREENSHOTS=dir saves a picture.
TEST_F(PurchaseWindowTest, TheWindowFitsItsContent)
{
    TFtjcgd1* w = openWithParty({{"860123450000011", "1999"}, {"860123450000029", "2150.5"}});
    w->bz->setText("首批到货");
    w->yhe->setText("0.5");
    // The window is fixed at 812×523, and its minimum size hint must fit inside that.
    EXPECT_EQ(w->size(), QSize(812, 523));
    EXPECT_LE(w->minimumSizeHint().width(), 812);
    EXPECT_LE(w->minimumSizeHint().height(), 523);
    // Every child visible in the window must lie fully inside its rectangle. A failure names the
    // child.
    for (QWidget* c : w->findChildren<QWidget*>()) {
        if (!c->isVisibleTo(w)) continue;
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        EXPECT_TRUE(w->rect().contains(r)) << c->objectName().toStdString();
    }
    // With DOC_SCREENSHOTS set, the code grabs the line dialog (F12), the held-document chooser
    // (F6), the window, the print PDF (F7) and the main window.
    if (const QByteArray dir = qgetenv("DOC_SCREENSHOTS"); !dir.isEmpty()) {
        dialogs->modal.push_back([dir](QDialog* d) {
            auto* m = static_cast<TFcgmx1*>(d);
            m->grab().save(QString::fromLocal8Bit(dir) + "/TFcgmx1.png");
        });
        QTest::keyClick(w->jsr, Qt::Key_F12);
        dialogs->modal.push_back([dir](QDialog* d) { d->grab().save(QString::fromLocal8Bit(dir) + "/TFxzcg1.png"); });
        QTest::keyClick(w->jsr, Qt::Key_F6);
        w->grab().save(QString::fromLocal8Bit(dir) + "/TFtjcgd1.png");
        QTest::keyClick(w->jsr, Qt::Key_F7);
        layOut(*Fdycgd1).writePdf(QString::fromLocal8Bit(dir) + "/TFdycgd1.pdf");
        main()->grab().save(QString::fromLocal8Bit(dir) + "/main.png");
    }
}

// The line dialog stores the amount typed or pasted, in any of the forms a person
// uses, or refuses it naming the field; the commission factor keeps its places.
TEST_F(PurchaseWindowTest, TheLineDialogStoresWhatWasTypedOrPastedOrRefusesIt)
{
    Msg::showBoxesUnderScript(true);
    const struct {
        bool paste;
        const char* input;
        const char* stored;  // the price stored, or nullptr: refused, then "5" typed
    } cases[] = {
        {true, " 12 ", "12"},     {true, "1,000", "1000"},         {true, "+7", "7"},
        {true, "１２３", "123"},  {false, "１２３．５", "123.5"},  {true, "￥1,299.00", "1299"},
        {false, "0.005", "0.01"}, {false, "-5", nullptr},          {false, "1e5", nullptr},
        {true, "12元", nullptr},  {false, "10000000000", nullptr},
    };
    QStringList expected;
    TFtjcgd1* w = open();
    w->jsr->setText("张三");
    w->party->setText("甲厂");
    dialogs->modal.push_back([&](QDialog* d) {
        auto* m = static_cast<TFcgmx1*>(d);
        // Waits for the dialog to become the active window so key clicks and the Ctrl+V paste
        // reach its fields.
        ASSERT_TRUE(QTest::qWaitForWindowActive(m));
        m->ck->setText("一号库");  // as the code lists leave them
        m->pp->setText("华星 X1");
        int n = 0;
        for (const auto& c : cases) {
            SCOPED_TRACE(c.input);
            // A new txm per case (S1, S2, …) avoids the duplicate-in-document refusal.
            const QString serial = QStringLiteral("S%1").arg(++n);
            ASSERT_TRUE(Keyboard::tabTo(m->txm));
            ASSERT_TRUE(Keyboard::type(m->txm, serial));
            ASSERT_TRUE(Keyboard::enter(m->txm, m->dw));
            ASSERT_TRUE(Keyboard::enter(m->dw, m->jj));
            if (c.paste) {
                QApplication::clipboard()->setText(QString::fromUtf8(c.input));
                QTest::keyClick(m->jj, Qt::Key_V, Qt::ControlModifier);
            } else {
                ASSERT_TRUE(Keyboard::type(m->jj, QString::fromUtf8(c.input)));
            }
            for (QLineEdit* next : {m->xjpf, m->xjls, m->slt, m->jet})
                ASSERT_TRUE(Keyboard::enter(QApplication::focusWidget(), next));
            // jet is set to 0.015 in each case, and each row must store it with all three places.
            ASSERT_TRUE(Keyboard::type(m->jet, "0.015"));
            ASSERT_TRUE(Keyboard::enter(m->jet, m->yspz));
            ASSERT_TRUE(Keyboard::type(m->yspz, "黑色"));
            ASSERT_TRUE(Keyboard::enter(m->yspz, m->bzsm));
            QTest::keyClick(m->bzsm, Qt::Key_Return);  // saves
            if (!c.stored) {
                EXPECT_EQ(msgs->lastText(), QString::fromUtf8(c.input) == QStringLiteral("10000000000")
                                                ? Amounts::overLimit(QStringLiteral("采购单价"))
                                                : QStringLiteral("采购单价不是有效的金额！"));
                // After a refusal focus returns to jj with its whole text selected, so typing "5"
                // replaces it and the line is saved again.
                ASSERT_TRUE(Keyboard::focused(m->jj));
                EXPECT_EQ(m->jj->selectedText(), m->jj->text());
                ASSERT_TRUE(Keyboard::type(m->jj, "5"));
                ASSERT_TRUE(Keyboard::tabTo(m->bzsm));
                QTest::keyClick(m->bzsm, Qt::Key_Return);  // saves
            }
            // Each successful save sends focus to pp, ready for the next line.
            ASSERT_TRUE(Keyboard::focused(m->pp));
            expected << serial + u'|' + QString::fromUtf8(c.stored ? c.stored : "5") + QStringLiteral("|0.015");
        }
        // Escape closes the dialog, so F10 returns and the stored rows can be read.
        Keyboard::key(Qt::Key_Escape);
    });
    QTest::keyClick(w->jsr, Qt::Key_F10);
    EXPECT_EQ(rowTexts("select txm, cgjg, jet from cgglc order by id"), expected);
}

// A line whose price would take the document's total past the money limit is refused,
// naming the total; the lines before it stay, and nothing else is written.
TEST_F(PurchaseWindowTest, ATotalPastTheLimitIsRefusedAtTheLineThatMakesIt)
{
    // 6000000000 + 3999999999.99 = 9999999999.99 is accepted. Adding 0.01 would reach
    // 10000000000.00, so B3 is refused with the over-limit message naming the total.
    TFtjcgd1* w = openWithParty({{"B1", "6000000000"}, {"B2", "3999999999.99"}, {"B3", "0.01"}});
    EXPECT_EQ(msgs->lastText(), Amounts::overLimit(QStringLiteral("总金额")));
    EXPECT_EQ(rowTexts("select txm from cgglc order by id"), (QStringList{"B1", "B2"}));
    EXPECT_EQ(w->hjje->text(), "9999999999.99");
}
