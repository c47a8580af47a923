#include "basic/Ukh2.h"

QPointer<TFkh2> Fkh2;

TFkh2::TFkh2(QWidget* parent) : TFchoice(ChoiceKind::Kh, parent) {}

void TFkh2::runAddDialog(Dataset*) {}
