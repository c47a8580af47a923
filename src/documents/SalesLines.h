#pragma once
#include "documents/Posting.h"

#include <optional>

// Sales lines: the price a business type takes from a handset, the stock lookups of
// the sales window and its picker, and the re-pricing of a document's lines.
namespace SalesLines {

// "零售" takes the retail price xjls, "批发" the wholesale price xjpf; any other type none.
std::optional<Money> priceFor(const QString& type, const QVariantMap& item);

// The stock row of serial `txm` when exactly one row has it.
std::optional<QVariantMap> stockItem(Database& db, const QString& txm);

// A line from a stock row at the type's price (0 when the type names no price); its cost
// is the row's purchase price jj.
Documents::LineValues fromStock(const QVariantMap& stockRow, const QString& type);

// The picker's selects of kcfx ordered by pp: every row; the rows whose pp contains
// :p; the rows whose pp or txm contains :p (parameters as likeContains patterns).
enum class StockFilter { All, Brand, BrandOrSerial };
QString stockSQL(StockFilter filter);

// Gives every line of document `dh` the type's price; false (nothing written) when the
// type names no price.
bool reprice(Database& db, const DocumentKind& kind, const QString& dh, Mode mode, const QString& type);

}  // namespace SalesLines
