#pragma once
#include "base/Mode.h"
#include "finance/OtherIncome.h"
#include "tools/GuiListWindow.h"

#include <QPointer>

// The other income and expenses: "新增 修改 删除 查询 打印 导出 关闭", the income,
// expense and net totals in status panels 2, 3 and 4. Opens on the entries dated today.
class TFszfx1 : public TQueryList {
    Q_OBJECT
public:
    explicit TFszfx1(QWidget* parent = nullptr);

    QToolButton* SB44;
    QToolButton* SB55;
    QToolButton* SB66;

    void SB44Click();
    void SB55Click();
    void SB66Click();
    void SB88Click() override;
    void SB99Click() override;

    // Panels 2 to 4 from the sums under the conditions, then the rows in order of entry.
    void openOn(const Conditions& where);
    // Panels 2 to 4 from the rows the list holds.
    void showTotals();

protected:
    // The entries dated today.
    void openAtFirstShow() override;
    void openConditions() override;
    void refreshed() override { showTotals(); }

private:
    void showTotals(const OtherIncome::Totals& t);
    void entry(Mode mode);
};

extern QPointer<TFszfx1> Fszfx1;
