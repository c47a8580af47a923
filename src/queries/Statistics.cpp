#include "queries/Statistics.h"

namespace {
// A text condition; an empty text matches every row whose column holds text, without
// a LIKE per row and without the column's index ("+" keeps the planner off it).
Conditions& containsText(Conditions& where, const QString& column, const QString& text)
{
    if (text.isEmpty()) return where.add(u'+' + column + QStringLiteral(" is not null"));
    return where.contains(column, text);
}
}  // namespace

void dateRange(Conditions& where, const QString& from, const QString& to)
{
    if (from.isEmpty() || to.isEmpty()) return;
    where.atLeast(QStringLiteral("rq"), from).atMost(QStringLiteral("rq"), to);
}

QString dateText(const QDate& d) { return d.toString(QStringLiteral("yyyy-MM-dd")); }

Sign signOf(int typeIndex)
{
    switch (typeIndex) {
    case 1: return Sign::Positive;
    case 2: return Sign::Negative;
    default: return Sign::All;
    }
}

Conditions DetailTable::filter(const DetailFilter& f) const
{
    Conditions where;
    containsText(where, party, f.party);
    containsText(where, QStringLiteral("ck"), f.ck);
    containsText(where, QStringLiteral("txm"), f.txm);
    containsText(where, QStringLiteral("pp"), f.pp);
    containsText(where, QStringLiteral("dh"), f.dh);
    if (f.sign == Sign::Positive) where.add(quantity + QStringLiteral(">0"));
    if (f.sign == Sign::Negative) where.add(quantity + QStringLiteral("<0"));
    dateRange(where, f.from, f.to);
    return where;
}

Conditions DetailTable::today(const QDate& day) const
{
    Conditions where;
    where.equals(QStringLiteral("rq"), dateText(day));
    return where;
}

const DetailTable& purchaseDetail()
{
    static const DetailTable t{"cgfx", "cgsl", "cgjg", "cgje", "ghs", {{"cgsl", 2}, {"cgje", 4}}};
    return t;
}

const DetailTable& salesDetail()
{
    static const DetailTable t{"xsfx", "xssl", "xsjg",
                               "xsje", "kh",   {{"xssl", 2}, {"xsje", 4}, {"cbje", 5, true}, {"maoli", 6, true}}};
    return t;
}

QString StatTable::groupColumn(Grouping g) const
{
    switch (g) {
    case Grouping::Party: return party;
    case Grouping::Warehouse: return QStringLiteral("ck");
    default: return {};
    }
}

QString StatTable::select(Grouping g) const
{
    QString s = QStringLiteral("select ");
    if (g != Grouping::None) s += groupColumn(g) + QStringLiteral(" as fenzu,");
    s += QStringLiteral("pp,dw,sum(%1)as zsl,sum(%2)as zje").arg(quantity, amount);
    for (const QString& e : extraSums) s += u',' + e;
    return s + QStringLiteral(" from ") + table;
}

// Grouped by a column that leads an index (ghs, kh, the stock's pp), the planner would
// walk that index and read the rows in its order, a page per row: "+" has it read the
// table in its own order and group in memory. Ordered by the whole group key, the rows
// come out of the grouping's sort in order, without a second sort.
QString StatTable::groupOrder(Grouping g) const
{
    const QString key =
        g == Grouping::None ? QStringLiteral("+pp,dw") : QStringLiteral("+%1,pp,dw").arg(groupColumn(g));
    return QStringLiteral("group by %1\norder by %1").arg(key);
}

Conditions StatTable::drillDown(const QString& pp, const QString& dw, const QString& column, const QString& group,
                                const QString& from, const QString& to) const
{
    Conditions where;
    where.equals(QStringLiteral("pp"), pp).equals(QStringLiteral("dw"), dw);
    if (!column.isEmpty()) where.equals(column, group);
    dateRange(where, from, to);
    return where;
}

const StatTable& purchaseStats()
{
    static const StatTable t{&purchaseDetail(), "cgfx", "cgsl", "cgje", "ghs", {}, {{"zsl", 2}, {"zje", 3}}};
    return t;
}

const StatTable& salesStats()
{
    static const StatTable t{&salesDetail(),
                             "xsfx",
                             "xssl",
                             "xsje",
                             "kh",
                             {"sum(cbje)as zcb", "sum(maoli)as zmaoli"},
                             {{"zsl", 2}, {"zje", 3}, {"zcb", 4, true}, {"zmaoli", 5, true}}};
    return t;
}

const StatTable& stockStats()
{
    static const StatTable t{nullptr, "kcfx", "kcsl", "kcje", {}, {}, {{"zsl", 2}, {"zje", 3, true}}};
    return t;
}

Conditions stockStatFilter(const QString& ck, const QString& pp, const QString& txm)
{
    Conditions where;
    containsText(where, QStringLiteral("ck"), ck);
    containsText(where, QStringLiteral("pp"), pp);
    containsText(where, QStringLiteral("txm"), txm);
    return where;
}
