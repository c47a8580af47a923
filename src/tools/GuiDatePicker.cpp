#include "tools/GuiDatePicker.h"

#include "base/EventHook.h"

#include <QCalendarWidget>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <functional>
#include <memory>

namespace DatePicker {

namespace {

// The platform's picker opens its calendar from the keyboard; this one only by a click
// on its arrow, which F4 or Alt+Down therefore makes.
bool opensCalendar(QDateEdit* picker, QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    const auto* ke = static_cast<QKeyEvent*>(e);
    const bool opens = (ke->key() == Qt::Key_F4 && ke->modifiers() == Qt::NoModifier) ||
                       (ke->key() == Qt::Key_Down && ke->modifiers() == Qt::AltModifier);
    if (!opens) return false;
    QStyleOptionComboBox opt;
    opt.initFrom(picker);
    opt.editable = true;
    opt.subControls = QStyle::SC_All;
    const QPointF at =
        picker->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, picker).center();
    QMouseEvent press(QEvent::MouseButtonPress, at, picker->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(picker, &press);
    return true;
}

}  // namespace

QDateEdit* create(const QString& name, QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
    hookEvents(d, [d](QEvent* e) { return opensCalendar(d, e); });
    return d;
}

namespace {
// Runs `action` whenever the drop-down calendar of `picker` closes. The calendar is a
// window of its own that Qt makes when it first opens (a press on the arrow): it is
// watched from then on, so that a picker never opened costs no calendar.
void onCalendarClosed(QDateEdit* picker, std::function<void()> action)
{
    auto watched = std::make_shared<bool>(false);
    hookEvents(picker, [picker, watched, action = std::move(action)](QEvent* e) {
        if (e->type() != QEvent::MouseButtonPress || *watched) return false;
        *watched = true;
        hookEvents(picker->calendarWidget()->window(), [action](QEvent* c) {
            if (c->type() == QEvent::Hide) action();
            return false;
        });
        return false;
    });
}
}  // namespace

void link(QDateEdit* first, QDateEdit* last)
{
    QPointer<QDateEdit> a = first, b = last;
    onCalendarClosed(first, [a, b] {
        if (a && b && a->date() > b->date()) b->setDate(a->date());
    });
    onCalendarClosed(last, [a, b] {
        if (a && b && b->date() < a->date()) a->setDate(b->date());
    });
}

void setRange(QDateEdit* first, QDateEdit* last, const QDate& from, const QDate& to)
{
    const QSignalBlocker a(first);
    const QSignalBlocker b(last);
    first->setDate(from);
    last->setDate(to);
}

}  // namespace DatePicker
