/*
 * Drives the sales-out window through keys and clicks against a database seeded with stock rows in
 * kcfx, then checks the entry row, the lines in xsglc, the posted rows in xsglz, xsfx, kcfx and
 * skfx, the stock picker, recall and abandon, and the printed document. open triggers menu item
 * N302. sell types a serial into txm and presses Enter there and in price to add a line.
 * chooseType picks an item of the type combo, and count reads one number. The type sets the price
 * read from the stock row: 零售 takes xjls, 批发 takes xjpf, and 赠送 takes none.
 */
#include "support/AppFixture.h"
#include "support/TypeOver.h"

#include "Printers.h"
#include "basic/Typing.h"
#include "data/Dataset.h"
#include "documents/Udyxsd1.h"
#include "documents/Utjxsd1.h"
#include "documents/Uxsmx1.h"
#include "tools/GuiDBGrid.h"
#include "tools/MoneyToChinese.h"
#include "tools/ReportDocument.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {
// Stock: jj, xjpf, xjls per handset; "DUP" stands twice.
const char* kStock[][5] = {
    {"S100", "华星 X1", "800", "1000", "1200"}, {"S200", "华星 X1 Pro", "1500", "1700", "1900"},
    {"S300", "云帆 A5", "600", "650", "700"},   {"DUP", "云帆 A5", "600", "650", "700"},
    {"DUP", "云帆 A5", "600", "650", "700"},
};
}  // namespace

class SalesWindowTest : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        // Each stock row has kcsl 1 and kcje equal to jj. DUP's two rows make its lookup find two
        // and so fill nothing.
        for (const auto& s : kStock)
            db().exec(
                "insert into kcfx (ck, txm, pp, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm, kcsl, kcje) "
                "values ('一号库', :t, :p, '部', :j, :f, :l, 0, 0, '黑色', '', 1, :j)",
                {{"t", s[0]}, {"p", s[1]}, {"j", s[2]}, {"f", s[3]}, {"l", s[4]}});
        // The two pp rows give the picker tree two children. 华星 X1 Pro has no node of its own and
        // is listed under 华星 X1, whose text it contains.
        for (const char* p : {"华星 X1", "云帆 A5"}) db().exec("insert into pp (pp) values (:p)", {{"p", p}});
    }
    TFtjxsd1* open()
    {
        // EXPECT, not ASSERT, since gtest's ASSERT macros need a void function.
        EXPECT_TRUE(Keyboard::trigger(main()->item("N302")));
        settle();
        return Ftjxsd1;
    }
    // A serial typed (or scanned) into the entry row, then Enter twice as a person adds it.
    void sell(TFtjxsd1* w, const QString& serial)
    {
        w->txm->setFocus();
        QTest::keyClicks(w->txm, serial);
        // With a handset found, Enter in txm leads to price, where Enter adds the line.
        QTest::keyClick(w->txm, Qt::Key_Return);
        QTest::keyClick(w->price, Qt::Key_Return);
    }
    // A person's choice of an item of the business type's list.
    void chooseType(TFtjxsd1* w, const QString& t) { w->type->setCurrentIndex(w->type->findText(t)); }
    // QVariant::toInt gives 0 when the value does not convert.
    int count(const QString& sql) { return db().scalar(sql).toInt(); }
};

TEST_F(SalesWindowTest, TheSerialFindsItsOneStockRowAtTheTypesPrice)
{
    TFtjxsd1* w = open();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "新增销售出库单");
    EXPECT_EQ(w->type->currentText(), "零售");
    EXPECT_FALSE(w->party->isReadOnly());
    w->txm->setFocus();
    // The serial is looked up at each keystroke: "S10" finds nothing, and the "0" that completes
    // S100 fills the row.
    QTest::keyClicks(w->txm, "S10");
    EXPECT_EQ(w->pp->text(), "");
    EXPECT_EQ(w->price->text(), "0");
    QTest::keyClicks(w->txm, "0");
    EXPECT_EQ(w->pp->text(), "华星 X1");
    EXPECT_EQ(w->ck->text(), "一号库");
    EXPECT_EQ(w->jj->text(), "800.00");
    // 零售 takes xjls, 1200.
    EXPECT_EQ(w->price->text(), "1200.00");
    // None, or two, leave the entry row empty.
    for (const char* serial : {"S999", "DUP"}) {
        // Each serial replaces the last. Finding none and finding two both leave pp empty and the
        // numbers at "0".
        ASSERT_TRUE(Keyboard::typeOver(w->txm, serial));
        EXPECT_EQ(w->pp->text(), "") << serial;
        EXPECT_EQ(w->price->text(), "0") << serial;
        EXPECT_EQ(w->jj->text(), "0") << serial;
    }
    ASSERT_TRUE(Keyboard::typeOver(w->txm, "S100"));
    chooseType(w, "批发");
    // 批发 reprices the found row at xjpf, 1000.
    EXPECT_EQ(w->price->text(), "1000.00");
    w->type->setEditText("赠送");
    // Setting the edit text to 赠送 leaves the found row at 1000. The price changes only once the
    // serial is looked up again.
    EXPECT_EQ(w->price->text(), "1000.00");
    w->type->setEditText("赠送");
    ASSERT_TRUE(Keyboard::typeOver(w->txm, "S100"));  // found again, at the new type's price
    EXPECT_EQ(w->pp->text(), "华星 X1");
    // 赠送 names no price, so S100 is found at 0.
    EXPECT_EQ(w->price->text(), "0");
    EXPECT_TRUE(msgs->records().isEmpty());
}

TEST_F(SalesWindowTest, LinesCarryCostAndProfitAndFollowTheType)
{
    TFtjxsd1* w = open();
    sell(w, "S100");
    // Adding the line empties txm and keeps focus there.
    EXPECT_EQ(w->txm->text(), "");
    EXPECT_TRUE(w->txm->hasFocus());
    // Sold below cost: a price typed in the entry row.
    ASSERT_TRUE(Keyboard::type(w->txm, "S300"));
    // Worked example: 550.126 is rounded to 550.13, so maoli is 550.13 - 600 = -49.87.
    ASSERT_TRUE(Keyboard::fill(w->txm, w->price, "550.126"));
    QTest::keyClick(w->price, Qt::Key_Return);
    EXPECT_EQ(rowTexts("select txm, xssl, xsjg, xsje, cbje, maoli, xjpf, xjls, bj from xsglc order by id"),
              (QStringList{"S100|1|1200|1200|800|400|1000|1200|dz", "S300|1|550.13|550.13|600|-49.87|650|700|dz"}));
    EXPECT_EQ(w->hjsl->text(), "2");
    // 1200 + 550.13 = 1750.13.
    EXPECT_EQ(w->hjje->text(), "1750.13");

    chooseType(w, "批发");
    // 批发 reprices each line at xjpf, replacing the typed 550.13: S100 at 1000 with maoli 200 and
    // S300 at 650 with maoli 50, 1650 in all.
    EXPECT_EQ(rowTexts("select txm, xsjg, xsje, maoli from xsglc order by id"),
              (QStringList{"S100|1000|1000|200", "S300|650|650|50"}));
    EXPECT_EQ(w->hjje->text(), "1650.00");
    // paid follows the new total.
    EXPECT_EQ(w->paid->text(), "1650.00");
    w->type->setEditText("其他");
    // Edit text 其他 leaves the lines at their 批发 prices.
    EXPECT_EQ(w->hjje->text(), "1650.00");
    // Typing the type letter by letter re-prices once the word is whole.
    w->type->clearEditText();
    typeText(w->type, "零售");
    // The whole word 零售 reprices at xjls: 1200 + 700 = 1900, with S300 now at 700.
    EXPECT_EQ(w->hjje->text(), "1900.00");
    // No message is raised while only part of the word stood.
    EXPECT_EQ(msgs->records().size(), 0);
}

TEST_F(SalesWindowTest, WithoutATypeNothingIsLookedUpOrPicked)
{
    TFtjxsd1* w = open();
    // A type of one space counts as empty.
    w->type->setEditText(" ");
    // The first keystroke is looked up and refused, and focus goes to type.
    QTest::keyClicks(w->txm, "S");
    EXPECT_EQ(msgs->lastText(), "单据类型不可为空！");
    EXPECT_TRUE(w->type->hasFocus());
    w->txm->clear();  // the emptied serial is looked up, and refused, too
    // QStringList(2, text) holds two copies, one per refused lookup.
    EXPECT_EQ(msgs->texts(), QStringList(2, "单据类型不可为空！"));
    msgs->clear();
    // The picker button is refused too, and no dialog is shown.
    w->SpeedButton3->click();
    EXPECT_EQ(msgs->lastText(), "单据类型不可为空！");
    EXPECT_TRUE(dialogs->shown.isEmpty());
    // Enter without a found handset opens the picker; F10 without one refuses.
    w->type->setEditText("零售");
    msgs->clear();
    // F10 with no handset found refuses.
    QTest::keyClick(w->txm, Qt::Key_F10);
    EXPECT_EQ(msgs->lastText(), "品牌型号不可为空！");
    // Enter with none found opens TFxsmx1 instead.
    QTest::keyClick(w->txm, Qt::Key_Return);
    EXPECT_EQ(dialogs->shown, QStringList{"TFxsmx1"});
    // No line was added.
    EXPECT_EQ(count("select count(*) from xsglc"), 0);
}

TEST_F(SalesWindowTest, EnterWalksTheHeader)
{
    TFtjxsd1* w = open();
    w->jsr->setText("张三");
    w->jsr->setFocus();
    // Enter walks jsr to party, then type, then txm.
    QTest::keyClick(w->jsr, Qt::Key_Return);
    EXPECT_TRUE(w->party->hasFocus());
    typeText(w->party, "路人甲");
    QTest::keyClick(w->party, Qt::Key_Return);
    EXPECT_TRUE(w->type->hasFocus());
    QTest::keyClick(w->type, Qt::Key_Return);
    EXPECT_TRUE(w->txm->hasFocus());
    w->paid->setFocus();
    QTest::keyClick(w->paid, Qt::Key_Return);
    // Enter in paid leads back to type.
    EXPECT_TRUE(w->type->hasFocus());
    // An empty customer opens the customer choice.
    w->party->clear();
    w->party->setFocus();
    // An empty customer makes Enter open TFkh2.
    QTest::keyClick(w->party, Qt::Key_Return);
    EXPECT_EQ(dialogs->shown, QStringList{"TFkh2"});
}

TEST_F(SalesWindowTest, PostSellsFromStockAndRecordsTheReceipt)
{
    TFtjxsd1* w = open();
    w->jsr->setText("张三");
    typeText(w->party, "路人甲");
    sell(w, "S100");
    sell(w, "S200");
    // From the serial back over the grid and 业务类型 into 实收额, typed over the due it shows.
    ASSERT_TRUE(Keyboard::press(w->txm, Qt::Key_Backtab, w->DBGrid1, Qt::ShiftModifier));
    ASSERT_TRUE(Keyboard::press(w->DBGrid1, Qt::Key_Backtab, w->type, Qt::ShiftModifier));
    // focusWidget starts from whatever widget holds focus after the last step.
    ASSERT_TRUE(Keyboard::press(QApplication::focusWidget(), Qt::Key_Backtab, w->paid, Qt::ShiftModifier));
    // 3000 is typed over the shown due of 3100.
    ASSERT_TRUE(Keyboard::type(w->paid, "3000"));
    QTest::keyClick(w->paid, Qt::Key_F8);
    // 1200 + 1900 = 3100 due and 3000 received, so qk is 100.
    EXPECT_EQ(rowTexts("select dh, kh, jsr, bz, hjsl, hjje, yse, sse, qk, shbj from xsglz"),
              QStringList{"XSD20240315001|路人甲|张三|零售|2|3100|3100|3000|100|已审核"});
    EXPECT_EQ(rowTexts("select dh, kh, jsr, rq, txm, pp, xssl, xsjg, xsje, cbje, maoli from xsfx order by id"),
              (QStringList{"XSD20240315001|路人甲|张三|2024-03-15|S100|华星 X1|1|1200|1200|800|400",
                           "XSD20240315001|路人甲|张三|2024-03-15|S200|华星 X1 Pro|1|1900|1900|1500|400"}));
    // Sold serials leave kcfx; S300 and the two DUP rows remain.
    EXPECT_EQ(count("select count(*) from kcfx where txm in ('S100', 'S200')"), 0);
    EXPECT_EQ(count("select count(*) from kcfx"), 3);
    EXPECT_EQ(rowTexts("select dh, kh, je, jsr, bz, shbj from skfx"),
              QStringList{"XSD20240315001|路人甲|3000|张三|销售出库|已审核"});
    // The typed customer is not added to kh.
    EXPECT_EQ(count("select count(*) from kh"), 0);
    // Posting turns both lines to yz.
    EXPECT_EQ(rowTexts("select bj from xsglc"), (QStringList{"yz", "yz"}));
    // The next document keeps employee and type, not the customer.
    EXPECT_EQ(w->dh->text(), "XSD20240315002");
    EXPECT_EQ(w->jsr->text(), "张三");
    EXPECT_EQ(w->type->currentText(), "零售");
    EXPECT_EQ(w->party->text(), "");

    // Nothing received: no receipt row, all is owed.
    typeText(w->party, "乙");
    sell(w, "S300");
    ASSERT_TRUE(Keyboard::typeOver(w->paid, "0"));
    QTest::keyClick(w->paid, Qt::Key_F8);
    // With nothing received, 700 is owed and skfx still holds only the first document's row.
    EXPECT_EQ(rowTexts("select yse, sse, qk from xsglz where dh = 'XSD20240315002'"), QStringList{"700|0|700"});
    EXPECT_EQ(count("select count(*) from skfx"), 1);
}

TEST_F(SalesWindowTest, HoldKeepsStockAndUsesTheReceiptTexts)
{
    TFtjxsd1* w = open();
    w->jsr->setText("张三");
    w->party->setText("甲");
    sell(w, "S300");
    // yhe of 800 is over the 700 total.
    ASSERT_TRUE(Keyboard::typeOver(w->yhe, "800"));
    QTest::keyClick(w->txm, Qt::Key_F9);
    EXPECT_EQ(msgs->lastText(), "收款单据，抹零额不可大于总金额！");
    QTest::keyClick(w->txm, Qt::Key_F8);
    // F9 and F8 refuse the same case with different texts.
    EXPECT_EQ(msgs->lastText(), "抹零额不可大于总金额！");
    ASSERT_TRUE(Keyboard::typeOver(w->yhe, "0"));
    QTest::keyClick(w->txm, Qt::Key_F9);
    // Holding saves the header as 未审核, leaves S300 in kcfx and writes no xsfx row.
    EXPECT_EQ(rowTexts("select shbj from xsglz"), QStringList{"未审核"});
    EXPECT_EQ(count("select count(*) from kcfx where txm = 'S300'"), 1);
    EXPECT_EQ(count("select count(*) from xsfx"), 0);
}

TEST_F(SalesWindowTest, ThePickerAddsHandsetsAtTheTypesPrice)
{
    TFtjxsd1* w = open();
    // this is captured so msgs and Ftjxsd1 can be reached inside the callback.
    dialogs->modal.push_back([this](QDialog* d) {
        auto* p = static_cast<TFxsmx1*>(d);
        EXPECT_EQ(p->windowTitle(), "库存表");
        EXPECT_EQ(p->size(), QSize(732, 473));
        QTreeWidgetItem* root = p->TreeView1->topLevelItem(0);
        ASSERT_EQ(root->text(0), "全部品牌");
        ASSERT_EQ(root->childCount(), 2);
        // All five stock rows, DUP counted twice.
        EXPECT_EQ(p->stock()->recordCount(), 5);
        // A brand shows every brand whose name contains it.
        p->Edit1->setText("x");
        // Clicking 华星 X1 clears Edit1, lists S100 and S200, and moves focus to the grid.
        QTest::mouseClick(p->TreeView1->viewport(), Qt::LeftButton, {},
                          p->TreeView1->visualItemRect(root->child(0)).center());
        EXPECT_EQ(p->Edit1->text(), "");
        EXPECT_EQ(p->stock()->recordCount(), 2);
        EXPECT_TRUE(p->DBGrid1->hasFocus());
        // Search by part of a serial; Enter in the search edit chooses.
        QTest::keyClicks(p->Edit1, "300");
        p->cha->click();
        ASSERT_EQ(p->stock()->recordCount(), 1);
        // Enter in Edit1 chooses S300 at its 零售 price, 700.
        QTest::keyClick(p->Edit1, Qt::Key_Return);
        EXPECT_EQ(Ftjxsd1->hjje->text(), "700.00");
        // Chosen again, the handset is refused: it stands on the document already.
        p->xuan->click();
        EXPECT_EQ(msgs->lastText(), "串码S300：本单明细里已存在该串码！");
        EXPECT_EQ(Ftjxsd1->hjje->text(), "700.00");
        p->Edit1->setText("无此机");
        p->cha->click();
        p->xuan->click();
        // The text differs from the return picker's for the same case.
        EXPECT_EQ(msgs->lastText(), "没有数据可选择！");
        p->Edit1->clear();
        p->cha->click();
        // An empty search lists all five again.
        EXPECT_EQ(p->stock()->recordCount(), 5);
        // Escape in the grid closes the picker.
        QTest::keyClick(p->DBGrid1, Qt::Key_Escape);
    });
    // Enter in the empty txm opens the picker and runs the callback above.
    QTest::keyClick(w->txm, Qt::Key_Return);
    EXPECT_EQ(rowTexts("select txm, xssl, xsjg, xsje, cbje, maoli, bj from xsglc order by id"),
              QStringList{"S300|1|700|700|600|100|dz"});
    EXPECT_EQ(w->hjsl->text(), "1");
    // Closing leaves Fxsmx1 null.
    EXPECT_FALSE(Fxsmx1);

    // A type that names no price: the line is at 0, its profit the negative cost.
    w->type->setEditText("赠送");
    dialogs->modal.push_back([](QDialog* d) {
        auto* p = static_cast<TFxsmx1*>(d);
        QTest::keyClicks(p->Edit1, "S100");
        p->cha->click();
        p->xuan->click();
    });
    w->SpeedButton3->click();
    EXPECT_EQ(rowTexts("select xsjg, xsje, maoli from xsglc where txm = 'S100'"), QStringList{"0|0|-800"});
}

TEST_F(SalesWindowTest, RepricingARecalledDocumentIsUndoneByAbandon)
{
    TFtjxsd1* w = open();
    w->jsr->setText("张三");
    w->party->setText("甲");
    sell(w, "S100");
    // F9 holds the document with S100 at 1200.
    QTest::keyClick(w->txm, Qt::Key_F9);
    // The recall dialog's xuan chooses the held document.
    dialogs->modal.push_back([](QDialog* d) { d->findChild<QPushButton*>("xuan")->click(); });
    // F6 recalls it, and the title becomes 修改销售出库单.
    QTest::keyClick(w->txm, Qt::Key_F6);
    ASSERT_EQ(w->windowTitle(), "修改销售出库单");
    EXPECT_EQ(w->type->currentText(), "零售");
    EXPECT_EQ(w->hjje->text(), "1200.00");
    chooseType(w, "批发");
    // 批发 reprices the recalled line at 1000 on screen.
    EXPECT_EQ(w->hjje->text(), "1000.00");
    QTest::keyClick(w->txm, Qt::Key_F5);
    // After F5 the stored line is back at 1200 and yz.
    EXPECT_EQ(rowTexts("select xsjg, bj from xsglc"), QStringList{"1200|yz"});
}

TEST_F(SalesWindowTest, ThePrintedDocumentShowsWhatIsOwedInCapitals)
{
    // The shop's particulars as their dialog writes them.
    Dataset* shop = DM1->ATdanwei1;
    // mcdy, bz3 and bz4 of the first ATdanwei1 record feed the printed title and footer: QRLdw is
    // mcdy followed by 销售单, xx1 is bz3, and xx2 is bz4.
    shop->open();
    shop->first();
    shop->edit();
    shop->setField("mcdy", "星河通讯");
    shop->setField("bz3", "七日包换");
    shop->setField("bz4", "");
    shop->post();
    TFtjxsd1* w = open();
    w->jsr->setText("张三");
    typeText(w->party, "路人甲");
    sell(w, "S100");
    sell(w, "S200");
    // 3000.5 is received.
    ASSERT_TRUE(Keyboard::typeOver(w->paid, "3000.5"));
    // F7 previews the unposted document.
    QTest::keyClick(w->txm, Qt::Key_F7);
    EXPECT_EQ(dialogs->shown, QStringList{"TFdyPreview1"});
    ReportDocument doc = layOut(*Fdyxsd1);
    EXPECT_EQ(doc.pageCount(), 1);
    EXPECT_EQ(doc.text(0, "QRLdw"), "星河通讯销售单");
    EXPECT_EQ(doc.text(0, "QRLkh2"), "路人甲");
    EXPECT_EQ(doc.text(0, "QRLbz2"), "零售");
    EXPECT_EQ(doc.text(0, "QRLdh2"), "XSD20240315001");
    EXPECT_EQ(doc.text(0, "QRLrq2"), "2024-03-15");
    const QVector<QStringList> lines = doc.rows(0, BandType::Detail);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], (QStringList{"华星 X1 Pro", "S200", "部", "1", "1900.00", "1900.00"}));
    EXPECT_EQ(doc.text(0, "e1"), "2");
    EXPECT_EQ(doc.text(0, "e2"), "￥3100.00");
    // QRLdx spells the total of 3100 in capitals through MoneyToChinese.
    EXPECT_EQ(doc.text(0, "QRLdx"), "(大写)" + MoneyToChinese(Money::parse("3100").value()));
    EXPECT_EQ(doc.text(0, "QRLys2"), "￥3100.00");
    EXPECT_EQ(doc.text(0, "QRLss2"), "￥3000.50");
    EXPECT_EQ(doc.text(0, "QRLqk1"), "欠款:");
    // Owed: 3100 - 3000.5 = 99.5.
    EXPECT_EQ(doc.text(0, "QRLqk2"), "(大写)" + MoneyToChinese(Money::parse("99.5").value()));
    EXPECT_EQ(doc.text(0, "QRLjsr2"), "张三");
    EXPECT_EQ(doc.text(0, "QRLyhm1"), "客户签收:");
    EXPECT_EQ(doc.text(0, "xx1"), "七日包换");
    EXPECT_EQ(doc.text(0, "xx2"), "");
    // Printing saved nothing to xsglz.
    EXPECT_EQ(count("select count(*) from xsglz"), 0);

    // Paid in full: no rest.
    ASSERT_TRUE(Keyboard::typeOver(w->paid, "3100"));
    QTest::keyClick(w->txm, Qt::Key_F7);
    doc = layOut(*Fdyxsd1);
    EXPECT_EQ(doc.text(0, "QRLqk1"), "");
    EXPECT_EQ(doc.text(0, "QRLqk2"), "");
    EXPECT_EQ(doc.text(0, "QRLss2"), "￥3100.00");
}

// The window with two lines holds its controls; DOC_SCREENSHOTS=dir saves pictures.
TEST_F(SalesWindowTest, TheSalesWindowFitsItsContent)
{
    TFtjxsd1* w = open();
    w->jsr->setText("张三");
    w->party->setText("路人甲");
    sell(w, "S100");
    sell(w, "S200");
    // txm is set after the two lines so the entry row holds text as well.
    w->txm->setText("S300");
    EXPECT_EQ(w->size(), QSize(812, 523));
    // The minimum width fits within the window's 812.
    EXPECT_LE(w->minimumSizeHint().width(), 812);
    for (QWidget* c : w->findChildren<QWidget*>()) {
        // Hidden children are skipped, and each shown child must lie within the window's rect.
        if (!c->isVisibleTo(w)) continue;
        const QRect r(c->mapTo(w, QPoint(0, 0)), c->size());
        EXPECT_TRUE(w->rect().contains(r)) << c->objectName().toStdString();
    }
    // The window and picker pictures and the PDF are made only when DOC_SCREENSHOTS names a
    // directory. The queued callback saves the picker as it opens.
    if (const QByteArray dir = qgetenv("DOC_SCREENSHOTS"); !dir.isEmpty()) {
        w->grab().save(QString::fromLocal8Bit(dir) + "/TFtjxsd1.png");
        dialogs->modal.push_back([dir](QDialog* d) { d->grab().save(QString::fromLocal8Bit(dir) + "/TFxsmx1.png"); });
        w->SpeedButton3->click();
        ASSERT_TRUE(Keyboard::typeOver(w->paid, "3000"));
        QTest::keyClick(w->txm, Qt::Key_F7);
        layOut(*Fdyxsd1).writePdf(QString::fromLocal8Bit(dir) + "/TFdyxsd1.pdf");
    }
}
