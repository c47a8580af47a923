/*
 * Tests the login dialog, the change-my-password dialog and the lock screen, all driven by keys.
 * Each dialog is run modally, and the hook queued in dialogs->modal runs once it is shown, so the
 * hook does the typing and checks the messages. Session records who logged in, and
 * Quit::setHandler replaces the program's exit with a counter or a step list. That lets a cancel
 * be observed without ending the test process.
 */
#include "support/AppFixture.h"
#include "base/GuiBoxFocus.h"

#include "app/Operators.h"
#include "app/Quit.h"
#include "app/Udl1.h"
#include "app/Ulikai1.h"
#include "app/Utjyh1.h"
#include "base/Session.h"
#include "data/Schema.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Login = DataFixture;

// One sitting at the login, by keys as a person logs in: each attempt picks its user in
// the list (Shift+Tab back to it, arrow keys), Enter into the password, the password
// typed over what the last refusal left selected, Enter. Every attempt but the last is
// refused; the last logs in.
TEST_F(Login, ComparesPasswordsAsTypedAndAcceptsADeliveredClearTextOne)
{
    // Adds a second operator, so the list holds two users that the attempts pick by index.
    Operators::add(db(), "Tom", "Abc", "Abc");
    Msg::showBoxesUnderScript(true);
    struct Attempt {
        int index;
        const char* password;
        // A null refusal marks the attempt that must log in and end the sitting.
        const char* refusal;  // nullptr: logged in
    };
    // The first sitting starts at index -1 with nothing chosen. It is then refused for a wrong
    // letter case, a trailing space and the other user's password before "Abc" succeeds. The
    // second sitting shows that Tom's password does not open the other user.
    const std::vector<std::vector<Attempt>> sittings = {
        {{-1, "888", "请选择用户名称！"},
         {1, "abc", "用户密码不正确！"},
         {1, "Abc ", "用户密码不正确！"},
         {0, "8888", "用户密码不正确！"},
         {1, "Abc", nullptr}},
        {{0, "Abc", "用户密码不正确！"}, {0, "888", nullptr}},
    };
    for (const auto& attempts : sittings) {
        msgs->clear();
        TFdl1 dlg;
        dialogs->modal.push_back([&](QDialog*) {
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dlg));
            EXPECT_EQ(dlg.ComboBox1->count(), 2);
            EXPECT_EQ(dlg.ComboBox1->currentIndex(), -1);
            ASSERT_TRUE(Keyboard::focused(dlg.ComboBox1));
            for (const Attempt& a : attempts) {
                SCOPED_TRACE(a.password);
                // The user is changed only when the attempt needs a different index. After a
                // refusal focus is in the password, so Shift+Tab first returns to the list.
                if (a.index != dlg.ComboBox1->currentIndex()) {
                    if (Keyboard::focused(dlg.Edit1)) Keyboard::key(Qt::Key_Backtab, Qt::ShiftModifier);
                    ASSERT_TRUE(Keyboard::focused(dlg.ComboBox1));
                    while (dlg.ComboBox1->currentIndex() < a.index) Keyboard::key(Qt::Key_Down);
                    while (dlg.ComboBox1->currentIndex() > a.index) Keyboard::key(Qt::Key_Up);
                }
                // Enter from the list is needed only when focus is there. After a refusal focus
                // stays in the password field.
                if (Keyboard::focused(dlg.ComboBox1)) { ASSERT_TRUE(Keyboard::enter(dlg.ComboBox1, dlg.Edit1)); }
                ASSERT_TRUE(Keyboard::type(dlg.Edit1, QString::fromLatin1(a.password)));
                EXPECT_EQ(dlg.Edit1->text(), a.password);
                msgs->clear();
                Keyboard::key(Qt::Key_Return);
                if (!a.refusal) break;
                EXPECT_EQ(msgs->lastText(), a.refusal);
                EXPECT_TRUE(dlg.isVisible());
                // A refused attempt must leave no operator signed in.
                EXPECT_TRUE(Session::instance().operatorName().isEmpty());
            }
        });
        EXPECT_EQ(Dialogs::exec(&dlg), QDialog::Accepted);
        EXPECT_TRUE(msgs->records().isEmpty());
        EXPECT_EQ(Session::instance().operatorName(), dlg.ComboBox1->itemText(attempts.back().index));
        // Signing out lets the next sitting start with no operator.
        Session::instance().signOut();
    }
}

TEST_F(Login, CancelEndsTheProgramAndTheWindowCannotBeClosedOtherwise)
{
    int quits = 0;
    // Counts quits instead of ending the process, so the test can check that Esc quits exactly
    // once.
    Quit::setHandler([&] { ++quits; });
    TFdl1 dlg;
    dialogs->modal.push_back([&](QDialog*) {
        // close() returns false, which shows the window refuses a close request and only Cancel
        // ends it.
        EXPECT_FALSE(dlg.close());  // Alt+F4
        EXPECT_EQ(quits, 0);
        QTest::keyClick(dlg.Edit1, Qt::Key_Escape);
    });
    EXPECT_EQ(Dialogs::exec(&dlg), QDialog::Rejected);
    EXPECT_EQ(quits, 1);
    EXPECT_TRUE(msgs->records().isEmpty());
}

using LockScreen = AppFixture;

TEST_F(LockScreen, AfterChangingMyPasswordOnlyTheNewOneUnlocksCaseCounting)
{
    Msg::showBoxesUnderScript(true);
    // The first attempt gives a wrong old password. The second types the admin's password over it
    // and keeps the new password "Secret" already entered in Edit3.
    dialogs->modal.push_back([&](QDialog* d) {
        auto* w = qobject_cast<TFtjyh1*>(d);
        ASSERT_TRUE(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(w->windowTitle(), "更改我的密码");
        EXPECT_EQ(w->Edit1->text(), Schema::kAdmin);
        EXPECT_TRUE(w->Edit1->isReadOnly());
        EXPECT_EQ(w->ST3->text(), "原设密码");
        EXPECT_EQ(w->ST4->text(), "新设密码");
        ASSERT_TRUE(Keyboard::type(w->Edit2, "889"));
        ASSERT_TRUE(Keyboard::fill(w->Edit2, w->Edit3, "Secret"));
        Keyboard::key(Qt::Key_Return);
        EXPECT_EQ(msgs->lastText(), "原密码录入错误！");
        EXPECT_TRUE(w->isVisible());
        // The old password typed over the refused one; Enter passes the new one, kept.
        ASSERT_TRUE(Keyboard::type(w->Edit2, kAdminPassword));
        EXPECT_EQ(w->Edit2->text(), kAdminPassword);
        ASSERT_TRUE(Keyboard::enter(w->Edit2, w->Edit3));
        EXPECT_EQ(w->Edit3->text(), "Secret");
        Keyboard::key(Qt::Key_Return);
        EXPECT_EQ(msgs->lastText(), "密码更改成功！");
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N110")));

    int unlocked = -1;
    dialogs->modal.push_back([&](QDialog* d) {
        auto* w = qobject_cast<TFlikai1*>(d);
        ASSERT_TRUE(w);
        auto* user = w->findChild<QLineEdit*>("Edit1");
        auto* password = w->findChild<QLineEdit*>("Edit2");
        ASSERT_TRUE(user && password);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        EXPECT_EQ(w->windowTitle(), "本系统已被锁定，请输入用户密码，解除锁定");
        EXPECT_EQ(user->text(), Schema::kAdmin);
        EXPECT_TRUE(user->isReadOnly());
        // Each password typed over the one refused before it.
        for (const char* wrong : {"888", "secret", "Secret "}) {
            msgs->clear();
            ASSERT_TRUE(Keyboard::type(password, wrong));
            EXPECT_EQ(password->text(), wrong);
            Keyboard::key(Qt::Key_Return);
            EXPECT_EQ(msgs->lastText(), "密码错误，不可解锁！") << wrong;
            EXPECT_TRUE(w->isVisible());
            ASSERT_TRUE(Keyboard::focused(password));
        }
        // Neither Esc nor the window manager's close releases the lock.
        Keyboard::key(Qt::Key_Escape);
        EXPECT_FALSE(w->close());
        EXPECT_TRUE(w->isVisible());
        ASSERT_TRUE(Keyboard::tabTo(password));
        ASSERT_TRUE(Keyboard::type(password, "Secret"));
        EXPECT_EQ(password->text(), "Secret");
        Keyboard::key(Qt::Key_Return);
        // The result is read inside the hook, while the dialog object still exists.
        unlocked = w->result();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N109")));
    EXPECT_EQ(unlocked, QDialog::Accepted);
    // dialogs->shown holds the class name of each modal shown, in order, so no other dialog
    // appeared.
    EXPECT_EQ(dialogs->shown, (QStringList{"TFtjyh1", "TFlikai1"}));
    EXPECT_TRUE(main()->isVisible());
}

TEST_F(LockScreen, CancelEndsAtOnceAfterOpenDocumentsAbandonTheirLines)
{
    QStringList steps;
    Quit::setHandler([&] { steps << "quit"; });
    QObject::connect(main(), &TFmain1::exiting, [&] { steps << "exiting"; });
    // BitBtn2 on the lock screen ends the program. The main window's exiting signal must come
    // before the quit handler runs.
    dialogs->modal.push_back([&](QDialog* d) { d->findChild<QPushButton*>("BitBtn2")->click(); });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N109")));
    EXPECT_EQ(steps, (QStringList{"exiting", "quit"}));
    EXPECT_TRUE(msgs->records().isEmpty());  // no exit questions
}
