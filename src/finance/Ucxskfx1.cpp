/*
 * Sales-side receipts condition dialog; list() returns the global sales receipts list Fskfx1.
 */
#include "finance/Ucxskfx1.h"

#include "finance/Uskfx1.h"

QPointer<TFcxskfx1> Fcxskfx1;

TFcxskfx1::TFcxskfx1(QWidget* parent) : TPaymentsCond(Finance::Side::Sales, parent)
{
    setObjectName(QStringLiteral("Fcxskfx1"));
}

TPaymentsList* TFcxskfx1::list() const { return Fskfx1; }
