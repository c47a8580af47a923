#pragma once
#include "queries/Statistics.h"
#include "tools/GuiCondDialog.h"
#include "tools/GuiListWindow.h"
#include "tools/ReportList.h"

class QComboBox;
class QLineEdit;
class QToolButton;

// How one detail table shows: its grid, totals and printed form.
struct DetailView {
    const DetailTable& table;
    QString caption;     // "采购明细表"; also the printed title
    QString legend;      // "数量＜0：采购退货"
    QString query;       // AQcgfx1
    QString partyLabel;  // "厂　商"
    QStringList types;   // "全部", then the positive and the negative kind
    QVector<GridColumn> columns;
    QStringList panels;  // the field under each status panel
    bool profit;         // cost and profit only for operators who may see them

    static const DetailView& purchase();
    static const DetailView& sales();
};

// The purchase and sales detail tables: "查询 打印 导出 关闭" over the detail rows,
// red rows for returns, totals under their columns. They open on the rows dated today.
class TDetailTable : public TListWindow {
    Q_OBJECT
public:
    TDetailTable(const DetailView& view, QWidget* parent);
    const DetailView& view() const { return view_; }

    QToolButton* SB77;
    QToolButton* SB88;
    QToolButton* SB99;
    QToolButton* SB100;

    // Replaces the rows by those that meet the conditions, ordered by id, with their totals.
    void showRows(const Conditions& where);
    // The rows a statistics row stands for (after the opening view of a new window).
    void drillDown(const Conditions& where);

    virtual void SB77Click() = 0;  // the condition dialog
    void SB88Click();
    void SB99Click();
    void SB100Click();

protected:
    void showEvent(QShowEvent* e) override;
    void refreshed() override;

private:
    void openOnce();
    void recount();

    const DetailView& view_;
    bool opened_ = false;
};

// A condition dialog over detail rows: addDetailFields() gives it the date range, the
// type and the party, warehouse, serial, model and number edits.
class TDetailFieldsDialog : public TCondDialog {
    Q_OBJECT
public:
    QComboBox* ComboBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit5 = nullptr;

protected:
    using TCondDialog::TCondDialog;
    // `types` in the type list, the party edit captioned `partyLabel`.
    void addDetailFields(const QStringList& types, const QString& partyLabel);
    // What those fields ask for.
    DetailFilter detailFilter() const;
};

// The condition dialog of a detail table "按条件查询".
class TDetailCondDialog : public TDetailFieldsDialog {
    Q_OBJECT
public:
    TDetailCondDialog(TDetailTable* table, QWidget* parent);

    // What the fields ask for.
    DetailFilter filter() const { return detailFilter(); }

protected:
    void query() override;

private:
    TDetailTable* table_;
};
