/*
 * Checks that the payment rows and the document headers agree, and returns readable fault texts.
 * For each payment table, approved amounts are summed per document number. Each of the two kinds
 * sharing that table then takes its numbers out of the map while its paid and owed figures are
 * checked. Numbers still left in the map belong to no document. Because take removes a number, a
 * number present in both kinds is matched only against the kind checked first.
 */
#include "finance/Settlement.h"

#include "base/Money.h"
#include "data/Database.h"
#include "documents/DocumentKind.h"
#include "documents/States.h"

#include <QMap>

namespace Finance {
namespace {

// The approved amount on each number of a payment table.
QMap<QString, Money> approvedByNumber(Database& db, const QString& table)
{
    QMap<QString, Money> sums;
    // Only rows whose shbj equals States::kPosted count; the table name is put into the SQL text
    // while the state is bound.
    const RowSet rs = db.query(QStringLiteral("select dh, je from %1 where shbj = :approved").arg(table),
                               {{QStringLiteral("approved"), States::kPosted}});
    // Several rows on one number add up; for example, 100 and 50 on number X give X 150.
    for (const auto& r : rs.rows) sums[r[0].toString()] += Money::fromVariant(r[1]);
    return sums;
}

// The faults of the documents of one kind; takes their numbers out of `approved`.
void checkKind(Database& db, const DocumentKind& kind, QMap<QString, Money>& approved, QStringList& faults)
{
    const RowSet rs = db.query(
        QStringLiteral("select dh, shbj, %1, %2, qk from %3 order by id").arg(kind.due, kind.paid, kind.headerTable));
    for (const auto& r : rs.rows) {
        const QString dh = r[0].toString();
        const QString name = kind.name + dh;
        const Money due = Money::fromVariant(r[2]);
        const Money paid = Money::fromVariant(r[3]);
        const Money owed = Money::fromVariant(r[4]);
        // contains is read before take, because take yields a default Money for a missing number
        // and would hide whether any row existed.
        const bool counts = approved.contains(dh);
        const Money rows = approved.take(dh);
        if (r[1].toString() == States::kPosted) {
            // A kind with a negative sign stores its refunds as negative rows; for example, rows
            // totalling -80 give counted 80.
            const Money counted = kind.sign < 0 ? -rows : rows;
            if (paid != counted)
                faults << QStringLiteral("%1：%2%3，已审核付款合计%4")
                              .arg(name, kind.paidCaption, paid.toString(), counted.toString());
        } else if (counts) {
            faults << QStringLiteral("%1：未审核的单据有已审核付款%2").arg(name, rows.toString());
        }
        // Owed is checked for every document, posted or not; for example, due 500 and paid 300
        // require qk 200.
        if (owed != due - paid)
            faults << QStringLiteral("%1：欠款%2，%3%4－%5%6")
                          .arg(name, owed.toString(), kind.dueCaption, due.toString(), kind.paidCaption,
                               paid.toString());
    }
}

}  // namespace

QStringList settlementFaults(Database& db)
{
    QStringList faults;
    // Each payment table serves a kind and its return.
    for (const auto& [kind, ret] :
         {std::pair{DocKind::Purchase, DocKind::PurchaseReturn}, std::pair{DocKind::Sales, DocKind::SalesReturn}}) {
        const QString& table = documentKind(kind).paymentTable;
        QMap<QString, Money> approved = approvedByNumber(db, table);
        checkKind(db, documentKind(kind), approved, faults);
        checkKind(db, documentKind(ret), approved, faults);
        // Whatever remains was approved under a number that neither kind consumed.
        for (auto it = approved.cbegin(); it != approved.cend(); ++it)
            faults
                << QStringLiteral("%1单号%2：已审核付款%3不属于任何单据").arg(table, it.key(), it.value().toString());
    }
    return faults;
}

}  // namespace Finance
