/*
 * Connects the customer list window to its dialogs. The customer editor opens on the list's
 * dataset, while the condition dialog and the print layout are the same objects the supplier list
 * uses.
 */
#include "basic/Ukh1.h"

#include "basic/Ucxghs1.h"
#include "basic/Udyghs1.h"
#include "basic/Utjkh1.h"
#include "tools/GuiChild.h"

#include <QLabel>

QPointer<TFkh1> Fkh1;

TFkh1::TFkh1(QWidget* parent) : TBasicList(Basic::customers(), parent) { setObjectName(QStringLiteral("Fkh1")); }

void TFkh1::openEditor(Mode mode)
{
    showModal(Ftjkh1, this, [&](TFtjkh1* d) { d->openOn(dataset(), mode); });
}

void TFkh1::openConditions()
{
    // The condition dialog is the supplier one, given this customer list.
    showModal(Fcxghs1, this, [this](TFcxghs1* d) { d->setList(this); });
}

TQuickRep<ListReport>* TFkh1::printLayout() const { return Fdyghs1; }
