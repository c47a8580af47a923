#pragma once
#include "queries/Statistics.h"
#include "queries/GuiDetailTable.h"
#include "tools/GuiListWindow.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QToolButton;

// How one statistics window shows.
struct StatView {
    const StatTable& table;
    QString caption;        // "采购统计表"
    QString printTitle;     // "采购统计表"
    QString legend;         // empty: none
    QString query;          // AQcghz1
    QString partyTitle;     // the group column's title by party: "厂商"; empty for the stock
    QString partyLabel;     // the condition dialog's party field: "厂　商"
    QString partyGrouping;  // its radio button: "厂商分组统计"
    QStringList types;      // the type list; empty for the stock
    bool profitColumns;     // zcb, zmaoli
    bool hasDates;          // rq1, rq2 and the drill-down's date range
    bool stockPrices;       // the amount column and total under "库存价", printing too

    static const StatView& purchase();
    static const StatView& sales();
    static const StatView& stock();
};

// A statistics window: the result of its condition dialog's grouped query, its totals,
// "明细" into the detail rows behind a result row, printing and export.
class TStatWindow : public TListWindow {
    Q_OBJECT
public:
    TStatWindow(const StatView& view, QWidget* parent);
    const StatView& view() const { return view_; }

    QToolButton* SB66;
    QToolButton* SB77;
    QToolButton* SB88;
    QToolButton* SB99;
    QToolButton* SB100;
    QLineEdit* rq1 = nullptr;
    QLineEdit* rq2 = nullptr;

    Grouping grouping() const { return grouping_; }
    // A grouping chosen in the dialog: the result is dropped, the group column follows.
    void setGrouping(Grouping g);
    void setDates(const QString& from, const QString& to);
    // Runs the grouped query and writes the totals.
    void run(const Conditions& where);

    void SB66Click();
    virtual void SB77Click() = 0;
    void SB88Click();
    void SB99Click();
    void SB100Click();

protected:
    void showEvent(QShowEvent* e) override;
    // Opens (or brings up) the detail window and shows the rows of the conditions.
    virtual void openDetail(const Conditions& where) = 0;

private:
    bool showsAmounts() const;

    const StatView& view_;
    Grouping grouping_ = Grouping::None;
    bool opened_ = false;
};

// The condition dialog "按条件统计" of a statistics window.
// Without dates (the stock) it has only Edit1 仓库, Edit2 品牌型号 and Edit3 串码.
class TStatCondDialog : public TDetailFieldsDialog {
    Q_OBJECT
public:
    TStatCondDialog(TStatWindow* window, QWidget* parent);

    QRadioButton* RB1;
    QRadioButton* RB2 = nullptr;
    QRadioButton* RB3;

    Conditions conditions() const;

protected:
    void query() override;
    void showEvent(QShowEvent* e) override;

private:
    QRadioButton* addRadio(const QString& name, const QString& caption, Grouping g);

    TStatWindow* window_;
    QWidget* group_;
};
