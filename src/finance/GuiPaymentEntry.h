#pragma once
#include "finance/GuiEntryDialog.h"
#include "tools/GuiDocPicker.h"

#include <QPointer>

class Dataset;
class TPaymentsList;

// The payment (receipt) dialog, in mode Add, Edit or Browse on the rows of its list.
// The number looks up its open document at every change; saving writes the row approved
// and applies its amount to the document.
class TPaymentDialog : public TEntryDialog {
    Q_OBJECT
public:
    const Finance::Twin& twin() const { return twin_; }

    QLineEdit* dh;
    QToolButton* SpeedButton1;  // the document picker
    QLineEdit* party;           // ghs / kh
    QLineEdit* qk;
    QLineEdit* amount;  // fk / sk
    QLineEdit* jsr;
    QToolButton* SpeedButton2;  // the employee chooser
    QLineEdit* bz;

    // Fills the dialog for the mode; edit and browse show the current row of `payments`.
    void openOn(Dataset* payments, Mode mode);
    // What the picker hands back.
    void takeDocument(const QString& number, const QString& partyName, const QString& owed);

    void BitBtn1Click();  // 保存
    void BitBtn3Click();  // 打印

protected:
    TPaymentDialog(Finance::Side side, QWidget* parent);
    virtual void runPicker() = 0;
    virtual void runEmployeeChooser() = 0;
    // The list whose total the dialog rewrites.
    virtual TPaymentsList* table() const = 0;

private:
    void lookUp();

    const Finance::Twin& twin_;
    QPointer<Dataset> payments_;
};

// The picker of open documents: posted documents with an amount owed, narrowed by
// party and dates; "选择" hands the document to the payment dialog.
class TOpenDocPicker : public TDocPicker {
    Q_OBJECT
public:
    void setCaller(TPaymentDialog* caller) { caller_ = caller; }

protected:
    TOpenDocPicker(Finance::Side side, QWidget* parent);

private:
    void list() override;
    void take() override;

    const Finance::Twin& twin_;
    QPointer<TPaymentDialog> caller_;
};
