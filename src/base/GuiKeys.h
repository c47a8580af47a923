#pragma once
#include <QList>
#include <QObject>
#include <functional>

class QAbstractButton;
class QWidget;

// The keyboard habits of the program's windows.
namespace Keys {

// Enter in each control of the chain moves the focus to the next one; Enter in the
// last clicks `last` when given (else it moves nowhere).
void enterMovesNext(const QList<QWidget*>& chain, QAbstractButton* last = nullptr);
// Enter in `control` clicks `button`.
void enterClicks(QWidget* control, QAbstractButton* button);
// Enter in `control` is turned into a Tab key press (grids: the cursor moves on).
void enterAsTab(QWidget* control);
// Escape anywhere in the window clicks `button`.
void escClicks(QWidget* window, QAbstractButton* button);
// Enter in `control` runs `action` (rules that depend on the control's text).
void enterRuns(QWidget* control, std::function<void()> action);
// A double click on `control` runs `action`.
void onDoubleClick(QWidget* control, std::function<void()> action);

}  // namespace Keys
