/*
 * Sales document list: a TDocumentList of the Sales kind whose condition button runs the Fcxxs1
 * dialog modally.
 */
#include "queries/Uxsgl1.h"

#include "queries/Ucxxs1.h"
#include "tools/GuiChild.h"

QPointer<TFxsgl1> Fxsgl1;

TFxsgl1::TFxsgl1(QWidget* parent) : TDocumentList(DocKind::Sales, parent) { setObjectName(QStringLiteral("Fxsgl1")); }

void TFxsgl1::openConditions() { showModal(Fcxxs1, this); }
