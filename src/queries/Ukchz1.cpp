#include "queries/Ukchz1.h"

#include "queries/Ukcfx1.h"
#include "queries/Ucxkchz1.h"
#include "tools/GuiChild.h"

QPointer<TFkchz1> Fkchz1;

TFkchz1::TFkchz1(QWidget* parent) : TStatWindow(StatView::stock(), parent) { setObjectName(QStringLiteral("Fkchz1")); }

void TFkchz1::SB77Click()
{
    setDates({}, {});
    showModal(Fcxkchz1, this);
}

void TFkchz1::openDetail(const Conditions& where) { openChild(Fkcfx1)->drillDown(where); }
