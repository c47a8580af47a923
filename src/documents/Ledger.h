#pragma once
#include "base/Refusal.h"
#include "data/Database.h"
#include "documents/DocumentKind.h"

#include <optional>

// The handset ledger. A handset's posted movements alternate: it comes in (purchase
// inbound, sales return) and goes out (sales outbound, purchase return), and while it
// is in, one kcfx row holds it. The movements are the rows of the purchase and sales
// detail; their ids come from one sequence shared by both tables, so that ids order
// the movements of a handset across the two.
namespace Ledger {

struct Movement {
    qint64 id = 0;  // the detail row's id
    DocKind kind;
    QString dh;
    QString party;
    bool in() const { return kind == DocKind::Purchase || kind == DocKind::SalesReturn; }
};

struct Place {
    bool inStock = false;
    std::optional<Movement> last;          // the latest posted movement
    std::optional<Movement> lastPurchase;  // the latest posted purchase inbound
};

// Where handset `txm` is now, and which document moved it last.
Place whereIs(Database& db, const QString& txm);

// The id of the next detail row of either table, never one either table held before.
qint64 nextMovementId(Database& db);

// The ledger's refusals name the serial (and the other document where there is one),
// in the text and in their own fields; they are shown as warnings.

// Adding serial `txm` to document `dh`: refused when it stands on another live line
// of the document (`exceptLine`: the line being changed). requireLine throws it.
std::optional<Refusal> lineRefusal(Database& db, const DocumentKind& kind, const QString& dh, const QString& txm,
                                   qint64 exceptLine = -1);
void requireLine(Database& db, const DocumentKind& kind, const QString& dh, const QString& txm, qint64 exceptLine = -1);

// The column of a sales return line that names the sale it takes back: the id of that
// sale's row in xsfx (null on lines written before lines named it).
inline const QString kReversedSale = QStringLiteral("xsid");

// A line as posting moves it: its serial and, on a sales return, the sale it takes back;
// whether its handset is in stock when the caller read that with the line.
struct Line {
    QString txm;
    QVariant reverses;
    std::optional<bool> inStock;
};

// Posting a document of `party` whose lines are `lines`, in their order. A sales return
// line that names a sale needs that sale to be its handset's latest movement still.
std::optional<Refusal> postRefusal(Database& db, const DocumentKind& kind, const QString& party,
                                   const QVector<Line>& lines);

// Taking back sale row `saleId` of handset `txm`: "该商品已退货，请重新选择！" unless that
// sale is the handset's latest movement.
std::optional<Refusal> saleRefusal(Database& db, const QString& txm, const QVariant& saleId);
// The sale a return of `txm` takes back now: its latest movement, when that is a sale.
std::optional<qint64> saleToReverse(Database& db, const QString& txm);

// Undoing posted document `dh` (un-approval or deletion): each of its handsets must
// have this document as its latest movement.
enum class Undo { Unapprove, Delete };
std::optional<Refusal> undoRefusal(Database& db, const DocumentKind& kind, const QString& dh, Undo what);

// Taking handset `txm` out of stock by hand (the stock table's deletion): refused while a
// posted document brought it in last, since that document's movement still holds it.
std::optional<Refusal> stockDeletionRefusal(Database& db, const QString& txm);

}  // namespace Ledger
