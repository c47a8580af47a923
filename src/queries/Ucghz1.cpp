/*
 * Purchase statistics on TStatWindow: querying clears the dates and opens Fcxcghz1, and a chosen
 * row's conditions drill down into the purchase detail window Fcgfx1.
 */
#include "queries/Ucghz1.h"

#include "queries/Ucgfx1.h"
#include "queries/Ucxcghz1.h"
#include "tools/GuiChild.h"

QPointer<TFcghz1> Fcghz1;

TFcghz1::TFcghz1(QWidget* parent) : TStatWindow(StatView::purchase(), parent)
{
    setObjectName(QStringLiteral("Fcghz1"));
}

void TFcghz1::SB77Click()
{
    setDates({}, {});
    showModal(Fcxcghz1, this);
}

void TFcghz1::openDetail(const Conditions& where) { openChild(Fcgfx1)->drillDown(where); }
