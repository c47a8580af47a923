#pragma once
#include "finance/Finance.h"
#include "tools/GuiButtons.h"
#include "tools/GuiForm.h"

class QDateEdit;
class QLineEdit;

// The entry dialogs of payments, receipts and other income: labelled fields, the
// hidden mode text ST1, "打印", "保存" and "关闭" (also Escape).
class TEntryDialog : public TFormDialog {
    Q_OBJECT
public:
    QPushButton* BitBtn3;  // 打印
    QDateEdit* DateTimePicker1 = nullptr;

protected:
    explicit TEntryDialog(QWidget* parent);

    QLineEdit* addEdit(const QString& name, const QString& label, bool readOnly = false, QWidget* beside = nullptr);
    void addDate(const QString& label);
    void finish();

    // The refusal's message box, then the focus on its field.
    void refuse(const Finance::Refusal& r);
    // The operator who prints.
    static QString operatorName();
};
