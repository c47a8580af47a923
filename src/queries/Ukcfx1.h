#pragma once
#include "data/Conditions.h"
#include "tools/GuiListWindow.h"

#include <QPointer>

class QAction;
class QMenu;
class QToolButton;
class QTreeWidget;

// The handsets in stock, narrowed by a tree of brands or the condition dialog; deletes
// a row, changes its prices, prints with or without cost prices and exports.
class TFkcfx1 : public TListWindow {
    Q_OBJECT
public:
    explicit TFkcfx1(QWidget* parent = nullptr);

    QTreeWidget* TreeView1;
    QToolButton* SB55;
    QToolButton* SB66;
    QToolButton* SB77;
    QToolButton* SB88;
    QToolButton* SB99;
    QToolButton* SB100;
    QMenu* PopupMenu2;  // the print menu of SB88
    QAction* N3;        // "1、带库存价格打印"
    QAction* N4;        // "2、不带库存价格打印"

    // Replaces the rows by those that meet the conditions, with their totals.
    void showRows(const Conditions& where);
    // The rows a stock statistics row stands for (after the opening view of a new window).
    void drillDown(const Conditions& where);

    void TreeView1Click();
    void SB55Click();
    void SB66Click();
    void SB77Click();
    void SB88Click();
    void N3Click();
    void N4Click();
    void SB99Click();
    void SB100Click();

protected:
    void showEvent(QShowEvent* e) override;
    void refreshed() override;

private:
    void buildTree();
    void openOnce();
    void recount();
    bool guardPrint();

    bool opened_ = false;
};

extern QPointer<TFkcfx1> Fkcfx1;
