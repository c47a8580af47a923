/*
 * Builds a check box and two date edits on the caller's parent widget and wires them so that
 * ticking the box or changing either date emits changed(). When an edit's editing finishes, or a
 * day in its calendar is clicked or activated, pull() runs and moves the other edit if the first
 * date would fall after the last. The constructor ends with reset(), so a new range opens
 * unticked, covering the month up to today.
 */
#include "tools/GuiDateRange.h"

#include "tools/Clock.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QDateEdit>

namespace {
// Both edits share this setup, and the display format is the same text that fromText() and
// toText() return.
QDateEdit* picker(QWidget* parent, const QString& name)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return d;
}
}  // namespace

DateRange::DateRange(QWidget* parent, const QString& checkCaption) : QObject(parent)
{
    CheckBox1 = new QCheckBox(checkCaption, parent);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    DateTimePicker1 = picker(parent, QStringLiteral("DateTimePicker1"));
    DateTimePicker2 = picker(parent, QStringLiteral("DateTimePicker2"));
    connect(CheckBox1, &QCheckBox::toggled, this, &DateRange::changed);
    for (QDateEdit* d : {DateTimePicker1, DateTimePicker2}) {
        // Each lambda captures this flag by value, so each edit pulls the other one: true means
        // the first edit moves the last.
        const bool first = d == DateTimePicker1;
        connect(d, &QDateEdit::dateChanged, this, &DateRange::changed);
        connect(d, &QDateEdit::editingFinished, this, [this, first] { pull(first); });
        connect(d->calendarWidget(), &QCalendarWidget::clicked, this, [this, first] { pull(first); });
        connect(d->calendarWidget(), &QCalendarWidget::activated, this, [this, first] { pull(first); });
    }
    reset();
}

void DateRange::reset()
{
    const QDate today = Clock::today();
    CheckBox1->setChecked(false);
    // Each setDate here emits changed() through dateChanged. pull() does not run, because it is
    // connected only to the editing and calendar signals.
    DateTimePicker2->setDate(today);
    DateTimePicker1->setDate(today.addMonths(-1));
}

bool DateRange::on() const { return CheckBox1->isChecked(); }
QString DateRange::fromText() const { return DateTimePicker1->date().toString(QStringLiteral("yyyy-MM-dd")); }
QString DateRange::toText() const { return DateTimePicker2->date().toString(QStringLiteral("yyyy-MM-dd")); }

void DateRange::pull(bool fromFirst)
{
    // Equal days count as a valid range. For example, if "from" is the 10th and "to" is the 5th
    // after the first edit is changed, the last edit becomes the 10th.
    if (DateTimePicker1->date() <= DateTimePicker2->date()) return;
    if (fromFirst) DateTimePicker2->setDate(DateTimePicker1->date());
    else DateTimePicker1->setDate(DateTimePicker2->date());
}
