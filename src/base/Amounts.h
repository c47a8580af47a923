#pragma once
#include "base/Money.h"

#include <QString>
#include <optional>

// Amounts as a person types them, and the one money limit of amounts and totals.
namespace Amounts {

// The largest amount, typed or made as a total: 9999999999.99. The database keeps
// amounts in REAL columns: doubles, whose text has 15 significant digits. Within this
// limit an amount has at most 12, so the column gives back the very cent, as a number
// and as text, and a sum the database makes over a thousand such amounts still shows
// its cents; at 13 places the text of a sum has no digit left for them
// (9999999999999.99 + 200 reads "10000000000200.0").
extern const Money kLimit;
bool withinLimit(Money m);
// Sum and difference within the limit: nothing when the result would pass it.
std::optional<Money> plus(Money a, Money b);
std::optional<Money> minus(Money a, Money b);
// The refusal of an amount or total past the limit, naming its field.
QString overLimit(const QString& caption);

// An amount as a person types or pastes it: "12", "12.5", "-3.456", ".5", "+7";
// full-width digits, "．", "－", "＋" and "，" count as their plain forms; blanks around,
// a leading "￥" or "¥" and thousands separators grouped by three ("1,299.00") are
// dropped. Nothing for text that is no amount. An amount past the limit is read (up
// to Money::kIntegerPlaces places before the point), so a window can say so.
std::optional<Money> read(const QString& text);
// The text with its full-width forms made plain, nothing else changed.
QString plainForms(const QString& text);

}  // namespace Amounts
