#pragma once
#include "base/Refusal.h"
#include "data/Database.h"

#include <QVariantMap>
#include <optional>

// What may go back to a supplier: a handset whose latest purchase-detail row is a
// purchase from that supplier, that is still in stock and that stands on no line of
// the open return or of a held one. Every candidate row of cgfx carries two flags:
// `instock` (1: its handset can still go back through this row) and `online` (1: the
// handset already stands on such a line).
namespace PurchaseReturn {

// The purchase row through which handset `txm` goes back to `supplier` on return
// document `dh`; nothing when it cannot (not bought there, returned, sold, or already
// on a line). Item columns as stored, `cgjg` the purchase price.
std::optional<QVariantMap> lookup(Database& db, const QString& txm, const QString& supplier, const QString& dh);
// Its select (parameters :t, :ghs, :dh).
QString lookupSQL();

// The picker's lists of the supplier's purchase rows (parameters :ghs, :dh and, by
// filter, :pp or :s), ordered by pp, then the latest purchase first.
enum class Filter {
    All,     // the rows whose handset can go back through them (instock)
    Brand,   // those whose pp contains :pp
    Search,  // every row whose txm contains :s (history, returns too), and the
             // instock rows whose pp contains :s
};
QString pickerSQL(Filter filter);
// One row of the picker's lists by its id (parameters :ghs, :dh, :id), its flags anew.
QString pickerRowSQL();

// Why a picker row cannot be chosen; nothing when it can.
std::optional<Refusal> refusalOf(const QVariantMap& row);

}  // namespace PurchaseReturn
