/*
 * Drives the read-only document browser end to end through the main window. A purchase list is
 * opened from its menu item, a row is shown with SB55, and the browser's BB1 to BB4 buttons move
 * through that list's dataset, with the list's grid following. Other windows reach the browser
 * through browseDocument, which picks the form by document kind and reuses an open one. BB5
 * reprints the shown document. layOut renders the print form into a ReportDocument whose page
 * texts are then compared, including amounts spelled out in words.
 */
#include "support/AppFixture.h"

#include "Ledger.h"
#include "documents/Printers.h"

#include "documents/Udycgd1.h"
#include "documents/Udyxsd1.h"
#include "queries/GuiDocumentBrowser.h"
#include "queries/Ucggl1.h"
#include "queries/Ullcgd1.h"
#include "queries/Ullxsd1.h"
#include "tools/ReportDocument.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

class BrowserTest : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        // Three purchase documents. CGD20240310001 is posted with two lines at 1000 each, so its
        // total is 2000, and 500 stays owed after 1500 paid. CGD20240310002 is held.
        // CGD20240312003 is posted and unpaid.
        write(db(), {DocKind::Purchase,
                     "CGD20240310001",
                     {"A", "B"},
                     "1000",
                     "1500",
                     SaveKind::Post,
                     "甲厂",
                     "张三",
                     "2024-03-10",
                     "首批"});
        write(db(), {DocKind::Purchase, "CGD20240310002", {"D"}, "900", "900", SaveKind::Hold, "乙厂"});
        write(db(), {DocKind::Purchase, "CGD20240312003", {"C"}, "1200.5", "0", SaveKind::Post, "甲厂", "李四"});
        // Saved by someone else: a reprint names who prints it.
        db().exec("update cgglz set zhidan = '王五', yhe = 0.5");
    }
    // Runs the list with empty conditions so that posted documents show as well as the held ones
    // it opens on, then returns the list window for the test to drive.
    TDocumentList* openList()
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item("N401")));
        settle();
        Fcggl1->runQuery(DocumentLists::conditions(Fcggl1->kind(), {}), DocumentLists::kQueryOrder);
        return Fcggl1;
    }
    // Captures in one list what a step changes: the dh and shbj texts, status panel 2 and the
    // number of line records, so each move is checked with a single comparison.
    static QStringList shown(TDocumentBrowser* b)
    {
        return {b->dh->text(), b->shbj->text(), b->statusPanelText(2), QString::number(b->lines()->recordCount())};
    }
    // Encodes the enabled state of BB1 to BB4 as four digits. For example, "0011" means the first
    // two are off, as on the first record.
    static QString enabled(TDocumentBrowser* b)
    {
        QString s;
        for (QPushButton* x : {b->BB1, b->BB2, b->BB3, b->BB4}) s += x->isEnabled() ? u'1' : u'0';
        return s;
    }
};

TEST_F(BrowserTest, ShowsTheListsCurrentDocument)
{
    TDocumentList* list = openList();
    // Row 0 of this query is CGD20240310001, so the browser opens on the two-line posted document.
    list->dataset()->setRecNo(0);
    list->SB55->click();
    settle();
    TDocumentBrowser* b = Fllcgd1;
    ASSERT_TRUE(b);
    EXPECT_EQ(b->windowTitle(), "浏览采购入库单");
    EXPECT_EQ(b->Label1->text(), "采购入库单");
    // The update in SetUp set yhe to 0.5 after saving, so it shows as 0.50. The due amount stays
    // the 2000.00 line total, and paid shows the 1500.00 that was saved.
    const QStringList edits = {b->dh->text(),  b->rq->text(),  b->jsr->text(),  b->party->text(),
                               b->yhe->text(), b->due->text(), b->paid->text(), b->bz->text()};
    EXPECT_EQ(edits,
              (QStringList{"CGD20240310001", "2024-03-10", "张三", "甲厂", "0.50", "2000.00", "1500.00", "首批"}));
    // The same edit widgets serve every kind, and their object names carry the kind's field. These
    // are the purchase ones; the sales browser later names the due edit yse.
    EXPECT_EQ(b->party->objectName(), "ghs");
    EXPECT_EQ(b->due->objectName(), "yfe");
    EXPECT_EQ(b->shbj->text(), "已审核");
    EXPECT_EQ(b->shbj->palette().color(QPalette::WindowText), b->palette().color(QPalette::WindowText));
    EXPECT_EQ(b->statusPanelText(0), "合计");
    // Panel 2 counts the two lines, and panel 4 sums their amounts, 1000 + 1000 = 2000.00.
    EXPECT_EQ(b->statusPanelText(2), "2");
    EXPECT_EQ(b->statusPanelText(4), "2000.00");
    const DataSource* lines = b->DBGrid1->dataSource();
    ASSERT_EQ(lines->rowCount(), 2);
    EXPECT_EQ(lines->cellText(1, lines->columnOf("txm")), "B");
    EXPECT_EQ(lines->cellText(1, lines->columnOf("cgje")), "1000.00");

    // A held document shows its state in red.
    b->BB3->click();
    EXPECT_EQ(b->shbj->text(), "未审核");
    EXPECT_EQ(b->shbj->palette().color(QPalette::WindowText), QColor(Qt::red));
    EXPECT_EQ(list->DBGrid1->currentIndex().row(), 1);  // the list follows
}

TEST_F(BrowserTest, StepsInTheListsOrderAndEnablesItsButtons)
{
    TDocumentList* list = openList();
    list->DBGrid1->clickTitle(list->dataSource()->columnOf("hjje"));  // 900, 1200.5, 2000
    list->SB55->click();
    TDocumentBrowser* b = Fllcgd1;
    ASSERT_TRUE(b);
    // Opened from a sorted list, the browser steps in the grid's order, not the save order. All
    // four buttons start enabled, and BB1 goes to the sorted first row and turns off the backward
    // pair.
    EXPECT_EQ(enabled(b), "1111");
    b->BB1->click();
    EXPECT_EQ(b->dh->text(), "CGD20240310002");
    EXPECT_EQ(enabled(b), "0011");
    b->BB3->click();
    b->BB3->click();
    EXPECT_EQ(b->dh->text(), "CGD20240310001");
    EXPECT_EQ(enabled(b), "1111");  // on the last row, not yet at its end
    // On the last row, a further BB3 keeps the record and only then reaches the end, turning off
    // the forward pair BB3 and BB4.
    b->BB3->click();
    EXPECT_EQ(b->dh->text(), "CGD20240310001");
    EXPECT_EQ(enabled(b), "1100");
    b->BB2->click();
    EXPECT_EQ(b->dh->text(), "CGD20240312003");
    EXPECT_EQ(enabled(b), "1111");
    // BB4 jumps to the last row, and shown() confirms that its two lines were loaded with it.
    b->BB4->click();
    EXPECT_EQ(shown(b), (QStringList{"CGD20240310001", "已审核", "2", "2"}));
    EXPECT_EQ(enabled(b), "1100");

    // A list of one document.
    list->runQuery(Conditions().equals("dh", "CGD20240312003"), DocumentLists::kQueryOrder);
    b->BB1->click();
    EXPECT_EQ(enabled(b), "0011");
    b->BB3->click();
    EXPECT_EQ(shown(b), (QStringList{"CGD20240312003", "已审核", "1", "1"}));
    EXPECT_EQ(enabled(b), "1100");
    EXPECT_TRUE(msgs->records().isEmpty());

    // Without its list, every button warns and the browser closes.
    list->SB100->click();
    settle();
    b->BB2->click();
    EXPECT_EQ(msgs->texts(), QStringList{"数据未打开，关闭窗口后重新打开！"});
    settle();
    EXPECT_FALSE(Fllcgd1);
}

TEST_F(BrowserTest, ReprintsTheDocumentForTheOperatorPrinting)
{
    TDocumentList* list = openList();
    list->SB55->click();
    ASSERT_TRUE(Fllcgd1);
    // BB5 goes through the preview dialog. The filled form is then laid out, with heading, number
    // and supplier on page 0 and the totals on the last page.
    Fllcgd1->BB5->click();
    EXPECT_EQ(dialogs->shown, QStringList{"TFdyPreview1"});
    const ReportDocument doc = layOut(*Fdycgd1);
    EXPECT_EQ(doc.text(0, "QRLdw"), DM1->printHeading() + "采购入库单");
    EXPECT_EQ(doc.text(0, "QRLdh2"), "CGD20240310001");
    EXPECT_EQ(doc.text(0, "QRLghs2"), "甲厂");
    EXPECT_EQ(doc.rows(0, BandType::Detail).size(), 2);
    const int last = doc.pageCount() - 1;
    // e1 counts the two lines, while e2 and QRLdx give the 2000 total in figures and in words.
    EXPECT_EQ(doc.text(last, "e1"), "2");
    EXPECT_EQ(doc.text(last, "e2"), "￥2000.00");
    EXPECT_EQ(doc.text(last, "QRLdx"), "(大写)贰仟圆整");
    EXPECT_EQ(doc.text(last, "QRLyhm2"), "系统管理员");
}

// The entry for other windows: a document by its number.
TEST_F(BrowserTest, OpensOnADocumentNumber)
{
    putInStock(db(), "S");
    write(db(), {DocKind::Sales, "XSD20240311001", {"S"}, "1500", "1000", SaveKind::Post, "王五"});
    // browseDocument opens the sales browser on the number given and returns it. Party, due field
    // and paid come from the sale written just above.
    TDocumentBrowser* b = browseDocument(DocKind::Sales, "XSD20240311001");
    ASSERT_TRUE(b);
    EXPECT_EQ(b, Fllxsd1.data());
    EXPECT_EQ(b->windowTitle(), "浏览销售出库单");
    EXPECT_EQ(b->party->text(), "王五");
    EXPECT_EQ(b->due->objectName(), "yse");
    EXPECT_EQ(b->paid->text(), "1000.00");
    // A browser opened by number holds a single record, so BB4 reaches the end at once.
    b->BB4->click();
    EXPECT_EQ(enabled(b), "1100");
    EXPECT_EQ(shown(b), (QStringList{"XSD20240311001", "已审核", "1", "1"}));

    // The number is looked up only among documents of the kind given. A sales number asked for as
    // a purchase therefore returns nullptr with a message and leaves no purchase browser open.
    EXPECT_EQ(browseDocument(DocKind::Purchase, "XSD20240311001"), nullptr);
    EXPECT_EQ(msgs->texts(), QStringList{"没有单据可查阅！"});
    EXPECT_FALSE(Fllcgd1);
    // The open browser takes the next document.
    EXPECT_EQ(browseDocument(DocKind::Sales, "XSD20240311001"), b);
}

TEST_F(BrowserTest, ReprintsSalesDocumentsWithTheirDueAndTheRestOwed)
{
    // bz3 and bz4 feed the closing lines xx1 and xx2 of the sales print, and an empty bz4 prints
    // empty.
    db().exec("update danwei set bz3 = '谢谢惠顾', bz4 = ''");
    DM1->ATdanwei1->open();  // as the shop's particulars window leaves it
    putInStock(db(), "S1");
    putInStock(db(), "S2");
    write(db(), {DocKind::Sales, "XSD20240311001", {"S1"}, "1500", "1000.5", SaveKind::Post, "王五"});
    write(db(), {DocKind::Sales, "XSD20240311002", {"S2"}, "1500", "1500", SaveKind::Post, "王五"});
    write(db(), {DocKind::SalesReturn, "XTD20240312001", {"S2"}, "1400", "1000", SaveKind::Post, "王五"});
    // rest holds the owed label, the owed amount in words, the due and the paid. The first sale
    // owes 1500 − 1000.5 = 499.50. The second is paid in full, so both owed items print empty. The
    // return owes 1400 − 1000 = 400.
    const struct {
        DocKind kind;
        const char* dh;
        const char* title;
        QStringList rest;  // QRLqk1, QRLqk2, QRLys2, QRLss2
    } cases[] = {
        {DocKind::Sales, "XSD20240311001", "销售单", {"欠款:", "(大写)肆佰玖拾玖圆伍角整", "￥1500.00", "￥1000.50"}},
        {DocKind::Sales, "XSD20240311002", "销售单", {"", "", "￥1500.00", "￥1500.00"}},
        {DocKind::SalesReturn, "XTD20240312001", "销售退货单", {"欠款:", "(大写)肆佰圆整", "￥1400.00", "￥1000.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dh);
        TDocumentBrowser* b = browseDocument(c.kind, c.dh);
        ASSERT_TRUE(b);
        b->BB5->click();
        // Sales and sales returns print through the same Fdyxsd1 form, and only the title after
        // the heading differs by kind.
        const ReportDocument doc = layOut(*Fdyxsd1);
        EXPECT_EQ(doc.text(0, "QRLdw"), DM1->printHeading() + c.title);
        EXPECT_EQ(doc.text(0, "QRLkh2"), "王五");
        const int last = doc.pageCount() - 1;
        QStringList rest;
        // These four items are read from the last page, where the footer band carries them.
        for (const char* item : {"QRLqk1", "QRLqk2", "QRLys2", "QRLss2"}) rest << doc.text(last, item);
        EXPECT_EQ(rest, c.rest);
        EXPECT_EQ(doc.text(last, "xx1"), "谢谢惠顾");
        EXPECT_EQ(doc.text(last, "xx2"), "");
        EXPECT_EQ(doc.text(last, "QRLyhm1"), "客户签收:");
    }
}
