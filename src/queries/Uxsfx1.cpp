/*
 * Sales detail table window: a TDetailTable on the sales view whose SB77 button runs the Fcxxsfx1
 * dialog modally, owned by this window.
 */
#include "queries/Uxsfx1.h"

#include "queries/Ucxxsfx1.h"
#include "tools/GuiChild.h"

QPointer<TFxsfx1> Fxsfx1;

TFxsfx1::TFxsfx1(QWidget* parent) : TDetailTable(DetailView::sales(), parent)
{
    setObjectName(QStringLiteral("Fxsfx1"));
}

void TFxsfx1::SB77Click() { showModal(Fcxxsfx1, this); }
