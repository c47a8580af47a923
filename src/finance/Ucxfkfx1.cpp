/*
 * Purchase-side payments condition dialog; list() returns the global purchase payments list
 * Ffkfx1.
 */
#include "finance/Ucxfkfx1.h"

#include "finance/Ufkfx1.h"

QPointer<TFcxfkfx1> Fcxfkfx1;

TFcxfkfx1::TFcxfkfx1(QWidget* parent) : TPaymentsCond(Finance::Side::Purchase, parent)
{
    setObjectName(QStringLiteral("Fcxfkfx1"));
}

TPaymentsList* TFcxfkfx1::list() const { return Ffkfx1; }
