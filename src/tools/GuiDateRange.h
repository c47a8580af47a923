#pragma once
#include <QObject>
#include <QString>

class QCheckBox;
class QDateEdit;
class QWidget;

// A date range of a condition panel: a check box that switches it on and the two
// date pickers "from" and "to", opened unticked from the same day one month earlier
// to today. Choosing a "from" after "to" pulls "to" along, and the other way round.
class DateRange : public QObject {
    Q_OBJECT
public:
    DateRange(QWidget* parent, const QString& checkCaption);

    QCheckBox* CheckBox1;
    QDateEdit* DateTimePicker1;
    QDateEdit* DateTimePicker2;

    void reset();
    bool on() const;
    QString fromText() const;   // "yyyy-mm-dd"
    QString toText() const;
    // The range while ticked; both empty otherwise.
    QString from() const { return on() ? fromText() : QString(); }
    QString to() const { return on() ? toText() : QString(); }

Q_SIGNALS:
    // The box was ticked or cleared, or a date changed.
    void changed();

private:
    void pull(bool fromFirst);
};
