#pragma once
#include <functional>

class QLineEdit;
class QString;

// The habits of the program's amount edits.
namespace AmountEdit {

// Typing is limited to digits, backspace and one "."; with `minus` also one "-", in
// front. Other typed characters are dropped; Enter, Tab, Escape, cursor keys and
// shortcuts (copy, paste) pass. Pasted text is not filtered: readers must parse it.
void filterKeys(QLineEdit* edit, bool minus = false);

// When the focus moves from `edit` to another control, its text becomes rewrite(text).
void onLeave(QLineEdit* edit, std::function<QString(const QString&)> rewrite);

}  // namespace AmountEdit
