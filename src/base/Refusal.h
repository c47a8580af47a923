#pragma once
#include <QString>
#include <utility>

// A rule of the shop said no: the sentence the clerk reads, the objectName of the field
// that gets the focus (empty: none) and the box it is shown in. A refusal about a
// handset also names its serial and, where there is one, the other document.
// Checks return one (std::optional<Refusal>); an action deep in a write throws one,
// and the window's guard shows it either way. Nothing of a refused action is written.
struct Refusal {
    enum class Box { Information, Warning, Error };

    Refusal(QString text_ = {}, QString field_ = {}, Box box_ = Box::Information)
        : text(std::move(text_)), field(std::move(field_)), box(box_)
    {}

    QString text;
    QString field;
    Box box;
    QString serial;
    QString document;
};
