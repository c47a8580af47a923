#pragma once
#include "base/Refusal.h"

#include <QString>
#include <functional>
#include <optional>

class DbError;
class QAbstractButton;
class QAction;
class QEvent;
class QObject;
class QWidget;

// Where a user action starts (a button, a menu item, a key, the opening of a window),
// the one guard stops what ends it early and tells the clerk: a refusal as its own
// sentence with the focus on its field; a failed statement as a plain sentence, the
// statement and the engine's reason in the log file; an amount out of range as
// "金额超出范围！". Nothing else is caught: the application's last resort is for faults.
namespace Guard {

// The sentence for a failed statement: "数据库正忙，请稍后再试！" for a locked file.
QString plainText(const DbError& e);
// Logs the failure and shows its sentence in a warning box.
void report(const DbError& e);
// Shows the refusal in its box; its field in `window` (when it has one) gets the focus.
void show(QWidget* window, const Refusal& r);
// The same for a check's answer; true when there was a refusal.
bool refuse(QWidget* window, const std::optional<Refusal>& r);

// Runs an action for `window`; false, after telling the clerk, when it was stopped.
bool run(QWidget* window, const std::function<void()>& action);
// The action wrapped in run(), for a signal or a key.
std::function<void()> guarded(QWidget* window, std::function<void()> action);
// A click on `button` (a menu item's trigger) runs `action` through run().
void onClick(QAbstractButton* button, QWidget* window, std::function<void()> action);
void onTrigger(QAction* item, QWidget* window, std::function<void()> action);

// Runs the opening of a window. When it is stopped the window is disabled at once and
// closed once control is back in the event loop (a modal dialog is rejected); the
// sentence is shown when it is gone.
bool opening(QWidget* window, const std::function<void()>& action);
// Every event of `window` runs under the guard: its own (a key, its opening, a call
// queued for it) and those of its controls, pop-ups, timers and other objects inside it
// up to the next window (a text typed, a choice changed, a double click, a timer's tick),
// wherever the handler runs. Its first
// Show goes through opening() (`closesWhenOpeningFails`; the main window stays open
// instead). Each window base watches its windows when it makes them.
void watch(QWidget* window, bool closesWhenOpeningFails = true);
// The watched window whose events include those for `receiver`; null for an object in
// no watched window (its failures reach the application's last resort).
QWidget* windowOf(const QObject* receiver);
// The application delivers an event for `receiver` in `window` through here: `send`
// runs under the guard (its first Show through opening()).
bool deliver(QWidget* window, const QObject* receiver, QEvent* e, const std::function<bool()>& send);

}  // namespace Guard
