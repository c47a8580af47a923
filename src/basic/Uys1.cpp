/*
 * A colour code list; its editor hook passes the caller's setup to showModal together with the
 * colour dialog.
 */
#include "basic/Uys1.h"

#include "basic/Utjys1.h"

QPointer<TFys1> Fys1;

TFys1::TFys1(QWidget* parent) : TFcodeList(CodeKind::Ys, parent) {}

void TFys1::runEditor(const std::function<void(TFtjcode*)>& setup) { showModal(Ftjys1, this, setup); }
