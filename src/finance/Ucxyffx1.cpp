/*
 * Purchase payables condition dialog; list() returns the global payables list Fyffx1.
 */
#include "finance/Ucxyffx1.h"

#include "finance/Uyffx1.h"

QPointer<TFcxyffx1> Fcxyffx1;

TFcxyffx1::TFcxyffx1(QWidget* parent) : TPayablesCond(Finance::Side::Purchase, parent)
{
    setObjectName(QStringLiteral("Fcxyffx1"));
}

TPayablesList* TFcxyffx1::list() const { return Fyffx1; }
