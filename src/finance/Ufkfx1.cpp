/*
 * Purchase payments list: a Purchase-side TPaymentsList that opens the Ftjfkfx1 entry dialog
 * modally on its dataset, and Fcxfkfx1 for conditions.
 */
#include "finance/Ufkfx1.h"

#include "finance/Ucxfkfx1.h"
#include "finance/Utjfkfx1.h"
#include "tools/GuiChild.h"

QPointer<TFfkfx1> Ffkfx1;

TFfkfx1::TFfkfx1(QWidget* parent) : TPaymentsList(Finance::Side::Purchase, parent)
{
    setObjectName(QStringLiteral("Ffkfx1"));
}

void TFfkfx1::openEntry(Mode mode)
{
    showModal(Ftjfkfx1, this, [&](TFtjfkfx1* d) { d->openOn(dataset(), mode); });
}

void TFfkfx1::openConditions() { showModal(Fcxfkfx1, this); }
