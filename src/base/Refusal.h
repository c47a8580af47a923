#pragma once
#include <QString>

// Why a save or a print is refused: the message, the objectName of the field that gets
// the focus (empty: none), and `error` for the texts shown in an error box rather than
// an information box.
struct Refusal {
    QString text;
    QString field;
    bool error = false;
};
