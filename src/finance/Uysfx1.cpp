/*
 * Sales-side receivables list; its query conditions come from Fcxysfx1, shown modally.
 */
#include "finance/Uysfx1.h"

#include "finance/Ucxysfx1.h"
#include "tools/GuiChild.h"

QPointer<TFysfx1> Fysfx1;

TFysfx1::TFysfx1(QWidget* parent) : TPayablesList(Finance::Side::Sales, parent)
{
    setObjectName(QStringLiteral("Fysfx1"));
}

void TFysfx1::openConditions() { showModal(Fcxysfx1, this); }
