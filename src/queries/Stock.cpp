/*
 * Serves the stock list: its totals, print columns and conditions, and the saving and deletion of
 * a shown stock row keyed by its serial txm. Both writers act on the dataset's current row. When
 * the serial is no longer in kcfx, they re-read that row and return a warning Refusal; on success
 * they return nullopt. Saving re-reads the row so the grid shows what was stored, and deleting
 * asks the ledger first, inside one transaction.
 */
#include "queries/Stock.h"

#include "data/Dataset.h"
#include "documents/Ledger.h"
#include "base/Money.h"

namespace Stock {

const QVector<TotalSpec>& totals()
{
    static const QVector<TotalSpec> t{{"kcsl", 2}, {"kcje", 3, true}};
    return t;
}

// Operators with cost rights print the stock price and stock value; others get the wholesale and
// retail prices instead.
QVector<ListColumn> printColumns(bool withCost)
{
    QVector<ListColumn> c{{"串码", "txm", 40, Qt::AlignCenter},
                          {"品牌型号", "pp", 0},
                          {"单位", "dw", 14, Qt::AlignCenter},
                          {"库存数量", "kcsl", 20, Qt::AlignRight, -1, true}};
    if (withCost)
        c += {{"库存单价", "jj", 24, Qt::AlignRight, 2}, {"库存金额", "kcje", 26, Qt::AlignRight, 2, true}};
    else
        c += {{"批发单价", "xjpf", 24, Qt::AlignRight, 2}, {"零售单价", "xjls", 24, Qt::AlignRight, 2}};
    return c;
}

// The all-brands node adds no condition; any other node must appear within pp.
Conditions ofBrand(const QString& node)
{
    Conditions where;
    if (node != kAllBrands) where.contains(QStringLiteral("pp"), node);
    return where;
}

Conditions filter(const QString& ck, const QString& pp, const QString& txm, const QString& yspz)
{
    Conditions where;
    where.contains(QStringLiteral("ck"), ck)
        .contains(QStringLiteral("pp"), pp)
        .contains(QStringLiteral("txm"), txm)
        .contains(QStringLiteral("yspz"), yspz);
    return where;
}

namespace {
// A factor keeps its four places (the window has refused a text that is no amount).
QVariant factor(const QString& text) { return Money::parse(text).value_or(Money()).toDouble(); }
}  // namespace

namespace {
// Re-reads one row by serial to refresh the shown row after a save or when its handset is gone.
const QString kOfSerial = QStringLiteral("select * from kcfx where txm = :t");

// The shown row's handset is no longer in stock: its row goes from the shown rows.
Refusal gone(Dataset& rows, const QString& txm)
{
    rows.refreshFrom(rows.recNo(), kOfSerial, {{QStringLiteral("t"), txm}});
    return Refusal(QStringLiteral("该记录已不存在，请重新查询！"), {}, Refusal::Box::Warning);
}
}  // namespace

std::optional<Refusal> saveRow(Dataset& rows, const RowEdit& e)
{
    const QString txm = rows.text(QStringLiteral("txm"));
    // Matches on the serial read before the update, trimming texts; jet goes through factor.
    const int n =
        rows.database()->exec(QStringLiteral("update kcfx set ck = :ck, xjpf = :xjpf, xjls = :xjls, slt = :slt,"
                                             " jet = :jet, yspz = :yspz, bzsm = :bzsm where txm = :t"),
                              {{QStringLiteral("ck"), e.ck.trimmed()},
                               {QStringLiteral("xjpf"), e.xjpf.toVariant()},
                               {QStringLiteral("xjls"), e.xjls.toVariant()},
                               {QStringLiteral("slt"), e.slt.toVariant()},
                               {QStringLiteral("jet"), factor(e.jet)},
                               {QStringLiteral("yspz"), e.yspz.trimmed()},
                               {QStringLiteral("bzsm"), e.bzsm.trimmed()},
                               {QStringLiteral("t"), txm}});
    // Zero updated rows means the serial is no longer in kcfx.
    if (n == 0) return gone(rows, txm);
    rows.refreshFrom(rows.recNo(), kOfSerial, {{QStringLiteral("t"), txm}});
    return std::nullopt;
}

std::optional<Refusal> deleteRow(Dataset& rows)
{
    Database& db = *rows.database();
    const QString txm = rows.text(QStringLiteral("txm"));
    // The existence check, the ledger's refusal check and the delete share this transaction; an
    // early return leaves it uncommitted, so nothing is deleted.
    Transaction t(db);
    if (!db.exists(QStringLiteral("select 1 from kcfx where txm = :t"), {{QStringLiteral("t"), txm}}))
        return gone(rows, txm);
    if (auto why = Ledger::stockDeletionRefusal(db, txm)) return why;
    db.exec(QStringLiteral("delete from kcfx where txm = :t"), {{QStringLiteral("t"), txm}});
    t.commit();
    // The shown row goes only after the commit succeeds.
    rows.removeRow(rows.recNo());
    return std::nullopt;
}

}  // namespace Stock
