#include "base/GuiDialogs.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "support/Keyboard.h"
#include "base/GuiBoxFocus.h"
#include "tools/GuiDatePicker.h"

#include <QDateEdit>
#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {
// A window of the program's shape: an edit, a grid, a spin box and two buttons.
struct Form {
    QWidget window;
    QLineEdit* name = new QLineEdit(QStringLiteral("华星 X1"), &window);
    QTableWidget* grid = new QTableWidget(2, 2, &window);
    QSpinBox* count = new QSpinBox(&window);
    QPushButton* save = new QPushButton(QStringLiteral("保存"), &window);
    QPushButton* other = new QPushButton(QStringLiteral("查询"), &window);
    int saved = 0;
    int ruled = 0;

    Form()
    {
        auto* box = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{name, grid, count, save, other}) box->addWidget(w);
        count->setValue(12);
        QObject::connect(save, &QPushButton::clicked, [this] { ++saved; });
        Keys::enterRuns(other, [this] { ++ruled; });
        window.show();
    }
};
}  // namespace

TEST(KeyHabits, TheFocusArrivingByKeysSelectsAndEnterOnAButtonClicksIt)
{
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    // Opening the window with the focus in an edit selects it.
    EXPECT_TRUE(Keyboard::focused(f.name));
    EXPECT_EQ(f.name->selectedText(), QStringLiteral("华星 X1"));
    ASSERT_TRUE(Keyboard::press(f.name, Qt::Key_Tab, f.grid));
    // Tab and Shift+Tab leave the grid rather than walk its cells.
    ASSERT_TRUE(Keyboard::press(f.grid, Qt::Key_Tab, f.count));
    EXPECT_EQ(f.count->findChild<QLineEdit*>()->selectedText(), QStringLiteral("12"));
    ASSERT_TRUE(Keyboard::type(f.count, QStringLiteral("7")));
    EXPECT_EQ(f.count->value(), 7);
    ASSERT_TRUE(Keyboard::press(f.count, Qt::Key_Backtab, f.grid, Qt::ShiftModifier));
    ASSERT_TRUE(Keyboard::press(f.grid, Qt::Key_Backtab, f.name, Qt::ShiftModifier));
    EXPECT_EQ(f.name->selectedText(), QStringLiteral("华星 X1"));
    // A click does not select.
    f.name->deselect();
    f.save->setFocus(Qt::MouseFocusReason);
    f.name->setFocus(Qt::MouseFocusReason);
    EXPECT_EQ(f.name->selectedText(), QString());

    f.save->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Keyboard::enter(f.save, f.save));
    EXPECT_EQ(f.saved, 1);
    f.save->setEnabled(false);
    QTest::keyClick(f.save, Qt::Key_Return);
    EXPECT_EQ(f.saved, 1);
    // A button whose Enter has a rule of its own keeps it.
    f.other->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(Keyboard::enter(f.other, f.other));
    EXPECT_EQ(f.ruled, 1);
}

TEST(KeyHabits, ReturningToAWindowLeavesTheTextAsItWas)
{
    Form f;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    f.name->deselect();
    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    f.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f.window));
    EXPECT_TRUE(Keyboard::focused(f.name));
    EXPECT_EQ(f.name->selectedText(), QString());
}

// A refusal box closes and the program gives the focus back to a field (the one that
// had it, or another): the whole text is selected once the window is active again, so
// what is typed next replaces the refused text. The boxes are shown and closed by Enter.
TEST(KeyHabits, AfterARefusalBoxTheNextTextReplacesTheRefusedOne)
{
    Msg::Script msgs([](const QString& what) { ADD_FAILURE() << what.toStdString(); });
    Msg::showBoxesUnderScript(true);
    QWidget window;
    auto* box = new QVBoxLayout(&window);
    auto* name = new QLineEdit(&window);
    auto* password = new QLineEdit(&window);
    auto* login = new QPushButton(QStringLiteral("确定"), &window);
    for (QWidget* w : std::initializer_list<QWidget*>{name, password, login}) box->addWidget(w);
    QString accepted;
    Keys::enterMovesNext({name, password});
    Keys::enterRuns(password, [&] {
        QLineEdit* wrong = name->text() != QStringLiteral("二号库")    ? name
                           : password->text() != QStringLiteral("888") ? password
                                                                       : nullptr;
        if (!wrong) {
            accepted = name->text() + password->text();
            return;
        }
        Msg::info(QStringLiteral("用户密码不正确！"));
        wrong->setFocus();
    });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));

    ASSERT_TRUE(Keyboard::type(name, QStringLiteral("总仓")));
    ASSERT_TRUE(Keyboard::fill(name, password, QStringLiteral("123")));
    // The focus given back to another field than the one that had it.
    ASSERT_TRUE(Keyboard::enter(password, name));
    EXPECT_EQ(msgs.lastText(), QStringLiteral("用户密码不正确！"));
    EXPECT_EQ(name->selectedText(), QStringLiteral("总仓"));
    ASSERT_TRUE(Keyboard::type(name, QStringLiteral("二号库")));
    EXPECT_EQ(name->text(), QStringLiteral("二号库"));
    // The focus given back to the field that had it.
    ASSERT_TRUE(Keyboard::enter(name, password));
    ASSERT_TRUE(Keyboard::enter(password, password));
    EXPECT_EQ(msgs.lastText(), QStringLiteral("用户密码不正确！"));
    EXPECT_EQ(password->selectedText(), QStringLiteral("123"));
    ASSERT_TRUE(Keyboard::type(password, QStringLiteral("888")));
    ASSERT_TRUE(Keyboard::enter(password, password));
    EXPECT_EQ(accepted, QStringLiteral("二号库888"));
}

TEST(KeyHabits, EnterInAGridMovesItsCursorOn)
{
    QTableWidget grid(2, 2);
    Keys::enterAsTab(&grid);
    grid.show();
    grid.setCurrentCell(0, 1);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 0);
    QTest::keyClick(&grid, Qt::Key_Return);
    EXPECT_EQ(grid.currentColumn(), 1);
    QTest::keyClick(&grid, Qt::Key_Return);  // the last cell stays
    EXPECT_EQ(grid.currentRow(), 1);
    EXPECT_EQ(grid.currentColumn(), 1);
}

// The scripted responders are strict: whatever a test did not expect is a fault.
TEST(ScriptedPerson, ReportsBoxesNotLookedAtAndAnswersNotUsed)
{
    QStringList faults;
    const auto fault = [&](const QString& what) { faults << what; };
    {
        Msg::Script msgs(fault);
        Msg::info(QStringLiteral("保存成功！"));
        EXPECT_EQ(msgs.lastText(), QStringLiteral("保存成功！"));
        EXPECT_TRUE(faults.isEmpty());
        // An error box before the one a test reads is not covered by reading the last.
        Msg::error(QStringLiteral("数据库操作失败"));
        Msg::info(QStringLiteral("保存成功！"));
        EXPECT_EQ(msgs.lastText(), QStringLiteral("保存成功！"));
        msgs.clear();
        EXPECT_EQ(faults, QStringList{"box never checked: 错误 数据库操作失败"});
        // A question nobody said would come is answered No.
        EXPECT_FALSE(Msg::yesNo(QStringLiteral("确定要删除么？")));
        EXPECT_EQ(faults.size(), 2);
        EXPECT_EQ(msgs.texts(), QStringList{"确定要删除么？"});
        msgs.answer(true);
        msgs.answer(false);
        EXPECT_TRUE(Msg::okCancel(QStringLiteral("确定要退出本系统吗？")));
        EXPECT_EQ(msgs.records().size(), 2);
    }
    EXPECT_EQ(faults.size(), 3);
    EXPECT_TRUE(faults.last().startsWith(QStringLiteral("answer no queued")));

    faults.clear();
    {
        Dialogs::Script dialogs(fault);
        dialogs.modal.push_back([](QDialog* d) { d->accept(); });
        dialogs.modal.push_back([](QDialog*) {});
        dialogs.fileNames.push_back(QStringLiteral("/tmp/a.xls"));
        QDialog d;
        EXPECT_EQ(Dialogs::exec(&d), QDialog::Accepted);
    }
    EXPECT_EQ(faults, (QStringList{"1 dialog action(s) queued but never used",
                                   "file name queued but never asked for: /tmp/a.xls"}));
}

TEST(ScriptedPerson, MenuItemsAreTriggeredOnlyWhereAPersonReachesThem)
{
    QMenu menu;
    QMenu* sub = menu.addMenu(QStringLiteral("日常业务"));
    QAction* item = sub->addAction(QStringLiteral("销售出库"));
    int runs = 0;
    QObject::connect(item, &QAction::triggered, [&] { ++runs; });
    EXPECT_TRUE(Keyboard::trigger(item));
    item->setEnabled(false);
    EXPECT_FALSE(Keyboard::trigger(item));
    item->setEnabled(true);
    sub->menuAction()->setVisible(false);
    EXPECT_FALSE(Keyboard::trigger(item));
    EXPECT_FALSE(Keyboard::trigger(nullptr));
    EXPECT_EQ(runs, 1);
}

// Two linked date pickers: only a closing calendar pulls the other day along.
TEST(DatePickers, TypingOrSteppingMovesNothingElseAClosingCalendarPulls)
{
    QWidget window;
    auto* box = new QVBoxLayout(&window);
    QDateEdit* from = DatePicker::create(QStringLiteral("DateTimePicker1"), &window);
    QDateEdit* to = DatePicker::create(QStringLiteral("DateTimePicker2"), &window);
    box->addWidget(from);
    box->addWidget(to);
    DatePicker::setRange(from, to, QDate(2024, 11, 10), QDate(2024, 11, 20));
    DatePicker::link(from, to);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    from->setFocus();
    // The month stepped up with the arrow key: "from" passes "to", which stays.
    from->setCurrentSection(QDateTimeEdit::MonthSection);
    QTest::keyClick(from, Qt::Key_Up);
    EXPECT_EQ(from->date(), QDate(2024, 12, 10));
    EXPECT_EQ(to->date(), QDate(2024, 11, 20));
    ASSERT_TRUE(Keyboard::pickDate(from, QDate(2024, 12, 17)));
    EXPECT_EQ(to->date(), QDate(2024, 12, 17));
    ASSERT_TRUE(Keyboard::tabTo(to));  // Tab walks the day's sections first
    ASSERT_TRUE(Keyboard::pickDate(to, QDate(2024, 12, 1)));
    EXPECT_EQ(from->date(), QDate(2024, 12, 1));
    // A calendar closed on a day in order pulls nothing.
    ASSERT_TRUE(Keyboard::pickDate(to, QDate(2024, 12, 5)));
    EXPECT_EQ(from->date(), QDate(2024, 12, 1));
}
