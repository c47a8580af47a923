#pragma once
#include "documents/DocumentKind.h"
#include "documents/GuiLineDialog.h"

#include <QPointer>
#include <optional>

class QLineEdit;
class TFdocument;

// The line price dialog of the purchase return ("ctmx"), sales ("xsmx") and sales
// return ("xtmx") windows: a new unit price for the caller's current line. Its mode is
// the kind of document it changes; it writes nothing into a caller of another kind.
class TFxgmx1 : public TLineDialog {
    Q_OBJECT
public:
    explicit TFxgmx1(QWidget* parent = nullptr);
    // The caller and the mode; txm, pp, dw and jg come from the caller's current line.
    void setCaller(TFdocument* caller, DocKind mode);

    QLineEdit* txm;
    QLineEdit* pp;
    QLineEdit* dw;
    QLineEdit* jg;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BitBtn1Click() override;
    QPointer<TFdocument> caller_;
    std::optional<DocKind> mode_;  // none: a kind without this dialog
};

extern QPointer<TFxgmx1> Fxgmx1;

// F12 of the kinds that change only a line's price: the dialog in the caller's mode.
void runLinePriceDialog(TFdocument* caller);
