#pragma once
#include <QString>
#include <utility>

// Why a save or a print is refused: the message, the objectName of the field that gets
// the focus (empty: none), and `error` for the texts shown in an error box rather than
// an information box.
struct Refusal {
    Refusal(QString text_ = {}, QString field_ = {}, bool error_ = false)
        : text(std::move(text_)), field(std::move(field_)), error(error_) {}

    QString text;
    QString field;
    bool error;
};
