#pragma once
#include "documents/GuiLineDialog.h"
#include "documents/PurchaseLines.h"

#include <QPointer>

class QLineEdit;
class QToolButton;
class TFdocument;

// The purchase line dialog: in mode Add each save adds a line to the purchase
// window's document and the dialog stays open for the next handset; in mode Edit
// the save rewrites the window's current line and closes.
class TFcgmx1 : public TLineDialog {
    Q_OBJECT
public:
    explicit TFcgmx1(QWidget* parent = nullptr);

    // Set by the opener: the purchase window, the mode and the edits' texts.
    void setup(TFdocument* window, Mode mode, const PurchaseLines::Input& values);
    PurchaseLines::Input values() const;

    QLineEdit* ck;
    QLineEdit* pp;
    QLineEdit* txm;
    QLineEdit* dw;
    QLineEdit* jj;
    QLineEdit* xjpf;
    QLineEdit* xjls;
    QLineEdit* slt;
    QLineEdit* jet;
    QLineEdit* yspz;
    QLineEdit* bzsm;
    QToolButton* SpeedButton1;
    QToolButton* SpeedButton2;
    QToolButton* SpeedButton3;
    QToolButton* SpeedButton4;

protected:
    void showEvent(QShowEvent* e) override;

private:
    void BitBtn1Click() override;
    void chooseWarehouse();
    void chooseBrand();
    void chooseColour();
    void chooseConfiguration();

    QPointer<TFdocument> window_;
    Mode mode_ = Mode::Add;
};

extern QPointer<TFcgmx1> Fcgmx1;
