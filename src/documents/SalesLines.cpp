/*
 * Prices sales lines from stock rows of kcfx by business type and builds the picker's selects.
 * reprice reads a document's lines and rebuilds each one with fromStock at the type's price. It
 * keeps each line's stored cost cbje and writes every line back inside one transaction.
 */
#include "documents/SalesLines.h"

#include "data/Dataset.h"

namespace SalesLines {
namespace {
// Copies row r into a map keyed by field name.
QVariantMap rowAt(const RowSet& rs, int r)
{
    QVariantMap m;
    for (int c = 0; c < rs.fields.size(); ++c) m[rs.fields[c]] = rs.rows[r][c];
    return m;
}
}  // namespace

std::optional<Money> priceFor(const QString& type, const QVariantMap& item)
{
    // Only an exact match of one of the two type words gives a price.
    if (type == QStringLiteral("零售")) return Money::fromVariant(item.value(QStringLiteral("xjls")));
    if (type == QStringLiteral("批发")) return Money::fromVariant(item.value(QStringLiteral("xjpf")));
    return std::nullopt;
}

std::optional<QVariantMap> stockItem(Database& db, const QString& txm)
{
    // "limit 2" is enough to tell one row from several; two rows count as no match.
    const RowSet rs =
        db.query(QStringLiteral("select * from kcfx where txm = :t limit 2"), {{QStringLiteral("t"), txm}});
    if (rs.rows.size() != 1) return std::nullopt;
    return rowAt(rs, 0);
}

Documents::LineValues fromStock(const QVariantMap& stockRow, const QString& type)
{
    Documents::LineValues v;
    for (const QString& c : itemColumns()) v.item[c] = stockRow.value(c);
    // A type that names no price gives a zero price.
    v.price = priceFor(type, stockRow).value_or(Money());
    v.cost = Money::fromVariant(stockRow.value(QStringLiteral("jj")));
    return v;
}

QString stockSQL(StockFilter filter)
{
    QString where;
    switch (filter) {
    case StockFilter::All: break;
    // The caller binds :p as a pattern with a backslash escape.
    case StockFilter::Brand: where = QStringLiteral(" where pp like :p escape '\\'"); break;
    case StockFilter::BrandOrSerial:
        where = QStringLiteral(" where pp like :p escape '\\' or txm like :p escape '\\'");
        break;
    }
    return QStringLiteral("select * from kcfx") + where + QStringLiteral(" order by pp");
}

bool reprice(Database& db, const DocumentKind& kind, const QString& dh, Mode mode, const QString& type)
{
    // The empty map is passed only to test whether the type names a price. Returning here, before
    // the transaction opens, leaves every line untouched.
    if (!priceFor(type, {})) return false;
    Transaction t(db);
    const RowSet rs = db.query(Documents::linesSQL(kind, mode), Documents::linesParams(dh));
    const int idAt = rs.fields.indexOf(QStringLiteral("id"));
    for (int r = 0; r < rs.rows.size(); ++r) {
        Documents::LineValues v = fromStock(rowAt(rs, r), type);
        // Replaces the cost that fromStock took from jj with the line's stored cbje, so repricing
        // changes only the price.
        v.cost = Money::fromVariant(rs.rows[r][rs.fields.indexOf(QStringLiteral("cbje"))]);
        Documents::changeLine(db, kind, mode, rs.rows[r][idAt].toLongLong(), v);
    }
    // All lines are committed together.
    t.commit();
    return true;
}

}  // namespace SalesLines
