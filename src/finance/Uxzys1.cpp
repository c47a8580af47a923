/*
 * Sets the open-document picker to the sales side under the name Fxzys1.
 */
#include "finance/Uxzys1.h"

QPointer<TFxzys1> Fxzys1;

TFxzys1::TFxzys1(QWidget* parent) : TOpenDocPicker(Finance::Side::Sales, parent)
{
    setObjectName(QStringLiteral("Fxzys1"));
}
