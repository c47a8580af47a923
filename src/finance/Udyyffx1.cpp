/*
 * List report used to print the payables and receivables.
 */
#include "finance/Udyyffx1.h"

QPointer<TFdyyffx1> Fdyyffx1;

TFdyyffx1::TFdyyffx1(QObject* parent) : TQuickRep<ListReport>(QStringLiteral("TFdyyffx1"), true, parent) {}
