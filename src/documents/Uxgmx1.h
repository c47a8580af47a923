#pragma once
#include "documents/GuiLineDialog.h"

#include <QPointer>

class QLineEdit;
class TFdocument;

// The line price dialog of the purchase return ("ctmx"), sales ("xsmx") and sales
// return ("xtmx") windows: a new unit price for the caller's current line.
class TFxgmx1 : public TLineDialog {
    Q_OBJECT
public:
    explicit TFxgmx1(QWidget* parent = nullptr);
    // The caller and its mode text; txm, pp, dw and jg come from its current line.
    void setCaller(TFdocument* caller, const QString& mode);

    QLineEdit* txm;
    QLineEdit* pp;
    QLineEdit* dw;
    QLineEdit* jg;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BitBtn1Click() override;
    QPointer<TFdocument> caller_;
};

extern QPointer<TFxgmx1> Fxgmx1;

// F12 of the kinds that change only a line's price: the dialog in the caller's mode.
void runLinePriceDialog(TFdocument* caller);
