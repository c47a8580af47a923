/*
 * The colour add and rename dialog, which is the shared code dialog set to the colour kind.
 */
#include "basic/Utjys1.h"

QPointer<TFtjys1> Ftjys1;

TFtjys1::TFtjys1(QWidget* parent) : TFtjcode(CodeKind::Ys, parent) {}
