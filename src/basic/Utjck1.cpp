/*
 * The warehouse add and rename dialog, which is the shared code dialog set to the warehouse kind.
 */
#include "basic/Utjck1.h"

QPointer<TFtjck1> Ftjck1;

TFtjck1::TFtjck1(QWidget* parent) : TFtjcode(CodeKind::Ck, parent) {}
