#pragma once
#include "documents/GuiDocumentWindow.h"

#include <optional>

// The return documents: handsets that went through the shop before come back by serial
// in the entry row or from the kind's line picker, and F12 changes a line's price. The
// party comes first: the serial and the picker refuse without one. Enter in the party
// chooses one when empty; Enter in the serial opens the picker while no handset is
// found, else moves on to the price, as Enter in the found item does.
class TReturnDocument : public TFdocument {
    Q_OBJECT
protected:
    // `priceField`: the column of the found row that the price edit takes.
    TReturnDocument(DocKind kind, const QString& priceField, QWidget* parent);

    void addLine() override;
    void changeLine() override;
    // Fills the entry row from the handset of the serial typed (cleared without one).
    void lookUpSerial();

    // The item of the handset with that serial, none when there is not exactly one.
    virtual std::optional<QVariantMap> itemOfSerial(const QString& serial) const = 0;
    // The kind's line picker, once the party is known.
    virtual void openPicker() = 0;
    // Why the handset of the serial typed cannot come back, when the lookup found it and
    // refused it; shown by Enter in the serial and by adding the line.
    virtual std::optional<Refusal> serialRefusal() const { return std::nullopt; }

private:
    // Shows the serial's refusal, if any, and keeps the serial selected; true when refused.
    bool refuseSerial();

    QString priceField_;
};
