#pragma once
#include "finance/GuiPaymentEntry.h"

// The picker of purchase documents with an amount owed.
class TFxzyf1 : public TOpenDocPicker {
    Q_OBJECT
public:
    explicit TFxzyf1(QWidget* parent = nullptr);
};

extern QPointer<TFxzyf1> Fxzyf1;
