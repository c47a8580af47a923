#include "data/GuiGuard.h"

#include "base/GuiMsg.h"
#include "base/Log.h"
#include "base/Money.h"
#include "data/Database.h"

#include <QAbstractButton>
#include <algorithm>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>
#include <QHash>
#include <QTimer>
#include <sqlite3.h>

namespace Guard {
namespace {

// Runs `action`; what stopped it, in the clerk's words (the reason logged where the
// clerk is told less).
std::optional<Refusal> attempt(const std::function<void()>& action)
{
    try {
        action();
        return std::nullopt;
    } catch (const Refusal& r) {
        return r;
    } catch (const DbError& e) {
        Log::write(e.text());
        return Refusal(plainText(e), {}, Refusal::Box::Warning);
    } catch (const MoneyOverflow& e) {
        Log::write(QString::fromUtf8(e.what()));
        return Refusal(QStringLiteral("金额超出范围！"), {}, Refusal::Box::Error);
    }
}

void tell(const Refusal& r)
{
    switch (r.box) {
    case Refusal::Box::Information: Msg::info(r.text); break;
    case Refusal::Box::Warning: Msg::warn(r.text); break;
    case Refusal::Box::Error: Msg::error(r.text); break;
    }
}

}  // namespace

QString plainText(const DbError& e)
{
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

void show(QWidget* window, const Refusal& r)
{
    tell(r);
    if (!window || r.field.isEmpty()) return;
    // The shown one where a hidden control keeps the name (the sales type stands in bz's place).
    const QList<QWidget*> named = window->findChildren<QWidget*>(r.field);
    const auto shown =
        std::find_if(named.cbegin(), named.cend(), [window](QWidget* w) { return w->isVisibleTo(window); });
    if (shown != named.cend())
        (*shown)->setFocus();
    else if (!named.isEmpty())
        named.first()->setFocus();
}

bool refuse(QWidget* window, const std::optional<Refusal>& r)
{
    if (r) show(window, *r);
    return r.has_value();
}

bool run(QWidget* window, const std::function<void()>& action)
{
    const auto stop = attempt(action);
    if (stop) show(window, *stop);
    return !stop;
}

std::function<void()> guarded(QWidget* window, std::function<void()> action)
{
    return [w = QPointer<QWidget>(window), a = std::move(action)] { run(w, a); };
}

void onClick(QAbstractButton* button, QWidget* window, std::function<void()> action)
{
    QObject::connect(button, &QAbstractButton::clicked, window, guarded(window, std::move(action)));
}

void onTrigger(QAction* item, QWidget* window, std::function<void()> action)
{
    QObject::connect(item, &QAction::triggered, window, guarded(window, std::move(action)));
}

bool opening(QWidget* window, const std::function<void()>& action)
{
    const auto stop = attempt(action);
    if (!stop) return true;
    window->setEnabled(false);
    QPointer<QWidget> w(window);
    // Closed from the event loop: the window may be inside its own show or exec.
    QTimer::singleShot(0, qApp, [w, said = *stop] {
        // Closing may meet the same failure; the clerk hears of it once.
        attempt([w] {
            if (!w) return;
            if (auto* d = qobject_cast<QDialog*>(w.data()))
                d->reject();
            else if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
                sub->close();
            else
                w->close();
        });
        tell(said);
    });
    return false;
}

namespace {
// Each watched window, and whether a failed opening closes it.
QHash<const QObject*, bool>& watched()
{
    static QHash<const QObject*, bool> windows;
    return windows;
}
}  // namespace

void watch(QWidget* window, bool closesWhenOpeningFails)
{
    if (!watched().contains(window))
        QObject::connect(window, &QObject::destroyed, [window] { watched().remove(window); });
    watched().insert(window, closesWhenOpeningFails);
}

QWidget* windowOf(const QObject* receiver)
{
    const auto& windows = watched();
    if (windows.isEmpty()) return nullptr;
    for (const QObject* o = receiver; o; o = o->parent()) {
        if (windows.contains(o)) return static_cast<QWidget*>(const_cast<QObject*>(o));
        if (!o->isWidgetType()) continue;
        // A dialog or a child window of the main window is a window of its own; a pop-up
        // (a menu, a combo box's list, a calendar) belongs to the control that opened it.
        const auto* w = static_cast<const QWidget*>(o);
        if ((w->isWindow() && w->windowType() != Qt::Popup) || qobject_cast<const QMdiSubWindow*>(w)) return nullptr;
    }
    return nullptr;
}

bool deliver(QWidget* window, const QObject* receiver, QEvent* e, const std::function<bool()>& send)
{
    bool handled = false;
    const auto dispatch = [&] { handled = send(); };
    if (receiver == window && e->type() == QEvent::Show && watched().value(window) &&
        !window->property("dbOpened").toBool()) {
        window->setProperty("dbOpened", true);
        opening(window, dispatch);
    } else {
        run(window, dispatch);
    }
    return handled;
}

}  // namespace Guard
