#include "basic/Uyg2.h"

QPointer<TFyg2> Fyg2;

TFyg2::TFyg2(QWidget* parent) : TFchoice(ChoiceKind::Yg, parent) {}

void TFyg2::runAddDialog(Dataset*) {}
