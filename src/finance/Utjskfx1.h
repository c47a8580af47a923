/*
 * Declares the sales receipt dialog, which overrides the picker, the employee chooser and the
 * target list of TPaymentDialog.
 */
#pragma once
#include "finance/GuiPaymentEntry.h"

// The receipt dialog.
class TFtjskfx1 : public TPaymentDialog {
    Q_OBJECT
public:
    explicit TFtjskfx1(QWidget* parent = nullptr);

protected:
    void runPicker() override;
    void runEmployeeChooser() override;
    TPaymentsList* table() const override;
};

extern QPointer<TFtjskfx1> Ftjskfx1;
