#pragma once
#include "documents/DocumentKind.h"

#include <optional>

// The header of a document as its window's edits hold it, all texts.
struct DocumentHeader {
    QString dh, rq, party, jsr, bz;
    QString yhe, due, paid, hjsl, hjje;
};

enum class SaveKind { Hold, Post };

// Why a save or a print is refused: the message (an information box) and the
// field that gets the focus.
struct Refusal {
    enum class Field { None, Jsr, Party, Yhe, Due, Paid };
    QString text;
    Field field = Field::None;
};

// The checks before a hold or a post, in their order; nothing when the save may go on.
// lineCount: the document's lines.
std::optional<Refusal> checkSave(const DocumentKind& kind, const DocumentHeader& h, int lineCount, SaveKind how);
// The checks before printing: lines and amounts only.
std::optional<Refusal> checkPrint(const DocumentKind& kind, const DocumentHeader& h, int lineCount);
