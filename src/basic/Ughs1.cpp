/*
 * Connects the supplier list window to its dialogs. The add and edit dialog opens on the list's
 * own dataset in the requested mode, and the condition dialog is given this list. Printing uses
 * the layout it shares with the customer list.
 */
#include "basic/Ughs1.h"

#include "basic/Ucxghs1.h"
#include "basic/Udyghs1.h"
#include "basic/Utjghs1.h"
#include "tools/GuiChild.h"

#include <QLabel>

QPointer<TFghs1> Fghs1;

TFghs1::TFghs1(QWidget* parent) : TBasicList(Basic::suppliers(), parent) { setObjectName(QStringLiteral("Fghs1")); }

void TFghs1::openEditor(Mode mode)
{
    // The setup receives the list's dataset and the Add or Edit mode this call was made with.
    showModal(Ftjghs1, this, [&](TFtjghs1* d) { d->openOn(dataset(), mode); });
}

void TFghs1::openConditions()
{
    showModal(Fcxghs1, this, [this](TFcxghs1* d) { d->setList(this); });
}

TQuickRep<ListReport>* TFghs1::printLayout() const { return Fdyghs1; }
