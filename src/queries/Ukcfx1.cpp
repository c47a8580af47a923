/*
 * Stock table window: a grid of kcfx rows beside a brand tree, with buttons and a popup to edit
 * prices, delete, query, print, export and close. The first show loads every row once; a tree
 * click, the condition dialog or a statistics drill-down replaces the rows through showRows, which
 * recounts the totals each time. Without the stock-price permission the jj and kcje columns and
 * the kcje total follow that permission, and printing with costs is refused. Deletes and price
 * edits run inside ownChange, and a successful delete announces a kcfx change through DM1.
 */
#include "queries/Ukcfx1.h"

#include "data/TDM1.h"
#include "queries/GuiRights.h"
#include "queries/Stock.h"
#include "queries/Ucxkcfx1.h"
#include "queries/Udykcfx1.h"
#include "queries/Udykcfx2.h"
#include "queries/Uxgkcfx1.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"

#include <QHeaderView>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

QPointer<TFkcfx1> Fkcfx1;

namespace {
// `prices` fills the same slot for jj and kcje that the other priced columns set to true, so only
// those two columns depend on the stock-price permission.
QVector<GridColumn> stockColumns(bool prices)
{
    return {
        {"ck", "仓库", 70},
        {"pp", "品牌型号", 140},
        {"txm", "串码", 125},
        {"dw", "单位", 40, true, -1, Qt::AlignCenter},
        {"jj", "采购单价", 70, prices, 2},
        {"xjpf", "批发单价", 70, true, 2},
        {"xjls", "零售单价", 70, true, 2},
        {"kcsl", "库存数量", 60, true, -1, Qt::AlignRight},
        {"kcje", "库存金额", 75, prices, 2},
        {"slt", "数量提成", 65, true, 2},
        {"jet", "金额提成", 65, true, -1, Qt::AlignRight},
        {"yspz", "颜色配置", 100},
        {"bzsm", "备注", 120},
    };
}
}  // namespace

TFkcfx1::TFkcfx1(QWidget* parent) : TListWindow(parent)
{
    setObjectName(QStringLiteral("Fkcfx1"));
    // The permission is read here, once, so the column set of an open window keeps the rights it
    // was built with.
    setUp(QStringLiteral("手机库存明细表"), QStringLiteral("AQkcfx1"), stockColumns(Rights::showsStockPrice()),
          QStringLiteral("kcfx"));
    SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("修改价格"), [this] { SB55Click(); });
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("删除"), [this] { SB66Click(); });
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), [this] { SB77Click(); });
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), [this] { SB88Click(); });
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), [this] { SB99Click(); });
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), [this] { SB100Click(); });
    SB55->setMinimumWidth(70);
    // The grid popup offers the same delete and edit actions as SB66 and SB55.
    addPopupItem(QStringLiteral("N1"), QStringLiteral("删除"), [this] { SB66Click(); });
    addPopupItem(QStringLiteral("N2"), QStringLiteral("修改"), [this] { SB55Click(); });
    PopupMenu2 = new QMenu(this);
    PopupMenu2->setObjectName(QStringLiteral("PopupMenu2"));
    // The print menu: N3 prints with cost price and stock value, N4 with wholesale and retail
    // prices.
    N3 = PopupMenu2->addAction(QStringLiteral("1、带库存价格打印"), this, &TFkcfx1::N3Click);
    N3->setObjectName(QStringLiteral("N3"));
    N4 = PopupMenu2->addAction(QStringLiteral("2、不带库存价格打印"), this, &TFkcfx1::N4Click);
    N4->setObjectName(QStringLiteral("N4"));

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->header()->hide();
    TreeView1->setFixedWidth(150);
    connect(TreeView1, &QTreeWidget::itemClicked, this, &TFkcfx1::TreeView1Click);
    addBeside(TreeView1);
    buildTree();

    // Totals land in panels 2 (kcsl) and 3 (kcje); the print handlers read back exactly these
    // panel indices.
    addStatusPanels(totalsUnder({"", "", "kcsl", "kcje", ""}));
    // Double-clicking a row opens the price editor, the same as SB55.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { SB55Click(); });
    gridEnterAsTab();
    Keys::escClicks(this, SB100);
    fitToColumns();
}

// The brands as they are when the window opens.
void TFkcfx1::buildTree()
{
    // Clearing first lets the tree be rebuilt without doubling its nodes.
    TreeView1->clear();
    // The root's text is kAllBrands, which Stock::ofBrand turns into every row.
    auto* root = new QTreeWidgetItem(TreeView1, {Stock::kAllBrands});
    root->setIcon(0, style()->standardIcon(QStyle::SP_DirHomeIcon));
    // One icon serves every brand node: a closed folder normally, an open one while selected.
    QIcon brand(style()->standardIcon(QStyle::SP_DirClosedIcon).pixmap(16));
    brand.addPixmap(style()->standardIcon(QStyle::SP_DirOpenIcon).pixmap(16), QIcon::Selected);
    // Brands come from table pp in id order; each node's text is what a click later filters pp by.
    for (const auto& r : DM1->ADOC1.query(QStringLiteral("select pp from pp order by id")).rows) {
        auto* node = new QTreeWidgetItem(root, {r.value(0).toString()});
        node->setIcon(0, brand);
    }
    root->setExpanded(true);
}

void TFkcfx1::showEvent(QShowEvent* e)
{
    TListWindow::showEvent(e);
    // The initial load waits for the first show; later shows reload nothing because openOnce acts
    // only once.
    openOnce();
}

void TFkcfx1::openOnce()
{
    if (opened_) return;
    opened_ = true;
    // Empty conditions: every stock row.
    showRows({});
}

// The permission flag keeps the kcje total out of panel 3 when stock prices are hidden.
void TFkcfx1::recount() { showTotals(Stock::totals(), Rights::showsStockPrice()); }

// Postings and un-approvals elsewhere move handsets: no stale row stays.
void TFkcfx1::refreshed() { recount(); }

void TFkcfx1::showRows(const Conditions& where)
{
    // Rows are sorted by brand, then serial.
    openQuery(where, Stock::kSelect, Stock::kOrder);
    recount();
}

void TFkcfx1::drillDown(const Conditions& where)
{
    // openOnce first loads everything and sets opened_, so a show that comes after the drill-down
    // cannot replace the drilled-down rows with the full list.
    openOnce();
    showRows(where);
}

void TFkcfx1::TreeView1Click()
{
    // With no current item nothing happens; otherwise the node's text is the brand to filter by.
    if (QTreeWidgetItem* node = TreeView1->currentItem()) showRows(Stock::ofBrand(node->text(0)));
}

void TFkcfx1::SB55Click()
{
    if (!guardOpen()) return;
    if (dataset()->isEmpty()) {
        Msg::warn(QStringLiteral("没有库存可修改！"));
        return;
    }
    // The editor is handed the grid's dataset itself and edits its current row; the whole modal
    // session runs inside ownChange.
    ownChange([this] { showModal(Fxgkcfx1, this, [this](TFxgkcfx1* d) { d->openOn(dataset()); }); });
}

void TFkcfx1::SB66Click()
{
    if (!guardOpen()) return;
    if (dataset()->isEmpty()) {
        Msg::warn(QStringLiteral("没有库存可删除！"));
        return;
    }
    // After confirmation, the kcfx change is announced only when deleteRow did not refuse; any
    // refusal is shown once ownChange has returned.
    if (Msg::okCancel(QStringLiteral("确定要删除此库存么？"))) {
        std::optional<Refusal> refused;
        ownChange([&] {
            refused = Stock::deleteRow(*dataset());
            if (!refused) DM1->notifyChanged({QStringLiteral("kcfx")});
        });
        Guard::refuse(this, refused);
    }
    // Totals are recounted whether the delete ran, was refused or was cancelled.
    recount();
}

void TFkcfx1::SB77Click() { showModal(Fcxkcfx1, this); }

// The print menu drops down from the button's lower-left corner.
void TFkcfx1::SB88Click() { PopupMenu2->popup(SB88->mapToGlobal(QPoint(0, SB88->height()))); }

bool TFkcfx1::guardPrint()
{
    // Printing needs an open dataset with at least one row.
    if (!guardOpen()) return false;
    if (!dataset()->isEmpty()) return true;
    Msg::warn(QStringLiteral("没有数据可打印，请先查询！"));
    return false;
}

void TFkcfx1::N3Click()
{
    // The rights check comes before guardPrint, so a user without the permission sees that message
    // even when no rows are loaded.
    if (!Rights::showsStockPrice()) {
        Msg::warn(QStringLiteral("无权操作本功能！"));
        return;
    }
    if (!guardPrint()) return;
    // Panels 2 and 3, the quantity and value totals, go with the printed list.
    printList(Fdykcfx1, QStringLiteral("库存明细表"), Stock::printColumns(true), statusPanelTexts({2, 3}));
}

void TFkcfx1::N4Click()
{
    if (!guardPrint()) return;
    // Only the quantity panel goes with it, since this print leaves out the stock value.
    printList(Fdykcfx2, QStringLiteral("库存明细表"), Stock::printColumns(false), statusPanelTexts({2}));
}

void TFkcfx1::SB99Click() { exportGrid(); }

void TFkcfx1::SB100Click() { Child::close(this); }
