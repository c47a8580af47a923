#pragma once
#include <QDialog>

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
    void finish();

    virtual void query() = 0;
    // Empties the fields when the dialog is shown.
    virtual void clearFields();

    void showEvent(QShowEvent* e) override;

private:
    QFormLayout* form_;
    QList<QWidget*> fields_;
};
