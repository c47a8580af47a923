/*
 * Sets the open-document picker to the purchase side under the name Fxzyf1.
 */
#include "finance/Uxzyf1.h"

QPointer<TFxzyf1> Fxzyf1;

TFxzyf1::TFxzyf1(QWidget* parent) : TOpenDocPicker(Finance::Side::Purchase, parent)
{
    setObjectName(QStringLiteral("Fxzyf1"));
}
