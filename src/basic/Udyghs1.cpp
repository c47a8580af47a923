/*
 * Holds the one printed-list report object that both the supplier list and the customer list
 * return as their print layout.
 */
#include "basic/Udyghs1.h"

QPointer<TFdyghs1> Fdyghs1;

TFdyghs1::TFdyghs1(QObject* parent) : TQuickRep<ListReport>(QStringLiteral("TFdyghs1"), false, parent) {}
