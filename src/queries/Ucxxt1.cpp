/*
 * Condition dialog of the sales return list, built by TDocumentCond for sales returns.
 */
#include "queries/Ucxxt1.h"

QPointer<TFcxxt1> Fcxxt1;

TFcxxt1::TFcxxt1(QWidget* parent) : TDocumentCond(DocKind::SalesReturn, parent)
{
    setObjectName(QStringLiteral("Fcxxt1"));
}
