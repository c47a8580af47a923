/*
 * Held-document chooser for sales outbound: the shared held chooser bound to the sales kind and
 * named Fxzxs1.
 */
#pragma once
#include "documents/GuiHeldChooser.h"

// The held sales outbound documents.
class TFxzxs1 : public TFxzdoc {
    Q_OBJECT
public:
    explicit TFxzxs1(QWidget* parent = nullptr) : TFxzdoc(DocKind::Sales, parent)
    {
        setObjectName(QStringLiteral("Fxzxs1"));
    }
};

extern QPointer<TFxzxs1> Fxzxs1;
