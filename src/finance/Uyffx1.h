/*
 * Declares the purchase payables list, which overrides only where its query conditions come from.
 */
#pragma once
#include "finance/GuiPayables.h"

#include <QPointer>

// The purchase payables.
class TFyffx1 : public TPayablesList {
    Q_OBJECT
public:
    explicit TFyffx1(QWidget* parent = nullptr);

protected:
    void openConditions() override;
};

extern QPointer<TFyffx1> Fyffx1;
