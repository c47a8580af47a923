/*
 * Sales receipts list: a Sales-side TPaymentsList that opens the Ftjskfx1 entry dialog modally on
 * its dataset, and Fcxskfx1 for conditions.
 */
#include "finance/Uskfx1.h"

#include "finance/Ucxskfx1.h"
#include "finance/Utjskfx1.h"
#include "tools/GuiChild.h"

QPointer<TFskfx1> Fskfx1;

TFskfx1::TFskfx1(QWidget* parent) : TPaymentsList(Finance::Side::Sales, parent)
{
    setObjectName(QStringLiteral("Fskfx1"));
}

void TFskfx1::openEntry(Mode mode)
{
    showModal(Ftjskfx1, this, [&](TFtjskfx1* d) { d->openOn(dataset(), mode); });
}

void TFskfx1::openConditions() { showModal(Fcxskfx1, this); }
