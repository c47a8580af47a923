#pragma once
#include "base/Refusal.h"
#include "documents/DocumentKind.h"

#include <QStringList>
#include <optional>

class Database;
class Dataset;

// Un-approval and deletion of the document at the current row of a header dataset
// (a "select *" of the kind's header table). Each runs in one transaction; the header
// row changes through the dataset, so that the list holding it shows the change.
namespace Documents {

// Why the document `dh` cannot be un-approved now, or nothing: it is gone or not
// posted, or a later document has moved one of its handsets since (undoing the posting
// would then count that handset twice or lose it).
std::optional<Refusal> unapprovalRefusal(Database& db, const DocumentKind& kind, const QString& dh);
// Why it cannot be deleted now: gone, or posted and a later document has moved one of
// its handsets since.
std::optional<Refusal> deletionRefusal(Database& db, const DocumentKind& kind, const QString& dh);

// Undoes the posting: each line's handset leaves the stock (purchase, sales return) or
// comes back into it at its cost price (purchase return, sale); the detail rows and
// every payment row of the number go; the header becomes "未审核", its amounts and
// lines unchanged. Nothing is written when it is refused (the refusal is returned).
std::optional<Refusal> unapprove(Database& db, const DocumentKind& kind, Dataset& headers);

// Deletes the document, held or posted: a posted one is first undone as unapprove()
// undoes it (its handsets go back where they were before it), then its lines, detail
// rows, payment rows and header go. Nothing is written when it is refused (the refusal
// is returned).
std::optional<Refusal> deleteDocument(Database& db, const DocumentKind& kind, Dataset& headers);

// The tables each action changes, for DM1->notifyChanged.
QStringList unapprovalTables(const DocumentKind& kind);
QStringList deletionTables(const DocumentKind& kind);

}  // namespace Documents
