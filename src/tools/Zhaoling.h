#pragma once
#include <QString>
#include <optional>

// The change calculator's rules, apart from its window.
namespace Zhaoling {

// What an amount edit may hold: digits, "-" and ".", at most one of each sign.
bool acceptsText(const QString& text);

// The change text after an edit of the amount due (dueEdited) or of the amount
// tendered: tendered − due in "0.00". A due of "-" alone shows the tendered text, a
// tendered "-" alone shows "0". Nothing while an amount is not yet a number
// ("." or "1-"): the change then stays as it was.
std::optional<QString> changeText(const QString& due, const QString& tendered, bool dueEdited);

}  // namespace Zhaoling
