#include "tools/GuiDatePicker.h"

#include <QDateEdit>
#include <QSignalBlocker>

namespace DatePicker {

QDateEdit* create(const QString& name, QWidget* parent)
{
    auto* d = new QDateEdit(parent);
    d->setObjectName(name);
    d->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    d->setCalendarPopup(true);
    return d;
}

void link(QDateEdit* first, QDateEdit* last)
{
    QObject::connect(first, &QDateEdit::dateChanged, last, [last](const QDate& d) {
        if (d > last->date()) last->setDate(d);
    });
    QObject::connect(last, &QDateEdit::dateChanged, first, [first](const QDate& d) {
        if (d < first->date()) first->setDate(d);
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
