/*
 * Purchase return document list on TDocumentList; its conditions hook opens the Fcxct1 dialog
 * modally.
 */
#include "queries/Uctgl1.h"

#include "queries/Ucxct1.h"
#include "tools/GuiChild.h"

QPointer<TFctgl1> Fctgl1;

TFctgl1::TFctgl1(QWidget* parent) : TDocumentList(DocKind::PurchaseReturn, parent)
{
    setObjectName(QStringLiteral("Fctgl1"));
}

void TFctgl1::openConditions() { showModal(Fcxct1, this); }
