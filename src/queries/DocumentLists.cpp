/*
 * Holds the per-kind list settings, maps a document number to its kind by prefix, and builds the
 * document lists' SQL pieces: totals, row selection, the held-only opening view and the
 * condition-dialog filters. It also gives the per-row owes and held tests that colour list rows.
 */
#include "queries/DocumentLists.h"

#include "data/Database.h"
#include "data/Dataset.h"

namespace {

DocumentListInfo info(DocKind kind, const char* caption, const char* dateTitle, const char* printTitle)
{
    DocumentListInfo i;
    i.kind = kind;
    i.caption = QString::fromUtf8(caption);
    i.dateTitle = QString::fromUtf8(dateTitle);
    i.printTitle = QString::fromUtf8(printTitle);
    // Sales and sales returns put the remark first. Only purchases map Escape to delete. Every
    // kind but sales returns is cream. Only sales have the type field. Only purchase returns
    // suppress the pop-up menu on yhe, yte, ste and qk.
    i.remarkBeforeMaker = kind == DocKind::Sales || kind == DocKind::SalesReturn;
    i.escapeDeletes = kind == DocKind::Purchase;
    i.cream = kind != DocKind::SalesReturn;
    i.businessType = kind == DocKind::Sales;
    if (kind == DocKind::PurchaseReturn) i.noPopup = {"yhe", "yte", "ste", "qk"};
    return i;
}

}  // namespace

const DocumentListInfo& documentList(DocKind kind)
{
    static const DocumentListInfo lists[] = {
        info(DocKind::Purchase, "采购单据", "采购日期", "采购入库单据"),
        info(DocKind::PurchaseReturn, "采购退货单据", "退货日期", "采购退货单据"),
        info(DocKind::Sales, "销售出库单据", "销售日期", "销售出库单据"),
        info(DocKind::SalesReturn, "销售退货单据", "销售日期", "销售退货单据"),
    };
    // The array is indexed by int(kind), so its order must match DocKind's enumerator values.
    return lists[int(kind)];
}

std::optional<DocKind> kindOfNumber(const QString& dh)
{
    // The first kind whose prefix matches wins; a number with no known prefix gives nullopt.
    for (DocKind k : {DocKind::Purchase, DocKind::PurchaseReturn, DocKind::Sales, DocKind::SalesReturn})
        if (dh.startsWith(documentKind(k).prefix)) return k;
    return std::nullopt;
}

namespace DocumentLists {

QStringList totalFields(const DocumentKind& kind)
{
    // The order matches kTotalPanels: hjsl goes to panel 2, hjje to 3, due to 5, paid to 6 and qk
    // to 7.
    return {QStringLiteral("hjsl"), QStringLiteral("hjje"), kind.due, kind.paid, QStringLiteral("qk")};
}

QVector<Money> sums(Database& db, const DocumentKind& kind, const Conditions& where)
{
    QStringList exprs;
    for (const QString& f : totalFields(kind)) exprs << QStringLiteral("sum(%1)").arg(f);
    // One query sums every field, for example "SELECT sum(hjsl),sum(hjje),…,sum(qk) FROM
    // <headerTable>" plus the where clause, with the condition parameters bound.
    const RowSet rs = db.query(where.sql(QStringLiteral("SELECT %1 FROM %2").arg(exprs.join(u','), kind.headerTable)),
                               where.params());
    QVector<Money> out;
    // value() returns an empty QVariant instead of failing when the result has no row or column.
    // Each entry then goes through Money::fromVariant.
    for (int i = 0; i < exprs.size(); ++i) out << Money::fromVariant(rs.rows.value(0).value(i));
    return out;
}

QVector<Money> sumsOf(const Dataset& headers, const DocumentKind& kind)
{
    const QStringList fields = totalFields(kind);
    QVector<Money> out(fields.size());
    // A closed dataset gives one zero per field.
    if (!headers.active()) return out;
    for (int r = 0; r < headers.recordCount(); ++r)
        for (int i = 0; i < fields.size(); ++i) out[i] += Money::fromVariant(headers.value(r, fields[i]));
    return out;
}

QString selectRows(const DocumentKind& kind) { return QStringLiteral("SELECT * FROM ") + kind.headerTable; }

Conditions heldOnly() { return Conditions().equals(QStringLiteral("shbj"), kHeld); }

Conditions conditions(const DocumentKind& kind, const Filter& f)
{
    Conditions c;
    c.contains(kind.party, f.party).contains(QStringLiteral("jsr"), f.jsr).contains(QStringLiteral("dh"), f.dh);
    // Held documents are few and found by the approval index. Posted ones are most of the
    // table: "+" keeps the planner on the date index (or on its cheap scan without dates).
    if (f.approval == kHeld) c.equals(QStringLiteral("shbj"), f.approval);
    if (f.approval == kPosted) c.equals(QStringLiteral("+shbj"), f.approval);
    // "全部" or an empty type adds no bz condition.
    if (f.type != QStringLiteral("全部") && !f.type.isEmpty()) c.equals(QStringLiteral("bz"), f.type);
    // A single date end is ignored; the range is added only when both are set.
    if (f.from && f.to) {
        c.atLeast(QStringLiteral("rq"), f.from->toString(Qt::ISODate));
        c.atMost(QStringLiteral("rq"), f.to->toString(Qt::ISODate));
    }
    // qk <> 0 keeps documents owing either way, above or below zero.
    if (f.owingOnly) c.add(QStringLiteral("qk <> 0"));
    return c;
}

bool owes(const Dataset& headers, int row)
{
    // Any nonzero qk, positive or negative, counts as owing.
    return !Money::fromVariant(headers.value(row, QStringLiteral("qk"))).isZero();
}

bool held(const Dataset& headers, int row) { return headers.value(row, QStringLiteral("shbj")).toString() == kHeld; }

}  // namespace DocumentLists
