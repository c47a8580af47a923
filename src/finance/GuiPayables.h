#pragma once
#include "finance/GuiFinanceList.h"

class QComboBox;

// The payables and the receivables: posted documents with an amount owed, the total
// owed in status panel 2. "查单 查询 打印 导出 关闭"; a double click browses the
// document, Escape prints.
class TPayablesList : public TFinanceList {
    Q_OBJECT
public:
    TPayablesList(Finance::Side side, QWidget* parent);

    QToolButton* SB66;

    void SB66Click();
    void SB88Click() override;

protected:
    // Every posted document with an amount owed.
    void openAtFirstShow() override;
};

// The condition dialog of a payables list.
class TPayablesCond : public TFinanceCond {
    Q_OBJECT
public:
    TPayablesCond(Finance::Side side, QWidget* parent);

    QComboBox* ComboBox1;  // 类型

protected:
    Conditions conditions() const override;
};
