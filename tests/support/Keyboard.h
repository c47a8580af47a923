#pragma once
#include <QString>
#include <gtest/gtest.h>

class QAction;
class QDate;
class QDateEdit;
class QWidget;

// What a person does at the keyboard: the focus moves only by keys or by opening a
// window, and text is typed key by key over what the focus left selected. Each step
// fails when the focus is not where a person would see it.
namespace Keyboard {

// Passes when the focus stands in `w` (or in a child of it, as in an editable combo box).
::testing::AssertionResult focused(QWidget* w);
// Types `text` key by key (any character) into `w`, which must have the focus.
::testing::AssertionResult type(QWidget* w, const QString& text);
// Presses `key` in `from`, which must have the focus; passes when the focus then stands in `to`.
::testing::AssertionResult press(QWidget* from, int key, QWidget* to, Qt::KeyboardModifiers m = Qt::NoModifier);
// Presses `key` wherever the focus stands (a window's function keys).
void key(int key, Qt::KeyboardModifiers m = Qt::NoModifier);
// Enter in `from`, then the focus must stand in `to`.
::testing::AssertionResult enter(QWidget* from, QWidget* to);
// Tab (Shift+Tab with `back`) from where the focus stands until it reaches `target`.
::testing::AssertionResult tabTo(QWidget* target, bool back = false);
// Enter from `from` into `field`, then `text` typed over what the field selected.
::testing::AssertionResult fill(QWidget* from, QWidget* field, const QString& text);
// Picks `day` in the drop-down calendar of `picker`, which must have the focus: F4
// opens it, Page Up/Down and the arrow keys walk to the day, Enter takes it and closes.
::testing::AssertionResult pickDate(QDateEdit* picker, const QDate& day);
// Triggers a menu item as a person can: only when it and every menu holding it are
// enabled and visible.
::testing::AssertionResult trigger(QAction* item);

}  // namespace Keyboard
