/*
 * A customer choice list whose add button opens the customer editor in Add mode on the choice
 * query.
 */
#include "basic/Ukh2.h"

#include "basic/Utjkh1.h"

QPointer<TFkh2> Fkh2;

TFkh2::TFkh2(QWidget* parent) : TFchoice(ChoiceKind::Kh, parent) {}

void TFkh2::runAddDialog(Dataset* query)
{
    showModal(Ftjkh1, this, [query](TFtjkh1* d) { d->openOn(query, Mode::Add); });
}
