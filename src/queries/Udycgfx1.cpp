/*
 * Printed detail-table report: a TQuickRep over ListReport, named after its class.
 */
#include "queries/Udycgfx1.h"

QPointer<TFdycgfx1> Fdycgfx1;

TFdycgfx1::TFdycgfx1(QObject* parent) : TQuickRep<ListReport>(QStringLiteral("TFdycgfx1"), true, parent) {}
