#include "tools/GuiDatePicker.h"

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

namespace DatePicker {

namespace {

// The platform's picker opens its calendar from the keyboard; this one only by a click
// on its arrow, which the key therefore makes.
class CalendarKey : public QObject {
public:
    explicit CalendarKey(QDateEdit* picker) : QObject(picker), picker_(picker) { picker->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress) return false;
        const auto* ke = static_cast<QKeyEvent*>(e);
        const bool opens = (ke->key() == Qt::Key_F4 && ke->modifiers() == Qt::NoModifier)
                           || (ke->key() == Qt::Key_Down && ke->modifiers() == Qt::AltModifier);
        if (!opens) return false;
        QStyleOptionComboBox opt;
        opt.initFrom(picker_);
        opt.editable = true;
        opt.subControls = QStyle::SC_All;
        const QPointF at =
            picker_->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxArrow, picker_).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, picker_->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(picker_, &press);
        return true;
    }

private:
    QDateEdit* picker_;
};

}  // namespace

QDateEdit* create(const QString& name, QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
    new CalendarKey(d);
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
