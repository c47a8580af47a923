/*
 * A brand code list; its editor hook passes the caller's setup to showModal together with the
 * brand dialog.
 */
#include "basic/Upp1.h"

#include "basic/Utjpp1.h"

QPointer<TFpp1> Fpp1;

TFpp1::TFpp1(QWidget* parent) : TFcodeList(CodeKind::Pp, parent) {}

void TFpp1::runEditor(const std::function<void(TFtjcode*)>& setup) { showModal(Ftjpp1, this, setup); }
