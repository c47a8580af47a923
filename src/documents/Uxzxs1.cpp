/*
 * Defines the global pointer to the held sales outbound chooser.
 */
#include "documents/Uxzxs1.h"

QPointer<TFxzxs1> Fxzxs1;
