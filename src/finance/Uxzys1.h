#pragma once
#include "finance/GuiPaymentEntry.h"

// The picker of sales documents with an amount owed.
class TFxzys1 : public TOpenDocPicker {
    Q_OBJECT
public:
    explicit TFxzys1(QWidget* parent = nullptr);
};

extern QPointer<TFxzys1> Fxzys1;
