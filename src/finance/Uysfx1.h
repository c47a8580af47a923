/*
 * Declares the sales receivables list, which overrides only where its query conditions come from.
 */
#pragma once
#include "finance/GuiPayables.h"

#include <QPointer>

// The sales receivables.
class TFysfx1 : public TPayablesList {
    Q_OBJECT
public:
    explicit TFysfx1(QWidget* parent = nullptr);

protected:
    void openConditions() override;
};

extern QPointer<TFysfx1> Fysfx1;
