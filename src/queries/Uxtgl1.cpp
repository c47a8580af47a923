/*
 * Sales return document list: a TDocumentList of the SalesReturn kind whose condition button runs
 * the Fcxxt1 dialog modally.
 */
#include "queries/Uxtgl1.h"

#include "queries/Ucxxt1.h"
#include "tools/GuiChild.h"

QPointer<TFxtgl1> Fxtgl1;

TFxtgl1::TFxtgl1(QWidget* parent) : TDocumentList(DocKind::SalesReturn, parent)
{
    setObjectName(QStringLiteral("Fxtgl1"));
}

void TFxtgl1::openConditions() { showModal(Fcxxt1, this); }
