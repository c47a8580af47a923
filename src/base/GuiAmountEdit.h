#pragma once
#include "base/Money.h"

#include <functional>
#include <initializer_list>
#include <optional>

class QLineEdit;
class QString;

// The habits of the program's amount edits.
namespace AmountEdit {

// Whether an amount edit may hold `text` while it is being typed: digits and one ".",
// with `minus` also one "-" in front, and at most Money::kIntegerPlaces digits before
// the point (leading zeros aside). Empty, "-" and "." are on the way to an amount.
bool acceptsText(const QString& text, bool minus);

// Makes `edit` take only what acceptsText allows: a typed or pasted change that would
// leave any other text is dropped whole. Text set by the program is not judged.
void filterKeys(QLineEdit* edit, bool minus = false);

// filterKeys(), and the edit is never empty: emptied, it shows "0".
void filterKeysZeroWhenEmpty(QLineEdit* edit);

// When the focus moves from `edit` to another control, its text becomes rewrite(text).
void onLeave(QLineEdit* edit, std::function<QString(const QString&)> rewrite);

// The amount in `edit` as a save reads it. A text that is no amount shows the field's
// caption (`caption`, else the text of the label whose buddy the edit is) +
// "不是有效的金额！", puts the focus back in the edit and gives nothing.
std::optional<Money> read(QLineEdit* edit, const QString& caption = QString());
// read() of each edit in turn: false at the first that is no amount.
bool readAll(std::initializer_list<QLineEdit*> edits);
// The refusal's text for a field.
QString notAnAmount(const QString& caption);

}  // namespace AmountEdit
