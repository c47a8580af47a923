#pragma once
#include "data/Database.h"

#include <QVariantMap>
#include <optional>

// What the sales return takes back: handsets sold earlier, found in the sales detail.
namespace SalesReturn {

// The sale row of a serial when the sales detail holds exactly one row for it (sold
// once, not returned); nothing for no row or several.
std::optional<QVariantMap> saleOfSerial(Database& db, const QString& txm);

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
// amount, cost and gross profit as sold. Returns the line's id; throws Ledger::Refused
// when the serial already stands on the document.
qint64 addLineFromSale(Database& db, const QString& dh, const QVariantMap& sale);

}  // namespace SalesReturn
