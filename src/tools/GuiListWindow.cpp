/*
 * Implements the base of list windows: a top panel with counter, legends and tool buttons, a grid
 * over a query, and an optional status bar of panels. setUp() binds the query and columns and,
 * given a table name, subscribes to change notices, so refreshAfterChange() reruns the query when
 * that table changes. ownChange() mutes the notice for the window's own edits. Status panels
 * either sit in the bar normally or, when any of them names a field, are placed under their grid
 * columns by placePanels() whenever the header, the scroll position or the bar changes. The query
 * opens at the first show and closes with the window.
 */
#include "tools/GuiListWindow.h"

#include "base/GuiKeys.h"

#include "data/TDM1.h"
#include "tools/GuiChild.h"
#include "data/GuiGuard.h"
#include "tools/GuiExport.h"
#include "base/GuiMsg.h"

#include <QAction>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHBoxLayout>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QScrollBar>
#include <QStatusBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// Builds one panel per field for a totals row. The first panel reads 总计. Panels under a field are
// right-aligned and panels without one are left-aligned, and width 0 leaves the placing to
// placePanels(). For example, {"", "amount"} gives a left-aligned 总计 panel and a right-aligned
// panel under amount.
QVector<StatusPanel> totalsUnder(const QStringList& fields)
{
    QVector<StatusPanel> out;
    for (const QString& f : fields)
        out.push_back(
            {out.isEmpty() ? QStringLiteral("总计") : QString(), 0, f.isEmpty() ? Qt::AlignLeft : Qt::AlignRight, f});
    return out;
}

TListWindow::TListWindow(QWidget* parent) : QWidget(parent)
{
    Guard::watch(this);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::StyledPanel);
    auto* panel = new QHBoxLayout(Panel1);
    panel->setContentsMargins(8, 2, 4, 2);
    left_ = new QHBoxLayout;
    buttons_ = new QHBoxLayout;
    buttons_->setSpacing(0);
    panel->addLayout(left_);
    panel->addStretch();
    panel->addLayout(buttons_);

    DBGrid1 = new TDBGrid(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));

    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);
    body_ = new QHBoxLayout;
    body_->setSpacing(0);
    // The grid takes all spare width in the body; addBeside() inserts other widgets before it.
    body_->addWidget(DBGrid1, 1);
    top->addWidget(Panel1);
    top->addLayout(body_, 1);
}

void TListWindow::setUp(const QString& caption, const QString& queryName, const QVector<GridColumn>& columns,
                        const QString& table)
{
    setWindowTitle(caption);
    query_ = DM1->query(queryName, this);
    source_ = new DataSource(query_, this);
    source_->setColumns(columns);
    DBGrid1->setDataSource(source_);
    table_ = table;
    // Without a table name the window never hears of changes and never refreshes by itself.
    if (!table_.isEmpty()) connect(DM1, &TDM1::tablesChanged, this, &TListWindow::refreshAfterChange);
}

QToolButton* TListWindow::addButton(const QString& name, const QString& caption, std::function<void()> action)
{
    auto* b = new QToolButton(Panel1);
    b->setObjectName(name);
    b->setText(caption);
    b->setAutoRaise(true);
    b->setToolButtonStyle(Qt::ToolButtonTextOnly);
    b->setMinimumSize(50, 30);
    Guard::onClick(b, this, std::move(action));
    buttons_->addWidget(b);
    return b;
}

void TListWindow::addCounter()
{
    HJ = new QLabel(Panel1);
    HJ->setObjectName(QStringLiteral("HJ"));
    HJ->setMinimumWidth(110);
    left_->addWidget(HJ);
    // The count is shown at once and reads 0 while the query is closed.
    updateCounter();
}

void TListWindow::addLegend(const QColor& colour, const QString& text)
{
    auto* shape = new QFrame(Panel1);
    shape->setObjectName(QStringLiteral("Shape1"));
    shape->setFixedSize(12, 12);
    shape->setAutoFillBackground(true);
    QPalette p = shape->palette();
    p.setColor(QPalette::Window, colour);
    shape->setPalette(p);
    auto* label = new QLabel(text, Panel1);
    label->setObjectName(QStringLiteral("Legend1"));
    left_->addWidget(shape);
    left_->addWidget(label);
}

namespace {
// A panel shows its whole text: one wider than the panel is set in a smaller size of the
// bar's font until it fits, rather than cut at its start (a total cut to "0000000134.99"
// reads as another amount).
void fitToPanel(QLabel* l, const QFont& base)
{
    QFont f = base;
    const QString text = l->text();
    // The room keeps half the width of an "x" in the current trial font free, so the free margin
    // shrinks a little as the font shrinks.
    auto room = [&] { return l->contentsRect().width() - QFontMetrics(f).horizontalAdvance(u'x') / 2; };
    // The size steps down half a point at a time. It stops on empty text, on a label with no
    // width, or at 4 points. For example, a 9-point text that first fits at 7.5 points is tried at
    // 8.5, 8 and then 7.5.
    for (qreal pt = base.pointSizeF();
         pt > 4 && !text.isEmpty() && room() > 0 && QFontMetrics(f).horizontalAdvance(text) > room();) {
        pt -= 0.5;
        f.setPointSizeF(pt);
    }
    // The font is set even when unchanged, and the loop starts from the base font, so a label that
    // fits again returns to the full size.
    l->setFont(f);
}
}  // namespace

void TListWindow::addStatusPanels(const QVector<StatusPanel>& panels)
{
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setSizeGripEnabled(false);
    // A single panel with a field switches the whole bar into column-following mode. In that mode
    // no label is added to the bar's layout, and every label is positioned by hand.
    const bool follow =
        std::any_of(panels.begin(), panels.end(), [](const StatusPanel& p) { return !p.under.isEmpty(); });
    for (const StatusPanel& sp : panels) {
        auto* l = new QLabel(sp.text, StatusBar1);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        l->setAlignment(sp.align | Qt::AlignVCenter);
        if (follow) {
            l->setContentsMargins(2, 0, 2, 0);
            // panelFields_ is filled only in following mode, where it matches panels_ index for
            // index; placePanels() is connected only in that mode.
            panelFields_ << sp.under;
        } else {
            if (sp.width > 0) l->setFixedWidth(sp.width);
            // Panels with a width keep it, and panels of width 0 share the rest of the bar.
            StatusBar1->addWidget(l, sp.width > 0 ? 0 : 1);
        }
        panels_ << l;
    }
    // layout() is the vertical layout made in the constructor, so the bar goes under the grid
    // body.
    layout()->addWidget(StatusBar1);
    if (!follow) return;
    // None of the labels is in the bar's layout, so the bar's height is set from its font.
    StatusBar1->setFixedHeight(StatusBar1->fontMetrics().height() + 10);
    QHeaderView* h = DBGrid1->horizontalHeader();
    connect(h, &QHeaderView::sectionResized, this, &TListWindow::placePanels);
    connect(h, &QHeaderView::geometriesChanged, this, &TListWindow::placePanels);
    connect(DBGrid1->horizontalScrollBar(), &QScrollBar::valueChanged, this, &TListWindow::placePanels);
    // The filter catches the bar's own resizes and shows, which change where panels belong without
    // any header signal.
    StatusBar1->installEventFilter(this);
}

void TListWindow::addBeside(QWidget* widget) { body_->insertWidget(0, widget); }

bool TListWindow::eventFilter(QObject* watched, QEvent* e)
{
    if (watched == StatusBar1 && (e->type() == QEvent::Resize || e->type() == QEvent::Show)) placePanels();
    return QWidget::eventFilter(watched, e);
}

// Each panel under its column; the panels between two such share the room left there.
void TListWindow::placePanels()
{
    QHeaderView* h = DBGrid1->horizontalHeader();
    // origin is the left edge of the grid's viewport in the bar's coordinates. Section positions
    // are relative to the viewport, so adding origin maps them onto the bar.
    const int origin = StatusBar1->mapFromGlobal(DBGrid1->viewport()->mapToGlobal(QPoint(0, 0))).x();
    const int n = panels_.size();
    // Markers: kFree means the panel has no field or its field has no column, and kHidden means
    // its column is hidden.
    constexpr int kFree = -1, kHidden = -2;
    QVector<int> x(n, kFree), w(n, 0);
    for (int i = 0; i < n; ++i) {
        const int c = panelFields_[i].isEmpty() ? -1 : source_->columnOf(panelFields_[i]);
        if (c < 0) continue;
        x[i] = DBGrid1->isColumnHidden(c) ? kHidden : origin + h->sectionViewportPosition(c);
        w[i] = DBGrid1->isColumnHidden(c) ? 0 : h->sectionSize(c);
    }
    int start = 0;
    for (int i = 0; i < n;) {
        // A hidden column's panel collapses to zero width at the current start.
        if (x[i] == kHidden) x[i] = start;
        if (x[i] != kFree) {
            // max keeps start from moving left when a placed panel begins before the previous
            // panel's end.
            start = std::max(start, x[i] + w[i]);
            ++i;
            continue;
        }
        int j = i;
        while (j < n && x[j] == kFree) ++j;
        // A run of free panels ends at the next panel with a non-negative position, or at the
        // bar's right edge if there is none.
        int end = StatusBar1->width();
        for (int k = j; k < n; ++k)
            if (x[k] >= 0) {
                end = x[k];
                break;
            }
        // For example, two free panels between start 100 and end 301 get a share of 100. The first
        // is 100 wide at x 100, and the last takes the rest: 101 wide at x 200.
        const int share = std::max(0, end - start) / (j - i);
        for (int k = i; k < j; ++k) {
            x[k] = start + (k - i) * share;
            w[k] = k + 1 == j ? std::max(0, end - x[k]) : share;
        }
        start = end;
        i = j;
    }
    for (int i = 0; i < n; ++i) {
        panels_[i]->setGeometry(x[i], 0, w[i], StatusBar1->height());
        // Zero-width panels are hidden, so a hidden column leaves no empty frame behind.
        panels_[i]->setVisible(w[i] > 0);
        fitToPanel(panels_[i], StatusBar1->font());
    }
}

QStringList TListWindow::statusPanelTexts(const QList<int>& panels) const
{
    QStringList out;
    for (int n : panels) out << statusPanelText(n);
    return out;
}

void TListWindow::showTotals(const QVector<TotalSpec>& totals, bool full)
{
    const QVector<Money> sums = sumRows(*query_, fieldsOf(totals));
    for (int i = 0; i < totals.size(); ++i) {
        const int c = source_->columnOf(totals[i].field);
        // Only columns displayed with two decimals use toString(); other columns and unknown
        // fields use toPlainString().
        const bool cents = c >= 0 && source_->columns()[c].decimals == 2;
        // A restricted total stays blank unless full is true.
        setStatusPanelText(totals[i].panel, totals[i].restricted && !full ? QString()
                                            : cents                       ? sums[i].toString()
                                                                          : sums[i].toPlainString());
    }
}

void TListWindow::clearTotals(const QVector<TotalSpec>& totals)
{
    for (const auto& t : totals) setStatusPanelText(t.panel, {});
}

QString TListWindow::statusPanelText(int panel) const
{
    // An index out of range reads as empty here, and setStatusPanelText() ignores it.
    return panel >= 0 && panel < panels_.size() ? panels_[panel]->text() : QString();
}

void TListWindow::setStatusPanelText(int panel, const QString& text)
{
    if (panel < 0 || panel >= panels_.size()) return;
    panels_[panel]->setText(text);
    // The text is refitted at once, because a longer total may need a smaller font.
    fitToPanel(panels_[panel], StatusBar1->font());
}

void TListWindow::updateCounter()
{
    // Does nothing until addCounter() has made the label, and a closed query counts as 0 rows.
    if (HJ) HJ->setText(QStringLiteral("记录数：") + QString::number(query_->active() ? query_->recordCount() : 0));
}

QAction* TListWindow::addPopupItem(const QString& name, const QString& caption, std::function<void()> action)
{
    // The menu, and with it the grid's context-menu hook, is created with the first item, so a
    // grid without items keeps its default menu policy.
    if (!popup_) {
        popup_ = new QMenu(this);
        popup_->setObjectName(QStringLiteral("PopupMenu1"));
        DBGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(DBGrid1, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
            const QModelIndex i = DBGrid1->indexAt(at);
            // A right click on a row first makes that row current, so the item acts on the row
            // that was clicked.
            if (i.isValid()) DBGrid1->setCurrentIndex(i);
            popup_->popup(DBGrid1->viewport()->mapToGlobal(at));
        });
    }
    QAction* a = popup_->addAction(caption);
    a->setObjectName(name);
    Guard::onTrigger(a, this, std::move(action));
    return a;
}

void TListWindow::openQuery(const QString& sql, const QVariantMap& params)
{
    query_->setSQL(sql);
    for (auto it = params.cbegin(); it != params.cend(); ++it) query_->setParam(it.key(), it.value());
    source_->setBoldColumn(-1);
    query_->open();
    // The counter is updated after open() so that it shows the new row count.
    updateCounter();
}

void TListWindow::openQuery(const Conditions& where, const QString& select, const QString& order)
{
    openQuery(where.sql(select, order), where.params());
}

bool TListWindow::guardOpen(const QString& warning) const
{
    // query_ stays null until setUp() runs, and a closed query also fails the check.
    if (query_ && query_->active()) return true;
    Msg::warn(warning);
    return false;
}

bool TListWindow::guardRows(const QString& noRows, const QString& notOpen) const
{
    if (!guardOpen(notOpen)) return false;
    if (!query_->isEmpty()) return true;
    Msg::warn(noRows);
    return false;
}

void TListWindow::exportGrid(const QString& warning)
{
    if (guardOpen(warning)) ExportGridToExcel(DBGrid1);
}

void TListWindow::printList(TQuickRep<ListReport>* layout, const QString& title, const QVector<ListColumn>& columns,
                            const QStringList& totals)
{
    // Nothing is printed without an open query or a layout.
    if (!guardOpen() || !layout) return;
    layout->fill(title, query_, columns, totals);
    layout->preview();
}

void TListWindow::ownChange(const std::function<void()>& action)
{
    // ownDepth_ counts nesting levels. The guard's destructor lowers it even when action throws,
    // so an exception cannot leave notices muted.
    ++ownDepth_;
    struct Leave {
        int& depth;
        ~Leave() { --depth; }
    } leave{ownDepth_};
    action();
}

bool TListWindow::deleteCurrent(const QString& question)
{
    if (!Msg::okCancel(question)) return false;
    ownChange([this] {
        query_->deleteRecord();
        // If this notice comes back to this window while the action runs, the raised depth makes
        // refreshAfterChange() return early instead of reopening the grid over its own deletion.
        DM1->notifyChanged({table_});
    });
    updateCounter();
    return true;
}

// Another window changed the table: the same query again, in the same order.
void TListWindow::refreshAfterChange(const QStringList& tables)
{
    // Skipped for this window's own changes, for other tables, and for a closed query.
    if (ownDepth_ > 0 || !tables.contains(table_) || !query_->active()) return;
    const QString field = query_->sortField();
    const bool ascending = query_->sortAscending();
    // The sort and the current row are read before reopening and restored afterwards. The row is
    // restored by its number, not by its content.
    const int row = query_->recNo();
    query_->open();
    if (!field.isEmpty()) query_->sortBy(field, ascending);
    query_->setRecNo(row);
    updateCounter();
    refreshed();
}

void TListWindow::gridEnterAsTab() { Keys::enterAsTab(DBGrid1); }

void TListWindow::fitToColumns(int rows)
{
    // The width adds the row header, both frame edges and a vertical scroll bar, then each visible
    // column and each side widget.
    int w = DBGrid1->verticalHeader()->width() + 2 * DBGrid1->frameWidth() +
            DBGrid1->verticalScrollBar()->sizeHint().width();
    for (int c = 0; c < source_->columnCount(); ++c)
        if (!DBGrid1->isColumnHidden(c)) w += DBGrid1->columnWidth(c);
    for (int i = 0; i < body_->count(); ++i)
        if (QWidget* side = body_->itemAt(i)->widget(); side && side != DBGrid1)
            w += side->minimumWidth() > 0 ? side->minimumWidth() : side->sizeHint().width();
    // The window is never narrower than the top panel needs.
    w = std::max(w, Panel1->sizeHint().width());
    // Wider than the main window's child area, the grid scrolls instead.
    if (QMdiArea* area = Child::area(); area && area->width() > 200) w = std::min(w, area->width() - 12);
    // The height adds the panel, the optional status bar, the header, `rows` rows at the default
    // row height, the frames and a horizontal scroll bar. For example, 10 rows at 24 pixels
    // contribute 240.
    const int h = Panel1->sizeHint().height() + (StatusBar1 ? StatusBar1->sizeHint().height() : 0) +
                  DBGrid1->horizontalHeader()->sizeHint().height() +
                  rows * DBGrid1->verticalHeader()->defaultSectionSize() + 2 * DBGrid1->frameWidth() +
                  DBGrid1->horizontalScrollBar()->sizeHint().height();
    // After this the window cannot be resized.
    setFixedSize(w, h);
}

void TListWindow::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // opened_ makes openAtFirstShow() run only once, not again on later shows after hiding.
    if (opened_) return;
    opened_ = true;
    openAtFirstShow();
}

void TListWindow::closeEvent(QCloseEvent* e)
{
    // Closing the window closes its query; query_ is null if setUp() never ran.
    if (query_) query_->close();
    QWidget::closeEvent(e);
}

void TQueryList::addQueryButtons()
{
    // The buttons are added in the order 查询, 打印, 导出, 关闭, and each runs through addButton's guarded
    // click.
    SB77 = addButton(QStringLiteral("SB77"), QStringLiteral("查询"), [this] { SB77Click(); });
    SB88 = addButton(QStringLiteral("SB88"), QStringLiteral("打印"), [this] { SB88Click(); });
    SB99 = addButton(QStringLiteral("SB99"), QStringLiteral("导出"), [this] { SB99Click(); });
    SB100 = addButton(QStringLiteral("SB100"), QStringLiteral("关闭"), [this] { SB100Click(); });
}

void TQueryList::SB100Click() { Child::close(this); }
