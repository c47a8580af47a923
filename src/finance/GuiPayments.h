#pragma once
#include "base/Mode.h"
#include "finance/GuiFinanceList.h"

class QComboBox;

// The payments and the receipts: "反审 新增 修改 删除 查询 打印 导出 关闭", the total of
// the listed amounts in status panel 2. Opens on the rows dated today; a double click
// browses a row in the entry dialog; the grid's pop-up deletes, un-approves and edits.
class TPaymentsList : public TFinanceList {
    Q_OBJECT
public:
    TPaymentsList(Finance::Side side, QWidget* parent);

    QToolButton* SB33;
    QToolButton* SB44;
    QToolButton* SB55;
    QToolButton* SB66;

    void SB33Click();  // 反审
    void SB44Click();  // 新增
    void SB55Click();  // 修改
    void SB66Click();  // 删除
    void SB88Click() override;
    void browse();  // double click

protected:
    // The entry dialog on this list's rows in `mode`.
    virtual void openEntry(Mode mode) = 0;
    // The rows dated today.
    void openAtFirstShow() override;

private:
    void entry(Mode mode);
};

// The condition dialog of a payments list.
class TPaymentsCond : public TFinanceCond {
    Q_OBJECT
public:
    TPaymentsCond(Finance::Side side, QWidget* parent);

    QComboBox* ComboBox1;  // 审核
    QComboBox* ComboBox2;  // 类型

protected:
    Conditions conditions() const override;
};
