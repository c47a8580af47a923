/*
 * Defines the global pointer to the held purchase return chooser.
 */
#include "documents/Uxzct.h"

QPointer<TFxzct1> Fxzct1;
