#pragma once

class QWidget;

// What a message box does to the focus of the window under it.
namespace Keys {

// A message box opens over `window`. The focus next arriving in the window (the window
// active again after the box, or a field the program gives the focus back to) selects
// the field's whole text, so what is typed next replaces what the box refused.
void boxOpensOver(QWidget* window);
// The box over `window` has closed. As soon as the program has given the focus back,
// the field that holds the focus in the window is selected, whether or not the window
// system makes the window active again (without a window manager it may not).
void boxClosedOver(QWidget* window);

}  // namespace Keys

namespace Msg {

// While on, a Script (tests) also shows information, warning and error boxes as the
// program shows them and closes them by Enter once they have the focus, so the window
// under a box loses the focus and gets it back as it does in use. The Script's end
// turns it off.
void showBoxesUnderScript(bool on);

}  // namespace Msg
