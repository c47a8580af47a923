#pragma once
#include "finance/GuiPayments.h"

#include <QPointer>

// The condition dialog of the purchase payments.
class TFcxfkfx1 : public TPaymentsCond {
    Q_OBJECT
public:
    explicit TFcxfkfx1(QWidget* parent = nullptr);

protected:
    TPaymentsList* list() const override;
};

extern QPointer<TFcxfkfx1> Fcxfkfx1;
