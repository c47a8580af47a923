#include "support/AppFixture.h"
#include "base/GuiBoxFocus.h"

#include "app/Udanwei1.h"
#include "app/Udl1.h"
#include "app/Ulikai1.h"
#include "app/Utjyh1.h"
#include "app/Operators.h"
#include "basic/BasicData.h"
#include "basic/CodeList.h"
#include "basic/GuiBasicList.h"
#include "basic/Ucodelist.h"
#include "base/Amounts.h"
#include "documents/Ucgmx1.h"
#include "documents/Utjcgd1.h"
#include "documents/Utjxsd1.h"
#include "documents/Uxgmx1.h"

#include <QAction>
#include <QApplication>
#include <QMap>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <functional>

#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// Each refusal box that gives the focus back to a text field: the refused text is
// selected once the box has closed, so the next text typed replaces it and is taken.
// The boxes are shown and closed by Enter, as in use.
class RefusalFocus : public AppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(AppFixture::SetUp());
        Msg::showBoxesUnderScript(true);
    }
    // In `field`, which has the focus: `wrong` typed and Enter refused with `refusal`,
    // then `right` typed and Enter taken.
    void refusedThenTaken(QLineEdit* field, const char* wrong, const char* refusal, const char* right)
    {
        ASSERT_TRUE(Keyboard::type(field, QString::fromUtf8(wrong)));
        QTest::keyClick(field, Qt::Key_Return);
        EXPECT_EQ(msgs->lastText(), QString::fromUtf8(refusal));
        ASSERT_TRUE(Keyboard::focused(field));
        EXPECT_EQ(field->selectedText(), QString::fromUtf8(wrong));
        ASSERT_TRUE(Keyboard::type(field, QString::fromUtf8(right)));
        EXPECT_EQ(field->text(), QString::fromUtf8(right));
        QTest::keyClick(field, Qt::Key_Return);
    }

    // A field of a dialog that saves by Enter through its fields: `wrong` typed and
    // Enter until a box says `refusal`, then `right` typed over it and Enter until
    // `saved`. Where Enter brings the focus into a field named in `fills` that does not
    // hold its text yet, the text is typed there first.
    void refusedThenSaved(QDialog* d, QLineEdit* field, const QString& wrong, const QString& refusal,
                          const QString& right, const QMap<QString, QString>& fills, const std::function<bool()>& saved)
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        ASSERT_TRUE(Keyboard::focused(field));
        ASSERT_TRUE(Keyboard::type(field, wrong));
        msgs->clear();
        auto enterUntil = [&](const std::function<bool()>& done) {
            for (int i = 0; i < 20 && !done(); ++i) {
                auto* at = qobject_cast<QLineEdit*>(QApplication::focusWidget());
                if (at && fills.contains(at->objectName()) && at->text() != fills[at->objectName()]) {
                    ASSERT_TRUE(Keyboard::type(at, fills[at->objectName()]));
                }
                Keyboard::key(Qt::Key_Return);
            }
        };
        ASSERT_NO_FATAL_FAILURE(enterUntil([&] { return !msgs->texts().isEmpty(); }));
        EXPECT_EQ(msgs->lastText(), refusal);
        ASSERT_TRUE(Keyboard::focused(field));
        EXPECT_EQ(field->selectedText(), wrong);
        ASSERT_TRUE(Keyboard::type(field, right));
        EXPECT_EQ(field->text(), right);
        ASSERT_NO_FATAL_FAILURE(enterUntil(saved));
        EXPECT_TRUE(saved());
    }
    // The menu item whose caption is `caption`.
    QAction* menuItem(const QString& caption)
    {
        for (QAction* a : main()->findChildren<QAction*>())
            if (a->text() == caption && a->objectName().startsWith(u'N')) return a;
        return nullptr;
    }
};

TEST_F(RefusalFocus, LoginTakesTheRightPasswordAfterAWrongOne)
{
    TFdl1 dlg;
    dialogs->modal.push_back([&](QDialog*) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
        ASSERT_TRUE(Keyboard::focused(dlg.ComboBox1));
        Keyboard::key(Qt::Key_Down);
        ASSERT_TRUE(Keyboard::enter(dlg.ComboBox1, dlg.Edit1));
        ASSERT_NO_FATAL_FAILURE(refusedThenTaken(dlg.Edit1, "123", "用户密码不正确！", "888"));
    });
    EXPECT_EQ(Dialogs::exec(&dlg), QDialog::Accepted);
}

TEST_F(RefusalFocus, TheLockScreenTakesTheRightPasswordAfterAWrongOne)
{
    int unlocked = -1;
    dialogs->modal.push_back([&](QDialog* d) {
        auto* w = qobject_cast<TFlikai1*>(d);
        ASSERT_TRUE(w);
        auto* password = w->findChild<QLineEdit*>("Edit2");
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_TRUE(Keyboard::focused(password));
        ASSERT_NO_FATAL_FAILURE(refusedThenTaken(password, "111", "密码错误，不可解锁！", "888"));
        unlocked = w->result();
    });
    ASSERT_TRUE(Keyboard::trigger(main()->item("N109")));
    EXPECT_EQ(unlocked, QDialog::Accepted);
}

TEST_F(RefusalFocus, ShopParticularsTakeANameAfterABlankOne)
{
    dialogs->modal.push_back([&](QDialog* d) {
        auto* w = qobject_cast<TFdanwei1*>(d);
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_TRUE(Keyboard::focused(w->edit(1)));
        ASSERT_TRUE(Keyboard::type(w->edit(1), QStringLiteral("   ")));
        // Enter walks the fields; in the last it saves.
        for (int i = 0; i < 20 && msgs->texts().isEmpty(); ++i) Keyboard::key(Qt::Key_Return);
        EXPECT_EQ(msgs->lastText(), QStringLiteral("店铺名称不可为空！"));
        ASSERT_TRUE(Keyboard::focused(w->edit(1)));
        ASSERT_TRUE(Keyboard::type(w->edit(1), QStringLiteral(" 某某店 ")));
        for (int i = 0; i < 20 && w->isVisible(); ++i) Keyboard::key(Qt::Key_Return);
        EXPECT_FALSE(w->isVisible());
    });
    ASSERT_TRUE(Keyboard::trigger(main()->item("N101")));
    EXPECT_EQ(db().scalar("select mczc from danwei").toString(), QStringLiteral(" 某某店 "));
}

}  // namespace

// Each code list and each list of basic data refuses a name it holds already; a new
// name typed next replaces it and is stored as typed.
TEST_F(RefusalFocus, BasicDataTakesANewNameAfterADuplicate)
{
    for (CodeKind kind : {CodeKind::Ck, CodeKind::Pp, CodeKind::Ys, CodeKind::Pz}) {
        const CodeListMember& m = codeList(kind);
        SCOPED_TRACE(m.caption.toStdString());
        db().exec(QStringLiteral("insert into %1 (%1) values ('旧名')").arg(m.table));
        const auto names = [&] { return rowTexts(QStringLiteral("select %1 from %1 order by id").arg(m.table)); };
        bool ran = false;
        dialogs->modal.push_back([&](QDialog* d) {
            auto* w = qobject_cast<TFcodeList*>(d);
            ASSERT_TRUE(w);
            dialogs->modal.push_back([&](QDialog* e) {
                auto* editor = qobject_cast<TFtjcode*>(e);
                ASSERT_TRUE(editor);
                ASSERT_NO_FATAL_FAILURE(refusedThenSaved(editor, editor->Edit1, "旧名", m.duplicateName(), "新名", {},
                                                         [&] { return names().size() == 2; }));
                ran = true;
                Keyboard::key(Qt::Key_Escape);
            });
            w->xin->click();
            Keyboard::key(Qt::Key_Escape);
        });
        ASSERT_TRUE(Keyboard::trigger(main()->item(m.menuItem)));
        EXPECT_TRUE(ran);
        EXPECT_EQ(names(), (QStringList{"旧名", "新名"}));
    }
    for (const Basic::ListInfo* info : {&Basic::suppliers(), &Basic::customers(), &Basic::employees()}) {
        SCOPED_TRACE(info->caption.toStdString());
        const QString names = QStringLiteral("select %1 from %2 order by id").arg(info->nameColumn, info->table);
        db().exec(QStringLiteral("insert into %1 (%2) values ('旧名')").arg(info->table, info->nameColumn));
        QAction* item = menuItem(info->caption);
        ASSERT_TRUE(item);
        ASSERT_TRUE(Keyboard::trigger(item));
        settle();
        QMdiSubWindow* sub = main()->mdiArea()->activeSubWindow();
        auto* list = sub ? qobject_cast<TBasicList*>(sub->widget()) : nullptr;
        ASSERT_TRUE(list);
        bool ran = false;
        dialogs->modal.push_back([&](QDialog* d) {
            // The name is where the dialog opens.
            auto* name = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            ASSERT_TRUE(name);
            ASSERT_NO_FATAL_FAILURE(refusedThenSaved(d, name, "旧名", info->duplicateText, "新名", {},
                                                     [&] { return rowTexts(names).size() == 2; }));
            ran = true;
            d->reject();
        });
        list->SB44->click();
        EXPECT_TRUE(ran);
        EXPECT_EQ(rowTexts(names), (QStringList{"旧名", "新名"}));
        sub->close();
        settle();
    }
}

// The operator dialogs: a name taken, a confirmation that differs, a wrong old password.
TEST_F(RefusalFocus, OperatorDialogsTakeTheNextTextAfterARefusal)
{
    const auto operators = [&] { return rowTexts("select yhmc from yhsz order by rowid"); };
    bool ran = false;
    dialogs->modal.push_back([&](QDialog* list) {
        dialogs->modal.push_back([&](QDialog* d) {
            auto* w = qobject_cast<TFtjyh1*>(d);
            ASSERT_TRUE(w);
            ASSERT_NO_FATAL_FAILURE(refusedThenSaved(w, w->Edit1, "系统管理员", "用户名称不可重复！", "李四", {},
                                                     [&] { return operators().contains("李四"); }));
            // The next operator: a confirmation that differs is typed again.
            ASSERT_TRUE(Keyboard::focused(w->Edit1));
            ASSERT_TRUE(Keyboard::type(w->Edit1, "王五"));
            ASSERT_TRUE(Keyboard::enter(w->Edit1, w->Edit2));
            ASSERT_TRUE(Keyboard::type(w->Edit2, "111"));
            ASSERT_TRUE(Keyboard::enter(w->Edit2, w->Edit3));
            ASSERT_NO_FATAL_FAILURE(refusedThenSaved(w, w->Edit3, "222", "密码前后不一致！", "111", {},
                                                     [&] { return operators().contains("王五"); }));
            ran = true;
            d->reject();
        });
        list->findChild<QPushButton*>("BitBtn1")->click();
        list->reject();
    });
    ASSERT_TRUE(Keyboard::trigger(main()->item("N102")));
    EXPECT_TRUE(ran);
    EXPECT_EQ(operators(), (QStringList{"系统管理员", "李四", "王五"}));
    EXPECT_EQ(Operators::checkPassword(db(), "李四", ""), true);
    EXPECT_EQ(Operators::checkPassword(db(), "王五", "111"), true);

    // 更改我的密码: a wrong old password, then the right one; the new one is kept.
    ran = false;
    dialogs->modal.push_back([&](QDialog* d) {
        auto* w = qobject_cast<TFtjyh1*>(d);
        ASSERT_TRUE(w);
        ASSERT_NO_FATAL_FAILURE(refusedThenSaved(w, w->Edit2, "123", "原密码录入错误！", kAdminPassword,
                                                 {{"Edit3", "999"}}, [&] { return !w->isVisible(); }));
        EXPECT_EQ(msgs->lastText(), "密码更改成功！");
        ran = true;
    });
    ASSERT_TRUE(Keyboard::trigger(main()->item("N110")));
    EXPECT_TRUE(ran);
    EXPECT_EQ(Operators::checkPassword(db(), "系统管理员", "999"), true);
    EXPECT_EQ(Operators::checkPassword(db(), "系统管理员", kAdminPassword), false);
}

// A line whose price would take the document's total past the limit is refused where
// the price is typed: the line dialogs (F10, F12) and the entry row keep the line, the
// refused price selected, and the next price typed is the one written.
TEST_F(RefusalFocus, ALinePastTheLimitIsTypedAgainWhereItsPriceIs)
{
    const QString pastLimit = Amounts::overLimit(QStringLiteral("总金额"));
    const auto purchased = [&] { return rowTexts("select txm, cgjg from cgglc order by id"); };
    ASSERT_TRUE(Keyboard::trigger(main()->item("N301")));
    settle();
    TFtjcgd1* purchase = Ftjcgd1;
    ASSERT_TRUE(purchase);
    purchase->jsr->setText(QStringLiteral("张三"));  // as the choice dialogs write them
    purchase->party->setText(QStringLiteral("甲厂"));
    bool ran = false;
    dialogs->modal.push_back([&](QDialog* d) {
        auto* m = qobject_cast<TFcgmx1*>(d);
        ASSERT_TRUE(m);
        m->ck->setText(QStringLiteral("总仓"));  // as the code lists write them
        m->pp->setText(QStringLiteral("华星 X1"));
        m->yspz->setText(QStringLiteral("黑色"));
        for (const char* serial : {"L1", "L2"}) {
            ASSERT_TRUE(Keyboard::tabTo(m->txm));
            ASSERT_TRUE(Keyboard::type(m->txm, QString::fromLatin1(serial)));
            ASSERT_TRUE(Keyboard::enter(m->txm, m->dw));
            ASSERT_TRUE(Keyboard::enter(m->dw, m->jj));
            if (purchased().isEmpty()) {
                ASSERT_TRUE(Keyboard::type(m->jj, QStringLiteral("9999999999")));
                for (int i = 0; i < 10 && purchased().isEmpty(); ++i) Keyboard::key(Qt::Key_Return);
                ASSERT_TRUE(Keyboard::focused(m->pp));  // saved: on to the next line
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(
                refusedThenSaved(m, m->jj, "1", pastLimit, "0.99", {}, [&] { return purchased().size() == 2; }));
            EXPECT_TRUE(Keyboard::focused(m->pp));
        }
        ran = true;
        Keyboard::key(Qt::Key_Escape);
    });
    QTest::keyClick(purchase->jsr, Qt::Key_F10);
    ASSERT_TRUE(ran);
    // F12 on the last line: the dialog stays until a price within the limit.
    ran = false;
    dialogs->modal.push_back([&](QDialog* d) {
        auto* m = qobject_cast<TFcgmx1*>(d);
        ASSERT_TRUE(m);
        ASSERT_TRUE(QTest::qWaitForWindowActive(m));
        ASSERT_TRUE(Keyboard::tabTo(m->jj));
        ASSERT_NO_FATAL_FAILURE(refusedThenSaved(m, m->jj, "1", pastLimit, "0.5", {}, [&] { return !m->isVisible(); }));
        ran = true;
    });
    QTest::keyClick(purchase->jsr, Qt::Key_F12);
    ASSERT_TRUE(ran);
    EXPECT_EQ(purchased(), (QStringList{"L1|9999999999", "L2|0.5"}));
    EXPECT_EQ(purchase->hjje->text(), QStringLiteral("9999999999.50"));
    purchase->hjje->ensurePolished();  // the total shows whole, in its bold
    EXPECT_LE(QFontMetrics(purchase->hjje->font()).horizontalAdvance(purchase->hjje->text()),
              purchase->hjje->contentsRect().width() - 4);

    // A sale: the entry row's price, then F12's.
    for (const char* serial : {"S1", "S2"})
        db().exec("insert into kcfx (ck, txm, pp, dw, jj, kcsl, kcje) values ('总仓', :t, '华星 X1', '部', 1, 1, 1)",
                  {{"t", serial}});
    const auto sold = [&] { return rowTexts("select txm, xsjg from xsglc order by id"); };
    ASSERT_TRUE(Keyboard::trigger(main()->item("N302")));
    settle();
    TFtjxsd1* sales = Ftjxsd1;
    ASSERT_TRUE(sales);
    sales->txm->setFocus();
    ASSERT_TRUE(Keyboard::type(sales->txm, QStringLiteral("S1")));
    ASSERT_TRUE(Keyboard::fill(sales->txm, sales->price, QStringLiteral("9999999999")));
    QTest::keyClick(sales->price, Qt::Key_Return);
    ASSERT_EQ(sold().size(), 1);
    ASSERT_TRUE(Keyboard::type(sales->txm, QStringLiteral("S2")));
    ASSERT_TRUE(Keyboard::enter(sales->txm, sales->price));
    ASSERT_NO_FATAL_FAILURE(refusedThenTaken(sales->price, "1", pastLimit.toUtf8().constData(), "0.99"));
    EXPECT_EQ(sold(), (QStringList{"S1|9999999999", "S2|0.99"}));
    ran = false;
    dialogs->modal.push_back([&](QDialog* d) {
        auto* m = qobject_cast<TFxgmx1*>(d);
        ASSERT_TRUE(m);
        ASSERT_NO_FATAL_FAILURE(refusedThenSaved(m, m->jg, "1", pastLimit, "0.5", {}, [&] { return !m->isVisible(); }));
        ran = true;
    });
    QTest::keyClick(sales->txm, Qt::Key_F12);
    ASSERT_TRUE(ran);
    EXPECT_EQ(sold(), (QStringList{"S1|9999999999", "S2|0.5"}));
}
