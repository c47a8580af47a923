#pragma once
#include "finance/GuiPayments.h"

#include <QPointer>

// The condition dialog of the sales receipts.
class TFcxskfx1 : public TPaymentsCond {
    Q_OBJECT
public:
    explicit TFcxskfx1(QWidget* parent = nullptr);

protected:
    TPaymentsList* list() const override;
};

extern QPointer<TFcxskfx1> Fcxskfx1;
