#pragma once
#include "tools/GuiCondDialog.h"

#include <QPointer>

// The condition dialog of the other income and expenses; Escape does nothing in it.
class TFcxszfx1 : public TCondDialog {
    Q_OBJECT
public:
    explicit TFcxszfx1(QWidget* parent = nullptr);

    QComboBox* ComboBox1;  // 类别
    QLineEdit* Edit1;      // 收支项目
    QLineEdit* Edit2;      // 员工

protected:
    void query() override;
    void keyPressEvent(QKeyEvent* e) override;
};

extern QPointer<TFcxszfx1> Fcxszfx1;
