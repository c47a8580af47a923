/*
 * An employee choice list whose add button opens the employee editor in Add mode on the choice
 * query.
 */
#include "basic/Uyg2.h"

#include "basic/Utjyg1.h"

QPointer<TFyg2> Fyg2;

TFyg2::TFyg2(QWidget* parent) : TFchoice(ChoiceKind::Yg, parent) {}

void TFyg2::runAddDialog(Dataset* query)
{
    showModal(Ftjyg1, this, [query](TFtjyg1* d) { d->openOn(query, Mode::Add); });
}
