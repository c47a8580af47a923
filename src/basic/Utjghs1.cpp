/*
 * The supplier add and edit dialog, which is the party dialog built over the supplier fields.
 */
#include "basic/Utjghs1.h"

QPointer<TFtjghs1> Ftjghs1;

TFtjghs1::TFtjghs1(QWidget* parent) : TPartyDialog(Basic::suppliers(), parent)
{
    setObjectName(QStringLiteral("Ftjghs1"));
}
