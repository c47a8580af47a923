/*
 * Reverses and deletes documents of a DocumentKind. Un-approval checks that the header is still
 * posted and that each line's serial is where posting left it (in stock for stock-in kinds, out of
 * it otherwise); then, in one transaction, it undoes the stock movement line by line, deletes the
 * detail and payment rows and marks the header held. Deletion removes lines and details with the
 * header row in one transaction. The two table-list functions name the tables each operation
 * writes.
 */
#include "queries/Unapproval.h"

#include "data/Database.h"
#include "data/Dataset.h"
#include "queries/DocumentLists.h"

namespace Documents {
namespace {

// The lines of one document, from the kind's line table in id order.
RowSet linesOf(Database& db, const DocumentKind& kind, const QString& dh)
{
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
    // Built once, with one placeholder per item column, then kcsl 1 and a placeholder for kcje;
    // with three item columns the values read "?,?,?, 1, ?". Being static, it needs itemColumns to
    // stay the same for the life of the program.
    static const QString sql = QStringLiteral("insert into kcfx (%1, kcsl, kcje) values (?%2, 1, ?)")
                                   .arg(itemColumns().join(u','), QStringLiteral(",?").repeated(itemColumns().size() - 1));
    QVector<QVariant> values;
    for (int i : item) values << line[i];
    // kcje takes the line's jj, so jj must be among the item columns: one piece valued at its
    // purchase price.
    values << line[item[itemColumns().indexOf(QStringLiteral("jj"))]];
    db.execValues(sql, values);
}

void undoStock(Database& db, const DocumentKind& kind, const RowSet& lines)
{
    const int txm = lines.fields.indexOf(QStringLiteral("txm"));
    QVector<int> item;
    for (const QString& c : itemColumns()) item << lines.fields.indexOf(c);
    for (const auto& line : lines.rows) {
        const QVariant serial = line[txm];
        const bool there = inStock(db, serial);
        // Stock-in kinds delete a single kcfx row by rowid, so duplicates of a serial lose only
        // one; other kinds restock only when the serial is absent, so it is never put back twice.
        if (kind.stockIn && there)
            db.exec(QStringLiteral("delete from kcfx where rowid = (select rowid from kcfx where txm = :txm limit 1)"),
                    {{QStringLiteral("txm"), serial}});
        else if (!kind.stockIn && !there)
            restock(db, line, item);
    }
}

}  // namespace

std::optional<QString> unapprovalRefusal(Database& db, const DocumentKind& kind, const QString& dh)
{
    const QVariant state = db.scalar(QStringLiteral("select shbj from %1 where dh = :dh").arg(kind.headerTable),
                                     {{QStringLiteral("dh"), dh}});
    // An invalid scalar means no header row has this number.
    if (!state.isValid()) return QStringLiteral("单号%1的单据已不存在！").arg(dh);
    // Any state other than kPosted counts as already un-approved.
    if (state.toString() != DocumentLists::kPosted) return QStringLiteral("本单据已经反审！");
    const RowSet lines = linesOf(db, kind, dh);
    const int txm = lines.fields.indexOf(QStringLiteral("txm"));
    for (const auto& line : lines.rows) {
        // The first line whose serial is not where posting left it refuses the whole document and
        // is named in the message.
        if (inStock(db, line[txm]) == kind.stockIn) continue;
        return (kind.stockIn ? QStringLiteral("串码%1已不在库存中，不可反审！") : QStringLiteral("串码%1已在库存中，不可反审！"))
            .arg(line[txm].toString());
    }
    return std::nullopt;
}

std::optional<QString> unapprove(Database& db, const DocumentKind& kind, Dataset& headers)
{
    const QString dh = headers.text(QStringLiteral("dh"));
    Transaction t(db);
    // A refusal returns before commit, with nothing written yet.
    if (auto refusal = unapprovalRefusal(db, kind, dh)) return refusal;
    const QVariantMap p = {{QStringLiteral("dh"), dh}};
    // The stock is undone from the lines, which stay; only the detail and payment rows are
    // deleted.
    undoStock(db, kind, linesOf(db, kind, dh));
    db.exec(QStringLiteral("delete from %1 where dh = :dh").arg(kind.detailTable), p);
    db.exec(QStringLiteral("delete from %1 where dh = :dh").arg(kind.paymentTable), p);
    // The held state is written through the dataset, so the open list shows it at once.
    headers.edit();
    headers.setField(QStringLiteral("shbj"), DocumentLists::kHeld);
    headers.post();
    t.commit();
    return std::nullopt;
}

void deleteDocument(Database& db, const DocumentKind& kind, Dataset& headers)
{
    // The number is read before deleteRecord removes the current row.
    const QVariantMap p = {{QStringLiteral("dh"), headers.text(QStringLiteral("dh"))}};
    Transaction t(db);
    // Lines and details go first, then the header row through the dataset, all under one commit.
    db.exec(QStringLiteral("delete from %1 where dh = :dh").arg(kind.lineTable), p);
    db.exec(QStringLiteral("delete from %1 where dh = :dh").arg(kind.detailTable), p);
    headers.deleteRecord();
    t.commit();
}

QStringList unapprovalTables(const DocumentKind& kind)
{
    // kcfx is listed because undoStock writes it.
    return {kind.headerTable, QStringLiteral("kcfx"), kind.detailTable, kind.paymentTable};
}

QStringList deletionTables(const DocumentKind& kind) { return {kind.headerTable, kind.lineTable, kind.detailTable}; }

}  // namespace Documents
