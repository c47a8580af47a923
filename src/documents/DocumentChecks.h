#pragma once
#include "base/Money.h"
#include "base/Refusal.h"
#include "documents/DocumentKind.h"

#include <optional>

// The header of a document, its amounts read.
struct DocumentHeader {
    QString dh, rq, party, jsr, bz;
    Money yhe, due, paid;
    qint64 hjsl = 0;
    Money hjje;
};

enum class SaveKind { Hold, Post };

// The checks a window runs before it reads the header's amounts, in their order: for a
// save the employee, the party and the lines; for a print the lines alone.
std::optional<Refusal> checkFilled(const DocumentKind& kind, const DocumentHeader& h, int lineCount, bool print);
// The checks before a hold or a post, in their order; nothing when the save may go on.
// lineCount: the document's lines. A refusal's field is the objectName of an edit.
std::optional<Refusal> checkSave(const DocumentKind& kind, const DocumentHeader& h, int lineCount, SaveKind how);
// The checks before printing: lines and amounts only.
std::optional<Refusal> checkPrint(const DocumentKind& kind, const DocumentHeader& h, int lineCount);
