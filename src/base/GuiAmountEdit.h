#pragma once
#include "base/Money.h"

#include <QString>
#include <functional>
#include <initializer_list>
#include <optional>

class QLineEdit;

// The habits of the program's amount edits.
namespace AmountEdit {

// Makes `edit` an amount edit. Full-width digits, "．", "－", "＋" and "，" typed or
// pasted become their plain forms at once; nothing else typed or pasted is dropped, so
// the edit holds what the person meant and read() judges it. `minus`: the amount may
// be negative.
void filterKeys(QLineEdit* edit, bool minus = false);

// The edit is never empty: emptied (or empty when made so), it shows `zero` selected,
// so the next keys (a minus too, where it is taken) replace it.
void zeroWhenEmpty(QLineEdit* edit, const QString& zero = QStringLiteral("0"));
// filterKeys() and zeroWhenEmpty().
void filterKeysZeroWhenEmpty(QLineEdit* edit, bool minus = false);

// Whether `edit` was made an amount edit, and whether its amount may be negative.
bool isAmountEdit(const QLineEdit* edit);
bool takesMinus(const QLineEdit* edit);

// When the focus moves from `edit` to another control, its text becomes rewrite(text).
void onLeave(QLineEdit* edit, std::function<QString(const QString&)> rewrite);

// The amount in `edit` as a save reads it (Amounts::read). A text that is no amount,
// or a minus where the edit takes none, shows the field's caption (`caption`, else the
// text of the label whose buddy the edit is) + "不是有效的金额！"; an amount past the
// money limit shows Amounts::overLimit(caption). Then the focus goes back to the edit
// with its text selected and nothing is given.
std::optional<Money> read(QLineEdit* edit, const QString& caption = QString());
// read() of each edit in turn: false at the first that is refused.
bool readAll(std::initializer_list<QLineEdit*> edits);
// The refusal's text for a field.
QString notAnAmount(const QString& caption);
// The caption read() names `edit` by.
QString captionOf(QLineEdit* edit);

}  // namespace AmountEdit
