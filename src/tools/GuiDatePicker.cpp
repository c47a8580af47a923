#include "tools/GuiDatePicker.h"

#include <QCalendarWidget>
#include <QDateEdit>
#include <QEvent>
#include <QPointer>
#include <QSignalBlocker>

#include <functional>

namespace DatePicker {

QDateEdit* create(const QString& name, QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
    return d;
}

namespace {
// Runs `action` whenever the drop-down calendar of `picker` closes.
class CalendarClosed : public QObject {
public:
    CalendarClosed(QDateEdit* picker, std::function<void()> action) : QObject(picker), action_(std::move(action))
    {
        picker->calendarWidget()->window()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Hide) action_();
        return false;
    }

private:
    std::function<void()> action_;
};
}  // namespace

void link(QDateEdit* first, QDateEdit* last)
{
    QPointer<QDateEdit> a = first, b = last;
    new CalendarClosed(first, [a, b] {
        if (a && b && a->date() > b->date()) b->setDate(a->date());
    });
    new CalendarClosed(last, [a, b] {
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
