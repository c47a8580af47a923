/*
 * Condition dialog bound to the purchase statistics window Fcghz1 through TStatCondDialog.
 */
#include "queries/Ucxcghz1.h"

#include "queries/Ucghz1.h"

QPointer<TFcxcghz1> Fcxcghz1;

TFcxcghz1::TFcxcghz1(QWidget* parent) : TStatCondDialog(Fcghz1, parent) {}
