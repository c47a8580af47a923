#include "basic/Ughs2.h"

QPointer<TFghs2> Fghs2;

TFghs2::TFghs2(QWidget* parent) : TFchoice(ChoiceKind::Ghs, parent) {}

void TFghs2::runAddDialog(Dataset*) {}
