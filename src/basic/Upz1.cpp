/*
 * A configuration code list; its editor hook passes the caller's setup to showModal together with
 * the configuration dialog.
 */
#include "basic/Upz1.h"

#include "basic/Utjpz1.h"

QPointer<TFpz1> Fpz1;

TFpz1::TFpz1(QWidget* parent) : TFcodeList(CodeKind::Pz, parent) {}

void TFpz1::runEditor(const std::function<void(TFtjcode*)>& setup) { showModal(Ftjpz1, this, setup); }
