#pragma once
#include <QList>
#include <QObject>
#include <functional>

class QAbstractButton;
class QAbstractItemView;
class QLineEdit;
class QWidget;

// The keyboard habits of the program's windows.
namespace Keys {

// Installs the habits every window shares, once for the application: the focus
// arriving in a line edit or spin box other than by the mouse selects its whole text;
// Enter on a focused push or tool button clicks it (unless a rule below gives Enter
// another meaning there); Tab and Shift+Tab leave a grid.
void installHabits();

// Enter in each control of the chain moves the focus to the next one; Enter in the
// last clicks `last` when given (else it moves nowhere).
void enterMovesNext(const QList<QWidget*>& chain, QAbstractButton* last = nullptr);
// Enter in `control` clicks `button`.
void enterClicks(QWidget* control, QAbstractButton* button);
// Enter in the grid `control` moves its cursor to the next cell (the first of the next
// row after the last column).
void enterAsTab(QAbstractItemView* grid);
// Escape anywhere in the window clicks `button`.
void escClicks(QWidget* window, QAbstractButton* button);
// Enter in `control` runs `action` (rules that depend on the control's text).
void enterRuns(QWidget* control, std::function<void()> action);
// Enter in `edit` clicks `choose` (its choice button) while the edit is empty, else
// moves the focus to `next`.
void enterChoosesWhenEmpty(QLineEdit* edit, QAbstractButton* choose, QWidget* next);
// A double click on `control` runs `action`.
void onDoubleClick(QWidget* control, std::function<void()> action);
// The focus entering `control` runs `action` (the control gets it too); its window
// getting the focus back after a dialog or a menu does not.
void onFocusIn(QWidget* control, std::function<void()> action);

}  // namespace Keys
