/*
 * Lists the document headers of one kind, marking held rows and owing rows, with totals under
 * their columns. On the first show it lists only held documents; runQuery then sums the amounts in
 * the database for the same conditions and opens the rows, while refreshed sums the rows the
 * dataset already holds. Un-approval (反审) and deletion first check the refusal, then ask the
 * operator, then run the change through Documents and tell DM1 which tables changed. The status
 * panels are re-aligned under their grid columns whenever a column is resized or the window is
 * shown.
 */
#include "queries/GuiDocumentList.h"

#include "data/TDM1.h"
#include "queries/GuiDocumentBrowser.h"
#include "queries/Udycggl1.h"
#include "queries/DocumentUndo.h"
#include "tools/GuiChild.h"
#include "data/GuiGuard.h"
#include "tools/GuiIcons.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"

#include <QEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLayout>
#include <QStatusBar>
#include <QTimer>
#include <QMenu>
#include <QToolButton>

namespace {
const QColor kCream(0xFF, 0xFB, 0xF0);
const QColor kGridGrey(0xC0, 0xC0, 0xC0);
}  // namespace

TDocumentList::TDocumentList(DocKind kind, QWidget* parent)
    : TListWindow(parent), kind_(documentKind(kind)), info_(documentList(kind))
{
    setUp(info_.caption, kind_.headerQuery, columns(), kind_.headerTable);
    addLegend(DocumentLists::kHeldBackground, QStringLiteral("未审核单据"));
    SB44 = addButton(QStringLiteral("SB44"), QStringLiteral("反审"), [this] { SB44Click(); });
    SB55 = addButton(QStringLiteral("SB55"), QStringLiteral("查单"), [this] { SB55Click(); });
    SB66 = addButton(QStringLiteral("SB66"), QStringLiteral("删除"), [this] { SB66Click(); });
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), [this] { SB77Click(); });
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), [this] { SB88Click(); });
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), [this] { SB99Click(); });
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), [this] { SB100Click(); });
    const std::pair<QToolButton*, const char*> pictures[] = {
        {SB44, "edit-undo"},      {SB55, "document-open"},    {SB66, "edit-delete"},  {SB77, "system-search"},
        {SB88, "document-print"}, {SB99, "document-save-as"}, {SB100, "window-close"}};
    for (const auto& [button, name] : pictures) Icons::pictureAbove(button, QString::fromLatin1(name));
    addPopup();
    colourRows();
    addStatusBar();
    // A double-click anywhere in the viewport opens the browser, even off the rows; SB55Click
    // warns when the list is empty.
    Keys::onDoubleClick(DBGrid1->viewport(), [this] { SB55Click(); });  // on a row or not
    // Columns widen with their content; the totals stay under them.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionResized, this,
            [this] { QTimer::singleShot(0, this, &TDocumentList::alignTotals); });
    // On lists with escapeDeletes, Esc deletes the current document; on the others it closes the
    // window.
    Keys::escClicks(this, info_.escapeDeletes ? SB66 : SB100);

    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, info_.cream ? kCream : p.color(QPalette::Button));
    setPalette(p);
    QPalette g = DBGrid1->palette();
    g.setColor(QPalette::Base, kGridGrey);
    DBGrid1->setPalette(g);
    fitToColumns();
}

QVector<GridColumn> TDocumentList::columns() const
{
    const QColor white(Qt::white);
    // Columns with `tinted` get the list's tint background; all other columns get white.
    auto col = [&](const char* field, const QString& title, int width, Qt::Alignment align, bool tinted = false) {
        GridColumn c{QString::fromLatin1(field), title, width};
        c.align = align;
        c.background = tinted ? DocumentLists::kTint : white;
        return c;
    };
    const auto centre = Qt::AlignHCenter;
    const auto right = Qt::AlignRight;
    QVector<GridColumn> c = {
        col("rq", info_.dateTitle, 80, centre),
        col("dh", QStringLiteral("单号"), 124, centre),
        col("", kind_.partyCaption, 120, Qt::AlignLeft),
        col("hjsl", QStringLiteral("合计数量"), 62, right, true),
        col("hjje", QStringLiteral("合计金额"), 78, right, true),
        col("yhe", QStringLiteral("抹零额"), 56, right),
        col("", kind_.dueCaption, 78, right, true),
        col("", kind_.paidCaption, 78, right, true),
        col("qk", QStringLiteral("欠款"), 78, right, true),
        col("jsr", QStringLiteral("经办人"), 60, centre),
        col("zhidan", QStringLiteral("制单"), 70, centre),
        col("bz", QStringLiteral("备注"), 90, Qt::AlignLeft),
        col("kdrq", QStringLiteral("开单日期"), 80, centre),
        col("shbj", QStringLiteral("审核"), 52, centre),
    };
    // The party, due and paid columns were created with empty fields because their fields depend
    // on the kind; indexes 2, 6 and 7 must match the order of the list above.
    c[2].field = kind_.party;
    c[6].field = kind_.due;
    c[7].field = kind_.paid;
    // Indexes 10 and 11 are 制单 and 备注, so swapping them puts the remark before the maker.
    if (info_.remarkBeforeMaker) c.swapItemsAt(10, 11);
    return c;
}

void TDocumentList::colourRows()
{
    // The two looks are independent, so a held document that owes money gets both the red text and
    // the held background.
    dataSource()->setRowLook([](const Dataset& rows, int row) {
        RowLook look;
        if (DocumentLists::owes(rows, row)) look.text = Qt::red;
        if (DocumentLists::held(rows, row)) look.background = DocumentLists::kHeldBackground;
        return look;
    });
}

// Nine panels under the grid's columns: 总计, then the totals under their columns.
void TDocumentList::addStatusBar()
{
    // Each panel is as wide as the columns it sits under, and the first also covers the row header
    // and the frame: panel 1 spans columns 1 and 2, panel 4 sits under 抹零额 with no total, panels 5
    // to 7 cover due, paid and 欠款, and the last panel has width 0.
    auto w = [this](int column) { return DBGrid1->columnWidth(column); };
    const int lead = DBGrid1->verticalHeader()->width() + DBGrid1->frameWidth();
    const auto right = Qt::AlignRight;
    addStatusPanels({{QStringLiteral("总计"), lead + w(0), Qt::AlignHCenter},
                     {QString(), w(1) + w(2)},
                     {QStringLiteral("0"), w(3), right},
                     {QStringLiteral("0"), w(4), right},
                     {QString(), w(5)},
                     {QStringLiteral("0"), w(6), right},
                     {QStringLiteral("0"), w(7), right},
                     {QStringLiteral("0"), w(8), right},
                     {QString(), 0}});
}

// The menu is off over any column whose field is in info_.noPopup.
bool TDocumentList::popupOn(int column) const { return !info_.noPopup.contains(dataSource()->fieldAt(column)); }

void TDocumentList::addPopup()
{
    addPopupItem(QStringLiteral("N1"), QStringLiteral("删除"), [this] { SB66Click(); });
    addPopupItem(QStringLiteral("N2"), QStringLiteral("反审核"), [this] { SB44Click(); });
    if (info_.noPopup.isEmpty()) return;
    // Some lists have no pop-up over some columns: the menu opens only where it may.
    auto* menu = findChild<QMenu*>(QStringLiteral("PopupMenu1"));
    // This drops the handlers already connected for this window, so only the filtered handler
    // below opens the menu. A right-click off the rows still opens it, and a right-click on an
    // allowed cell first makes that row current so the menu acts on it.
    disconnect(DBGrid1, &QWidget::customContextMenuRequested, this, nullptr);
    connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this, menu](const QPoint& at) {
        const QModelIndex i = DBGrid1->indexAt(at);
        if (i.isValid() && !popupOn(i.column())) return;
        if (i.isValid()) DBGrid1->setCurrentIndex(i);
        menu->popup(DBGrid1->viewport()->mapToGlobal(at));
    });
}

namespace {
// The grid column that each status panel ends under.
constexpr int kLastColumn[] = {0, 2, 3, 4, 5, 6, 7, 8};
}  // namespace

// A total wider than its column's rows widens the column, so that it is not cut.
void TDocumentList::widenForTotals()
{
    const QFontMetrics fm = StatusBar1->fontMetrics();
    for (int panel : DocumentLists::kTotalPanels) {
        const int c = kLastColumn[panel];
        // The 12 pixels leave a margin around the text of the total.
        const int needed = fm.horizontalAdvance(statusPanelText(panel)) + 12;
        if (DBGrid1->columnWidth(c) < needed) DBGrid1->setColumnWidth(c, needed);
    }
}

// Each panel ends where its column ends, whatever the status bar puts between panels.
void TDocumentList::alignTotals()
{
    const auto labels = StatusBar1->findChildren<QLabel*>(Qt::FindDirectChildrenOnly);
    const auto& lastColumn = kLastColumn;
    // Only the first eight panels are aligned; the ninth takes what is left. The layout is
    // activated on each pass because each panel's left edge depends on the widths set for the
    // panels before it. The width never goes below 16.
    for (int i = 0; i < 8 && i < labels.size(); ++i) {
        StatusBar1->layout()->activate();
        const int c = lastColumn[i];
        const QPoint end(DBGrid1->columnViewportPosition(c) + DBGrid1->columnWidth(c), 0);
        const int left = labels[i]->mapTo(this, QPoint(0, 0)).x();
        labels[i]->setFixedWidth(std::max(16, DBGrid1->viewport()->mapTo(this, end).x() - left));
    }
}

void TDocumentList::showEvent(QShowEvent* e)
{
    TListWindow::showEvent(e);
    // This alignment runs on every show, once the geometry is known; the opening held-only query
    // runs only on the first show.
    QTimer::singleShot(0, this, &TDocumentList::alignTotals);
    if (opened_) return;
    opened_ = true;
    runQuery(DocumentLists::heldOnly(), DocumentLists::kOpeningOrder);
}

void TDocumentList::runQuery(const Conditions& where, const QString& order)
{
    // The totals come from the database for the same conditions, not from the grid rows.
    showTotals(DocumentLists::sums(DM1->ADOC1, kind_, where));
    openQuery(where, DocumentLists::selectRows(kind_), order);
    widenForTotals();
}

void TDocumentList::showTotals(const QVector<Money>& totals)
{
    // The first total counts handsets; the others are amounts, to two decimals.
    for (int i = 0; i < totals.size(); ++i)
        setStatusPanelText(DocumentLists::kTotalPanels[i], i == 0 ? totals[i].toPlainString() : totals[i].toString());
}

// Another window changed the headers and the list ran its query again: the totals follow.
void TDocumentList::refreshed()
{
    // Here the totals are summed from the rows the dataset holds, with no new query to the
    // database.
    showTotals(DocumentLists::sumsOf(*dataset(), kind_));
    widenForTotals();
}

void TDocumentList::SB44Click()
{
    if (!guardOpen()) return;
    Dataset* rows = dataset();
    if (rows->isEmpty()) {
        Msg::warn(QStringLiteral("没有单据可反审，请先查询！"));
        return;
    }
    // A held document has no posting left to undo.
    if (rows->text(QStringLiteral("shbj")) == DocumentLists::kHeld) {
        Msg::warn(QStringLiteral("本单据已经反审！"));
        return;
    }
    // The refusal is checked before the operator is asked, so a document that cannot be
    // un-approved asks nothing; unapprove checks again before it writes.
    if (auto refusal = Documents::unapprovalRefusal(DM1->ADOC1, kind_, rows->text(QStringLiteral("dh")))) {
        Guard::show(this, *refusal);
        return;
    }
    if (!Msg::okCancel(QStringLiteral("确定要反审此单据么？"))) return;
    // DM1 is told which tables changed only when unapprove returns no refusal.
    ownChange([&] {
        if (auto refusal = Documents::unapprove(DM1->ADOC1, kind_, *rows)) {
            Guard::show(this, *refusal);
            return;
        }
        DM1->notifyChanged(Documents::unapprovalTables(kind_));
    });
}

void TDocumentList::SB55Click()
{
    if (!guardOpen()) return;
    if (dataset()->isEmpty()) {
        Msg::warn(QStringLiteral("没有单据可查阅！"));
        return;
    }
    // The browser steps through this list's own dataset, so the selected row in the list follows
    // the browser.
    browseDocument(kind_.id, dataset());
}

void TDocumentList::SB66Click()
{
    if (!guardOpen()) return;
    Dataset* rows = dataset();
    if (rows->isEmpty()) {
        Msg::warn(QStringLiteral("没有单据可删除！"));
        return;
    }
    if (auto refusal = Documents::deletionRefusal(DM1->ADOC1, kind_, rows->text(QStringLiteral("dh")))) {
        Guard::show(this, *refusal);
        return;
    }
    // The warning names what goes with the document: its detail rows and what it owes.
    if (!Msg::okCancelDestructive(QStringLiteral("确定要删除此单据么？\n特别提醒：\n同时删除与本单对应的明细和欠款！")))
        return;
    ownChange([&] {
        if (auto refusal = Documents::deleteDocument(DM1->ADOC1, kind_, *rows)) {
            Guard::show(this, *refusal);
            return;
        }
        DM1->notifyChanged(Documents::deletionTables(kind_));
    });
    // The totals are summed from the rows the dataset now holds, and the current row moves to the
    // last one.
    showTotals(DocumentLists::sumsOf(*rows, kind_));
    rows->last();
}

void TDocumentList::SB77Click() { openConditions(); }

void TDocumentList::SB88Click()
{
    const QString party = kind_.partyCaption;
    // The footer takes panels 2, 3 and 7, the quantity, amount and 欠款 totals, which match the
    // three summed print columns.
    printList(Fdycggl1, info_.printTitle,
              {{QStringLiteral("日期"), QStringLiteral("rq"), 0, Qt::AlignCenter},
               {QStringLiteral("单号"), QStringLiteral("dh"), 0, Qt::AlignCenter},
               {party, kind_.party, 0},
               {QStringLiteral("合计数量"), QStringLiteral("hjsl"), 0, Qt::AlignRight, -1, true},
               {QStringLiteral("合计金额"), QStringLiteral("hjje"), 0, Qt::AlignRight, 2, true},
               {QStringLiteral("欠款"), QStringLiteral("qk"), 0, Qt::AlignRight, 2, true}},
              {statusPanelText(2), statusPanelText(3), statusPanelText(7)});
}

void TDocumentList::SB99Click() { exportGrid(); }

void TDocumentList::SB100Click() { Child::close(this); }
