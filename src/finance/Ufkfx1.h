/*
 * Declares the purchase payments list, which supplies its entry and condition dialogs, and its
 * global pointer.
 */
#pragma once
#include "finance/GuiPayments.h"

#include <QPointer>

// The purchase payments.
class TFfkfx1 : public TPaymentsList {
    Q_OBJECT
public:
    explicit TFfkfx1(QWidget* parent = nullptr);

protected:
    void openEntry(Mode mode) override;
    void openConditions() override;
};

extern QPointer<TFfkfx1> Ffkfx1;
