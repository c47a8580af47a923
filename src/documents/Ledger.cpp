/*
 * Decides whether a handset, known by its serial, may move on a document, using the purchase table
 * cgfx, the sales table xsfx and the stock table kcfx. whereIs reads a serial's history, newest
 * first, into a Place: whether it is in stock, its latest movement and its latest purchase.
 * moveRefusal applies each kind's rule to such a Place. The public checks build on both: duplicate
 * serials in a document, whole-document posting, which sale a return may reverse, and whether
 * undoing or deleting would skip later movements. A refusal names the serial and, when known, the
 * other document.
 */
#include "documents/Ledger.h"

#include "documents/States.h"

#include <QSet>

namespace Ledger {
namespace {

const QString kAlreadyReturned = QStringLiteral("该商品已退货，请重新选择！");

// The text is "串码<serial>：<reason>", with "（单据<number>）" appended when another movement is known;
// that number is also kept in r.document.
Refusal refusal(const QString& txm, const QString& reason, const std::optional<Movement>& other = std::nullopt)
{
    Refusal r(QStringLiteral("串码%1：%2").arg(txm, reason), {}, Refusal::Box::Warning);
    r.serial = txm;
    if (other) {
        r.document = other->dh;
        r.text += QStringLiteral("（单据%1）").arg(other->dh);
    }
    return r;
}

DocKind kindOf(bool purchaseTable, qint64 qty)
{
    // The sign of the quantity sets the direction: a purchase-table row with quantity -1 is a
    // PurchaseReturn, and zero counts as the forward kind.
    if (purchaseTable) return qty < 0 ? DocKind::PurchaseReturn : DocKind::Purchase;
    return qty < 0 ? DocKind::SalesReturn : DocKind::Sales;
}

// Why the handset at `p` cannot move on a document of `kind` and `party`.
std::optional<Refusal> moveRefusal(const DocumentKind& kind, const QString& party, const QString& txm, const Place& p)
{
    switch (kind.id) {
    case DocKind::Purchase:
        if (p.inStock) return refusal(txm, QStringLiteral("请重新录入，库存表里已存在该串码！"), p.last);
        break;
    case DocKind::Sales:
        if (!p.inStock) return refusal(txm, QStringLiteral("该商品已不在库存，请重新选择！"), p.last);
        break;
    case DocKind::PurchaseReturn:
        if (!p.inStock) return refusal(txm, QStringLiteral("该商品已不在库存，请重新选择！"), p.last);
        // The handset's latest purchase must come from this party, compared with the party
        // trimmed; a serial with no purchase at all is refused too, with no document named.
        if (!p.lastPurchase || p.lastPurchase->party != party.trimmed())
            return refusal(txm, QStringLiteral("该商品不是从本厂商采购的，请重新选择！"), p.lastPurchase);
        break;
    case DocKind::SalesReturn:
        if (p.inStock) return refusal(txm, QStringLiteral("该商品仍在库存中，不可退货！"), p.last);
        // The rules are tested in order: still in stock, then already returned (the latest
        // movement is a SalesReturn), then not sold (no latest movement, or it is not a Sales).
        if (p.last && p.last->kind == DocKind::SalesReturn) return refusal(txm, kAlreadyReturned, p.last);
        if (!p.last || p.last->kind != DocKind::Sales)
            return refusal(txm, QStringLiteral("该商品没有售出，不可退货！"), p.last);
        break;
    }
    return std::nullopt;
}

bool inStock(Database& db, const QString& txm)
{
    return db.exists(QStringLiteral("select 1 from kcfx where txm = :t"), {{QStringLiteral("t"), txm}});
}

// Whether moveRefusal decides a move of `kind` from Place::inStock alone.
bool decidedByStock(DocKind kind) { return kind == DocKind::Purchase || kind == DocKind::Sales; }

}  // namespace

Place whereIs(Database& db, const QString& txm)
{
    const QVariantMap t = {{QStringLiteral("t"), txm}};
    Place p;
    p.inStock = inStock(db, txm);
    // Ordering by id across both tables reflects the true order, because nextMovementId draws each
    // new id past both tables' maxima.
    const RowSet rs = db.query(QStringLiteral("select dh, party, q, cg, id from ("
                                              "select id, dh, ghs as party, cgsl as q, 1 as cg from cgfx where txm = :t"
                                              " union all "
                                              "select id, dh, kh, xssl, 0 from xsfx where txm = :t)"
                                              " order by id desc"),
                               t);
    for (const auto& r : rs.rows) {
        // A cg value of 1 marks a purchase-table row, and the sign of q chooses between the
        // forward kind and the return.
        const Movement m{r[4].toLongLong(), kindOf(r[3].toInt() == 1, r[2].toLongLong()), r[0].toString(),
                         r[1].toString()};
        // The first row is the newest movement; the scan stops at the newest forward purchase, so
        // purchase returns never become lastPurchase and older rows are not read.
        if (!p.last) p.last = m;
        if (m.kind == DocKind::Purchase) {
            p.lastPurchase = m;
            break;
        }
    }
    return p;
}

// For example, with maximum ids of 40 in cgfx and 37 in xsfx and a sequence value of 45 left by
// deleted rows, the next id is 46.
qint64 nextMovementId(Database& db)
{
    // Past every id either table ever held: an undone movement's id is never taken again,
    // so a return line's named sale stays that sale.
    return db
        .scalar(QStringLiteral("select max(coalesce((select max(id) from cgfx), 0),"
                               " coalesce((select max(id) from xsfx), 0),"
                               " coalesce((select max(seq) from sqlite_sequence where name in ('cgfx', 'xsfx')), 0))"
                               " + 1"))
        .toLongLong();
}

std::optional<Refusal> lineRefusal(Database& db, const DocumentKind& kind, const QString& dh, const QString& txm,
                                   qint64 exceptLine)
{
    // The serial is trimmed before the comparison. exceptLine leaves out the line being changed,
    // so re-saving a line with its own serial is not a duplicate. Only lines in the entered or
    // committed states count.
    const QString serial = txm.trimmed();
    if (db.exists(QStringLiteral(
                      "select 1 from %1 where txm = :t and dh = :dh and bj in (:entered, :committed) and id <> :id")
                      .arg(kind.lineTable),
                  States::withStates(
                      {{QStringLiteral("t"), serial}, {QStringLiteral("dh"), dh}, {QStringLiteral("id"), exceptLine}})))
        return refusal(serial, QStringLiteral("本单明细里已存在该串码！"));
    return std::nullopt;
}

void requireLine(Database& db, const DocumentKind& kind, const QString& dh, const QString& txm, qint64 exceptLine)
{
    if (auto why = lineRefusal(db, kind, dh, txm, exceptLine)) throw *why;
}

std::optional<Refusal> postRefusal(Database& db, const DocumentKind& kind, const QString& party,
                                   const QVector<Line>& lines)
{
    // A serial listed twice in the lines is refused at its second occurrence, before any database
    // check on it.
    QSet<QString> seen;
    seen.reserve(lines.size());
    for (const Line& line : lines) {
        const QString& txm = line.txm;
        if (seen.contains(txm)) return refusal(txm, QStringLiteral("本单明细里已存在该串码！"));
        seen.insert(txm);
        // A purchase or a sale turns on the stock alone: the history is read only to
        // name the document in a refusal.
        Place p;
        // A stock answer the caller already holds in line.inStock saves one query per line.
        p.inStock = line.inStock ? *line.inStock : inStock(db, txm);
        // For a purchase or a sale, a line that passes the stock test skips the history query;
        // only a failing line reads whereIs, to name the document in its refusal.
        if (decidedByStock(kind.id) && !moveRefusal(kind, party, txm, p)) continue;
        p = whereIs(db, txm);
        if (auto why = moveRefusal(kind, party, txm, p)) return why;
        // p.last is set here, because moveRefusal has already refused a sales return without a
        // latest sale. A line that names the sale it reverses must still have that sale as its
        // latest movement.
        if (kind.id == DocKind::SalesReturn && !line.reverses.isNull() && p.last->id != line.reverses.toLongLong())
            return refusal(txm, kAlreadyReturned, p.last);
    }
    return std::nullopt;
}

std::optional<Refusal> saleRefusal(Database& db, const QString& txm, const QVariant& saleId)
{
    // The check is refused unless the serial's reversible sale exists and its id equals saleId; a
    // null saleId is always refused.
    const auto sale = saleToReverse(db, txm);
    if (!sale || saleId.isNull() || *sale != saleId.toLongLong()) {
        Refusal r(kAlreadyReturned, {}, Refusal::Box::Warning);
        r.serial = txm;
        return r;
    }
    return std::nullopt;
}

std::optional<qint64> saleToReverse(Database& db, const QString& txm)
{
    const Place p = whereIs(db, txm);
    // Only a handset that is out of stock and whose latest movement is a sale has a sale to
    // reverse, namely that latest movement's id.
    if (p.inStock || !p.last || p.last->kind != DocKind::Sales) return std::nullopt;
    return p.last->id;
}

std::optional<Refusal> undoRefusal(Database& db, const DocumentKind& kind, const QString& dh, Undo what)
{
    // Each distinct serial in the document's detail table must have this document as its latest
    // movement. The first serial with a later movement, or with no history at all, refuses the
    // whole undo.
    const RowSet rs = db.query(QStringLiteral("select distinct txm from %1 where dh = :dh").arg(kind.detailTable),
                               {{QStringLiteral("dh"), dh}});
    for (const auto& r : rs.rows) {
        const QString txm = r[0].toString();
        const Place p = whereIs(db, txm);
        if (p.last && p.last->dh == dh) continue;
        return refusal(txm,
                       what == Undo::Unapprove ? QStringLiteral("本单之后该商品已有其他单据，不可反审！")
                                               : QStringLiteral("本单之后该商品已有其他单据，不可删除！"),
                       p.last);
    }
    return std::nullopt;
}

std::optional<Refusal> stockDeletionRefusal(Database& db, const QString& txm)
{
    const Place p = whereIs(db, txm);
    // The deletion is refused when the serial's latest movement reports in(); a serial with no
    // history passes.
    if (p.last && p.last->in())
        return refusal(txm, QStringLiteral("该商品由已审核的单据入库，不可删除，请退货或反审核该单据！"), p.last);
    return std::nullopt;
}

}  // namespace Ledger
