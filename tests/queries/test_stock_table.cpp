/*
 * Drives the stock table window as an operator would, through its menu item, tree, toolbar buttons
 * and dialogs, against four handsets seeded in SetUp. Each test checks the rows shown, the
 * status-bar count and value, the stored kcfx rows and the messages given. A scripted dialog
 * handler is queued in dialogs->modal before the click that opens that dialog, and msgs->answer
 * sets the reply to the next confirmation. The permission tests sign in an operator holding only
 * the stock-query right and check that cost columns, cost totals and the cost print stay out of
 * reach.
 */
#include "support/AppFixture.h"

#include "Ledger.h"
#include "ListShown.h"
#include "app/Operators.h"
#include "app/Permissions.h"
#include "basic/Ucodelist.h"
#include "queries/Ucxkcfx1.h"
#include "queries/Udykcfx1.h"
#include "queries/Udykcfx2.h"
#include "queries/Ukcfx1.h"
#include "queries/Uxgkcfx1.h"
#include "tools/ReportDocument.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

namespace {

class StockTable : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        // Only these two brands become children of the root node; a brand's rows are matched
        // against model names, so 荣耀X50(华为) falls under 华为.
        db().exec("insert into pp (pp) values ('华为'), ('小米')");
        // The values sum to 800 + 990.5 + 700 + 1000 = 3490.50, the total shown when nothing is
        // filtered; A2 is added before A1 so that the sort by serial shows.
        addKc(db(), {.pp = "小米14", .txm = "B1", .ck = "二号库", .jj = 800, .kcje = 800, .yspz = "白色"});
        addKc(db(), {.pp = "华为P60", .txm = "A2", .kcje = 990.5});
        addKc(db(), {.pp = "荣耀X50(华为)", .txm = "C1", .jj = 700, .kcje = 700});
        addKc(db(), {.pp = "华为P60", .txm = "A1", .kcje = 1000});
    }
    // Opens the window through its main-menu item, which fails the test if the item or any menu
    // holding it is disabled or hidden, and returns the window the global pointer then holds.
    TFkcfx1* open()
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item("N412")));
        settle();
        return Fkcfx1;
    }
    // Makes the one node with exactly this text, at any depth, the current item and then runs the
    // click handler that refilters the grid; a missing or repeated text fails the test.
    void clickNode(TFkcfx1* w, const QString& text)
    {
        const auto items = w->TreeView1->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        ASSERT_EQ(items.size(), 1);
        w->TreeView1->setCurrentItem(items[0]);
        w->TreeView1Click();
    }
    // The column name is pasted into the SQL; an invalid QVariant means no row has that serial,
    // which the tests use as an existence check.
    QVariant stored(const QString& column, const QString& txm)
    {
        return db().scalar("select " + column + " from kcfx where txm=:t", {{"t", txm}});
    }
};

TEST_F(StockTable, OpensOnEveryHandsetAndTheTreeNarrowsByBrandText)
{
    TFkcfx1* w = open();
    EXPECT_EQ(shown(w, "txm"), (QStringList{"A1", "A2", "B1", "C1"}));  // by model, then serial
    EXPECT_EQ(w->statusPanelTexts({0, 2, 3}), (QStringList{"总计", "4", "3490.50"}));
    QTreeWidgetItem* root = w->TreeView1->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->text(0), "全部品牌");
    EXPECT_EQ(root->child(1)->text(0), "小米");

    // A brand lists every model that holds its name anywhere.
    clickNode(w, "华为");
    // The Huawei rows are A1 1000 + A2 990.5 + C1 700 = 2690.50.
    EXPECT_EQ(shown(w, "txm"), (QStringList{"A1", "A2", "C1"}));
    EXPECT_EQ(w->statusPanelTexts({2, 3}), (QStringList{"3", "2690.50"}));
    // Clicking the root lifts the filter again.
    clickNode(w, "全部品牌");
    EXPECT_EQ(w->dataSource()->rowCount(), 4);
}

TEST_F(StockTable, ConditionDialogMatchesAllFourTexts)
{
    TFkcfx1* w = open();
    // Runs when the condition dialog opens: the first field must have the focus, and Enter in the
    // last filled field applies the search.
    dialogs->modal.push_back([](QDialog* d) {
        auto* c = static_cast<TFcxkcfx1*>(d);
        EXPECT_TRUE(c->Edit1->hasFocus());
        c->Edit1->setText("一号");
        c->Edit2->setText("华为");
        c->Edit4->setText("黑");
        QTest::keyClick(c->Edit4, Qt::Key_Return);
    });
    // B1, the only row seeded with another ck and yspz, is the one left out, so the totals equal
    // those of the Huawei filter.
    w->SB77->click();
    EXPECT_EQ(shown(w, "txm"), (QStringList{"A1", "A2", "C1"}));
    EXPECT_EQ(w->statusPanelTexts({2, 3}), (QStringList{"3", "2690.50"}));
}

TEST_F(StockTable, DeletingAsksFirstAndRecountsTheRowsShown)
{
    TFkcfx1* w = open();
    clickNode(w, "小米");
    db().exec("update kcfx set kcje=1 where txm='B1'");  // changed since shown: the recount reads the grid
    // A refused confirmation deletes nothing but still recounts, and 800.00 shows that the value
    // comes from the grid, not from the 1 now stored.
    msgs->answer(false);
    w->SB66->click();
    EXPECT_EQ(msgs->lastText(), "确定要删除此库存么？");
    EXPECT_EQ(w->statusPanelTexts({2, 3}), (QStringList{"1", "800.00"}));
    EXPECT_TRUE(stored("txm", "B1").isValid());

    // Once confirmed, the row leaves both kcfx and the grid and the status bar falls to zero;
    // after that, delete, modify and print each refuse with their own message.
    msgs->answer(true);
    w->SB66->click();
    EXPECT_EQ(msgs->lastText(), "确定要删除此库存么？");
    EXPECT_FALSE(stored("txm", "B1").isValid());
    EXPECT_EQ(w->dataSource()->rowCount(), 0);
    EXPECT_EQ(w->statusPanelTexts({2, 3}), (QStringList{"0", "0.00"}));
    w->SB66->click();
    EXPECT_EQ(msgs->lastText(), "没有库存可删除！");
    w->SB55->click();
    EXPECT_EQ(msgs->lastText(), "没有库存可修改！");
    EXPECT_TRUE(Keyboard::trigger(w->N3));
    EXPECT_EQ(msgs->lastText(), "没有数据可打印，请先查询！");
}

// A handset that a posted document brought in stays until a document takes it out;
// a row that left stock since it was shown is neither deleted nor changed.
TEST_F(StockTable, HandsetsThatDocumentsHoldAreNotDeletedHere)
{
    // Two purchases bring in D1 and D2, and D2 is then sold and taken back by a sales return, so
    // the refusal for D2 names the return, the last document that put it into stock. Together the
    // two rows add 5290.50 - 3490.50 = 1800 to the value.
    write(db(), {DocKind::Purchase, "CGD20240315001", {"D1"}});
    write(db(), {DocKind::Purchase, "CGD20240315002", {"D2"}});
    write(db(), {DocKind::Sales, "XSD20240315001", {"D2"}, "1200", "0", SaveKind::Post, "客甲"});
    write(db(), {DocKind::SalesReturn, "XTD20240315001", {"D2"}, "1200", "0", SaveKind::Post, "客甲"});
    TFkcfx1* w = open();
    const QStringList before = contentOf(db(), "kcfx");
    // Makes the row with this serial current in the grid; a serial that is not shown fails the
    // test.
    const auto select = [&](const QString& txm) {
        const int row = shown(w, "txm").indexOf(txm);
        ASSERT_GE(row, 0) << txm.toStdString();
        w->DBGrid1->setCurrentIndex(w->dataSource()->index(row, 0));
    };
    // Each delete is confirmed and then refused with the serial and document number filled in, and
    // the row stays in the grid.
    for (const auto& [txm, dh] : {std::pair{"D1", "CGD20240315001"}, std::pair{"D2", "XTD20240315001"}}) {
        ASSERT_NO_FATAL_FAILURE(select(txm));
        msgs->answer(true);
        w->SB66->click();
        EXPECT_EQ(
            msgs->texts(),
            (QStringList{"确定要删除此库存么？",
                         QStringLiteral("串码%1：该商品由已审核的单据入库，不可删除，请退货或反审核该单据！（单据%2）")
                             .arg(txm, dh)}));
        msgs->clear();
        EXPECT_TRUE(shown(w, "txm").contains(txm));
    }
    EXPECT_EQ(contentOf(db(), "kcfx"), before);
    EXPECT_EQ(w->statusPanelTexts({2, 3}), (QStringList{"6", "5290.50"}));

    db().exec("delete from kcfx where txm in ('A1', 'B1')");  // gone since shown
    // The confirmation still comes first; the missing row is found only after it.
    ASSERT_NO_FATAL_FAILURE(select("A1"));
    msgs->answer(true);
    w->SB66->click();
    EXPECT_EQ(msgs->texts(), (QStringList{"确定要删除此库存么？", "该记录已不存在，请重新查询！"}));
    msgs->clear();
    ASSERT_NO_FATAL_FAILURE(select("B1"));
    // The editor gets a price typed and Enter in its last field, and saving B1 reports the same
    // missing row.
    dialogs->modal.push_back([](QDialog* d) {
        auto* e = static_cast<TFxgkcfx1*>(d);
        ASSERT_TRUE(Keyboard::type(e->xjpf, "1"));
        QTest::keyClick(e->bzsm, Qt::Key_Return);
    });
    w->SB55->click();
    EXPECT_EQ(msgs->lastText(), "该记录已不存在，请重新查询！");
    // After these refusals the grid no longer lists A1 or B1 and matches the four rows still
    // stored.
    EXPECT_EQ(shown(w, "txm"), (QStringList{"A2", "D1", "D2", "C1"}));
    EXPECT_EQ(db().scalar("select count(*) from kcfx").toInt(), 4);
}

TEST_F(StockTable, PriceEditorChangesPricesAndColoursButNeverTheCostOrStockValue)
{
    // A colour and a configuration to pick from; each list handler below clicks the list's select
    // button, taking its current entry.
    db().exec("insert into ys (ys) values ('红色')");
    db().exec("insert into pz (pz) values ('8G')");
    TFkcfx1* w = open();
    dialogs->modal.push_back([&](QDialog* d) {
        auto* e = static_cast<TFxgkcfx1*>(d);
        EXPECT_EQ(e->txm->text(), "A1");
        EXPECT_EQ(e->jj->text(), "1000.00");  // the cost is shown, not changed here
        EXPECT_TRUE(e->txm->isReadOnly());
        EXPECT_TRUE(e->jj->isReadOnly());
        ASSERT_TRUE(Keyboard::focused(e->xjpf));  // opened with the wholesale price selected
        QTest::keyClick(e->xjpf, Qt::Key_Backspace);
        EXPECT_EQ(e->xjpf->selectedText(), "0");  // selected: the next keys replace it
        QTest::keyClicks(e->xjpf, "5.5");
        EXPECT_EQ(e->xjpf->text(), "5.5");
        e->yspz->clear();
        // Enter in the emptied field opens the configuration list and SpeedButton4 opens the
        // colour list; the two picks are joined configuration first.
        dialogs->modal.push_back([](QDialog* list) { static_cast<TFcodeList*>(list)->xuan->click(); });
        QTest::keyClick(e->yspz, Qt::Key_Return);  // empty: the configuration list
        dialogs->modal.push_back([](QDialog* list) { static_cast<TFcodeList*>(list)->xuan->click(); });
        e->SpeedButton4->click();
        EXPECT_EQ(e->yspz->text(), "8G红色");
        QTest::keyClick(e->bzsm, Qt::Key_Return);  // saves
    });
    w->SB55->click();
    // Exactly the editor and the two lists opened, in that order.
    EXPECT_EQ(dialogs->shown, (QStringList{"TFxgkcfx1", "TFpz1", "TFys1"}));
    EXPECT_DOUBLE_EQ(stored("xjpf", "A1").toDouble(), 5.5);
    EXPECT_EQ(stored("yspz", "A1").toString(), "8G红色");
    // Cost and stock value keep 1000, so the value total stays 3490.50 while the grid shows the
    // new wholesale price with two decimals.
    EXPECT_DOUBLE_EQ(stored("jj", "A1").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(stored("kcje", "A1").toDouble(), 1000);
    EXPECT_EQ(shown(w, "xjpf").first(), "5.50");
    EXPECT_EQ(w->statusPanelText(3), "3490.50");
}

TEST_F(StockTable, WithoutThePricePermissionNoCostIsShownOrPrinted)
{
    Operators::add(db(), "张三", "", "");
    Permissions::save(db(), "张三", {"库存查询"});
    loginAs("张三");
    TFkcfx1* w = open();
    EXPECT_FALSE(columnShown(w, "jj"));
    EXPECT_FALSE(columnShown(w, "kcje"));
    // The count is still shown; the value panel is left empty rather than totalled.
    EXPECT_EQ(w->statusPanelTexts({2, 3}), (QStringList{"4", ""}));
    clickNode(w, "华为");
    EXPECT_EQ(w->statusPanelTexts({2, 3}), (QStringList{"3", ""}));
    // The cost print is refused before any preview opens, while N4 prints wholesale and retail
    // prices with a summary of the count only.
    EXPECT_TRUE(Keyboard::trigger(w->N3));
    EXPECT_EQ(msgs->lastText(), "无权操作本功能！");
    EXPECT_TRUE(dialogs->shown.isEmpty());

    EXPECT_TRUE(Keyboard::trigger(w->N4));
    const ReportDocument doc = layOut(*Fdykcfx2);
    EXPECT_EQ(doc.text(0, "QRLdw"), DM1->printHeading() + "库存明细表");
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader),
              (QStringList{"串码", "品牌型号", "单位", "库存数量", "批发单价", "零售单价"}));
    EXPECT_EQ(doc.rows(0, BandType::Detail).first(), (QStringList{"A1", "华为P60", "部", "1", "1200.00", "1500.00"}));
    EXPECT_EQ(doc.texts(0, BandType::Summary), (QStringList{"总计", "3"}));
}

TEST_F(StockTable, PriceEditorWithoutThePermissionNeverWritesThePurchasePrice)
{
    Operators::add(db(), "张三", "", "");
    Permissions::save(db(), "张三", {"库存查询"});
    loginAs("张三");
    TFkcfx1* w = open();
    dialogs->modal.push_back([&](QDialog* d) {
        auto* e = static_cast<TFxgkcfx1*>(d);
        EXPECT_EQ(e->txm->text(), "A1");
        // The hidden cost field holds no text, so the dialog has no cost to write back.
        EXPECT_FALSE(e->jj->isVisible());
        EXPECT_EQ(e->jj->text(), "");
        // Opened on the wholesale price, selected; a lone point is no amount.
        ASSERT_TRUE(Keyboard::type(e->xjpf, "."));
        // Enter moves on to the retail price, where 1600 is typed; saving then refuses the lone
        // point and keeps the dialog open.
        ASSERT_TRUE(Keyboard::fill(e->xjpf, e->xjls, "1600"));
        QTest::keyClick(e->bzsm, Qt::Key_Return);
        EXPECT_EQ(msgs->lastText(), "批发单价不是有效的金额！");
        EXPECT_TRUE(e->isVisible());
        ASSERT_TRUE(Keyboard::type(e->xjpf, "1100"));  // the refusal left it selected
        QTest::keyClick(e->bzsm, Qt::Key_Return);
        EXPECT_FALSE(e->isVisible());
    });
    w->SB55->click();
    EXPECT_DOUBLE_EQ(stored("xjpf", "A1").toDouble(), 1100);
    EXPECT_DOUBLE_EQ(stored("xjls", "A1").toDouble(), 1600);
    EXPECT_DOUBLE_EQ(stored("jj", "A1").toDouble(), 1000);
}

TEST_F(StockTable, PrintsWithCostPricesAndTheTwoTotals)
{
    // The administrator's N3 opens the preview on the cost report: all four rows with cost
    // columns, the count 4 and the value 3490.50.
    TFkcfx1* w = open();
    EXPECT_TRUE(Keyboard::trigger(w->N3));
    EXPECT_EQ(dialogs->shown, QStringList{"TFdyPreview1"});
    const ReportDocument doc = layOut(*Fdykcfx1);
    EXPECT_EQ(doc.texts(0, BandType::ColumnHeader),
              (QStringList{"串码", "品牌型号", "单位", "库存数量", "库存单价", "库存金额"}));
    EXPECT_EQ(doc.rows(0, BandType::Detail).size(), 4);
    EXPECT_EQ(doc.texts(0, BandType::Summary), (QStringList{"总计", "4", "3490.50"}));
}

}  // namespace
