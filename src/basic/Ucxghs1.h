#pragma once
#include "tools/GuiCondDialog.h"

#include <QPointer>

class QLabel;

// The condition dialog of the supplier and customer lists; ST1 ("ghs" or "kh") says which.
class TFcxghs1 : public TCondDialog {
    Q_OBJECT
public:
    explicit TFcxghs1(QWidget* parent = nullptr);

    QLabel* ST1;
    QLineEdit* Edit1;  // 名称
    QLineEdit* Edit2;  // 联系人
    QLineEdit* Edit3;  // 联系电话
    QLineEdit* Edit4;  // 联系地址

protected:
    void query() override;
};

extern QPointer<TFcxghs1> Fcxghs1;
