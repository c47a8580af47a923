#pragma once
#include "base/Mode.h"

#include <QDialog>
#include <QList>
#include <QString>

class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QWidget;

// The pieces of a small form window: captioned rows over a row of buttons.
namespace Form {

// A row: the caption, whose buddy is the field, and the field with what stands beside it.
QLabel* addRow(QFormLayout* form, const QString& caption, QWidget* field, QWidget* beside = nullptr);
void addRow(QFormLayout* form, QLabel* caption, QWidget* field, QWidget* beside = nullptr);

// A named line edit of the window, at least `minWidth` wide.
QLineEdit* lineEdit(QWidget* window, const QString& name, int minWidth);
// Shows what is typed as asterisks.
void maskPassword(QLineEdit* edit);

enum class Buttons { Right, Centred };
// The window's layout: the form over its buttons; the window keeps the size they need.
QVBoxLayout* stack(QWidget* window, QFormLayout* form, const QList<QPushButton*>& buttons, Buttons place);

}  // namespace Form

// A dialog of captioned fields over centred buttons in a mode, shown by the hidden
// label ST1, and "保存" and "关闭" (also Escape).
class TFormDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton* BitBtn1;  // 保存
    QPushButton* BitBtn2;  // 关闭

    Mode mode() const { return mode_; }
    bool adding() const { return mode_ == Mode::Add; }

protected:
    explicit TFormDialog(QWidget* parent);

    // Holds the mode; ST1 shows its word.
    void enterMode(Mode mode);

    void addRow(const QString& label, QWidget* field, QWidget* beside = nullptr);
    // After the fields: the form over `buttons`.
    void finishWith(const QList<QPushButton*>& buttons);

    // The field that has the focus when the dialog is shown.
    virtual QWidget* startField() const { return startField_; }
    void setStartField(QWidget* field) { startField_ = field; }
    void showEvent(QShowEvent* e) override;

private:
    Mode mode_ = Mode::Add;
    QLabel* ST1;
    QFormLayout* form_;
    QWidget* startField_ = nullptr;
};
