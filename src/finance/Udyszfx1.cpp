/*
 * List report used to print the other income and expense table.
 */
#include "finance/Udyszfx1.h"

QPointer<TFdyszfx1> Fdyszfx1;

TFdyszfx1::TFdyszfx1(QObject* parent) : TQuickRep<ListReport>(QStringLiteral("TFdyszfx1"), true, parent) {}
