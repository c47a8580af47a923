/*
 * Query and write helpers for other income and expense entries. Totals come either from a database
 * sum or from a loaded dataset, and filters become Conditions. checkEntry validates an entry
 * before writeEntry stores it. An entry keeps its amount in se when its category is 收入 and in ze
 * when it is 支出, and amountOf reads it back by the same rule.
 */
#include "finance/OtherIncome.h"

#include "data/Database.h"
#include "data/Dataset.h"

namespace OtherIncome {

Totals totalsOver(Database& db, const Conditions& where)
{
    // The sums come back in the order of the expressions, so s[0] is income, s[1] is expense and
    // s[2] is net.
    const QVector<Money> s = Finance::sumsOver(db, QStringLiteral("szfx"), {"se", "ze", "se-ze"}, where);
    return {s[0], s[1], s[2]};
}

Totals totalsOf(const Dataset& entries)
{
    Totals t;
    t.income = Finance::sumColumn(entries, QStringLiteral("se"));
    t.expense = Finance::sumColumn(entries, QStringLiteral("ze"));
    // Net is derived rather than summed; for example, se 300 and ze 120 give a net of 180.
    t.net = t.income - t.expense;
    return t;
}

Conditions entriesOn(const QDate& day)
{
    Conditions c;
    c.equals(QStringLiteral("rq"), Finance::dateText(day));
    return c;
}

Conditions conditions(const Filter& f)
{
    Conditions c;
    c.contains(QStringLiteral("xm"), f.item);
    c.contains(QStringLiteral("jsr"), f.jsr);
    // Any other category text, such as 全部, adds no lb condition, so every category matches.
    if (f.category == kIncome || f.category == kExpense) c.equals(QStringLiteral("lb"), f.category);
    Finance::addDates(c, f.dates);
    return c;
}

std::optional<Finance::Refusal> checkEntry(const QString& category, const QString& item, const QString& amount,
                                           const QString& jsr)
{
    using Finance::Refusal;
    const QString lb = category.trimmed();
    // The checks stop at the first failure, and the Refusal names the widget to focus.
    if (lb.isEmpty()) return Refusal{QStringLiteral("类别不可为空！"), QStringLiteral("ComboBox1")};
    // Any other category would keep no amount.
    if (lb != kIncome && lb != kExpense)
        return Refusal{QStringLiteral("类别只能是收入或支出！"), QStringLiteral("ComboBox1")};
    if (item.trimmed().isEmpty()) return Refusal{QStringLiteral("项目不可为空！"), QStringLiteral("xm")};
    const auto value = Money::parse(amount);
    // Only an unparsable amount uses Refusal::Box::Error; the other refusals use the default box.
    if (!value) return Refusal{QStringLiteral("金额不是有效的金额！"), QStringLiteral("je"), Refusal::Box::Error};
    if (value->isZero()) return Refusal{QStringLiteral("金额不可为零！"), QStringLiteral("je")};
    if (jsr.trimmed().isEmpty()) return Refusal{QStringLiteral("经办人不可为空！"), QStringLiteral("jsr")};
    return std::nullopt;
}

void writeEntry(Dataset& entries, const Entry& e, bool adding)
{
    const QString lb = e.category.trimmed();
    // On any exception the half-written row is cancelled and the exception rethrown, so the
    // dataset is not left in append or edit state.
    try {
        if (adding)
            entries.append();
        else
            entries.edit();
        entries.setField(QStringLiteral("rq"), Finance::dateText(e.date));
        entries.setField(QStringLiteral("lb"), lb);
        entries.setField(QStringLiteral("xm"), e.item);
        // Both columns are written every time, so an edit that switches category clears the old
        // column; for example, changing 收入 500 to 支出 leaves se 0 and ze 500.
        const QVariant zero = Money().toVariant();
        if (lb == kIncome) {
            entries.setField(QStringLiteral("se"), e.amount.toVariant());
            entries.setField(QStringLiteral("ze"), zero);
        } else if (lb == kExpense) {
            entries.setField(QStringLiteral("se"), zero);
            entries.setField(QStringLiteral("ze"), e.amount.toVariant());
        }
        entries.setField(QStringLiteral("jsr"), e.jsr);
        entries.setField(QStringLiteral("bz"), e.bz);
        entries.post();
    } catch (...) {
        entries.cancel();
        throw;
    }
}

Money amountOf(const Dataset& entries)
{
    // Any category other than a trimmed 收入 reads ze.
    const bool income = entries.text(QStringLiteral("lb")).trimmed() == kIncome;
    return Money::fromVariant(entries.field(income ? QStringLiteral("se") : QStringLiteral("ze")));
}

bool itemTaken(Database& db, const QString& category, const QString& item)
{
    // Both values are trimmed before comparing, the same way checkEntry trims them.
    return db.exists(QStringLiteral("SELECT lb, xm FROM szxm where lb = :lb and xm = :xm"),
                     {{QStringLiteral("lb"), category.trimmed()}, {QStringLiteral("xm"), item.trimmed()}});
}

}  // namespace OtherIncome
