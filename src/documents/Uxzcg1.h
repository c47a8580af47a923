/*
 * Held-document chooser for purchase inbound: the shared held chooser bound to the purchase kind
 * and named Fxzcg1.
 */
#pragma once
#include "documents/GuiHeldChooser.h"

// The held purchase inbound documents.
class TFxzcg1 : public TFxzdoc {
    Q_OBJECT
public:
    explicit TFxzcg1(QWidget* parent = nullptr) : TFxzdoc(DocKind::Purchase, parent)
    {
        setObjectName(QStringLiteral("Fxzcg1"));
    }
};

extern QPointer<TFxzcg1> Fxzcg1;
