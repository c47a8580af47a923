/*
 * Walks one purchase, its sale, the payment of its balance and a purchase query through the main
 * window by keys alone, checking the rows each step writes. Each chooser or code list opened from
 * an empty edit is served by enterTakes, queued on dialogs->modal before the key that opens it,
 * which takes its current row with Enter. Handlers queued inside a handler serve the dialogs that
 * dialog opens. The steps share one database: the sale needs the purchase's stock row, the payment
 * its balance of 400, and the query its supplier.
 */
#include "support/AppFixture.h"

#include "Printers.h"
#include "documents/Ucgmx1.h"
#include "documents/Utjcgd1.h"
#include "documents/Utjxsd1.h"
#include "finance/GuiPaymentEntry.h"
#include "finance/Ufkfx1.h"
#include "queries/Ucggl1.h"
#include "queries/Ucxcg1.h"
#include "tools/GuiDBGrid.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {
// In a chooser or a code list the focus stands where Enter takes the current row.
void enterTakes(QDialog*) { Keyboard::key(Qt::Key_Return); }
}  // namespace

// A day at the counter without the mouse: a purchase whose line is picked from the code
// lists, the sale of the handset, the payment of what the purchase left owing, a query.
class KeyboardWalk : public AppFixture {
protected:
    // One name per code list, the values the checks expect later: 张三 as clerk, 甲厂 as supplier of
    // the purchase and the payment, and 一号库, 华星 X1 and 8G on the stock row.
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        db().exec("insert into yg (xm) values ('张三')");
        db().exec("insert into ghs (ghs) values ('甲厂')");
        db().exec("insert into ck (ck) values ('一号库')");
        db().exec("insert into pp (pp) values ('华星 X1')");
        db().exec("insert into pz (pz) values ('8G')");
    }
    // Each result row becomes its cells' texts joined by '|', in query order, so a count query
    // yields one element such as "0".
    QStringList rows(const QString& sql)
    {
        QStringList out;
        for (const auto& r : db().query(sql).rows) {
            QStringList cells;
            for (const QVariant& v : r) cells << v.toString();
            out << cells.join(u'|');
        }
        return out;
    }
};

TEST_F(KeyboardWalk, PurchaseSalePaymentAndQuery)
{
    ASSERT_TRUE(Keyboard::trigger(main()->item("N301")));
    settle();
    TFtjcgd1* p = Ftjcgd1;
    ASSERT_TRUE(p);
    // Queued before Enter: the empty clerk edit opens the employee chooser, and the focus stays in
    // jsr once the name is taken.
    dialogs->modal.push_back(enterTakes);
    ASSERT_TRUE(Keyboard::enter(p->jsr, p->jsr));   // empty: the employee chooser
    EXPECT_EQ(p->jsr->text(), "张三");
    ASSERT_TRUE(Keyboard::enter(p->jsr, p->party));
    dialogs->modal.push_back(enterTakes);
    ASSERT_TRUE(Keyboard::enter(p->party, p->party));   // empty: the supplier chooser
    EXPECT_EQ(p->party->text(), "甲厂");
    // Served by the purchase line dialog that Enter in the filled supplier edit opens; its own
    // choosers are queued inside it, each just before the key that opens it.
    dialogs->modal.push_back([this](QDialog* d) {
        auto* m = static_cast<TFcgmx1*>(d);
        dialogs->modal.push_back(enterTakes);
        ASSERT_TRUE(Keyboard::enter(m->ck, m->ck));   // empty: the warehouses
        ASSERT_TRUE(Keyboard::enter(m->ck, m->pp));
        dialogs->modal.push_back(enterTakes);
        ASSERT_TRUE(Keyboard::enter(m->pp, m->pp));   // empty: the brands
        ASSERT_TRUE(Keyboard::fill(m->pp, m->txm, "W1"));
        ASSERT_TRUE(Keyboard::enter(m->txm, m->dw));
        // jj 1000 becomes the line's amount, so hjje reads 1000 after the dialog; xjls 1300 is the
        // retail price the sale later proposes.
        ASSERT_TRUE(Keyboard::fill(m->dw, m->jj, "1000"));
        ASSERT_TRUE(Keyboard::fill(m->jj, m->xjpf, "1100"));
        ASSERT_TRUE(Keyboard::fill(m->xjpf, m->xjls, "1300"));
        ASSERT_TRUE(Keyboard::enter(m->xjls, m->slt));
        ASSERT_TRUE(Keyboard::enter(m->slt, m->jet));
        ASSERT_TRUE(Keyboard::enter(m->jet, m->yspz));
        dialogs->modal.push_back(enterTakes);
        ASSERT_TRUE(Keyboard::enter(m->yspz, m->yspz));   // empty: the configurations
        ASSERT_TRUE(Keyboard::enter(m->yspz, m->bzsm));
        // Enter in the last field saves the line and returns to pp for another handset; Escape
        // then closes the dialog with one line saved.
        ASSERT_TRUE(Keyboard::enter(m->bzsm, m->pp));   // saved; ready for the next handset
        Keyboard::key(Qt::Key_Escape);
    });
    Keyboard::key(Qt::Key_Return);   // with a supplier: the line dialog
    EXPECT_EQ(p->hjje->text(), "1000");
    ASSERT_TRUE(Keyboard::tabTo(p->paid));
    // Paying 600 of 1000 leaves qk 400 on the posted header, the balance the payment step settles.
    ASSERT_TRUE(Keyboard::type(p->paid, "600"));
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(rows("select dh, ghs, jsr, hjje, sfe, qk, shbj from cgglz"),
              QStringList{"CGD20240315001|甲厂|张三|1000|600|400|已审核"});
    EXPECT_EQ(rows("select txm, ck, pp, jj, xjpf, xjls, yspz from kcfx"),
              QStringList{"W1|一号库|华星 X1|1000|1100|1300|8G"});
    Keyboard::key(Qt::Key_Escape);
    settle();
    // The check expects the window pointer cleared once Escape has closed the document window.
    EXPECT_FALSE(Ftjcgd1);

    ASSERT_TRUE(Keyboard::trigger(main()->item("N302")));
    settle();
    TFtjxsd1* s = Ftjxsd1;
    ASSERT_TRUE(s);
    dialogs->modal.push_back(enterTakes);
    ASSERT_TRUE(Keyboard::enter(s->jsr, s->jsr));
    ASSERT_TRUE(Keyboard::fill(s->jsr, s->party, "路人甲"));
    ASSERT_TRUE(Keyboard::enter(s->party, s->type));
    ASSERT_TRUE(Keyboard::enter(s->type, s->txm));
    ASSERT_TRUE(Keyboard::type(s->txm, "W1"));
    ASSERT_TRUE(Keyboard::fill(s->txm, s->price, "1250"));   // over the 1300 proposed
    ASSERT_TRUE(Keyboard::enter(s->price, s->txm));
    // 1250 against the cost 1000 from the purchase gives maoli 250, and posting removes W1's stock
    // row, hence the count of 0.
    Keyboard::key(Qt::Key_F8);
    EXPECT_EQ(rows("select kh, jsr, hjje, sse, qk from xsglz"), QStringList{"路人甲|张三|1250|1250|0"});
    EXPECT_EQ(rows("select txm, xsjg, maoli from xsfx"), QStringList{"W1|1250|250"});
    EXPECT_EQ(rows("select count(*) from kcfx"), QStringList{"0"});
    Keyboard::key(Qt::Key_Escape);
    settle();

    ASSERT_TRUE(Keyboard::trigger(main()->item("N603")));
    settle();
    ASSERT_TRUE(Ffkfx1);
    // Tab leaves the list grid to reach the 新增 button; Return on it opens the payment dialog.
    ASSERT_TRUE(Keyboard::tabTo(Ffkfx1->SB44));   // 新增, out of the grid by Tab
    dialogs->modal.push_back([this](QDialog* d) {
        auto* e = static_cast<TPaymentDialog*>(d);
        // Typing the purchase number fills qk with that document's balance, 400.
        ASSERT_TRUE(Keyboard::type(e->dh, "CGD20240315001"));
        EXPECT_EQ(e->qk->text(), "400");
        ASSERT_TRUE(Keyboard::enter(e->dh, e->party));
        ASSERT_TRUE(Keyboard::fill(e->party, e->amount, "400"));
        ASSERT_TRUE(Keyboard::enter(e->amount, e->jsr));
        dialogs->modal.push_back(enterTakes);
        ASSERT_TRUE(Keyboard::enter(e->jsr, e->jsr));   // empty: the employee chooser
        ASSERT_TRUE(Keyboard::enter(e->jsr, e->bz));
        ASSERT_TRUE(Keyboard::enter(e->bz, e->dh));   // saved; ready for the next payment
        Keyboard::key(Qt::Key_Escape);
    });
    Keyboard::key(Qt::Key_Return);
    // The post's 600 is the first payment row by id and the new 400 follows it; together they make
    // sfe 1000 and qk 0.
    EXPECT_EQ(rows("select dh, ghs, je, jsr from fkfx order by id"),
              (QStringList{"CGD20240315001|甲厂|600|张三", "CGD20240315001|甲厂|400|张三"}));
    EXPECT_EQ(rows("select sfe, qk from cgglz"), QStringList{"1000|0"});
    Keyboard::key(Qt::Key_Escape);
    settle();

    ASSERT_TRUE(Keyboard::trigger(main()->item("N401")));
    settle();
    ASSERT_TRUE(Fcggl1);
    ASSERT_TRUE(Keyboard::tabTo(Fcggl1->SB77));   // 查询
    dialogs->modal.push_back([](QDialog* d) {
        auto* c = static_cast<TFcxcg1*>(d);
        ASSERT_TRUE(Keyboard::type(c->Edit1, "甲"));
        // Return moves through the query dialog's fields and on the last one runs the query and
        // closes it; the bound of 12 ends the loop if it never closes, and the check after it then
        // fails.
        for (int i = 0; i < 12 && c->isVisible(); ++i) Keyboard::key(Qt::Key_Return);   // on to the last: runs
        EXPECT_FALSE(c->isVisible());
    });
    Keyboard::key(Qt::Key_Return);
    // Only the one purchase from 甲厂 matches the text typed.
    EXPECT_EQ(Fcggl1->dataSource()->rowCount(), 1);
}
