/*
 * Condition dialog bound to the sales statistics window Fxshz1 through TStatCondDialog.
 */
#include "queries/Ucxxshz1.h"

#include "queries/Uxshz1.h"

QPointer<TFcxxshz1> Fcxxshz1;

TFcxxshz1::TFcxxshz1(QWidget* parent) : TStatCondDialog(Fxshz1, parent) {}
