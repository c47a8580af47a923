#pragma once
#include "data/Conditions.h"
#include "queries/Statistics.h"
#include "tools/ReportList.h"
#include "base/Money.h"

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

// What the row editor saves: the texts of its edits.
struct RowEdit {
    QString ck;
    std::optional<Money> jj;  // nothing: the purchase price is not the editor's to change
    Money xjpf, xjls, slt;
    QString jet, yspz, bzsm;
};
// Writes the edit into the current row of an open `select * from kcfx` dataset.
// Prices and the commission per unit are stored to the cent; the factor jet as typed;
// jj only when given;
// the serial, the model and the stock value kcje stay as they are.
void saveRow(Dataset& rows, const RowEdit& e);

}  // namespace Stock
