#pragma once
#include "data/Conditions.h"
#include "tools/Totals.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

// Conditions on rq from `from` to `to`, both ends included; none when either is empty.
void dateRange(Conditions& where, const QString& from, const QString& to);
QString dateText(const QDate& d);

// Which rows of a detail table by the sign of their quantity.
enum class Sign { All, Positive, Negative };
Sign signOf(int typeIndex);  // the type lists: "全部", then the positive kind, then the negative

// The typed conditions of the detail and statistics dialogs. Texts always take part
// (an empty text matches every row whose column holds text).
struct DetailFilter {
    QString party = {}, ck = {}, txm = {}, pp = {}, dh = {};
    Sign sign = Sign::All;
    QString from = {}, to = {};  // both set: the date range
};

// The purchase detail (cgfx) and the sales detail (xsfx): one description serves both.
struct DetailTable {
    QString table;     // cgfx
    QString quantity;  // cgsl
    QString price;     // cgjg
    QString amount;    // cgje
    QString party;     // ghs
    QVector<TotalSpec> totals;

    // The typed conditions in the dialogs' order: party, ck, txm, pp, dh, type, dates.
    Conditions filter(const DetailFilter& f) const;
    // What a table shows when it opens: the rows dated today.
    Conditions today(const QDate& day) const;
    QString rowsSelect() const { return QStringLiteral("select * from ") + table; }
    static QString rowsOrder() { return QStringLiteral("order by id"); }
};

const DetailTable& purchaseDetail();
const DetailTable& salesDetail();

// The statistics: handsets summed per model and unit, optionally per group.
enum class Grouping { None, Party, Warehouse };

struct StatTable {
    const DetailTable* detail;  // the summed detail table; null for the stock
    QString table;              // cgfx, xsfx, kcfx
    QString quantity;
    QString amount;
    QString party;              // ghs, kh; empty for the stock
    QStringList extraSums;      // sales: "sum(cbje)as zcb", "sum(maoli)as zmaoli"
    QVector<TotalSpec> totals;  // over the result: zsl, zje (, zcb, zmaoli)

    QString groupColumn(Grouping g) const;
    // The grouped query's select, group and order lines.
    QString select(Grouping g) const;
    QString groupOrder(Grouping g) const;

    // The grouped query of a run with these conditions.
    QString sql(Grouping g, const Conditions& where) const { return where.sql(select(g), groupOrder(g)); }
    // The detail rows behind one result row: model, unit, group and dates.
    Conditions drillDown(const QString& pp, const QString& dw, const QString& groupColumn, const QString& group,
                         const QString& from, const QString& to) const;
};

const StatTable& purchaseStats();
const StatTable& salesStats();
const StatTable& stockStats();

// The stock statistics' conditions: ck, pp, txm.
Conditions stockStatFilter(const QString& ck, const QString& pp, const QString& txm);
