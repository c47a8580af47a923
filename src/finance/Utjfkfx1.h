/*
 * Declares the purchase payment dialog, which overrides the picker, the employee chooser and the
 * target list of TPaymentDialog.
 */
#pragma once
#include "finance/GuiPaymentEntry.h"

// The payment dialog.
class TFtjfkfx1 : public TPaymentDialog {
    Q_OBJECT
public:
    explicit TFtjfkfx1(QWidget* parent = nullptr);

protected:
    void runPicker() override;
    void runEmployeeChooser() override;
    TPaymentsList* table() const override;
};

extern QPointer<TFtjfkfx1> Ftjfkfx1;
