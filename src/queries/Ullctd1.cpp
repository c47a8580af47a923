#include "queries/Ullctd1.h"

QPointer<TFllctd1> Fllctd1;

TFllctd1::TFllctd1(QWidget* parent) : TDocumentBrowser(DocKind::PurchaseReturn, parent)
{
    setObjectName(QStringLiteral("Fllctd1"));
}
