/*
 * A supplier choice list whose add button opens the supplier editor in Add mode on the choice
 * list's query.
 */
#include "basic/Ughs2.h"

#include "basic/Utjghs1.h"

QPointer<TFghs2> Fghs2;

TFghs2::TFghs2(QWidget* parent) : TFchoice(ChoiceKind::Ghs, parent) {}

void TFghs2::runAddDialog(Dataset* query)
{
    showModal(Ftjghs1, this, [query](TFtjghs1* d) { d->openOn(query, Mode::Add); });
}
