#pragma once
#include <QString>
#include <functional>

class DbError;
class QEvent;
class QWidget;

// Where a user action starts (a button, a menu item, the opening of a window), a
// failed statement of the data module stops the action there: the statement and the
// engine's reason go to the log file, the user gets a plain sentence.
namespace DbGuard {

// The sentence for a failed statement: "数据库正忙，请稍后再试！" for a locked file.
QString plainText(const DbError& e);
// Logs the failure and shows its sentence in a warning box.
void report(const DbError& e);

// Runs an action; false, after report(), when a statement failed.
bool run(const std::function<void()>& action);
// Runs the opening of a window. On a failure the window is disabled at once and
// closed once control is back in the event loop (a modal dialog is rejected); the
// sentence is shown when it is gone.
bool opening(QWidget* window, const std::function<void()>& action);
// For a window base's event(): its first Show event (where windows run their
// opening statements) goes through opening(), its other events through run().
// Only the base's own QWidget::event() frame lies between the handler and the catch.
bool event(QWidget* window, QEvent* e, const std::function<bool(QEvent*)>& handle);

}  // namespace DbGuard
