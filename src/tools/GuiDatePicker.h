#pragma once
#include <QDate>
#include <QString>

class QDateEdit;
class QWidget;

// The date pickers of the program: "yyyy-mm-dd" with a drop-down calendar.
namespace DatePicker {

// F4 or Alt+Down opens the calendar, as a click on the arrow does.
QDateEdit* create(const QString& name, QWidget* parent);
// Keeps the first day not after the last: when the calendar of one closes, a day past
// the other pulls the other along. Typing or stepping a day moves nothing else.
void link(QDateEdit* first, QDateEdit* last);
// Sets both days without one pulling the other.
void setRange(QDateEdit* first, QDateEdit* last, const QDate& from, const QDate& to);

}  // namespace DatePicker
