#pragma once
#include <QDialog>

class DateRange;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;

// A condition dialog "按条件查询": labelled condition fields, "查询" and "关闭".
// Shown, it starts empty (lists at their first item) with the focus in the first field;
// Enter moves from field to field and in the last one queries; Escape closes.
// "查询" runs the subclass's query() and closes.
class TCondDialog : public QDialog {
    Q_OBJECT
public:
    explicit TCondDialog(QWidget* parent = nullptr);

    QPushButton* BitBtn1;   // 查询
    QPushButton* BitBtn2;   // 关闭

    void BitBtn1Click();

protected:
    QLineEdit* addEdit(const QString& name, const QString& label);
    // A list to choose from, without typing.
    QComboBox* addChoice(const QString& name, const QString& label, const QStringList& items);
    // Any other field (dates, check boxes); it takes part in the Enter chain.
    void addField(const QString& label, QWidget* field);
    // "日期从" CheckBox1 beside DateTimePicker1, then "　　至" DateTimePicker2: three
    // fields of the Enter chain, reset to unticked, a month back to today when shown.
    DateRange* addDateRange();
    // Under the fields, outside the Enter chain (a group of radio buttons).
    void addBelow(QWidget* widget);
    // The field that has the focus when the dialog is shown (else the first).
    void setFirstFocus(QWidget* field) { firstFocus_ = field; }
    // Whether Enter in the last field clicks BitBtn1 (it does unless told otherwise).
    void setLastEnterRuns(bool runs) { lastEnterRuns_ = runs; }
    void finish();

    virtual void query() = 0;
    // Empties the fields when the dialog is shown.
    virtual void clearFields();

    void showEvent(QShowEvent* e) override;

private:
    QFormLayout* form_;
    QList<QWidget*> fields_;
    QList<QWidget*> below_;
    DateRange* dates_ = nullptr;
    QWidget* firstFocus_ = nullptr;
    bool lastEnterRuns_ = true;
};
