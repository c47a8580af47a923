/*
 * Printed commission report: a TQuickRep over ListReport, named after its class.
 */
#include "queries/Udyxstj3.h"

QPointer<TFdyxstj3> Fdyxstj3;

TFdyxstj3::TFdyxstj3(QObject* parent) : TQuickRep<ListReport>(QStringLiteral("TFdyxstj3"), true, parent) {}
