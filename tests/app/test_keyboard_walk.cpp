#include "support/AppFixture.h"

#include "basic/Uchoice.h"
#include "basic/Ucodelist.h"
#include "documents/Ucgmx1.h"
#include "documents/Utjcgd1.h"
#include "documents/Utjxsd1.h"
#include "finance/GuiPaymentEntry.h"
#include "finance/Ufkfx1.h"
#include "queries/Ucggl1.h"
#include "queries/Ucxcg1.h"
#include "tools/GuiDBGrid.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// A day's work at the keyboard alone: every window is opened from its menu, every
// control reached by Enter or Tab, every choice made in a list by the arrow keys.
class KeyboardWalk : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        db().exec("insert into yg (xm, xb) values ('张三', '男')");
        for (const char* mc : {"甲厂", "乙厂"})
            db().exec("insert into ghs (mc) values (:m)", {{"m", QString::fromUtf8(mc)}});
        db().exec("insert into ck (ck) values ('一号库')");
        for (const char* pp : {"华星 X1", "云帆 A5"})
            db().exec("insert into pp (pp) values (:p)", {{"p", QString::fromUtf8(pp)}});
        // An earlier purchase from the other supplier, for the query to leave out.
        db().exec(
            "insert into cgglz (dh, kdrq, rq, ghs, jsr, hjsl, hjje, yhe, yfe, sfe, qk, bz, shbj, zhidan) values "
            "('CGD20240301001', '2024-03-01', '2024-03-01', '乙厂', '张三', 1, 500, 0, 500, 500, 0, '', '已审核', '')");
    }
    QStringList rows(const QString& sql) { return rowTexts(sql); }
    // In a choice dialog, which opens on its grid: the row `down` steps below the first, Enter.
    void chooseRow(int down)
    {
        dialogs->modal.push_back([down](QDialog* d) {
            auto* c = qobject_cast<TFchoice*>(d);
            ASSERT_TRUE(c);
            ASSERT_TRUE(Keyboard::focused(c->DBGrid1));
            for (int i = 0; i < down; ++i) Keyboard::key(Qt::Key_Down);
            Keyboard::key(Qt::Key_Return);
            EXPECT_FALSE(c->isVisible());
        });
    }
    // In a code list, which opens on "选择": Tab to the grid, the row `down` steps below
    // the first, Enter.
    void pickCode(int down)
    {
        dialogs->modal.push_back([down](QDialog* d) {
            auto* l = qobject_cast<TFcodeList*>(d);
            ASSERT_TRUE(l);
            ASSERT_TRUE(Keyboard::focused(l->xuan));
            ASSERT_TRUE(Keyboard::tabTo(l->DBGrid1));
            for (int i = 0; i < down; ++i) Keyboard::key(Qt::Key_Down);
            Keyboard::key(Qt::Key_Return);
            EXPECT_FALSE(l->isVisible());
        });
    }
    // One handset in the purchase line dialog, from 品牌型号 down to the remark, whose Enter saves.
    static void enterHandset(TFcgmx1* m, const QString& serial, const QString& price)
    {
        ASSERT_TRUE(Keyboard::enter(m->pp, m->txm));
        ASSERT_TRUE(Keyboard::type(m->txm, serial));
        ASSERT_TRUE(Keyboard::enter(m->txm, m->dw));
        ASSERT_TRUE(Keyboard::fill(m->dw, m->jj, price));
        for (QLineEdit* next : {m->xjpf, m->xjls, m->slt, m->jet, m->yspz})
            ASSERT_TRUE(Keyboard::enter(QApplication::focusWidget(), next));
        ASSERT_TRUE(Keyboard::type(m->yspz, "黑色"));
        ASSERT_TRUE(Keyboard::enter(m->yspz, m->bzsm));
        ASSERT_TRUE(Keyboard::press(m->bzsm, Qt::Key_Return, m->pp));
    }
};

// In the purchase, sales and sales return windows Tab runs from 实付 (实收, 实退) to the remark (the sales
// window's business type stands in its place) and on into the lines, Shift+Tab back.
TEST_F(KeyboardWalk, DocumentWindowsTabFromPaidThroughTheRemarkIntoTheLines)
{
    for (const char* item : {"N301", "N302", "N304"}) {  // 采购退货 has its own order, remark to serial
        SCOPED_TRACE(item);
        ASSERT_TRUE(Keyboard::trigger(main()->item(item)));
        settle();
        auto* w = qobject_cast<TFdocument*>(main()->mdiArea()->activeSubWindow()->widget());
        ASSERT_TRUE(w);
        QWidget* remark = w->bz;
        for (QWidget* c : w->findChildren<QWidget*>("bz"))
            if (c->isVisible()) remark = c;
        ASSERT_TRUE(Keyboard::tabTo(w->paid));
        ASSERT_TRUE(Keyboard::press(w->paid, Qt::Key_Tab, remark));
        ASSERT_TRUE(Keyboard::press(QApplication::focusWidget(), Qt::Key_Tab, w->DBGrid1));
        ASSERT_TRUE(Keyboard::press(w->DBGrid1, Qt::Key_Backtab, remark, Qt::ShiftModifier));
        ASSERT_TRUE(Keyboard::press(QApplication::focusWidget(), Qt::Key_Backtab, w->paid, Qt::ShiftModifier));
        Keyboard::key(Qt::Key_Escape);
        settle();
    }
}

TEST_F(KeyboardWalk, PurchaseSaleStockPaymentAndQuery)
{
    // Purchase: employee and supplier from their choice dialogs, two handsets of the
    // second brand, 1000 of 1800 paid.
    ASSERT_TRUE(Keyboard::trigger(main()->item("N301")));
    settle();
    TFtjcgd1* p = Ftjcgd1;
    ASSERT_TRUE(p);
    ASSERT_TRUE(Keyboard::focused(p->jsr));
    chooseRow(0);
    ASSERT_TRUE(Keyboard::press(p->jsr, Qt::Key_Return, p->jsr));
    EXPECT_EQ(p->jsr->text(), "张三");
    ASSERT_TRUE(Keyboard::enter(p->jsr, p->party));
    chooseRow(0);
    ASSERT_TRUE(Keyboard::press(p->party, Qt::Key_Return, p->party));
    EXPECT_EQ(p->party->text(), "甲厂");
    dialogs->modal.push_back([this](QDialog* d) {
        auto* m = qobject_cast<TFcgmx1*>(d);
        ASSERT_TRUE(m);
        ASSERT_TRUE(Keyboard::focused(m->ck));
        pickCode(0);
        ASSERT_TRUE(Keyboard::press(m->ck, Qt::Key_Return, m->ck));
        EXPECT_EQ(m->ck->text(), "一号库");
        ASSERT_TRUE(Keyboard::enter(m->ck, m->pp));
        pickCode(1);
        ASSERT_TRUE(Keyboard::press(m->pp, Qt::Key_Return, m->pp));
        EXPECT_EQ(m->pp->text(), "云帆 A5");
        ASSERT_NO_FATAL_FAILURE(enterHandset(m, "W1", "1000"));
        ASSERT_NO_FATAL_FAILURE(enterHandset(m, "W2", "800"));
        Keyboard::key(Qt::Key_Escape);
        EXPECT_FALSE(m->isVisible());
    });
    ASSERT_TRUE(Keyboard::press(p->party, Qt::Key_Return, p->party));  // a party: the line dialog
    EXPECT_EQ(p->hjje->text(), "1800.00");
    ASSERT_TRUE(Keyboard::tabTo(p->paid));
    ASSERT_TRUE(Keyboard::type(p->paid, "1000"));
    ASSERT_TRUE(Keyboard::enter(p->paid, p->bz));
    ASSERT_TRUE(Keyboard::type(p->bz, "首批"));
    Keyboard::key(Qt::Key_Return);  // Enter in the remark posts
    EXPECT_EQ(rows("select dh, rq, ghs, jsr, hjsl, hjje, yhe, yfe, sfe, qk, bz, shbj from cgglz where ghs = '甲厂'"),
              QStringList{"CGD20240315001|2024-03-15|甲厂|张三|2|1800|0|1800|1000|800|首批|已审核"});
    EXPECT_EQ(rows("select txm, ck, pp, dw, yspz, cgjg, cgje, bj from cgglc order by id"),
              (QStringList{"W1|一号库|云帆 A5|部|黑色|1000|1000|yz", "W2|一号库|云帆 A5|部|黑色|800|800|yz"}));
    EXPECT_EQ(rows("select txm, cgsl, cgje, ghs, jsr, dh from cgfx order by id"),
              (QStringList{"W1|1|1000|甲厂|张三|CGD20240315001", "W2|1|800|甲厂|张三|CGD20240315001"}));
    EXPECT_EQ(rows("select txm, pp, kcsl, kcje from kcfx order by txm"),
              (QStringList{"W1|云帆 A5|1|1000", "W2|云帆 A5|1|800"}));
    EXPECT_EQ(rows("select dh, ghs, je, bz, shbj from fkfx"), QStringList{"CGD20240315001|甲厂|1000|采购入库|已审核"});

    // Sale of one of them to a walk-in customer, at a price typed over the proposed one.
    ASSERT_TRUE(Keyboard::trigger(main()->item("N302")));
    settle();
    TFtjxsd1* s = Ftjxsd1;
    ASSERT_TRUE(s);
    ASSERT_TRUE(Keyboard::focused(s->jsr));
    chooseRow(0);
    ASSERT_TRUE(Keyboard::press(s->jsr, Qt::Key_Return, s->jsr));
    ASSERT_TRUE(Keyboard::fill(s->jsr, s->party, "路人甲"));
    ASSERT_TRUE(Keyboard::enter(s->party, s->type));
    ASSERT_TRUE(Keyboard::enter(s->type, s->txm));
    ASSERT_TRUE(Keyboard::type(s->txm, "W2"));
    EXPECT_EQ(s->pp->text(), "云帆 A5");
    ASSERT_TRUE(Keyboard::fill(s->txm, s->price, "1200"));
    ASSERT_TRUE(Keyboard::press(s->price, Qt::Key_Return, s->txm));  // adds the line
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(rows("select dh, kh, jsr, bz, hjsl, hjje, yse, sse, qk, shbj from xsglz"),
              QStringList{"XSD20240315001|路人甲|张三|零售|1|1200|1200|1200|0|已审核"});
    EXPECT_EQ(rows("select txm, xsjg, cbje, maoli, bj from xsglc"), QStringList{"W2|1200|800|400|yz"});
    EXPECT_EQ(rows("select txm, xssl, xsje, cbje, maoli, kh, dh from xsfx"),
              QStringList{"W2|1|1200|800|400|路人甲|XSD20240315001"});
    EXPECT_EQ(rows("select txm from kcfx"), QStringList{"W1"});
    EXPECT_EQ(rows("select dh, kh, je, bz from skfx"), QStringList{"XSD20240315001|路人甲|1200|销售出库"});
    EXPECT_EQ(rows("select count(*) from kh"), QStringList{"0"});

    // Payment of 300 on the purchase, in the payments window.
    ASSERT_TRUE(Keyboard::trigger(main()->item("N603")));
    settle();
    ASSERT_TRUE(Ffkfx1);
    ASSERT_TRUE(Keyboard::tabTo(Ffkfx1->SB44));
    dialogs->modal.push_back([this](QDialog* d) {
        auto* e = qobject_cast<TPaymentDialog*>(d);
        ASSERT_TRUE(e);
        ASSERT_TRUE(Keyboard::type(e->dh, "CGD20240315001"));
        EXPECT_EQ(e->party->text(), "甲厂");
        EXPECT_EQ(e->qk->text(), "800.00");
        ASSERT_TRUE(Keyboard::enter(e->dh, e->party));
        ASSERT_TRUE(Keyboard::fill(e->party, e->amount, "300"));
        ASSERT_TRUE(Keyboard::enter(e->amount, e->jsr));
        chooseRow(0);
        ASSERT_TRUE(Keyboard::press(e->jsr, Qt::Key_Return, e->jsr));
        ASSERT_TRUE(Keyboard::enter(e->jsr, e->bz));
        ASSERT_TRUE(Keyboard::press(e->bz, Qt::Key_Return, e->dh));  // saved, ready for the next
        Keyboard::key(Qt::Key_Escape);
        EXPECT_FALSE(e->isVisible());
    });
    Keyboard::key(Qt::Key_Return);
    EXPECT_EQ(rows("select dh, ghs, je, jsr, shbj from fkfx order by id"),
              (QStringList{"CGD20240315001|甲厂|1000|张三|已审核", "CGD20240315001|甲厂|300|张三|已审核"}));
    EXPECT_EQ(rows("select sfe, qk from cgglz where dh = 'CGD20240315001'"), QStringList{"1300|500"});
    EXPECT_EQ(rows("select count(*) from cgglz"), QStringList{"2"});

    // The purchase documents of 甲厂 still owing, posted ones only.
    ASSERT_TRUE(Keyboard::trigger(main()->item("N401")));
    settle();
    ASSERT_TRUE(Fcggl1);
    ASSERT_TRUE(Keyboard::tabTo(Fcggl1->SB77));
    dialogs->modal.push_back([](QDialog* d) {
        auto* c = qobject_cast<TFcxcg1*>(d);
        ASSERT_TRUE(c);
        ASSERT_TRUE(Keyboard::type(c->Edit1, "甲"));
        ASSERT_TRUE(Keyboard::tabTo(c->ComboBox1, true));
        Keyboard::key(Qt::Key_Down);
        Keyboard::key(Qt::Key_Down);
        EXPECT_EQ(c->ComboBox1->currentText(), "已审核");
        ASSERT_TRUE(Keyboard::tabTo(c->CheckBox2));
        Keyboard::key(Qt::Key_Space);
        ASSERT_TRUE(Keyboard::tabTo(c->Edit3, true));
        Keyboard::key(Qt::Key_Return);  // queries
        EXPECT_FALSE(c->isVisible());
    });
    Keyboard::key(Qt::Key_Return);
    const DataSource* listed = Fcggl1->dataSource();
    ASSERT_EQ(listed->rowCount(), 1);
    EXPECT_EQ(listed->cellText(0, listed->columnOf("dh")), "CGD20240315001");
    EXPECT_EQ(listed->cellText(0, listed->columnOf("qk")), "500");
    EXPECT_EQ(Fcggl1->statusPanelText(7), "500.00");
}

}  // namespace
