/*
 * Builds the purchase, sales and stock statistics windows, each from one shared StatView
 * description, along with the condition dialog that drives them. The dialog's radio buttons call
 * setGrouping on the window, which closes the result, clears its totals and retitles or hides the
 * trailing group column. The dialog's query then calls run, which builds the grouped SQL from the
 * view's StatTable and writes the totals. Only dated views have the rq1 and rq2 edits; the dialog
 * keeps them in step with its check box and pickers so that 明细 passes the same range to the detail
 * window. The window resets grouping and dates on its first show, the dialog on every show.
 */
#include "queries/GuiStatWindow.h"

#include "queries/GuiRights.h"
#include "queries/Udycghz1.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

namespace {
const QColor kTint(222, 253, 254);
const QString kNotRun = QStringLiteral("数据表未打开，请先统计！");

// Builds the grid columns in result order, with fenzu always last, which setGrouping relies on
// when it takes columns.last(); the cost and profit pair is added only when profit is asked, which
// only the sales view does.
QVector<GridColumn> statColumns(bool profit)
{
    QVector<GridColumn> c{
        {"pp", "品牌型号", 170},
        {"dw", "单位", 50, true, -1, Qt::AlignCenter},
        {"zsl", "数量", 60, true, -1, Qt::AlignRight, kTint},
        {"zje", "金额", 90, true, 2, {}, kTint},
    };
    if (profit)
        c << GridColumn{"zcb", "成本额", 90, true, 2, {}, kTint}
          << GridColumn{"zmaoli", "毛利润", 90, true, 2, {}, kTint};
    c << GridColumn{"fenzu", "分组", 150};
    return c;
}
}  // namespace

// The views are function-local statics built once, so windows and dialogs may keep references to
// them; purchase is dated, has no profit columns and groups by party as 厂商.
const StatView& StatView::purchase()
{
    static const StatView v{purchaseStats(),
                            "采购统计表",
                            "采购统计表",
                            "数量＜0：采购退货",
                            "AQcghz1",
                            "厂商",
                            "厂　商",
                            "厂商分组统计",
                            {"全部", "采购入库", "采购退货"},
                            false,
                            true,
                            false};
    return v;
}

const StatView& StatView::sales()
{
    static const StatView v{salesStats(),
                            "销售统计表",
                            "销售统计表",
                            "数量＜0：销售退货",
                            "AQxshz1",
                            "客户",
                            "客　户",
                            "客户分组统计",
                            {"全部", "销售出库", "销售退货"},
                            true,
                            true,
                            false};
    return v;
}

// The stock view has no legend, party or types: its empty partyGrouping leaves the dialog without
// RB2, hasDates false gives no rq1/rq2 and the three-edit dialog, and stockPrices ties the amount
// column and printing to 库存价.
const StatView& StatView::stock()
{
    static const StatView v{stockStats(), "手机库存统计表", "库存统计表", {}, "AQkchz1", {}, {}, {}, {}, false, false,
                            true};
    return v;
}

TStatWindow::TStatWindow(const StatView& view, QWidget* parent) : TListWindow(parent), view_(view)
{
    // Restricted columns are hidden rather than removed, so every column keeps its position for
    // the totals and the status panels.
    QVector<GridColumn> columns = statColumns(view.profitColumns);
    for (auto& c : columns) {
        if (view.profitColumns && (c.field == "zcb" || c.field == "zmaoli")) c.visible = Rights::showsProfit();
        if (view.stockPrices && c.field == "zje") c.visible = Rights::showsStockPrice();
    }
    setUp(view.caption, view.query, columns);
    if (!view.legend.isEmpty()) addLegend(Qt::red, view.legend);
    // These hidden edits only carry the dialog's date range to the drill-down; on the stock view
    // they stay null, which setDates and SB66Click check.
    if (view.hasDates) {
        rq1 = new QLineEdit(Panel1);
        rq1->setObjectName(QStringLiteral("rq1"));
        rq2 = new QLineEdit(Panel1);
        rq2->setObjectName(QStringLiteral("rq2"));
        rq1->hide();
        rq2->hide();
    }
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("明细"), [this] { SB66Click(); });
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("统计"), [this] { SB77Click(); });
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), [this] { SB88Click(); });
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), [this] { SB99Click(); });
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), [this] { SB100Click(); });
    // Status panels line up with the grid columns: blanks under pp and dw, then zsl and zje, the
    // profit pair for sales, and a blank under fenzu, e.g. five panels for purchase and seven for
    // sales.
    QStringList panels{"", "", "zsl", "zje"};
    if (view.profitColumns)
        panels << "zcb"
               << "zmaoli";
    addStatusPanels(totalsUnder(panels << ""));
    // Negative quantities are returns, as the legend says, and show red.
    dataSource()->setRedWhenNegative(QStringLiteral("zsl"));
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] { SB66Click(); });
    Keys::escClicks(this, SB100);

    setAutoFillBackground(true);
    QPalette cream = palette();
    cream.setColor(QPalette::Window, QColor(255, 251, 240));
    setPalette(cream);
    QPalette grey = DBGrid1->palette();
    grey.setColor(QPalette::Base, QColor(236, 236, 236));
    grey.setColor(QPalette::AlternateBase, QColor(244, 244, 244));
    DBGrid1->setPalette(grey);
    fitToColumns();  // with room for the group column
    // Starts with the group column hidden and no result, before any show.
    setGrouping(Grouping::None);
}

void TStatWindow::showEvent(QShowEvent* e)
{
    TListWindow::showEvent(e);
    // Only the first show resets; later shows keep the current result and grouping.
    if (opened_) return;
    opened_ = true;
    setDates({}, {});
    setGrouping(Grouping::None);
}

// Picks the permission that governs the result's money totals: 毛利润 for sales, 库存价 for stock, none
// for purchase.
bool TStatWindow::showsAmounts() const
{
    if (view_.profitColumns) return Rights::showsProfit();
    if (view_.stockPrices) return Rights::showsStockPrice();
    return true;
}

// A result grouped another way would not match the new group column, so it is closed and its
// totals cleared. For example, Party on the sales view shows the column titled 客户, Warehouse
// titles it 仓库, and None hides it.
void TStatWindow::setGrouping(Grouping g)
{
    grouping_ = g;
    dataset()->close();
    clearTotals(view_.table.totals);
    QVector<GridColumn> columns = dataSource()->columns();
    GridColumn& group = columns.last();
    group.visible = g != Grouping::None;
    group.title = g == Grouping::Party       ? view_.partyTitle
                  : g == Grouping::Warehouse ? QStringLiteral("仓库")
                                             : QStringLiteral("分组");
    dataSource()->setColumns(columns);
}

// Does nothing on the stock view, which has no date edits.
void TStatWindow::setDates(const QString& from, const QString& to)
{
    if (!rq1) return;
    rq1->setText(from);
    rq2->setText(to);
}

// grouping_ shapes both the select, which adds fenzu, and the group and order lines, so it must be
// set before running; the dialog's radios set it.
void TStatWindow::run(const Conditions& where)
{
    openQuery(view_.table.sql(grouping_, where), where.params());
    showTotals(view_.table.totals, showsAmounts());
}

// Drill-down turns the current row's model and unit into equality conditions, adding its fenzu
// value only when grouped and the rq1/rq2 range only on dated views. With no grouping, groupColumn
// is empty, so fenzu is never read.
void TStatWindow::SB66Click()
{
    if (!guardOpen(kNotRun)) return;
    if (dataset()->isEmpty()) {
        Msg::warn(QStringLiteral("没有数据可查阅！"));
        return;
    }
    const Dataset& row = *dataset();
    const QString column = view_.table.groupColumn(grouping_);
    openDetail(view_.table.drillDown(row.text("pp"), row.text("dw"), column,
                                     column.isEmpty() ? QString() : row.text("fenzu"), rq1 ? rq1->text() : QString(),
                                     rq2 ? rq2->text() : QString()));
}

void TStatWindow::SB88Click()
{
    // The permission check comes before the open check, so an operator without 库存价 is refused even
    // when nothing has run.
    if (view_.stockPrices && !Rights::showsStockPrice()) {
        Msg::warn(QStringLiteral("无权操作本功能！"));
        return;
    }
    if (!guardOpen(kNotRun)) return;
    // Prints only model, unit, quantity and amount, with no profit or group columns; the footer
    // takes the texts of status panels 2 and 3, the quantity and amount totals.
    printList(Fdycghz1, view_.printTitle,
              {{"品牌型号", "pp", 0},
               {"单位", "dw", 20, Qt::AlignCenter},
               {"数量", "zsl", 25, Qt::AlignRight, -1, true},
               {"金额", "zje", 35, Qt::AlignRight, 2, true}},
              statusPanelTexts({2, 3}));
}

void TStatWindow::SB99Click() { exportGrid(kNotRun); }

void TStatWindow::SB100Click() { Child::close(this); }

// Dated views get the shared detail fields for type, party and dates. The stock view gets three
// plain edits instead, with Enter on Edit3 moving to RB1 rather than running the query.
TStatCondDialog::TStatCondDialog(TStatWindow* window, QWidget* parent) : TDetailFieldsDialog(parent), window_(window)
{
    const StatView& v = window->view();
    setWindowTitle(QStringLiteral("按条件统计"));
    BitBtn1->setText(QStringLiteral("统计"));
    if (v.hasDates) {
        addDetailFields(v.types, v.partyLabel);
        // The window's date range follows the box and the two days.
        const auto follow = [this] { window_->setDates(dateFrom(), dateTo()); };
        connect(CheckBox1, &QCheckBox::toggled, this, follow);
        connect(DateTimePicker1, &QDateEdit::dateChanged, this, follow);
        connect(DateTimePicker2, &QDateEdit::dateChanged, this, follow);
    } else {
        Edit1 = addEdit(QStringLiteral("Edit1"), QStringLiteral("仓　　库"));
        Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("品牌型号"));
        Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("串　　码"));
        setLastEnterRuns(false);
    }
    // The radios sit in their own row below the fields; RB2 exists only when the view names a
    // party grouping, so code touching it must allow null.
    group_ = new QWidget(this);
    new QHBoxLayout(group_);
    RB1 = addRadio(QStringLiteral("RB1"), QStringLiteral("不分组统计"), Grouping::None);
    if (!v.partyGrouping.isEmpty()) RB2 = addRadio(QStringLiteral("RB2"), v.partyGrouping, Grouping::Party);
    RB3 = addRadio(QStringLiteral("RB3"), QStringLiteral("仓库分组统计"), Grouping::Warehouse);
    addBelow(group_);
    setStartField(Edit1);
    finish();
    if (!v.hasDates) Keys::enterMovesNext({Edit3, RB1});
}

// Each radio regroups the window as soon as it is checked, which drops the current result; Enter
// on a radio moves back to Edit1.
QRadioButton* TStatCondDialog::addRadio(const QString& name, const QString& caption, Grouping g)
{
    auto* rb = new QRadioButton(caption, group_);
    rb->setObjectName(name);
    group_->layout()->addWidget(rb);
    connect(rb, &QRadioButton::toggled, this, [this, g](bool on) {
        if (on) window_->setGrouping(g);
    });
    Keys::enterMovesNext({rb, Edit1});
    return rb;
}

void TStatCondDialog::showEvent(QShowEvent* e)
{
    TCondDialog::showEvent(e);
    // setChecked emits no toggled signal when RB1 is already checked, so the window is also reset
    // explicitly below.
    RB1->setChecked(true);
    window_->setDates({}, {});
    window_->setGrouping(Grouping::None);
}

Conditions TStatCondDialog::conditions() const
{
    // CheckBox1 is null on the stock view, which is the only view with Edit1 to Edit3, so its
    // absence selects the stock filter.
    if (!CheckBox1) return stockStatFilter(Edit1->text(), Edit2->text(), Edit3->text());
    return window_->view().table.detail->filter(detailFilter());
}

void TStatCondDialog::query()
{
    // Runs with whatever grouping the radios last set on the window.
    window_->run(conditions());
    Msg::info(QStringLiteral("统计完毕！"));
}
