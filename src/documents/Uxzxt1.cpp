/*
 * Defines the global pointer to the held sales return chooser.
 */
#include "documents/Uxzxt1.h"

QPointer<TFxzxt1> Fxzxt1;
