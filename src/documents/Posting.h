#pragma once
#include "data/Database.h"
#include "documents/DocumentChecks.h"
#include "documents/Ledger.h"
#include "documents/States.h"
#include "base/Money.h"

#include <QVariantMap>

class Dataset;

// What the entry windows write: lines in their states, holds and posts, abandons.
// A document's lines are the rows of its kind's line table with its number: "dz"
// (entered, not committed), "yz" (committed) and "ds" (committed, deleted while the
// held document is being changed).
namespace Documents {

// Texts of the statements that the entry window's paths run (the plan check runs them too).
QString lastNumberSQL(const DocumentKind& kind);      // :d, the day
QStringList abandonSQL(const DocumentKind& kind);     // drop "dz" lines, restore "ds" ones
QString commitSQL(const DocumentKind& kind);          // :dh; "dz" lines become "yz"
QString dropDeletedSQL(const DocumentKind& kind);     // :dh; "ds" lines go
QString headerOfNumberSQL(const DocumentKind& kind);  // :dh
QString stockOfSerialSQL();                           // :txm

// The greatest number among the headers first saved on `day` (empty: none).
QString lastNumberOfDay(Database& db, const DocumentKind& kind, const QDate& day);

// The select of a document's lines as its window shows them (parameter :dh), in the
// order they were added: "dz" lines in mode New, all but "ds" lines in mode Edit.
QString linesSQL(const DocumentKind& kind, Mode mode);
// The parameters of linesSQL for document `dh`.
QVariantMap linesParams(const QString& dh);
// One line of the kind by its id (parameter :id), with the fields of linesSQL.
QString lineSQL(const DocumentKind& kind);
// The lines as a save reads them to check (parameters of linesSQL); a post's also tell
// whether each handset is in stock.
QString savedLinesSQL(const DocumentKind& kind, Mode mode, SaveKind how);
int lineCount(Database& db, const DocumentKind& kind, const QString& dh, Mode mode);

struct Totals {
    qint64 qty = 0;
    Money amount;
};
// Sums of quantity and amount over the open rows of a line dataset.
Totals totalsOf(const Dataset& lines, const DocumentKind& kind);

// One handset on a line: the item columns, its price (= amount), and for the kinds
// with cost its cost (gross profit = amount - cost). A sales return line names the sale
// it takes back (the id of its xsfx row); added without one, it takes back the sale that
// is the handset's latest movement then, if any.
struct LineValues {
    QVariantMap item;
    Money price;
    Money cost;
    QVariant reverses;
};
LineValues lineValuesOf(const Dataset& lines, const DocumentKind& kind);  // the current line

// Adds a "dz" line to document `dh`; returns its id.
qint64 addLine(Database& db, const DocumentKind& kind, const QString& dh, const LineValues& values);
// Rewrites line `id`; returns the id of the line that holds the new values. A committed
// line of a held document being changed (mode Edit) is kept for an abandon: it is
// marked "ds" and a "dz" copy takes the new values.
qint64 changeLine(Database& db, const DocumentKind& kind, Mode mode, qint64 id, const LineValues& values);
// Deletes line `id`: a committed line of a held document is only marked "ds".
void deleteLine(Database& db, const DocumentKind& kind, Mode mode, qint64 id);

// Drops every uncommitted line of the kind and restores its "ds" lines (closing, F5,
// recall, start of a window: one window per kind, so they are all its own).
void abandon(Database& db, const DocumentKind& kind);

struct SaveRequest {
    DocumentHeader header;
    Mode mode = Mode::Add;
    SaveKind how = SaveKind::Hold;
    QString operatorName;
    QDate today;
    // The ids of the lines the window shows, when it says.
    std::optional<QVector<qint64>> shownLines;
};

// A save of a document whose number is gone from under the window: a held document
// deleted or posted meanwhile (mode Edit), a new number taken (mode New). The window
// starts a new document.
class Gone : public Refusal {
public:
    explicit Gone(Refusal r) : Refusal(std::move(r)) {}
};
// Why document `dh` in a window of `mode` cannot be saved under its number now.
std::optional<Refusal> goneRefusal(Database& db, const DocumentKind& kind, const QString& dh, Mode mode);
inline const QString kLinesChanged = QStringLiteral("本单明细已变化，请重新开单！");

// Hold or post in one transaction: the header, on post the detail, stock and payment
// rows of every line, then the commit of the lines. The window's checks must have passed.
// The header's totals and amount due are made from the stored lines, read once; the
// save is refused (a Refusal, nothing written) when the document is gone (Gone),
// when the request's totals or shown lines are not the stored lines (kLinesChanged),
// or, on post, when the ledger forbids a move.
void save(Database& db, const DocumentKind& kind, const SaveRequest& request);
// The tables a save changes, for DM1->notifyChanged.
QStringList changedTables(const DocumentKind& kind, SaveKind how);

// The header of the current row of a header dataset.
DocumentHeader headerOf(const Dataset& headers, const DocumentKind& kind);

// The held documents whose party contains :party (a like pattern), within :from and
// :to when `dated`, in the order they were first saved; :held is States::kHeld.
QString heldSQL(const DocumentKind& kind, bool dated);

}  // namespace Documents
