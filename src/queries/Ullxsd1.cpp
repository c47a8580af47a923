#include "queries/Ullxsd1.h"

QPointer<TFllxsd1> Fllxsd1;

TFllxsd1::TFllxsd1(QWidget* parent) : TDocumentBrowser(DocKind::Sales, parent)
{
    setObjectName(QStringLiteral("Fllxsd1"));
}
