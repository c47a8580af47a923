#pragma once
#include "basic/BasicData.h"
#include "tools/GuiEditDialog.h"

class QLineEdit;

// The add and edit dialog of a basic-data list, made from the kind's field table: a row
// per field in its place, numbered EditN (typed) or ComboBoxN (chosen) in that order, each
// with the key filter of its input. The name is required and, when adding, must not be in
// the table yet; a salary field is an amount edit that is never empty.
class TBasicDialog : public TEditDialog {
    Q_OBJECT
public:
    TBasicDialog(const Basic::ListInfo& info, QWidget* parent);
    const Basic::ListInfo& info() const { return info_; }

    // Works on `target` (a dataset of the list's table) in mode Add or Edit,
    // with the caption that goes with the mode.
    void openOn(Dataset* target, Mode mode);

protected:
    // The control of a field by its object name (Edit1, ComboBox1).
    QLineEdit* edit(const char* name) const;
    QComboBox* combo(const char* name) const;

    void beforeChecks() override;
    bool validate() override;
    QVariant valueOf(const QString& column, QWidget* field) const override;
    void clearFields() override;

private:
    struct Salary {
        QLineEdit* edit;
        QString label;
    };
    const Basic::ListInfo& info_;
    QVector<Salary> salaries_;
};

// Suppliers and customers: nine fields, the postcode up to six digits.
class TPartyDialog : public TBasicDialog {
    Q_OBJECT
public:
    TPartyDialog(const Basic::ListInfo& info, QWidget* parent);

    QLineEdit* Edit1;  // 名称
    QLineEdit* Edit2;  // 联系人
    QLineEdit* Edit3;  // 联系电话
    QLineEdit* Edit4;  // 联系地址
    QLineEdit* Edit5;  // 传真号码
    QLineEdit* Edit6;  // 邮政编码
    QLineEdit* Edit7;  // 开户银行
    QLineEdit* Edit8;  // 银行帐号
    QLineEdit* Edit9;  // 备注说明
};
