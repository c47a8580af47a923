#pragma once
#include "base/Refusal.h"
#include "data/Database.h"

#include <QVariantMap>
#include <optional>

// What the sales return takes back: handsets sold earlier, found in the sales detail.
namespace SalesReturn {

// What the serial lookup finds: the sale row of a serial when the sales detail holds
// exactly one row for it and that sale may be taken back; the refusal when that one row
// cannot be (a return row, or a sale that is not the handset's latest movement); neither
// for no row or several.
struct Found {
    std::optional<QVariantMap> sale;
    std::optional<Refusal> refusal;
};
Found lookUp(Database& db, const QString& txm);

// Why sale row `row` (a row of xsfx) cannot be taken back: "该商品已退货，请重新选择！"
// for a return row, or a sale that is no longer its handset's latest movement.
std::optional<Refusal> refusalOf(Database& db, const QVariantMap& row);

// A select over the sales detail with its bound values.
struct Query {
    QString sql;
    QVariantMap params;
};
// The customer's sales (positive rows).
Query customerSales(const QString& kh);
// The customer's sales whose brand and model contain `brand`.
Query brandSales(const QString& kh, const QString& brand);
// The customer's rows whose serial contains `text` (returns too) or whose brand and
// model contains it (sales only).
Query search(const QString& kh, const QString& text);

// A return row of the sales detail (negative quantity).
bool isReturnRow(const QVariant& xssl);

// Appends a "dz" return line to document `dh` copied from a sale row: its price,
// amount, cost and gross profit as sold, and the sale it takes back. Returns the line's
// id; throws a Refusal when the row cannot be taken back (refusalOf) or the serial
// already stands on the document.
qint64 addLineFromSale(Database& db, const QString& dh, const QVariantMap& sale);

}  // namespace SalesReturn
