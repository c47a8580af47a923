/*
 * List report used to print the payment and receipt tables.
 */
#include "finance/Udyfkfx1.h"

QPointer<TFdyfkfx1> Fdyfkfx1;

TFdyfkfx1::TFdyfkfx1(QObject* parent) : TQuickRep<ListReport>(QStringLiteral("TFdyfkfx1"), true, parent) {}
