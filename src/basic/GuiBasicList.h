#pragma once
#include "basic/BasicData.h"
#include "tools/GuiListWindow.h"

class QToolButton;

// The supplier, customer and employee lists: one shape, told apart by their ListInfo.
// "导入 新增 修改 删除 查询 打印 导出 关闭", the counter HJ, a double click edits,
// the grid's pop-up deletes, Enter in the grid moves to the next column, Escape closes.
class TBasicList : public TQueryList {
    Q_OBJECT
public:
    TBasicList(const Basic::ListInfo& info, QWidget* parent);
    const Basic::ListInfo& info() const { return info_; }

    QToolButton* SB33;
    QToolButton* SB44;
    QToolButton* SB55;
    QToolButton* SB66;

    void SB33Click();
    void SB44Click();
    void SB55Click();
    void SB66Click();
    void SB88Click() override;

    // The import workbook template of this list, in the program's folder.

protected:
    // The list's add and edit dialog on its dataset, in mode Add or Edit.
    virtual void openEditor(Mode mode) = 0;
    virtual TQuickRep<ListReport>* printLayout() const = 0;

    // Every row of the table.
    void openAtFirstShow() override;

private:
    const Basic::ListInfo& info_;
};
