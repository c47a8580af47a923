/*
 * Provides the base list and condition dialog that the payables and payments lists share. On a
 * query, the condition dialog asks its subclass for conditions and passes them to the subclass's
 * list. The list sets status panel 2 from a database sum under those conditions, then opens the
 * rows. After a refresh, it recounts panel 2 from the rows it holds.
 */
#include "finance/GuiFinanceList.h"

#include "data/TDM1.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QHeaderView>

using namespace Finance;

TFinanceList::TFinanceList(Side side, const QString& table, const QString& amount, QWidget* parent)
    : TQueryList(parent), twin_(Finance::twin(side)), table_(table), amount_(amount)
{}

void TFinanceList::dress(const QString& legend, const QVector<StatusPanel>& more)
{
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    addLegend(Qt::red, legend);
    // Panel indexes follow this order: 0 is "总计", 1 is a 300-wide gap, 2 is the total, and any
    // `more` panels come after.
    addStatusPanels(QVector<StatusPanel>{{QStringLiteral("总计"), 60, Qt::AlignCenter},
                                         {{}, 300},
                                         {QStringLiteral("0"), 110, Qt::AlignRight}} +
                    more);
}

void TFinanceList::openOn(const Conditions& where)
{
    // The total is summed under the same conditions as the rows and is set before the query opens.
    setStatusPanelText(2, sumOver(DM1->ADOC1, table_, amount_, where).toString());
    openQuery(where, QStringLiteral("SELECT * FROM ") + table_, QStringLiteral("order by id"));
}

// Runs after each refresh through refreshed(), so the panel follows edits made to the rows.
void TFinanceList::showTotal() { setStatusPanelText(2, sumColumn(*dataset(), amount_).toString()); }

TFinanceCond::TFinanceCond(Side side, QWidget* parent) : TCondDialog(parent), side_(side) { addDateRange(); }

void TFinanceCond::finishWithEdits()
{
    Edit1 = addEdit(QStringLiteral("Edit1"),
                    side_ == Side::Purchase ? QStringLiteral("厂　　商") : QStringLiteral("客　　户"));
    Edit2 = addEdit(QStringLiteral("Edit2"), QStringLiteral("员　　工"));
    Edit3 = addEdit(QStringLiteral("Edit3"), QStringLiteral("单　　号"));
    setStartField(Edit1);
    finish();
}

void TFinanceCond::query()
{
    // Does nothing when the subclass has no list to rewrite.
    if (TFinanceList* l = list()) l->openOn(conditions());
}

std::optional<DateSpan> chosenDates(const TCondDialog& d)
{
    // An unticked range gives no DateSpan at all, so both dates are ignored.
    if (!d.datesOn()) return std::nullopt;
    return DateSpan{d.DateTimePicker1->date(), d.DateTimePicker2->date()};
}
