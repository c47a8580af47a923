/*
 * Purchase-side payables list; its query conditions come from Fcxyffx1, shown modally.
 */
#include "finance/Uyffx1.h"

#include "finance/Ucxyffx1.h"
#include "tools/GuiChild.h"

QPointer<TFyffx1> Fyffx1;

TFyffx1::TFyffx1(QWidget* parent) : TPayablesList(Finance::Side::Purchase, parent)
{
    setObjectName(QStringLiteral("Fyffx1"));
}

void TFyffx1::openConditions() { showModal(Fcxyffx1, this); }
