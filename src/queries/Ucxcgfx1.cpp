/*
 * Condition dialog bound to the purchase detail window Fcgfx1 through TDetailCondDialog.
 */
#include "queries/Ucxcgfx1.h"

#include "queries/Ucgfx1.h"

QPointer<TFcxcgfx1> Fcxcgfx1;

TFcxcgfx1::TFcxcgfx1(QWidget* parent) : TDetailCondDialog(Fcgfx1, parent) {}
