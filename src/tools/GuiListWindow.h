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
class QToolButton;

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
    QLabel* HJ = nullptr;   // the row counter, in lists that have one

    // Gives the dataset a new text and opens it; the counter follows.
    void openQuery(const QString& sql, const QVariantMap& params = {});
    void openQuery(const Conditions& where, const QString& select, const QString& order);
    void updateCounter();

    // False, after the warning, while the dataset is closed.
    bool guardOpen(const QString& warning = QStringLiteral("数据表未打开，请先查询！")) const;
    // The visible columns and every row of the grid into a new workbook.
    void exportGrid();
    // Fills a list layout with the rows as the grid holds them and previews it.
    void printList(TQuickRep<ListReport>* layout, const QString& title, const QVector<ListColumn>& columns,
                   const QStringList& totals = {});

    // The status bar StatusBar1 of totals (lists that have one).
    QWidget* StatusBar1 = nullptr;
    QString panelText(int n) const;
    void setPanelText(int n, const QString& text);
    QStringList panelTexts(const QList<int>& panels) const;
    // Writes the sums of the open rows into their panels; restricted totals only when
    // `full` (else their panels are emptied).
    void showTotals(const QVector<TotalSpec>& totals, bool full);
    void clearTotals(const QVector<TotalSpec>& totals);

protected:
    // Creates the window's dataset and grid columns. `table`, when given, is the table
    // whose changes elsewhere make the list run its query again.
    void setUp(const QString& caption, const QString& queryName, const QVector<GridColumn>& columns,
               const QString& table = {});
    QToolButton* addButton(const QString& name, const QString& caption, std::function<void()> action);
    void addCounter();   // HJ at the left of the tool panel
    // A small square of the colour and its meaning, at the left of the tool panel.
    void addLegend(const QColor& colour, const QString& text);
    // The status bar: one panel per entry, each under the grid column of its field
    // (empty: a spacer sharing the room between its neighbours). Panel 0 says "总计".
    void addStatusPanels(const QStringList& fields);
    // A widget at the left of the grid (a tree that narrows the list).
    void addBeside(QWidget* widget);
    QHBoxLayout* panelLeft() const { return left_; }
    // An item of the grid's pop-up menu.
    QAction* addPopupItem(const QString& name, const QString& caption, std::function<void()> action);
    // Runs an action of the window's own that changes its table, telling the other windows after.
    void ownChange(const std::function<void()>& action);
    // Enter in the grid moves to the next column, as Tab does.
    void gridEnterAsTab();
    // Fixes the window's size around the grid's columns.
    void fitToColumns(int rows = 16);

    // After the list ran its query again for another window's change (totals follow).
    virtual void refreshed() {}

    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void refreshAfterChange(const QStringList& tables);
    void placePanels();

    Dataset* query_ = nullptr;
    DataSource* source_ = nullptr;
    QHBoxLayout* left_;
    QHBoxLayout* body_;
    QList<QLabel*> panels_;
    QStringList panelFields_;
    QHBoxLayout* buttons_;
    QMenu* popup_ = nullptr;
    QString table_;
    int ownDepth_ = 0;
};
