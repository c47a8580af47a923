/*
 * Simulates a person at the keyboard. Each action first checks through focused() that the focus
 * stands where the person would type, then sends real key events to whatever widget holds the
 * focus, so focus moves made by the application are followed. Failures come back as gtest
 * assertion results that describe where the focus really stood.
 */
#include "support/Keyboard.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QMenu>
#include <QTest>
#include <QWidget>

namespace Keyboard {
namespace {

// Names a widget by class and object name for failure messages; a null widget reads as nowhere.
QString describe(const QWidget* w)
{
    if (!w) return QStringLiteral("nowhere");
    return QStringLiteral("%1 \"%2\"").arg(QString::fromLatin1(w->metaObject()->className()), w->objectName());
}

// Whether the menus (and their menus) that hold `item` let a person reach it.
bool reachable(QAction* item)
{
    // An item is reachable when it is enabled and visible and each menu holding it is reachable in
    // turn through that menu's own action; holders other than menus do not block it.
    if (!item->isEnabled() || !item->isVisible()) return false;
    for (QObject* o : item->associatedObjects()) {
        auto* menu = qobject_cast<QMenu*>(o);
        if (menu && !reachable(menu->menuAction())) return false;
    }
    return true;
}

}  // namespace

::testing::AssertionResult focused(QWidget* w)
{
    // A person looks after the window system has settled: a closed box has given its
    // window the focus back.
    (void)QTest::qWaitFor([] { return QApplication::activeWindow() != nullptr; }, 1000);
    // Passes for the widget itself or any descendant, so an editable combo box counts when its
    // line edit has the focus; a null target or no focus fails.
    QWidget* f = QApplication::focusWidget();
    if (w && f && (f == w || w->isAncestorOf(f))) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the focus stands in " << describe(f).toStdString() << ", not in "
                                         << describe(w).toStdString();
}

::testing::AssertionResult type(QWidget* w, const QString& text)
{
    if (auto r = focused(w); !r) return r;
    for (QChar ch : text) {
        // Printable ASCII goes as ordinary key clicks, and any other character goes as a press and
        // release with an unknown key code carrying the character as text. Each key goes to the
        // current focus widget, which the key before may have moved.
        if (ch.unicode() >= 0x20 && ch.unicode() < 0x7f) {
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Press, QApplication::focusWidget(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
            QTest::sendKeyEvent(QTest::Release, QApplication::focusWidget(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult press(QWidget* from, int key, QWidget* to, Qt::KeyboardModifiers m)
{
    if (auto r = focused(from); !r) return r;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key), m);
    return focused(to);
}

void key(int key, Qt::KeyboardModifiers m)
{
    QWidget* f = QApplication::focusWidget();
    // Falls back to the active window, for keys such as function keys that need no focused field.
    if (!f) f = QApplication::activeWindow();
    if (f)
        QTest::keyClick(f, Qt::Key(key), m);
    else
        ADD_FAILURE() << "no window has the focus";
}

::testing::AssertionResult enter(QWidget* from, QWidget* to) { return press(from, Qt::Key_Return, to); }

::testing::AssertionResult tabTo(QWidget* target, bool back)
{
    // At most 40 presses, so a target outside the tab chain fails instead of looping.
    for (int i = 0; i < 40 && !focused(target); ++i)
        key(back ? Qt::Key_Backtab : Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
    return focused(target);
}

::testing::AssertionResult fill(QWidget* from, QWidget* field, const QString& text)
{
    if (auto r = enter(from, field); !r) return r;
    return type(field, text);
}

::testing::AssertionResult pickDate(QDateEdit* picker, const QDate& day)
{
    if (auto r = focused(picker); !r) return r;
    QTest::keyClick(picker, Qt::Key_F4);
    QCalendarWidget* calendar = picker->calendarWidget();
    if (!calendar->isVisible()) return ::testing::AssertionFailure() << "F4 opened no calendar";
    QWidget* keys = calendar->findChild<QAbstractItemView*>();  // the table of days
    if (!keys) return ::testing::AssertionFailure() << "the calendar shows no days";
    // Each pass takes one step: by month while the months differ, then by day. From month 3 of one
    // year to month 1 of the next, months = 1 * 12 + 1 - 3 = 10, so ten Page Down presses, then
    // Right or Left until the day matches; 1200 steps bound the walk.
    for (int guard = 0; guard < 1200 && calendar->selectedDate() != day; ++guard) {
        const QDate at = calendar->selectedDate();
        const int months = (day.year() - at.year()) * 12 + day.month() - at.month();
        if (months != 0)
            QTest::keyClick(keys, months > 0 ? Qt::Key_PageDown : Qt::Key_PageUp);
        else
            QTest::keyClick(keys, day > at ? Qt::Key_Right : Qt::Key_Left);
    }
    // Enter must both close the calendar and set the picker's date.
    QTest::keyClick(keys, Qt::Key_Return);
    if (calendar->isVisible()) return ::testing::AssertionFailure() << "Enter left the calendar open";
    if (picker->date() != day)
        return ::testing::AssertionFailure() << "the picker shows " << picker->date().toString().toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult trigger(QAction* item)
{
    if (!item) return ::testing::AssertionFailure() << "no such menu item";
    if (!reachable(item))
        return ::testing::AssertionFailure()
               << "menu item \"" << item->text().toStdString() << "\" is disabled or hidden";
    // Once reachable, the item is triggered directly; no menu is opened on screen.
    item->trigger();
    return ::testing::AssertionSuccess();
}

}  // namespace Keyboard
