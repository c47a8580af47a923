#include "documents/PurchaseReturn.h"

#include "documents/States.h"

namespace PurchaseReturn {
namespace {

// Row c of cgfx is the handset's latest detail row, a purchase, and the handset is in stock.
const QString kInStock = QStringLiteral(
    "(c.cgsl > 0 and c.id = (select max(x.id) from cgfx x where x.txm = c.txm)"
    " and exists (select 1 from kcfx k where k.txm = c.txm))");

// The handset stands on a live line of the open return or of a held return.
const QString kOnLine = QStringLiteral(
    "exists (select 1 from ctglc l where l.txm = c.txm and l.bj <> :deleted"
    " and (l.dh = :dh or l.dh in (select z.dh from ctglz z where z.shbj = :held)))");

QString candidates()
{
    return QStringLiteral(
               "select c.*, case when %1 then 1 else 0 end as instock, case when %2 then 1 else 0 end as online"
               " from cgfx c where c.ghs = :ghs")
        .arg(kInStock, kOnLine);
}

QString returnable() { return QStringLiteral("%1 and not %2").arg(kInStock, kOnLine); }

// The supplier's handsets in stock, read from the stock side: each stock row joined with
// its handset's purchase row from the supplier, kept where that row is the handset's
// latest. Only these rows' flags are worked out.
QString inStock()
{
    return QStringLiteral(
               "select c.*, 1 as instock, case when %1 then 1 else 0 end as online"
               " from kcfx k join cgfx c on c.txm = k.txm"
               " where c.ghs = :ghs and c.cgsl > 0 and c.id = (select max(x.id) from cgfx x where x.txm = c.txm)")
        .arg(kOnLine);
}

}  // namespace

QString lookupSQL() { return candidates() + QStringLiteral(" and c.txm = :t and ") + returnable(); }

std::optional<QVariantMap> lookup(Database& db, const QString& txm, const QString& supplier, const QString& dh)
{
    const RowSet rs = db.query(
        lookupSQL(), States::withStates(
                         {{QStringLiteral("t"), txm}, {QStringLiteral("ghs"), supplier}, {QStringLiteral("dh"), dh}}));
    if (rs.rows.size() != 1) return std::nullopt;
    QVariantMap row;
    for (int i = 0; i < rs.fields.size(); ++i) row[rs.fields[i]] = rs.rows[0][i];
    return row;
}

QString pickerSQL(Filter filter)
{
    const QString order = QStringLiteral(" order by c.pp, c.rq desc, c.id desc");
    switch (filter) {
    case Filter::All: return inStock() + order;
    case Filter::Brand: return inStock() + QStringLiteral(" and c.pp like :pp escape '\\'") + order;
    case Filter::Search: break;
    }
    return candidates() +
           QStringLiteral(" and (c.txm like :s escape '\\' or (c.pp like :s escape '\\' and %1))").arg(kInStock) +
           order;
}

QString pickerRowSQL() { return candidates() + QStringLiteral(" and c.id = :id"); }

std::optional<Refusal> refusalOf(const QVariantMap& row)
{
    const auto no = [&](const QString& text) {
        Refusal r(text, {}, Refusal::Box::Warning);
        r.serial = row.value(QStringLiteral("txm")).toString();
        return r;
    };
    if (row.value(QStringLiteral("cgsl")).toDouble() < 0) return no(QStringLiteral("该商品已退货，请重新选择！"));
    if (row.value(QStringLiteral("instock")).toInt() != 1) return no(QStringLiteral("该商品已不在库存，请重新选择！"));
    if (row.value(QStringLiteral("online")).toInt() == 1)
        return no(QStringLiteral("该商品已在退货明细中，请重新选择！"));
    return std::nullopt;
}

}  // namespace PurchaseReturn
