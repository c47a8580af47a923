/*
 * Condition dialog of the purchase document list, built by TDocumentCond for the purchase kind.
 */
#include "queries/Ucxcg1.h"

QPointer<TFcxcg1> Fcxcg1;

TFcxcg1::TFcxcg1(QWidget* parent) : TDocumentCond(DocKind::Purchase, parent)
{
    setObjectName(QStringLiteral("Fcxcg1"));
}
