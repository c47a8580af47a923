/*
 * Test helpers that write documents, returns and payments straight into the purchase or sales
 * tables through DM1->ADOC1, and read settled amounts and single columns back. Each writer takes a
 * Side and asks Finance::twin(side) for the table and column names, so one test body serves both
 * sides. The readers, settled and column, let a test compare what the database holds as plain
 * strings, apart from any dataset under test.
 */
#pragma once
#include "finance/Finance.h"
#include "support/CoreFixture.h"

// Documents and payments written straight into the tables.
namespace FinanceRows {

using Finance::Side;

// A header with hjje = due, no write-off, qk = due - paid.
inline void header(Side side, const QString& dh, const QString& rq, const QString& party, double due, double paid,
                   const QString& shbj = Finance::kApproved, const QString& jsr = QStringLiteral("张三"))
{
    // The twin's table and column names are spliced in with arg, while values go through named
    // parameters; kdrq repeats rq, and qk is worked out here, e.g. due 1000 and paid 200 store qk
    // 800.
    const Finance::Twin& t = Finance::twin(side);
    DM1->ADOC1.exec(
        QStringLiteral("insert into %1 (dh, rq, kdrq, %2, hjsl, hjje, yhe, %3, %4, qk, jsr, bz, shbj, zhidan)"
                       " values (:dh, :rq, :rq, :party, 1, :due, 0, :due, :paid, :qk, :jsr, '', :shbj, '')")
            .arg(t.headerTable, t.party, t.due, t.paid),
        {{"dh", dh},
         {"rq", rq},
         {"party", party},
         {"due", due},
         {"paid", paid},
         {"qk", due - paid},
         {"jsr", jsr},
         {"shbj", shbj}});
}

// A return of the side (ctglz, xtglz) with yte = due, ste = paid and qk = due - paid.
inline QString returnTable(Side side)
{
    // Return tables are picked here by side rather than taken from the twin; settled below uses
    // this table when a number starts with CTD or XTD.
    return side == Side::Purchase ? QStringLiteral("ctglz") : QStringLiteral("xtglz");
}
inline void returnHeader(Side side, const QString& dh, const QString& party, double due, double paid,
                         const QString& shbj = Finance::kApproved)
{
    // Dates, jsr and bz are fixed in the SQL, so return tests cannot vary them; only the party
    // column name comes from the twin.
    DM1->ADOC1.exec(
        QStringLiteral("insert into %1 (dh, rq, kdrq, %2, hjsl, hjje, yhe, yte, ste, qk, jsr, bz, shbj, zhidan)"
                       " values (:dh, '2024-03-01', '2024-03-01', :party, 1, :due, 0, :due, :paid, :qk,"
                       " '张三', '', :shbj, '')")
            .arg(returnTable(side), Finance::twin(side).party),
        {{"dh", dh}, {"party", party}, {"due", due}, {"paid", paid}, {"qk", due - paid}, {"shbj", shbj}});
}

// Inserts one payment row with no check against any document, so tests can make rows for numbers
// that have no document, or rows of either sign; shbj defaults to approved.
inline void payment(Side side, const QString& dh, const QString& rq, const QString& party, double je,
                    const QString& shbj = Finance::kApproved, const QString& jsr = QStringLiteral("李四"),
                    const QString& bz = QString())
{
    const Finance::Twin& t = Finance::twin(side);
    DM1->ADOC1.exec(
        QStringLiteral("insert into %1 (rq, dh, %2, je, jsr, bz, shbj) values (:rq, :dh, :p, :je, :jsr, :bz, :s)")
            .arg(t.paymentTable, t.party),
        {{"rq", rq}, {"dh", dh}, {"p", party}, {"je", je}, {"jsr", jsr}, {"bz", bz}, {"s", shbj}});
}

// paid and qk of a document (a return when its number says so), as "paid/qk".
inline QString settled(Side side, const QString& dh)
{
    const Finance::Twin& t = Finance::twin(side);
    // A return is recognised only by its number's prefix; it switches both the column read (ste
    // instead of the twin's paid column) and the table.
    const bool ret = dh.startsWith(QStringLiteral("CTD")) || dh.startsWith(QStringLiteral("XTD"));
    const RowSet rs =
        DM1->ADOC1.query(QStringLiteral("select %1, qk from %2 where dh = :dh")
                             .arg(ret ? QStringLiteral("ste") : t.paid, ret ? returnTable(side) : t.headerTable),
                         {{"dh", dh}});
    // A missing document gives the text none instead of failing, so a test can compare against it.
    if (rs.rows.isEmpty()) return QStringLiteral("none");
    // Both values go through Money, so paid 200 and qk 800 read as 200/800, and 799.5 keeps its
    // half.
    return Money::fromVariant(rs.rows[0][0]).toPlainString() + u'/' + Money::fromVariant(rs.rows[0][1]).toPlainString();
}

inline QStringList column(const QString& sql, const QVariantMap& params = {})
{
    // Collects the first column of each result row as text, in the order the query returns them.
    QStringList out;
    for (const auto& r : DM1->ADOC1.query(sql, params).rows) out << r[0].toString();
    return out;
}

}  // namespace FinanceRows

// gtest uses this to print a QString in quotes when an expectation on it fails.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
