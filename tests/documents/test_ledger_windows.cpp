#include "support/AppFixture.h"

#include "Printers.h"
#include "queries/Ledger.h"

#include "data/Dataset.h"
#include "documents/GuiHeldChooser.h"
#include "documents/Utjcgd1.h"
#include "documents/Utjctd1.h"
#include "documents/Utjxsd1.h"
#include "documents/Utjxtd1.h"
#include "documents/Uxtmx1.h"
#include "queries/DocumentLists.h"
#include "queries/GuiDocumentList.h"
#include "queries/Uxsgl1.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

// Each way a window could once move a handset twice, or lose it, is refused with a
// message naming the serial, and leaves every table as it was.
class LedgerWindowTest : public AppFixture {
protected:
    // Every table a document action may write, row by row.
    QMap<QString, QStringList> snapshot()
    {
        QMap<QString, QStringList> s;
        for (const char* t : {"kcfx", "cgglz", "cgglc", "ctglz", "ctglc", "xsglz", "xsglc", "xtglz", "xtglc", "cgfx",
                              "xsfx", "fkfx", "skfx"})
            s[t] = contentOf(db(), t);
        return s;
    }
    template <class Window>
    Window* open(const char* item, QPointer<Window>& global)
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item(item)));
        settle();
        if (global) global->jsr->setText("张三");
        return global;
    }
    // F6, taking the first held document the chooser lists, then F8.
    void recallAndPost(TFdocument* w)
    {
        dialogs->modal.push_back([](QDialog* d) { static_cast<TFxzdoc*>(d)->xuan->click(); });
        QTest::keyClick(w->jsr, Qt::Key_F6);
        ASSERT_EQ(w->findChild<QLabel*>("ztbj")->text(), "修改");
        QTest::keyClick(w->jsr, Qt::Key_F8);
    }
    // A refused action: one warning with `text`, nothing written.
    void expectRefused(const QMap<QString, QStringList>& before, const QString& text)
    {
        ASSERT_FALSE(msgs->records().isEmpty());
        EXPECT_EQ(msgs->records().last().text, text);
        EXPECT_EQ(snapshot(), before);
    }
};

TEST_F(LedgerWindowTest, ASerialScannedTwiceOnOneSaleIsRefused)
{
    putInStock(db(), "S100");
    TFtjxsd1* w = open("N302", Ftjxsd1);
    ASSERT_TRUE(w);
    w->party->setText("路人甲");
    for (int i = 0; i < 2; ++i) {
        w->txm->setFocus();
        QTest::keyClicks(w->txm, "S100");
        QTest::keyClick(w->txm, Qt::Key_Return);
        QTest::keyClick(w->price, Qt::Key_Return);
    }
    EXPECT_EQ(msgs->texts(), QStringList{"串码S100：本单明细里已存在该串码！"});
    EXPECT_EQ(contentOf(db(), "xsglc").size(), 1);
    EXPECT_EQ(w->hjsl->text(), "1");
    EXPECT_EQ(w->txm->text(), "S100");  // the entry row stays as typed
    EXPECT_EQ(w->pp->text(), "华星 X1");

    msgs->clear();
    QTest::keyClick(w->price, Qt::Key_F8);
    EXPECT_TRUE(msgs->records().isEmpty());
    EXPECT_EQ(contentOf(db(), "xsfx").size(), 1);
    EXPECT_EQ(contentOf(db(), "kcfx").size(), 0);
}

// A held document may be old: posting checks each handset again, and a held return the
// sale it named.
TEST_F(LedgerWindowTest, ARecalledDocumentIsCheckedAgainWhenPosted)
{
    write(db(), {DocKind::Purchase, "CGD20240301001", {"A", "P"}});
    write(db(), {DocKind::Sales, "XSD20240302001", {"S"}, "1500", "0", SaveKind::Hold, "客甲"});
    write(db(), {DocKind::PurchaseReturn, "CTD20240302001", {"A"}, "1000", "0", SaveKind::Hold});
    write(db(), {DocKind::Purchase, "CGD20240302002", {"P"}, "1000", "0", SaveKind::Hold});
    // Meanwhile: S bought and sold, 客乙's return of it held, S returned and sold again; A sold.
    write(db(), {DocKind::Purchase, "CGD20240303001", {"S"}});
    write(db(), {DocKind::Sales, "XSD20240303001", {"S", "A"}, "1500", "0", SaveKind::Post, "客乙"});
    write(db(), {DocKind::SalesReturn, "XTD20240302001", {"S"}, "1500", "0", SaveKind::Hold, "客乙"});
    write(db(), {DocKind::SalesReturn, "XTD20240303001", {"S"}, "1500", "0", SaveKind::Post, "客乙"});
    write(db(), {DocKind::Sales, "XSD20240303002", {"S"}, "1500", "0", SaveKind::Post, "客丙"});

    const struct {
        const char* item;
        std::function<TFdocument*()> open;
        const char* refusal;
    } cases[] = {
        {"sale of a handset sold since", [&] { return open("N302", Ftjxsd1); },
         "串码S：该商品已不在库存，请重新选择！（单据XSD20240303002）"},
        {"purchase of a handset bought since", [&] { return open("N301", Ftjcgd1); },
         "串码P：请重新录入，库存表里已存在该串码！（单据CGD20240301001）"},
        {"return to the supplier of a handset sold since", [&] { return open("N303", Ftjctd1); },
         "串码A：该商品已不在库存，请重新选择！（单据XSD20240303001）"},
        {"return of a sale returned since, the handset sold again", [&] { return open("N304", Ftjxtd1); },
         "串码S：该商品已退货，请重新选择！（单据XSD20240303002）"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        TFdocument* w = c.open();
        ASSERT_TRUE(w);
        const auto before = snapshot();
        msgs->clear();
        ASSERT_NO_FATAL_FAILURE(recallAndPost(w));
        expectRefused(before, c.refusal);
        EXPECT_EQ(w->findChild<QLabel*>("ztbj")->text(), "修改");  // the window keeps the document
        w->close();
        settle();
    }
}

TEST_F(LedgerWindowTest, AReturnGoesBackOnlyToTheSupplierItCameFrom)
{
    write(db(), {DocKind::Purchase, "CGD20240301001", {"A"}, "1000", "0", SaveKind::Post, "甲厂"});
    TFtjctd1* w = open("N303", Ftjctd1);
    ASSERT_TRUE(w);
    w->party->setText("甲厂");  // as the supplier choice writes it
    w->txm->setFocus();
    QTest::keyClicks(w->txm, "A");
    QTest::keyClick(w->txm, Qt::Key_F10);
    ASSERT_EQ(w->hjsl->text(), "1");
    w->party->setText("乙厂");
    const auto before = snapshot();
    msgs->clear();
    QTest::keyClick(w->txm, Qt::Key_F8);
    expectRefused(before, "串码A：该商品不是从本厂商采购的，请重新选择！（单据CGD20240301001）");

    w->party->setText("甲厂");
    msgs->clear();
    QTest::keyClick(w->txm, Qt::Key_F8);
    EXPECT_TRUE(msgs->records().isEmpty());
    EXPECT_EQ(contentOf(db(), "kcfx").size(), 0);
    EXPECT_EQ(rowTexts("select ghs, cgsl from cgfx where dh like 'CTD%'"), QStringList{"甲厂|-1"});
}

// 王五's sale of T3, returned and sold again to 赵六, is listed in 王五's picker but cannot
// be refunded again; nor can a sale found by its serial once the handset came back in.
TEST_F(LedgerWindowTest, AnOldSaleOfAHandsetReturnedAndSoldAgainIsRefused)
{
    write(db(), {DocKind::Purchase, "CGD20240301001", {"T3", "T9"}});
    write(db(), {DocKind::Sales, "XSD20240302001", {"T3", "T9"}, "700", "700", SaveKind::Post, "王五"});
    write(db(), {DocKind::SalesReturn, "XTD20240303001", {"T3"}, "700", "700", SaveKind::Post, "王五"});
    write(db(), {DocKind::Sales, "XSD20240304001", {"T3"}, "900", "900", SaveKind::Post, "赵六"});
    write(db(), {DocKind::Purchase, "CGD20240305001", {"T9"}, "600", "0", SaveKind::Post, "乙厂"});  // bought back
    db().exec("insert into pp (pp) values ('华星 X1')");
    TFtjxtd1* w = open("N304", Ftjxtd1);
    ASSERT_TRUE(w);
    w->party->setText("王五");  // as the customer choice writes it
    const auto before = snapshot();
    ASSERT_TRUE(Keyboard::enter(w->jsr, w->party));
    ASSERT_TRUE(Keyboard::enter(w->party, w->txm));
    dialogs->modal.push_back([](QDialog* d) {
        auto* p = static_cast<TFxtmx1*>(d);
        EXPECT_EQ(p->AQxsfx1->recordCount(), 2);  // 王五's sales of T3 and T9
        Keyboard::key(Qt::Key_Return);
        Keyboard::key(Qt::Key_Down);
        Keyboard::key(Qt::Key_Return);
        Keyboard::key(Qt::Key_Escape);
    });
    Keyboard::key(Qt::Key_Return);
    EXPECT_EQ(msgs->texts(), (QStringList{"该商品已退货，请重新选择！", "该商品已退货，请重新选择！"}));
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(w->hjsl->text(), "0");

    // T9 has one sale row, but came back in through a purchase: found, and refused.
    msgs->clear();
    ASSERT_TRUE(Keyboard::focused(w->txm));
    ASSERT_TRUE(Keyboard::type(w->txm, "T9"));
    EXPECT_EQ(w->pp->text(), "");
    Keyboard::key(Qt::Key_Return);
    EXPECT_EQ(msgs->texts(), QStringList{"该商品已退货，请重新选择！"});
    EXPECT_TRUE(Keyboard::focused(w->txm));
    msgs->clear();
    Keyboard::key(Qt::Key_F10);  // adding the empty entry row says the same
    EXPECT_EQ(msgs->texts(), QStringList{"该商品已退货，请重新选择！"});
    EXPECT_EQ(dialogs->shown, QStringList{"TFxtmx1"});
    EXPECT_EQ(snapshot(), before);

    // 赵六's sale is the one to take back, at the 900 it was sold at.
    w->party->setText("赵六");
    dialogs->modal.push_back([](QDialog*) {
        Keyboard::key(Qt::Key_Return);
        Keyboard::key(Qt::Key_Escape);
    });
    w->SpeedButton3->click();
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(rowTexts("select txm, xsje, kh from xsfx where xssl < 0 order by id"),
              (QStringList{"T3|-700|王五", "T3|-900|赵六"}));
    EXPECT_EQ(rowTexts("select je from skfx where je < 0 order by id"), (QStringList{"-700", "-900"}));
}

TEST_F(LedgerWindowTest, TheSameSaleChosenTwiceInTheReturnPickerIsRefused)
{
    write(db(), {DocKind::Purchase, "CGD20240301001", {"S"}});
    write(db(), {DocKind::Sales, "XSD20240302001", {"S"}, "1500", "0", SaveKind::Post, "客甲"});
    db().exec("insert into pp (pp) values ('华星 X1')");
    TFtjxtd1* w = open("N304", Ftjxtd1);
    ASSERT_TRUE(w);
    w->party->setText("客甲");
    dialogs->modal.push_back([](QDialog* d) {
        auto* p = static_cast<TFxtmx1*>(d);
        p->xuan->click();
        p->xuan->click();
        p->guan->click();
    });
    w->SpeedButton3->click();
    EXPECT_EQ(msgs->texts(), QStringList{"串码S：本单明细里已存在该串码！"});
    EXPECT_EQ(contentOf(db(), "xtglc").size(), 1);
    EXPECT_EQ(w->hjsl->text(), "1");
}

class LedgerListTest : public LedgerWindowTest {
protected:
    TDocumentList* openSales()
    {
        EXPECT_TRUE(Keyboard::trigger(main()->item("N406")));
        settle();
        TDocumentList* list = Fxsgl1;
        if (list) list->runQuery(DocumentLists::conditions(list->kind(), {}), DocumentLists::kQueryOrder);
        return list;
    }
    static void select(TDocumentList* list, const QString& dh)
    {
        Dataset* ds = list->dataset();
        for (int r = 0; r < ds->recordCount(); ++r)
            if (ds->value(r, "dh").toString() == dh) ds->setRecNo(r);
    }
};

// Sold, returned and sold again: the first sale can no longer be undone or deleted.
TEST_F(LedgerListTest, ASaleFollowedByLaterMovementsStays)
{
    write(db(), {DocKind::Purchase, "CGD20240301001", {"S"}});
    write(db(), {DocKind::Sales, "XSD20240302001", {"S"}, "1500", "1500", SaveKind::Post, "客甲"});
    write(db(), {DocKind::SalesReturn, "XTD20240303001", {"S"}, "1500", "0", SaveKind::Post, "客甲"});
    write(db(), {DocKind::Sales, "XSD20240304001", {"S"}, "1600", "1600", SaveKind::Post, "客乙"});
    TDocumentList* list = openSales();
    ASSERT_TRUE(list);
    select(list, "XSD20240302001");
    const auto before = snapshot();
    list->SB44->click();
    list->SB66->click();
    // Refused before any question.
    EXPECT_EQ(msgs->texts(), (QStringList{"串码S：本单之后该商品已有其他单据，不可反审！（单据XSD20240304001）",
                                          "串码S：本单之后该商品已有其他单据，不可删除！（单据XSD20240304001）"}));
    EXPECT_EQ(snapshot(), before);

    // The latest sale may go; with it go its receipt rows.
    select(list, "XSD20240304001");
    msgs->clear();
    msgs->answer(true);
    list->SB66->click();
    EXPECT_EQ(msgs->texts(), QStringList{"确定要删除此单据么？\n特别提醒：\n同时删除与本单对应的明细和欠款！"});
    EXPECT_EQ(rowTexts("select dh, je from skfx"), QStringList{"XSD20240302001|1500"});
    // S goes back into stock as the return left it.
    EXPECT_EQ(rowTexts("select txm from kcfx"), QStringList{"S"});
    EXPECT_EQ(rowTexts("select dh from xsfx order by id"), (QStringList{"XSD20240302001", "XTD20240303001"}));
}

// A posted sale deleted from its list is undone first: the handset is in stock again and
// sells again, typed into the sales window.
TEST_F(LedgerListTest, DeletingAPostedSalePutsItsHandsetBack)
{
    write(db(), {DocKind::Purchase, "CGD20240301001", {"S"}, "800"});
    write(db(), {DocKind::Sales, "XSD20240302001", {"S"}, "1500", "1500", SaveKind::Post, "客甲"});
    TDocumentList* list = openSales();
    ASSERT_TRUE(list);
    select(list, "XSD20240302001");
    msgs->answer(true);
    list->SB66->click();
    EXPECT_EQ(msgs->texts(), QStringList{"确定要删除此单据么？\n特别提醒：\n同时删除与本单对应的明细和欠款！"});
    EXPECT_EQ(rowTexts("select txm, jj, kcje from kcfx"), QStringList{"S|800|800"});
    for (const char* t : {"xsfx", "skfx", "xsglz", "xsglc"}) EXPECT_EQ(contentOf(db(), t), QStringList{}) << t;

    TFtjxsd1* w = open("N302", Ftjxsd1);
    ASSERT_TRUE(w);
    w->party->setText("客乙");
    w->txm->setFocus();  // the clerk clicks into the serial
    ASSERT_TRUE(Keyboard::type(w->txm, "S"));
    Keyboard::key(Qt::Key_Return);
    Keyboard::key(Qt::Key_Return);
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(rowTexts("select txm, kh from xsfx"), QStringList{"S|客乙"});
    EXPECT_EQ(contentOf(db(), "kcfx"), QStringList{});
}

// A held document recalled in its window and deleted from its list meanwhile: the next
// save says so and the window starts a new document.
TEST_F(LedgerListTest, AHeldDocumentDeletedFromItsListIsGoneFromItsWindow)
{
    putInStock(db(), "S1");
    putInStock(db(), "S2");
    write(
        db(),
        {DocKind::Sales, "XSD20240302001", {"S1"}, "1500", "0", SaveKind::Hold, "客甲", "张三", "2024-03-02", "零售"});
    TFtjxsd1* w = open("N302", Ftjxsd1);
    ASSERT_TRUE(w);
    dialogs->modal.push_back([](QDialog* d) { static_cast<TFxzdoc*>(d)->xuan->click(); });
    Keyboard::key(Qt::Key_F6);
    ASSERT_EQ(w->findChild<QLabel*>("ztbj")->text(), "修改");
    ASSERT_EQ(w->dh->text(), "XSD20240302001");

    TDocumentList* list = openSales();
    ASSERT_TRUE(list);
    select(list, "XSD20240302001");
    msgs->answer(true);
    list->SB66->click();
    EXPECT_EQ(msgs->texts(), QStringList{"确定要删除此单据么？\n特别提醒：\n同时删除与本单对应的明细和欠款！"});
    msgs->clear();
    list->close();
    settle();

    w->activateWindow();
    w->txm->setFocus();  // the clerk clicks into the serial
    ASSERT_TRUE(Keyboard::type(w->txm, "S2"));
    Keyboard::key(Qt::Key_Return);
    Keyboard::key(Qt::Key_Return);
    ASSERT_EQ(w->hjsl->text(), "2");
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(msgs->texts(), QStringList{"单号XSD20240302001的单据已不存在！"});
    EXPECT_EQ(w->findChild<QLabel*>("ztbj")->text(), "新增");
    EXPECT_EQ(w->windowTitle(), "新增销售出库单");
    EXPECT_EQ(w->dh->text(), "XSD20240315001");
    EXPECT_EQ(w->hjsl->text(), "0");
    for (const char* t : {"xsglz", "xsglc", "xsfx", "skfx"}) EXPECT_EQ(contentOf(db(), t), QStringList{}) << t;
    EXPECT_EQ(rowTexts("select txm from kcfx order by txm"), (QStringList{"S1", "S2"}));
}
