/*
 * Condition dialog of the purchase return list, built by TDocumentCond for purchase returns.
 */
#include "queries/Ucxct1.h"

QPointer<TFcxct1> Fcxct1;

TFcxct1::TFcxct1(QWidget* parent) : TDocumentCond(DocKind::PurchaseReturn, parent)
{
    setObjectName(QStringLiteral("Fcxct1"));
}
