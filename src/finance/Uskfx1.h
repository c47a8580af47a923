/*
 * Declares the sales receipts list, which supplies its entry and condition dialogs, and its global
 * pointer.
 */
#pragma once
#include "finance/GuiPayments.h"

#include <QPointer>

// The sales receipts.
class TFskfx1 : public TPaymentsList {
    Q_OBJECT
public:
    explicit TFskfx1(QWidget* parent = nullptr);

protected:
    void openEntry(Mode mode) override;
    void openConditions() override;
};

extern QPointer<TFskfx1> Fskfx1;
