/*
 * Purchase document list on TDocumentList; its conditions hook opens the Fcxcg1 dialog modally
 * over the list.
 */
#include "queries/Ucggl1.h"

#include "queries/Ucxcg1.h"
#include "tools/GuiChild.h"

QPointer<TFcggl1> Fcggl1;

TFcggl1::TFcggl1(QWidget* parent) : TDocumentList(DocKind::Purchase, parent)
{
    setObjectName(QStringLiteral("Fcggl1"));
}

void TFcggl1::openConditions() { showModal(Fcxcg1, this); }
