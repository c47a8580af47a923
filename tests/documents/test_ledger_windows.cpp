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
        ASSERT_EQ(w->ztbj->text(), "修改");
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
    EXPECT_EQ(w->txm->text(), "S100");   // the entry row stays as typed
    EXPECT_EQ(w->pp->text(), "华星 X1");

    msgs->clear();
    QTest::keyClick(w->price, Qt::Key_F8);
    EXPECT_TRUE(msgs->records().isEmpty());
    EXPECT_EQ(contentOf(db(), "xsfx").size(), 1);
    EXPECT_EQ(contentOf(db(), "kcfx").size(), 0);
}

// A held document may be old: posting checks each handset again.
TEST_F(LedgerWindowTest, ARecalledDocumentIsCheckedAgainWhenPosted)
{
    write(db(), {DocKind::Purchase, "CGD20240301001", {"A", "P"}});
    write(db(), {DocKind::Sales, "XSD20240302001", {"S"}, "1500", "0", SaveKind::Hold, "客甲"});
    write(db(), {DocKind::PurchaseReturn, "CTD20240302001", {"A"}, "1000", "0", SaveKind::Hold});
    write(db(), {DocKind::Purchase, "CGD20240302002", {"P"}, "1000", "0", SaveKind::Hold});
    write(db(), {DocKind::SalesReturn, "XTD20240302001", {"S"}, "1500", "0", SaveKind::Hold, "客甲"});
    // Meanwhile: S bought, sold, returned; A sold.
    write(db(), {DocKind::Purchase, "CGD20240303001", {"S"}});
    write(db(), {DocKind::Sales, "XSD20240303001", {"S", "A"}, "1500", "0", SaveKind::Post, "客乙"});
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
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        TFdocument* w = c.open();
        ASSERT_TRUE(w);
        const auto before = snapshot();
        msgs->clear();
        ASSERT_NO_FATAL_FAILURE(recallAndPost(w));
        expectRefused(before, c.refusal);
        EXPECT_EQ(w->ztbj->text(), "修改");   // the window keeps the document
        w->close();
        settle();
    }

    // The customer's held return of S, once S was returned and sold again, may go now.
    TFtjxtd1* xt = open("N304", Ftjxtd1);
    ASSERT_TRUE(xt);
    msgs->clear();
    ASSERT_NO_FATAL_FAILURE(recallAndPost(xt));
    EXPECT_TRUE(msgs->records().isEmpty()) << msgs->lastText().toStdString();
    EXPECT_EQ(rowTexts("select count(*) from kcfx where txm = 'S'"), QStringList{"1"});
    // A second return of it is refused.
    write(db(), {DocKind::SalesReturn, "XTD20240304001", {"S"}, "1500", "0", SaveKind::Hold, "客甲"});
    const auto before = snapshot();
    ASSERT_NO_FATAL_FAILURE(recallAndPost(xt));
    expectRefused(before, "串码S：该商品仍在库存中，不可退货！（单据XTD20240302001）");
}

TEST_F(LedgerWindowTest, AReturnGoesBackOnlyToTheSupplierItCameFrom)
{
    write(db(), {DocKind::Purchase, "CGD20240301001", {"A"}, "1000", "0", SaveKind::Post, "甲厂"});
    TFtjctd1* w = open("N303", Ftjctd1);
    ASSERT_TRUE(w);
    w->party->setText("甲厂");   // as the supplier choice writes it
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
    EXPECT_EQ(contentOf(db(), "kcfx").size(), 0);   // stock stays as it was
}
