/*
 * Catches DbError around user actions. run() logs the error and shows a warning. opening() also
 * disables the window that failed to open and closes it later. event() chooses between the two for
 * a window's events. plainText() turns the engine's result code into a sentence for the user,
 * while the log receives the error's full text.
 */
#include "tools/GuiDbGuard.h"

#include "base/GuiMsg.h"
#include "base/Log.h"
#include "data/Database.h"
#include "tools/GuiChild.h"

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <sqlite3.h>

namespace DbGuard {

QString plainText(const DbError& e)
{
    // Only the low byte is compared, so an extended result code falls under its primary code; an
    // extended busy code masked with 0xff reads as SQLITE_BUSY.
    switch (e.code() & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return QStringLiteral("数据库正忙，请稍后再试！");
    case SQLITE_READONLY: return QStringLiteral("数据库文件不可写入，数据未能保存！");
    case SQLITE_FULL: return QStringLiteral("磁盘已满，数据未能保存！");
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return QStringLiteral("数据库文件读写失败，请检查数据库文件！");
    default: return QStringLiteral("数据库操作失败！");
    }
}

void report(const DbError& e)
{
    Log::write(e.text());
    Msg::warn(plainText(e));
}

bool run(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const DbError& e) {
        report(e);
        return false;
    }
}

bool opening(QWidget* window, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const DbError& e) {
        Log::write(e.text());
        // The window is disabled at once so that nothing can be done in the half-opened window
        // before the deferred close runs.
        window->setEnabled(false);
        // The window may be deleted before the deferred call runs. QPointer then yields null, so
        // qobject_cast gives null and the dialog branch is skipped.
        QPointer<QWidget> w(window);
        // The sentence is built now because e goes out of scope when the catch block ends; the
        // lambda keeps its own copy.
        const QString text = plainText(e);
        // Closed from the event loop: the window may be inside its own show or exec.
        QTimer::singleShot(0, qApp, [w, text] {
            // Closing may meet the same failure; the user hears of it once.
            try {
                if (auto* d = qobject_cast<QDialog*>(w.data())) d->reject();
                else Child::close(w);
            } catch (const DbError& again) {
                Log::write(again.text());
            }
            Msg::warn(text);
        });
        return false;
    }
}

bool event(QWidget* window, QEvent* e, const std::function<bool(QEvent*)>& handle)
{
    bool handled = false;
    const auto dispatch = [&] { handled = handle(e); };
    // The dbOpened property marks a window whose first Show has already gone through opening().
    // Later Show events, such as after hiding, go through run().
    if (e->type() == QEvent::Show && !window->property("dbOpened").toBool()) {
        window->setProperty("dbOpened", true);
        opening(window, dispatch);
    } else {
        run(dispatch);
    }
    // After a caught failure, handled stays false, so the event counts as unhandled.
    return handled;
}

}  // namespace DbGuard
