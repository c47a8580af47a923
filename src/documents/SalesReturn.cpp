/*
 * Finds which sales a sales return may take back and adds them as return lines. lookUp reads the
 * single xsfx row for a serial and asks refusalOf, which defers to Ledger::saleRefusal. The Query
 * builders give the picker's selects over one customer's rows. addLineFromSale repeats the refusal
 * and line checks, then inserts a return line into xtglc copied from the sale, with state dz and a
 * link to the sale's id.
 */
#include "documents/SalesReturn.h"

#include "documents/DocumentKind.h"
#include "documents/Ledger.h"
#include "documents/States.h"
#include "base/Money.h"

namespace SalesReturn {
namespace {

// Lists are ordered by brand, then newest date and id first.
const QString kOrder = QStringLiteral(" order by pp asc, rq desc, id desc");

QVariantMap rowAt(const RowSet& rs, int r)
{
    QVariantMap m;
    for (int c = 0; c < rs.fields.size(); ++c) m[rs.fields[c]] = rs.rows[r][c];
    return m;
}

}  // namespace

Found lookUp(Database& db, const QString& txm)
{
    const RowSet rs =
        db.query(QStringLiteral("select * from xsfx where txm = :t limit 2"), {{QStringLiteral("t"), txm}});
    // No row or several rows give an empty Found, holding neither a sale nor a refusal.
    if (rs.rows.size() != 1) return {};
    const QVariantMap row = rowAt(rs, 0);
    // A refused row is reported without its sale.
    if (auto why = refusalOf(db, row)) return {std::nullopt, why};
    return {row, std::nullopt};
}

std::optional<Refusal> refusalOf(Database& db, const QVariantMap& row)
{
    // A return row passes a null id and a sale row passes its own id, together with the serial.
    return Ledger::saleRefusal(
        db, row.value(QStringLiteral("txm")).toString(),
        isReturnRow(row.value(QStringLiteral("xssl"))) ? QVariant() : row.value(QStringLiteral("id")));
}

Query customerSales(const QString& kh)
{
    // Only rows with a positive quantity, which are sales, are listed.
    return {QStringLiteral("select * from xsfx where kh = :kh and xssl > 0") + kOrder, {{QStringLiteral("kh"), kh}}};
}

Query brandSales(const QString& kh, const QString& brand)
{
    // coalesce lets a null pp match as an empty string. likeContains builds the "contains" pattern
    // for the escaped like.
    return {QStringLiteral("select * from xsfx where kh = :kh and coalesce(pp, '') like :pp escape '\\' and xssl > 0") +
                kOrder,
            {{QStringLiteral("kh"), kh}, {QStringLiteral("pp"), likeContains(brand)}}};
}

Query search(const QString& kh, const QString& text)
{
    // A serial match also lists return rows, while a brand match lists sales only.
    return {QStringLiteral("select * from xsfx where kh = :kh and (coalesce(txm, '') like :t escape '\\'"
                           " or (coalesce(pp, '') like :t escape '\\' and xssl > 0))") +
                kOrder,
            {{QStringLiteral("kh"), kh}, {QStringLiteral("t"), likeContains(text)}}};
}

// A zero quantity is not a return row; only a value below zero is.
bool isReturnRow(const QVariant& xssl) { return Money::fromVariant(xssl) < Money(); }

qint64 addLineFromSale(Database& db, const QString& dh, const QVariantMap& sale)
{
    // The checks are repeated here, so a row taken straight from a list is refused the same way as
    // one from a lookup.
    if (auto why = refusalOf(db, sale)) throw *why;
    Ledger::requireLine(db, documentKind(DocKind::SalesReturn), dh, sale.value(QStringLiteral("txm")).toString());
    // Each new line starts with its document number and the entered state dz.
    QStringList cols = {QStringLiteral("dh"), QStringLiteral("bj")};
    QVariantMap params = {{QStringLiteral("dh"), dh}, {QStringLiteral("bj"), States::kEntered}};
    auto put = [&](const QString& col, const QVariant& v) {
        cols << col;
        params[col] = v;
    };
    for (const QString& c : itemColumns()) put(c, sale.value(c));
    // The quantity is one handset, and the money columns pass through Money before being bound.
    put(QStringLiteral("xtsl"), 1);
    put(QStringLiteral("xtjg"), Money::fromVariant(sale.value(QStringLiteral("xsjg"))).toVariant());
    put(QStringLiteral("xtje"), Money::fromVariant(sale.value(QStringLiteral("xsje"))).toVariant());
    put(QStringLiteral("cbje"), Money::fromVariant(sale.value(QStringLiteral("cbje"))).toVariant());
    put(QStringLiteral("maoli"), Money::fromVariant(sale.value(QStringLiteral("maoli"))).toVariant());
    // Records the sale's id in the column Ledger names, linking the line to the sale it reverses.
    put(Ledger::kReversedSale, sale.value(QStringLiteral("id")));
    // The column list and the placeholders come from the same list; for example, dh,bj,... becomes
    // "(dh,bj,...) values (:dh,:bj,...)".
    db.exec(QStringLiteral("insert into xtglc (%1) values (:%2)").arg(cols.join(u','), cols.join(QStringLiteral(",:"))),
            params);
    return db.lastInsertRowId();
}

}  // namespace SalesReturn
