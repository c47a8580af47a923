/*
 * Held-document chooser for purchase returns: the shared held chooser bound to the purchase-return
 * kind and named Fxzct1.
 */
#pragma once
#include "documents/GuiHeldChooser.h"

// The held purchase return documents.
class TFxzct1 : public TFxzdoc {
    Q_OBJECT
public:
    explicit TFxzct1(QWidget* parent = nullptr) : TFxzdoc(DocKind::PurchaseReturn, parent)
    {
        setObjectName(QStringLiteral("Fxzct1"));
    }
};

extern QPointer<TFxzct1> Fxzct1;
