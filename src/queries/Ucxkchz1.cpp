/*
 * Condition dialog bound to the stock statistics window Fkchz1 through TStatCondDialog.
 */
#include "queries/Ucxkchz1.h"

#include "queries/Ukchz1.h"

QPointer<TFcxkchz1> Fcxkchz1;

TFcxkchz1::TFcxkchz1(QWidget* parent) : TStatCondDialog(Fkchz1, parent) {}
