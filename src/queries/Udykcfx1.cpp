/*
 * Printed stock report with cost prices: a TQuickRep over ListReport, named after its class.
 */
#include "queries/Udykcfx1.h"

QPointer<TFdykcfx1> Fdykcfx1;

TFdykcfx1::TFdykcfx1(QObject* parent) : TQuickRep<ListReport>(QStringLiteral("TFdykcfx1"), true, parent) {}
