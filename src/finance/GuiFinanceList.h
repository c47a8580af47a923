#pragma once
#include "finance/Finance.h"
#include "tools/GuiCondDialog.h"
#include "tools/GuiListWindow.h"

class QLineEdit;

// The background of the lists' amount columns.
inline const QColor kAmountTint(222, 253, 254);

// A list of one side's payables or payments with the total of one amount column in
// status panel 2.
class TFinanceList : public TQueryList {
    Q_OBJECT
public:
    const Finance::Twin& twin() const { return twin_; }

    // Panel 2 from the sum under the conditions, then the rows in order of entry.
    void openOn(const Conditions& where);
    // Panel 2 from the rows the list holds.
    void showTotal();

protected:
    // The rows of `table`, totalled over `amount`.
    TFinanceList(Finance::Side side, const QString& table, const QString& amount, QWidget* parent);
    // After setUp(): centred headers, the red legend and the status bar: "总计", a gap,
    // the total, then `more`.
    void dress(const QString& legend, const QVector<StatusPanel>& more);
    void refreshed() override { showTotal(); }

private:
    const Finance::Twin& twin_;
    QString table_;
    QString amount_;
};

// The condition dialog of a finance list: the dates, the lists the subclass adds,
// then the party, the employee and the number.
class TFinanceCond : public TCondDialog {
    Q_OBJECT
public:
    QLineEdit* Edit1 = nullptr;  // party
    QLineEdit* Edit2 = nullptr;  // 员工
    QLineEdit* Edit3 = nullptr;  // 单号

protected:
    TFinanceCond(Finance::Side side, QWidget* parent);
    Finance::Side side() const { return side_; }
    // The three edits after the lists, the focus starting in the party.
    void finishWithEdits();

    // The list whose rows and total the query rewrites.
    virtual TFinanceList* list() const = 0;
    virtual Conditions conditions() const = 0;
    void query() override;

private:
    Finance::Side side_;
};

// The condition dialog's date range while it is ticked.
std::optional<Finance::DateSpan> chosenDates(const TCondDialog& d);
