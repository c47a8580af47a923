#pragma once
#include "documents/GuiReturnDocument.h"

#include <QPointer>

// The sales return document: handsets sold earlier, found by serial or in the
// customer's sales, taken back into stock.
class TFtjxtd1 : public TReturnDocument {
    Q_OBJECT
public:
    explicit TFtjxtd1(QWidget* parent = nullptr);

protected:
    std::optional<QVariantMap> itemOfSerial(const QString& serial) const override;
    void openPicker() override;
    std::optional<Refusal> serialRefusal() const override { return refusal_; }
    void printDocument() override;

private:
    mutable std::optional<Refusal> refusal_;  // of the serial last looked up
};

extern QPointer<TFtjxtd1> Ftjxtd1;
