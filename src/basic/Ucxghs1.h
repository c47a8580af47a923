#pragma once
#include "tools/GuiCondDialog.h"

#include <QPointer>

class QLabel;
class TBasicList;

// The condition dialog of the supplier and customer lists; the hidden ST1 shows which
// ("ghs" or "kh").
class TFcxghs1 : public TCondDialog {
    Q_OBJECT
public:
    explicit TFcxghs1(QWidget* parent = nullptr);

    // The list whose rows the conditions select.
    void setList(TBasicList* list);

    QLineEdit* Edit1;  // 名称
    QLineEdit* Edit2;  // 联系人
    QLineEdit* Edit3;  // 联系电话
    QLineEdit* Edit4;  // 联系地址

protected:
    void query() override;

private:
    QLabel* ST1;
    QPointer<TBasicList> list_;
};

extern QPointer<TFcxghs1> Fcxghs1;
