#include "support/AppFixture.h"
#include "base/GuiBoxFocus.h"

#include "app/Udanwei1.h"
#include "app/Udl1.h"
#include "app/Ulikai1.h"
#include "basic/Ucodelist.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        ASSERT_TRUE(Keyboard::focused(w->Edit2));
        ASSERT_NO_FATAL_FAILURE(refusedThenTaken(w->Edit2, "111", "密码错误，不可解锁！", "888"));
        unlocked = w->result();
    });
    ASSERT_TRUE(Keyboard::trigger(main()->item("N109")));
    EXPECT_EQ(unlocked, QDialog::Accepted);
}

TEST_F(RefusalFocus, ACodeListTakesANewNameAfterADuplicate)
{
    db().exec("insert into ck (ck) values ('总仓')");
    bool ran = false;
    dialogs->modal.push_back([&](QDialog* d) {
        auto* w = qobject_cast<TFcodeList*>(d);
        ASSERT_TRUE(w);
        dialogs->modal.push_back([&](QDialog* e) {
            auto* editor = qobject_cast<TFtjcode*>(e);
            ASSERT_TRUE(editor);
            ASSERT_TRUE(QTest::qWaitForWindowActive(editor));
            ASSERT_TRUE(Keyboard::focused(editor->Edit1));
            ASSERT_NO_FATAL_FAILURE(refusedThenTaken(editor->Edit1, "总仓", "仓库不可重复！", "二号库"));
            ran = true;
            Keyboard::key(Qt::Key_Escape);
        });
        w->xin->click();
        Keyboard::key(Qt::Key_Escape);
    });
    ASSERT_TRUE(Keyboard::trigger(main()->item("N201")));
    EXPECT_TRUE(ran);
    EXPECT_EQ(rowTexts("select ck from ck order by id"), (QStringList{"总仓", "二号库"}));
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
