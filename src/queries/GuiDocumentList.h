#pragma once
#include "queries/DocumentLists.h"
#include "tools/GuiListWindow.h"

class QToolButton;

// The list of one kind's document headers: "反审 查单 删除 查询 打印 导出 关闭", the
// legend of held documents, totals under their columns. Opened, it shows the held
// documents; the condition dialog chooses any other view.
class TDocumentList : public TListWindow {
    Q_OBJECT
public:
    TDocumentList(DocKind kind, QWidget* parent);
    const DocumentKind& kind() const { return kind_; }
    const DocumentListInfo& info() const { return info_; }

    QToolButton* SB44;   // 反审
    QToolButton* SB55;   // 查单
    QToolButton* SB66;   // 删除
    QToolButton* SB77;   // 查询
    QToolButton* SB88;   // 打印
    QToolButton* SB99;   // 导出
    QToolButton* SB100;  // 关闭

    void SB44Click();
    void SB55Click();
    void SB66Click();
    void SB77Click();
    void SB88Click();
    void SB99Click();
    void SB100Click();

    // The headers that meet `where` with their totals, in the order given.
    void runQuery(const Conditions& where, const QString& order);
    // Whether the grid's pop-up menu opens over a column.
    bool popupOn(int column) const;

protected:
    // The kind's condition dialog, owned by the list.
    virtual void openConditions() = 0;

    void showEvent(QShowEvent* e) override;
    void refreshed() override;

private:
    void showTotals(const QVector<Money>& totals);
    QVector<GridColumn> columns() const;
    void colourRows();
    void addStatusBar();
    void alignTotals();
    void widenForTotals();
    void addPopup();

    const DocumentKind& kind_;
    const DocumentListInfo& info_;
    bool opened_ = false;
};
