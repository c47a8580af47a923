/*
 * Defines the global pointer to the held purchase inbound chooser.
 */
#include "documents/Uxzcg1.h"

QPointer<TFxzcg1> Fxzcg1;
