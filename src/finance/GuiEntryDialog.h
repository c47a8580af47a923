#pragma once
#include "finance/Finance.h"

#include <QDialog>

class QDateEdit;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The entry dialogs of payments, receipts and other income: labelled fields, the
// hidden mode text ST1, "打印", "保存" and "关闭" (also Escape).
class TEntryDialog : public QDialog {
    Q_OBJECT
public:
    QLabel* ST1;
    QPushButton* BitBtn3;   // 打印
    QPushButton* BitBtn1;   // 保存
    QPushButton* BitBtn2;   // 关闭
    QDateEdit* DateTimePicker1 = nullptr;

    bool adding() const;

protected:
    explicit TEntryDialog(QWidget* parent);

    // A row of the form: the caption, the field and what stands beside it.
    void addRow(const QString& label, QWidget* field, QWidget* beside = nullptr);
    QLineEdit* addEdit(const QString& name, const QString& label, bool readOnly = false, QWidget* beside = nullptr);
    void addDate(const QString& label);
    // The small button beside a chosen field.
    QToolButton* chooserButton(const QString& name);
    void finish();

    // The refusal's message box, then the focus on its field.
    void refuse(const Finance::Refusal& r);
    // The operator who prints.
    static QString operatorName();

    // Has the focus when the dialog is shown.
    QWidget* startField = nullptr;
    void showEvent(QShowEvent* e) override;

private:
    QFormLayout* form_;
};
