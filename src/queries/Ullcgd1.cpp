#include "queries/Ullcgd1.h"

QPointer<TFllcgd1> Fllcgd1;

TFllcgd1::TFllcgd1(QWidget* parent) : TDocumentBrowser(DocKind::Purchase, parent)
{
    setObjectName(QStringLiteral("Fllcgd1"));
}
