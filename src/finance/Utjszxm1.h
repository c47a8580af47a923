#pragma once
#include "tools/GuiEditDialog.h"

#include <QPointer>

// The add dialog "新增收支项目": a category and an item name unique within it.
class TFtjszxm1 : public TEditDialog {
    Q_OBJECT
public:
    explicit TFtjszxm1(QWidget* parent = nullptr);

    QComboBox* ComboBox1;  // 类别
    QLineEdit* Edit1;      // 项目

protected:
    QWidget* startField() const override;
};

extern QPointer<TFtjszxm1> Ftjszxm1;
