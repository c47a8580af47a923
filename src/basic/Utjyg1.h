#pragma once
#include "basic/GuiBasicDialog.h"

#include <QPointer>

class QComboBox;

// The add and edit dialog of the employee list.
class TFtjyg1 : public TBasicDialog {
    Q_OBJECT
public:
    explicit TFtjyg1(QWidget* parent = nullptr);

    QLineEdit* Edit1;      // 姓名
    QComboBox* ComboBox1;  // 性别
    QLineEdit* Edit2;      // 职务
    QLineEdit* Edit3;      // 部门
    QLineEdit* Edit4;      // 联系电话
    QLineEdit* Edit5;      // 联系住址
    QLineEdit* Edit6;      // 基本工资
    QLineEdit* Edit7;      // 身份证号
    QLineEdit* Edit8;      // 备注说明
};

extern QPointer<TFtjyg1> Ftjyg1;
