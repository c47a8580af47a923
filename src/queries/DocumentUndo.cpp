/*
 * Unapproves posted documents and deletes documents. unapprove and deleteDocument each open a
 * transaction and check the refusals first, against the header's state in the database. They then
 * reverse a posting's stock, detail and payment rows before changing or removing the header in the
 * dataset. They commit only when nothing refused. unapprovalTables and deletionTables name the
 * tables each path writes.
 */
#include "queries/DocumentUndo.h"

#include "data/Database.h"
#include "data/Dataset.h"
#include "documents/Ledger.h"
#include "queries/DocumentLists.h"

namespace Documents {
namespace {

RowSet linesOf(Database& db, const DocumentKind& kind, const QString& dh)
{
    // Lines come in id order, so stock is undone line by line in entry order.
    return db.query(QStringLiteral("select * from %1 where dh = :dh order by id").arg(kind.lineTable),
                    {{QStringLiteral("dh"), dh}});
}

bool inStock(Database& db, const QVariant& txm)
{
    return db.exists(QStringLiteral("select 1 from kcfx where txm = :txm"), {{QStringLiteral("txm"), txm}});
}

// Puts the handset of a line back into stock, one piece at its cost price. `item` holds
// where the item columns stand in the lines.
void restock(Database& db, const QVector<QVariant>& line, const QVector<int>& item)
{
    // Built once. Example: with three item columns, ",?" repeated twice gives "(?,?,?, 1, ?)", one
    // placeholder per item column plus kcje.
    static const QString sql =
        QStringLiteral("insert into kcfx (%1, kcsl, kcje) values (?%2, 1, ?)")
            .arg(itemColumns().join(u','), QStringLiteral(",?").repeated(itemColumns().size() - 1));
    QVector<QVariant> values;
    for (int i : item) values << line[i];
    // kcje reuses the line's jj column. indexOf finds jj within itemColumns and item maps that to
    // the line's field, so jj must be one of itemColumns.
    values << line[item[itemColumns().indexOf(QStringLiteral("jj"))]];
    db.execValues(sql, values);
}

void undoStock(Database& db, const DocumentKind& kind, const RowSet& lines)
{
    const int txm = lines.fields.indexOf(QStringLiteral("txm"));
    QVector<int> item;
    // item[k] is where itemColumns()[k] stands in the line fields, computed once for the whole
    // RowSet.
    for (const QString& c : itemColumns()) item << lines.fields.indexOf(c);
    for (const auto& line : lines.rows) {
        const QVariant serial = line[txm];
        const bool there = inStock(db, serial);
        // For a kind that brings handsets in, undo removes one kcfx row with the serial, if one
        // exists; "limit 1" removes a single row even when the serial repeats. A kind that takes
        // handsets out gets one back only when no row with that serial remains. Otherwise the line
        // is left alone.
        if (kind.stockIn && there)
            db.exec(QStringLiteral("delete from kcfx where rowid = (select rowid from kcfx where txm = :txm limit 1)"),
                    {{QStringLiteral("txm"), serial}});
        else if (!kind.stockIn && !there)
            restock(db, line, item);
    }
}

// The state of header `dh`: posted, held, or nothing when there is none.
QVariant stateOf(Database& db, const DocumentKind& kind, const QString& dh)
{
    return db.scalar(QStringLiteral("select shbj from %1 where dh = :dh").arg(kind.headerTable),
                     {{QStringLiteral("dh"), dh}});
}

Refusal gone(const QString& dh)
{
    Refusal r(QStringLiteral("单号%1的单据已不存在！").arg(dh), {}, Refusal::Box::Warning);
    r.document = dh;
    return r;
}

// Undoes the posting of `dh`, whose handsets it moved last: stock, detail and payment rows.
void undoPosting(Database& db, const DocumentKind& kind, const QString& dh)
{
    const QVariantMap p = {{QStringLiteral("dh"), dh}};
    undoStock(db, kind, linesOf(db, kind, dh));
    db.exec(QStringLiteral("delete from %1 where dh = :dh").arg(kind.detailTable), p);
    db.exec(QStringLiteral("delete from %1 where dh = :dh").arg(kind.paymentTable), p);
}
}  // namespace

std::optional<Refusal> unapprovalRefusal(Database& db, const DocumentKind& kind, const QString& dh)
{
    const QVariant state = stateOf(db, kind, dh);
    // An invalid state means no header row has this number, so the user gets a warning naming the
    // document.
    if (!state.isValid()) return gone(dh);
    if (state.toString() != DocumentLists::kPosted)
        return Refusal(QStringLiteral("本单据已经反审！"), {}, Refusal::Box::Warning);
    return Ledger::undoRefusal(db, kind, dh, Ledger::Undo::Unapprove);
}

std::optional<Refusal> deletionRefusal(Database& db, const DocumentKind& kind, const QString& dh)
{
    const QVariant state = stateOf(db, kind, dh);
    if (!state.isValid()) return gone(dh);
    // A document that is not posted deletes without the Ledger check. A posted one must pass
    // Ledger::undoRefusal for Delete.
    if (state.toString() != DocumentLists::kPosted) return std::nullopt;
    return Ledger::undoRefusal(db, kind, dh, Ledger::Undo::Delete);
}

std::optional<Refusal> unapprove(Database& db, const DocumentKind& kind, Dataset& headers)
{
    const QString dh = headers.text(QStringLiteral("dh"));
    // The transaction is opened before the checks, so the checks and the changes work on the same
    // state. Returning on a refusal skips the commit.
    Transaction t(db);
    if (auto refusal = unapprovalRefusal(db, kind, dh)) return refusal;
    undoPosting(db, kind, dh);
    // The header changes through the caller's dataset, inside the same transaction.
    headers.edit();
    headers.setField(QStringLiteral("shbj"), DocumentLists::kHeld);
    headers.post();
    t.commit();
    return std::nullopt;
}

std::optional<Refusal> deleteDocument(Database& db, const DocumentKind& kind, Dataset& headers)
{
    const QString dh = headers.text(QStringLiteral("dh"));
    Transaction t(db);
    if (auto refusal = deletionRefusal(db, kind, dh)) return refusal;
    // A posted document first has its stock, detail and payment rows undone. Lines, detail and
    // payment rows are then deleted for every state; for a posted document the second detail and
    // payment deletes find nothing left.
    if (stateOf(db, kind, dh).toString() == DocumentLists::kPosted) undoPosting(db, kind, dh);
    const QVariantMap p = {{QStringLiteral("dh"), dh}};
    for (const QString& table : {kind.lineTable, kind.detailTable, kind.paymentTable})
        db.exec(QStringLiteral("delete from %1 where dh = :dh").arg(table), p);
    headers.deleteRecord();
    t.commit();
    return std::nullopt;
}

QStringList unapprovalTables(const DocumentKind& kind)
{
    // These are the tables unapprove writes: header, stock, detail and payment.
    return {kind.headerTable, QStringLiteral("kcfx"), kind.detailTable, kind.paymentTable};
}

QStringList deletionTables(const DocumentKind& kind)
{
    // Deletion also writes the line table, on top of the tables unapproval writes.
    return {kind.headerTable, kind.lineTable, kind.detailTable, QStringLiteral("kcfx"), kind.paymentTable};
}

}  // namespace Documents
