#pragma once
#include "finance/Finance.h"
#include "tools/GuiCondDialog.h"
#include "tools/GuiListWindow.h"

class QComboBox;
class QLineEdit;

// The payables and the receivables: posted documents with an amount owed, the total
// owed in status panel 2. "查单 查询 打印 导出 关闭"; a double click browses the
// document, Escape prints.
class TPayablesList : public TListWindow {
    Q_OBJECT
public:
    TPayablesList(Finance::Side side, QWidget* parent);
    const Finance::Twin& twin() const { return twin_; }

    QToolButton* SB66;
    QToolButton* SB77;
    QToolButton* SB88;
    QToolButton* SB99;
    QToolButton* SB100;

    void SB66Click();
    void SB77Click();
    void SB88Click();
    void SB99Click();
    void SB100Click();

    // Panel 2 from the sum of qk under the conditions, then the rows in order of entry.
    void openOn(const Conditions& where);

protected:
    virtual void openConditions() = 0;
    void showEvent(QShowEvent* e) override;
    void refreshed() override;

private:
    const Finance::Twin& twin_;
    bool opened_ = false;
};

// The condition dialog of a payables list.
class TPayablesCond : public TCondDialog {
    Q_OBJECT
public:
    TPayablesCond(Finance::Side side, QWidget* parent);

    QComboBox* ComboBox1;   // 类型
    QLineEdit* Edit1;       // party
    QLineEdit* Edit2;       // 员工
    QLineEdit* Edit3;       // 单号

protected:
    // The list whose rows and total the query rewrites.
    virtual TPayablesList* list() const = 0;
    void query() override;

private:
    Finance::Side side_;
};
