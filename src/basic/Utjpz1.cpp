/*
 * The configuration dialog, which is the shared code dialog set to the configuration kind.
 */
#include "basic/Utjpz1.h"

QPointer<TFtjpz1> Ftjpz1;

TFtjpz1::TFtjpz1(QWidget* parent) : TFtjcode(CodeKind::Pz, parent) {}
