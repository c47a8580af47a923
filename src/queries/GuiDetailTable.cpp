/*
 * Builds the purchase and sales detail tables and the condition dialog over them. Each DetailView
 * is a shared description, made once on first use, that gives a table's caption, query name,
 * columns and totals panels; TDetailTable turns one into a list window, hides the cost and profit
 * columns from operators without the right, and loads today's rows the first time it is shown.
 * showRows is the one path that replaces the rows and recounts the totals: the opening view,
 * drill-downs from statistics and the condition dialog all go through it, the dialog by turning
 * its fields into a DetailFilter and asking the table's DetailTable for the matching conditions.
 */
#include "queries/GuiDetailTable.h"

#include "queries/GuiRights.h"
#include "queries/Udycgfx1.h"
#include "base/Clock.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"

#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

namespace {
const QColor kTint(222, 253, 254);
constexpr Qt::Alignment kCentre = Qt::AlignCenter;

// The quantity, price, amount and party fields come from the DetailTable, so one layout serves
// both tables; with `withCost` the cost and profit columns go between the amount and the party,
// giving 13 columns for sales and 11 for purchases.
QVector<GridColumn> detailColumns(const DetailTable& t, const QString& partyTitle, bool withCost)
{
    QVector<GridColumn> c{
        {"rq", "日期", 80, true, -1, kCentre},
        {"txm", "串码", 125, true, -1, kCentre},
        {"pp", "品牌型号", 140},
        {"dw", "单位", 40, true, -1, kCentre},
        {t.quantity, "数量", 40, true, -1, Qt::AlignRight, kTint},
        {t.price, "单价", 70, true, 2},
        {t.amount, "金额", 80, true, 2, {}, kTint},
    };
    if (withCost)
        c << GridColumn{"cbje", "成本额", 75, true, 2, {}, kTint}
          << GridColumn{"maoli", "毛利润", 75, true, 2, {}, kTint};
    c << GridColumn{t.party, partyTitle, 120} << GridColumn{"jsr", "经办人", 60, true, -1, kCentre}
      << GridColumn{"dh", "单号", 130, true, -1, kCentre} << GridColumn{"ck", "仓库", 70};
    return c;
}
}  // namespace

const DetailView& DetailView::purchase()
{
    // Each entry of the panels list names the field totalled in that status panel, and an empty
    // string leaves a panel without a total; for purchases, cgsl goes in panel 2 and cgje in panel
    // 4.
    static const DetailView v{purchaseDetail(),
                              "采购明细表",
                              "数量＜0：采购退货",
                              "AQcgfx1",
                              "厂　商",
                              {"全部", "采购入库", "采购退货"},
                              detailColumns(purchaseDetail(), "厂商", false),
                              {"", "", "cgsl", "", "cgje", ""},
                              false};
    return v;
}

const DetailView& DetailView::sales()
{
    // Only this view sets `profit`, so only sales windows check Rights::showsProfit before showing
    // cost and profit.
    static const DetailView v{salesDetail(),
                              "销售明细表",
                              "数量＜0：销售退货",
                              "AQxsfx1",
                              "客　户",
                              {"全部", "销售出库", "销售退货"},
                              detailColumns(salesDetail(), "客户", true),
                              {"", "", "xssl", "", "xsje", "cbje", "maoli", ""},
                              true};
    return v;
}

TDetailTable::TDetailTable(const DetailView& view, QWidget* parent) : TListWindow(parent), view_(view)
{
    // The columns are copied, so hiding cost and profit here leaves the shared static view
    // unchanged for other windows and other operators.
    QVector<GridColumn> columns = view.columns;
    if (view.profit && !Rights::showsProfit())
        for (auto& c : columns)
            if (c.field == "cbje" || c.field == "maoli") c.visible = false;
    setUp(view.caption, view.query, columns, view.table.table);
    addLegend(Qt::red, view.legend);
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), [this] { SB77Click(); });
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), [this] { SB88Click(); });
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), [this] { SB99Click(); });
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), [this] { SB100Click(); });
    addStatusPanels(totalsUnder(view.panels));
    // Rows with a negative quantity are returns (see the legend), and they show in red.
    dataSource()->setRedWhenNegative(view.table.quantity);
    Keys::escClicks(this, SB100);
    fitToColumns();
}

void TDetailTable::showEvent(QShowEvent* e)
{
    TListWindow::showEvent(e);
    // showEvent also fires when a hidden window is shown again, so openOnce loads today's rows
    // only on the first show and keeps whatever query the operator ran since then.
    openOnce();
}

void TDetailTable::openOnce()
{
    if (opened_) return;
    opened_ = true;
    showRows(view_.table.today(Clock::today()));
}

void TDetailTable::showRows(const Conditions& where)
{
    openQuery(where, view_.table.rowsSelect(), DetailTable::rowsOrder());
    recount();
}

// The second argument is false only on a profit view for an operator who may not see profit, so
// the cost and profit totals stay hidden along with their columns.
void TDetailTable::recount() { showTotals(view_.table.totals, !view_.profit || Rights::showsProfit()); }

// Posting, un-approval and deletion elsewhere change the rows: no stale row stays.
void TDetailTable::refreshed() { recount(); }

// openOnce runs first and sets opened_, so the later first showEvent does not replace the
// drill-down rows with today's rows.
void TDetailTable::drillDown(const Conditions& where)
{
    openOnce();
    showRows(where);
}

void TDetailTable::SB88Click()
{
    const DetailTable& t = view_.table;
    // The print shows only the seven columns from date to amount; status panels 2 and 4 supply the
    // footer text.
    printList(Fdycgfx1, view_.caption,
              {{"日期", "rq", 22, Qt::AlignCenter},
               {"串码", "txm", 36, Qt::AlignCenter},
               {"品牌型号", "pp", 0},
               {"单位", "dw", 12, Qt::AlignCenter},
               {"数量", t.quantity, 14, Qt::AlignRight, -1, true},
               {"单价", t.price, 22, Qt::AlignRight, 2},
               {"金额", t.amount, 24, Qt::AlignRight, 2, true}},
              statusPanelTexts({2, 4}));
}

void TDetailTable::SB99Click() { exportGrid(); }

void TDetailTable::SB100Click() { Child::close(this); }

void TDetailFieldsDialog::addDetailFields(const QStringList& types, const QString& partyLabel)
{
    addDateRange();
    ComboBox1 = addChoice(QStringLiteral("ComboBox1"), QStringLiteral("类　型"), types);
    Edit1 = addEdit(QStringLiteral("Edit1"), partyLabel);
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("仓　　库"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("串　　码"));
    Edit4 = addEdit(QStringLiteral("Edit4"), QStringLiteral("品牌型号"));
    Edit5 = addEdit(QStringLiteral("Edit5"), QStringLiteral("单　　号"));
}

DetailFilter TDetailFieldsDialog::detailFilter() const
{
    return {Edit1->text(), Edit2->text(), Edit3->text(),
            Edit4->text(), Edit5->text(), signOf(ComboBox1->currentIndex()),
            dateFrom(),    dateTo()};
}

TDetailCondDialog::TDetailCondDialog(TDetailTable* table, QWidget* parent) : TDetailFieldsDialog(parent), table_(table)
{
    addDetailFields(table->view().types, table->view().partyLabel);
    setStartField(Edit1);
    finish();
}

// The dialog's fields become a DetailFilter, the table's DetailTable turns that filter into
// conditions, and showRows then replaces the rows and the totals.
void TDetailCondDialog::query() { table_->showRows(table_->view().table.filter(filter())); }
