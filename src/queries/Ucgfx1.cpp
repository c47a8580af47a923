/*
 * Purchase detail table on TDetailTable; SB77 opens the Fcxcgfx1 condition dialog modally over it.
 */
#include "queries/Ucgfx1.h"

#include "queries/Ucxcgfx1.h"
#include "tools/GuiChild.h"

QPointer<TFcgfx1> Fcgfx1;

TFcgfx1::TFcgfx1(QWidget* parent) : TDetailTable(DetailView::purchase(), parent)
{
    setObjectName(QStringLiteral("Fcgfx1"));
}

void TFcgfx1::SB77Click() { showModal(Fcxcgfx1, this); }
