/*
 * Helpers for column totals: fieldsOf lists the fields of total specs in order, and sumRows adds
 * those fields over every record of an open dataset.
 */
#include "tools/Totals.h"

#include "data/Dataset.h"

QStringList fieldsOf(const QVector<TotalSpec>& totals)
{
    QStringList out;
    for (const auto& t : totals) out << t.field;
    return out;
}

QVector<Money> sumRows(const Dataset& rows, const QStringList& fields)
{
    QVector<Money> sums(fields.size());
    if (!rows.active()) return sums;
    for (int f = 0; f < fields.size(); ++f) {
        const int c = rows.fieldIndex(fields[f]);
        // A field the dataset lacks keeps its sum at zero.
        if (c < 0) continue;
        for (int r = 0; r < rows.recordCount(); ++r) sums[f] += Money::fromVariant(rows.value(r, c));
    }
    return sums;
}
