/*
 * Condition dialog bound to the sales detail window Fxsfx1 through TDetailCondDialog.
 */
#include "queries/Ucxxsfx1.h"

#include "queries/Uxsfx1.h"

QPointer<TFcxxsfx1> Fcxxsfx1;

TFcxxsfx1::TFcxxsfx1(QWidget* parent) : TDetailCondDialog(Fxsfx1, parent) {}
