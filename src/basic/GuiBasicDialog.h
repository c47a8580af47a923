#pragma once
#include "basic/BasicData.h"
#include "tools/GuiEditDialog.h"

class QLineEdit;

// The add and edit dialog of a basic-data list: the name is required and, when
// adding, must not be in the table yet.
class TBasicDialog : public TEditDialog {
    Q_OBJECT
public:
    TBasicDialog(const Basic::ListInfo& info, QWidget* parent);
    const Basic::ListInfo& info() const { return info_; }

    // Works on `target` (a dataset of the list's table) in mode "新增" or "修改",
    // with the caption that goes with the mode.
    void openOn(Dataset* target, const QString& mode);

protected:
    // The name field; call once it is added.
    void nameRules(QLineEdit* name, const QString& emptyText);

private:
    const Basic::ListInfo& info_;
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
