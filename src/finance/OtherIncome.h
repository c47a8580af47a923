#pragma once
#include "finance/Finance.h"

// The shop's other income and expenses (szfx) and their items (szxm).
namespace OtherIncome {

inline const QString kIncome = QStringLiteral("收入");
inline const QString kExpense = QStringLiteral("支出");

struct Totals {
    Money income;
    Money expense;
    Money net;
};
// sum(se), sum(ze), sum(se-ze) over the entries under the conditions.
Totals totalsOver(Database& db, const Conditions& where);
// The same over the rows a dataset holds.
Totals totalsOf(const Dataset& entries);

Conditions entriesOn(const QDate& day);
struct Filter {
    QString item = {};
    QString jsr = {};
    QString category = {};  // 全部, 收入 or 支出
    std::optional<Finance::DateSpan> dates = {};
};
Conditions conditions(const Filter& f);

struct Entry {
    QDate date;
    QString category;
    QString item;
    Money amount;
    QString jsr;
    QString bz;
};
std::optional<Finance::Refusal> checkEntry(const QString& category, const QString& item, const QString& amount,
                                           const QString& jsr);
// Writes the entry into a new row of `entries` or its current row: the amount into se
// for income and into ze for an expense, the other column 0.
void writeEntry(Dataset& entries, const Entry& e, bool adding);
// The amount of the current entry, as its category keeps it.
Money amountOf(const Dataset& entries);

// True when the item already exists in its category (both trimmed).
bool itemTaken(Database& db, const QString& category, const QString& item);

}  // namespace OtherIncome
