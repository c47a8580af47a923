/*
 * Holds the one printed employee report, which the employee list returns as its print layout.
 */
#include "basic/Udyyg1.h"

QPointer<TFdyyg1> Fdyyg1;

TFdyyg1::TFdyyg1(QObject* parent) : TQuickRep<ListReport>(QStringLiteral("TFdyyg1"), false, parent) {}
