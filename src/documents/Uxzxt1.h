/*
 * Held-document chooser for sales returns: the shared held chooser bound to the sales-return kind
 * and named Fxzxt1.
 */
#pragma once
#include "documents/GuiHeldChooser.h"

// The held sales return documents.
class TFxzxt1 : public TFxzdoc {
    Q_OBJECT
public:
    explicit TFxzxt1(QWidget* parent = nullptr) : TFxzdoc(DocKind::SalesReturn, parent)
    {
        setObjectName(QStringLiteral("Fxzxt1"));
    }
};

extern QPointer<TFxzxt1> Fxzxt1;
