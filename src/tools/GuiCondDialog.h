#pragma once
#include <QDate>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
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

    QPushButton* BitBtn1;  // 查询
    QPushButton* BitBtn2;  // 关闭

    void BitBtn1Click();

    // The date range, after addDateRange().
    QCheckBox* CheckBox1 = nullptr;        // 日期从: the range applies while ticked
    QDateEdit* DateTimePicker1 = nullptr;  // first day
    QDateEdit* DateTimePicker2 = nullptr;  // last day
    bool datesOn() const;
    // The range as "yyyy-mm-dd" while ticked; empty otherwise.
    QString dateFrom() const;
    QString dateTo() const;

protected:
    QLineEdit* addEdit(const QString& name, const QString& label);
    // A list to choose from, without typing.
    QComboBox* addChoice(const QString& name, const QString& label, const QStringList& items);
    // Any other field (dates, check boxes); it takes part in the Enter chain.
    void addField(const QString& label, QWidget* field);
    // "日期从" with its check box, the first day beside it and "至" the last day; shown,
    // the box is clear and the range runs from a month before today to today.
    void addDateRange();
    // The field that has the focus when the dialog is shown (else the first).
    void setStartField(QWidget* field) { start_ = field; }
    // Under the fields, outside the Enter chain (a group of radio buttons).
    void addBelow(QWidget* widget) { below_ << widget; }
    // Whether Enter in the last field clicks BitBtn1 (it does unless told otherwise).
    void setLastEnterRuns(bool runs) { lastEnterRuns_ = runs; }
    void finish(bool escapeCloses = true);

    virtual void query() = 0;
    // Empties the fields when the dialog is shown.
    virtual void clearFields();

    void showEvent(QShowEvent* e) override;

private:
    QFormLayout* form_;
    QList<QWidget*> fields_;
    QWidget* start_ = nullptr;
    QList<QWidget*> below_;
    bool lastEnterRuns_ = true;
};
