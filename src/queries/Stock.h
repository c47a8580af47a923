#pragma once
#include "data/Conditions.h"
#include "queries/Statistics.h"
#include "tools/ReportList.h"
#include "base/Money.h"
#include "base/Refusal.h"

#include <QString>
#include <optional>

class Dataset;

// The stock table kcfx: one row per handset in stock.
namespace Stock {

inline const QString kSelect = QStringLiteral("SELECT * FROM kcfx");
inline const QString kOrder = QStringLiteral("order by pp,txm");
inline const QString kAllBrands = QStringLiteral("全部品牌");

// kcsl into panel 2, kcje into panel 3 (only with the cost-price permission).
const QVector<TotalSpec>& totals();

// The printed stock table: serial, model, unit and quantity, then the cost price and
// stock value (`withCost`) or the wholesale and retail prices.
QVector<ListColumn> printColumns(bool withCost);

// The rows of a brand node: pp contains the brand; the root lists every row.
Conditions ofBrand(const QString& node);
// The condition dialog: ck, pp, txm and yspz contain the texts.
Conditions filter(const QString& ck, const QString& pp, const QString& txm, const QString& yspz);

// What the row editor saves: the texts of its edits. The purchase price jj is the
// handset's cost, which its documents fix: the editor shows it and leaves it.
struct RowEdit {
    QString ck;
    Money xjpf, xjls, slt;
    QString jet, yspz, bzsm;
};
// Writes the edit into the stock row of the current row's handset of an open
// `select * from kcfx` dataset and reads it back there. Prices and the commission per
// unit are stored to the cent; the factor jet as typed; the serial, the model, the cost
// and the stock value kcje stay as they are. A handset that left stock since it was
// shown is refused ("该记录已不存在，请重新查询！") and its row dropped.
std::optional<Refusal> saveRow(Dataset& rows, const RowEdit& e);

// Deletes the current row's handset from stock, refused while a posted document brought
// it in last (its return or un-approval takes it out) and, as above, when it left stock.
std::optional<Refusal> deleteRow(Dataset& rows);

}  // namespace Stock
