/*
 * Printed statistics report: a TQuickRep over ListReport, named after its class.
 */
#include "queries/Udycghz1.h"

QPointer<TFdycghz1> Fdycghz1;

TFdycghz1::TFdycghz1(QObject* parent) : TQuickRep<ListReport>(QStringLiteral("TFdycghz1"), true, parent) {}
