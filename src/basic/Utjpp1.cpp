/*
 * The brand and model dialog, which is the shared code dialog set to the brand kind.
 */
#include "basic/Utjpp1.h"

QPointer<TFtjpp1> Ftjpp1;

TFtjpp1::TFtjpp1(QWidget* parent) : TFtjcode(CodeKind::Pp, parent) {}
