#pragma once
#include "tools/GuiCondDialog.h"

#include <QPointer>

// The condition dialog of the employee list.
class TFcxyg1 : public TCondDialog {
    Q_OBJECT
public:
    explicit TFcxyg1(QWidget* parent = nullptr);

    QLineEdit* Edit1;      // 姓名
    QComboBox* ComboBox1;  // 性别: 全部, 男, 女
    QLineEdit* Edit2;      // 部门
    QLineEdit* Edit3;      // 联系电话

protected:
    void query() override;
};

extern QPointer<TFcxyg1> Fcxyg1;
