/*
 * Condition dialog of the sales document list, built by TDocumentCond for the sales kind.
 */
#include "queries/Ucxxs1.h"

QPointer<TFcxxs1> Fcxxs1;

TFcxxs1::TFcxxs1(QWidget* parent) : TDocumentCond(DocKind::Sales, parent) { setObjectName(QStringLiteral("Fcxxs1")); }
