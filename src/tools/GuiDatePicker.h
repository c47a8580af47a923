#pragma once
#include <QDate>
#include <QString>

class QDateEdit;
class QWidget;

// The date pickers of the program: "yyyy-mm-dd" with a drop-down calendar.
namespace DatePicker {

QDateEdit* create(const QString& name, QWidget* parent);
// Keeps the first day not after the last: the date set later pulls the other along.
void link(QDateEdit* first, QDateEdit* last);
// Sets both days without one pulling the other.
void setRange(QDateEdit* first, QDateEdit* last, const QDate& from, const QDate& to);

}  // namespace DatePicker
