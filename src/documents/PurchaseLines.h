#pragma once
#include "base/Refusal.h"
#include "documents/Posting.h"

#include <optional>

// The purchase line as the line dialog holds it, and the tests before it is written.
namespace PurchaseLines {

struct Input {
    QString ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm;
};

// Warehouse, brand and serial are required (the refusal names "ck", "pp" or "txm").
std::optional<Refusal> checkRequired(const Input& in);
// A serial already in stock, or on another line of the same document, is refused.
// `lineId` is the line being changed (-1 for a new one); its own unchanged serial passes.
std::optional<Refusal> checkSerial(Database& db, const DocumentKind& kind, const QString& dh, const QString& txm,
                                   qint64 lineId);
// The line written: texts trimmed, purchase price = unit price = amount.
Documents::LineValues toLine(const Input& in);
// The dialog's texts of a line of the dataset (the purchase price from cgjg).
Input fromLine(const Dataset& lines);
// An item amount as the line dialog and the entry row show it: to two decimals, the
// commission factor jet with its own places.
QString shownAmount(const QString& column, Money value);

}  // namespace PurchaseLines
