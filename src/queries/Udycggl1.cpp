/*
 * Printed document-list report: a TQuickRep over ListReport, named after its class.
 */
#include "queries/Udycggl1.h"

QPointer<TFdycggl1> Fdycggl1;

TFdycggl1::TFdycggl1(QObject* parent) : TQuickRep<ListReport>(QStringLiteral("TFdycggl1"), true, parent) {}
