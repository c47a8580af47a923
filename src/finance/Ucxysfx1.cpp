/*
 * Sales receivables condition dialog; list() returns the global receivables list Fysfx1.
 */
#include "finance/Ucxysfx1.h"

#include "finance/Uysfx1.h"

QPointer<TFcxysfx1> Fcxysfx1;

TFcxysfx1::TFcxysfx1(QWidget* parent) : TPayablesCond(Finance::Side::Sales, parent)
{
    setObjectName(QStringLiteral("Fcxysfx1"));
}

TPayablesList* TFcxysfx1::list() const { return Fysfx1; }
