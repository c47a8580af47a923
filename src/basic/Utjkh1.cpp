/*
 * The customer add and edit dialog, which is the party dialog built over the customer fields.
 */
#include "basic/Utjkh1.h"

QPointer<TFtjkh1> Ftjkh1;

TFtjkh1::TFtjkh1(QWidget* parent) : TPartyDialog(Basic::customers(), parent)
{
    setObjectName(QStringLiteral("Ftjkh1"));
}
