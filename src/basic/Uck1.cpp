/*
 * The warehouse code list; its add and edit dialog is Ftjck1, shown modally.
 */
#include "basic/Uck1.h"

#include "basic/Utjck1.h"

QPointer<TFck1> Fck1;

TFck1::TFck1(QWidget* parent) : TFcodeList(CodeKind::Ck, parent) {}

void TFck1::runEditor(const std::function<void(TFtjcode*)>& setup) { showModal(Ftjck1, this, setup); }
