/*
 * Sales statistics window on the sales StatView. SB77 empties its dates before running the
 * Fcxxshz1 dialog. A drill-down opens the sales detail window, or brings the open one forward, and
 * passes it the chosen row's conditions.
 */
#include "queries/Uxshz1.h"

#include "queries/Uxsfx1.h"
#include "queries/Ucxxshz1.h"
#include "tools/GuiChild.h"

QPointer<TFxshz1> Fxshz1;

TFxshz1::TFxshz1(QWidget* parent) : TStatWindow(StatView::sales(), parent) { setObjectName(QStringLiteral("Fxshz1")); }

void TFxshz1::SB77Click()
{
    setDates({}, {});
    showModal(Fcxxshz1, this);
}

void TFxshz1::openDetail(const Conditions& where) { openChild(Fxsfx1)->drillDown(where); }
