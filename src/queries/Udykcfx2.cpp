/*
 * Printed stock report with sale prices: a TQuickRep over ListReport, named after its class.
 */
#include "queries/Udykcfx2.h"

QPointer<TFdykcfx2> Fdykcfx2;

TFdykcfx2::TFdykcfx2(QObject* parent) : TQuickRep<ListReport>(QStringLiteral("TFdykcfx2"), true, parent) {}
