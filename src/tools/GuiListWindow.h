#pragma once
#include "data/Conditions.h"
#include "data/DataSource.h"
#include "tools/GuiDBGrid.h"
#include "tools/Totals.h"
#include "tools/ReportList.h"
#include "tools/UdyPreview1.h"

#include <QPointer>
#include <QWidget>
#include <functional>

class QAction;
class QFrame;
class QHBoxLayout;
class QLabel;
class QMenu;
class QStatusBar;
class QToolButton;

// One panel of a list's status bar: its first text, width (0: takes the rest) and alignment.
// A panel `under` a grid field stands under that column and follows it; in such a bar
// the other panels share the room between them.
struct StatusPanel {
    QString text;
    int width = 0;
    Qt::Alignment align = Qt::AlignLeft;
    QString under = {};
};

// A totals bar: "总计", then a panel under each field's column (empty: a spacer).
QVector<StatusPanel> totalsUnder(const QStringList& fields);

// A list window: a tool panel of flat buttons over a read-only grid on the window's
// own dataset. Subclasses describe their columns, buttons and queries.
class TListWindow : public QWidget {
    Q_OBJECT
public:
    explicit TListWindow(QWidget* parent = nullptr);

    Dataset* dataset() const { return query_; }
    DataSource* dataSource() const { return source_; }
    QFrame* Panel1;
    TDBGrid* DBGrid1;
    QLabel* HJ = nullptr;  // the row counter, in lists that have one

    // Gives the dataset a new text and opens it; the counter follows.
    void openQuery(const QString& sql, const QVariantMap& params = {});
    void openQuery(const Conditions& where, const QString& select, const QString& order);
    void updateCounter();

    // False, after the warning, while the dataset is closed.
    bool guardOpen(const QString& warning = QStringLiteral("数据表未打开，请先查询！")) const;
    // False, after a warning, while the dataset is closed (`notOpen`) or empty (`noRows`).
    bool guardRows(const QString& noRows, const QString& notOpen = QStringLiteral("数据表未打开，请先查询！")) const;
    // The visible columns and every row of the grid into a new workbook.
    void exportGrid(const QString& warning = QStringLiteral("数据表未打开，请先查询！"));
    // Fills a list layout with the rows as the grid holds them and previews it.
    void printList(TQuickRep<ListReport>* layout, const QString& title, const QVector<ListColumn>& columns,
                   const QStringList& totals = {});

    // The status bar's panels, counted from 0.
    QStatusBar* StatusBar1 = nullptr;
    QString statusPanelText(int panel) const;
    void setStatusPanelText(int panel, const QString& text);
    QStringList statusPanelTexts(const QList<int>& panels) const;
    // The field each panel stands under (empty: none), when the panels follow columns.
    const QStringList& statusPanelFields() const { return panelFields_; }
    // Writes the sums of the open rows into their panels as their columns show amounts
    // (two decimals under a column of two, else plain); restricted totals only when
    // `full` (else their panels are emptied).
    void showTotals(const QVector<TotalSpec>& totals, bool full);
    void clearTotals(const QVector<TotalSpec>& totals);

protected:
    // Creates the window's dataset and grid columns. `table`, when given, is the table
    // whose changes elsewhere make the list run its query again.
    void setUp(const QString& caption, const QString& queryName, const QVector<GridColumn>& columns,
               const QString& table = {});
    QToolButton* addButton(const QString& name, const QString& caption, std::function<void()> action);
    void addCounter();  // HJ at the left of the tool panel
    // A coloured square (Shape1) and its explanation at the left of the tool panel.
    void addLegend(const QColor& colour, const QString& text);
    // A status bar under the grid.
    void addStatusPanels(const QVector<StatusPanel>& panels);
    // A widget at the left of the grid (a tree that narrows the list).
    void addBeside(QWidget* widget);
    QHBoxLayout* panelLeft() const { return left_; }
    // An item of the grid's pop-up menu.
    QAction* addPopupItem(const QString& name, const QString& caption, std::function<void()> action);
    // Runs an action of the window's own that changes its table, telling the other windows after.
    void ownChange(const std::function<void()>& action);
    // After `question` is confirmed: deletes the current row, tells the other windows and
    // counts again. False when the question is declined.
    bool deleteCurrent(const QString& question);
    // Enter in the grid moves to the next column, as Tab does.
    void gridEnterAsTab();
    // Fixes the window's size around the grid's columns.
    void fitToColumns(int rows = 16);

    // After the list ran its query again because another window changed its table.
    virtual void refreshed() {}
    // The list's opening query, run when the window is first shown.
    virtual void openAtFirstShow() {}

    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void refreshAfterChange(const QStringList& tables);
    void placePanels();

    Dataset* query_ = nullptr;
    DataSource* source_ = nullptr;
    QHBoxLayout* left_;
    QHBoxLayout* body_;
    QStringList panelFields_;  // the fields the panels stand under, when they follow columns
    QHBoxLayout* buttons_;
    QMenu* popup_ = nullptr;
    QList<QLabel*> panels_;
    QString table_;
    int ownDepth_ = 0;
    bool opened_ = false;
};

// A list whose tool panel ends in "查询 打印 导出 关闭" (SB77 … SB100), after buttons of
// its own.
class TQueryList : public TListWindow {
    Q_OBJECT
public:
    using TListWindow::TListWindow;

    QToolButton* SB77 = nullptr;
    QToolButton* SB88 = nullptr;
    QToolButton* SB99 = nullptr;
    QToolButton* SB100 = nullptr;

    void SB77Click() { openConditions(); }
    virtual void SB88Click() = 0;
    virtual void SB99Click() { exportGrid(); }
    void SB100Click();

protected:
    void addQueryButtons();
    virtual void openConditions() = 0;
};
