#include "support/AppFixture.h"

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

TEST_F(Login, ComparesPasswordsAsTypedAndAcceptsADeliveredClearTextOne)
{
    Operators::add(db(), "Tom", "Abc", "Abc");
    struct Attempt {
        int index;
        const char* password;
        const char* refusal;  // nullptr: logged in
    };
    const Attempt attempts[] = {
        {-1, "888", "请选择用户名称！"},
        {1, "abc", "用户密码不正确！"},
        {1, "Abc ", "用户密码不正确！"},
        {0, "8888", "用户密码不正确！"},
        {1, "Abc", nullptr},
        {0, "888", nullptr},
    };
    for (const Attempt& a : attempts) {
        msgs->clear();
        TFdl1 dlg;
        QString name;
        dialogs->modal.push_back([&](QDialog*) {
            EXPECT_EQ(dlg.ComboBox1->count(), 2);
            EXPECT_EQ(dlg.ComboBox1->currentIndex(), -1);
            EXPECT_TRUE(dlg.ComboBox1->hasFocus());
            dlg.ComboBox1->setCurrentIndex(a.index);
            QTest::keyClick(dlg.ComboBox1, Qt::Key_Return);
            QTest::keyClicks(QApplication::focusWidget(), a.password);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        const int r = Dialogs::exec(&dlg);
        if (a.refusal) {
            EXPECT_EQ(r, QDialog::Rejected) << a.password;
            EXPECT_EQ(msgs->lastText(), a.refusal) << a.password;
            EXPECT_TRUE(Session::instance().operatorName().isEmpty()) << a.password;
        } else {
            EXPECT_EQ(r, QDialog::Accepted) << a.password;
            EXPECT_TRUE(msgs->records().isEmpty());
            EXPECT_EQ(Session::instance().operatorName(), dlg.ComboBox1->itemText(a.index));
        }
    }
}

TEST_F(Login, CancelEndsTheProgramAndTheWindowCannotBeClosedOtherwise)
{
    int quits = 0;
    Quit::setHandler([&] { ++quits; });
    TFdl1 dlg;
    dialogs->modal.push_back([&](QDialog*) {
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
    dialogs->modal.push_back([&](QDialog* d) {
        auto* w = qobject_cast<TFtjyh1*>(d);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->windowTitle(), "更改我的密码");
        EXPECT_EQ(w->Edit1->text(), Schema::kAdmin);
        EXPECT_TRUE(w->Edit1->isReadOnly());
        EXPECT_EQ(w->ST3->text(), "原设密码");
        EXPECT_EQ(w->ST4->text(), "新设密码");
        EXPECT_TRUE(w->Edit2->hasFocus());
        QTest::keyClicks(w->Edit2, "889");
        QTest::keyClicks(w->Edit3, "Secret");
        w->BitBtn1->click();
        EXPECT_EQ(msgs->lastText(), "原密码录入错误！");
        EXPECT_TRUE(w->isVisible());
        w->Edit2->setText(kAdminPassword);
        w->BitBtn1->click();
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
        EXPECT_EQ(w->windowTitle(), "本系统已被锁定，请输入用户密码，解除锁定");
        EXPECT_EQ(user->text(), Schema::kAdmin);
        EXPECT_TRUE(user->isReadOnly());
        EXPECT_TRUE(password->hasFocus());
        for (const char* wrong : {"888", "secret", "Secret "}) {
            msgs->clear();
            password->setText(wrong);
            QTest::keyClick(password, Qt::Key_Return);
            EXPECT_EQ(msgs->lastText(), "密码错误，不可解锁！") << wrong;
            EXPECT_TRUE(w->isVisible());
            EXPECT_TRUE(password->hasFocus());
        }
        // Neither Esc nor the window manager's close releases the lock.
        QTest::keyClick(password, Qt::Key_Escape);
        EXPECT_FALSE(w->close());
        EXPECT_TRUE(w->isVisible());
        password->setText("Secret");
        w->findChild<QPushButton*>("BitBtn1")->click();
        unlocked = w->result();
        EXPECT_FALSE(w->isVisible());
    });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N109")));
    EXPECT_EQ(unlocked, QDialog::Accepted);
    EXPECT_EQ(dialogs->shown, (QStringList{"TFtjyh1", "TFlikai1"}));
    EXPECT_TRUE(main()->isVisible());
}

TEST_F(LockScreen, CancelEndsAtOnceAfterOpenDocumentsAbandonTheirLines)
{
    QStringList steps;
    Quit::setHandler([&] { steps << "quit"; });
    QObject::connect(main(), &TFmain1::exiting, [&] { steps << "exiting"; });
    dialogs->modal.push_back([&](QDialog* d) { d->findChild<QPushButton*>("BitBtn2")->click(); });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N109")));
    EXPECT_EQ(steps, (QStringList{"exiting", "quit"}));
    EXPECT_TRUE(msgs->records().isEmpty());  // no exit questions
}
