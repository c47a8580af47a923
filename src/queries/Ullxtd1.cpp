#include "queries/Ullxtd1.h"

QPointer<TFllxtd1> Fllxtd1;

TFllxtd1::TFllxtd1(QWidget* parent) : TDocumentBrowser(DocKind::SalesReturn, parent)
{
    setObjectName(QStringLiteral("Fllxtd1"));
}
