/*
 * Wires the return kinds' entry row around the party-first rule: an empty party is refused
 * whenever the serial edit gains focus and before the picker opens. The serial is looked up at
 * each edit, which fills or clears the item edits. Enter steps through party, serial, item and
 * price. Adding a line checks the subclass's serial refusal first.
 */
#include "documents/GuiReturnDocument.h"

#include "documents/Uxgmx1.h"
#include "base/GuiKeys.h"
#include "base/Money.h"
#include "data/GuiGuard.h"

#include <QLineEdit>
#include <QToolButton>

TReturnDocument::TReturnDocument(DocKind kind, const QString& priceField, QWidget* parent)
    : TFdocument(kind, parent), priceField_(priceField)
{
    connect(txm, &QLineEdit::textChanged, this, &TReturnDocument::lookUpSerial);
    whenFocused(txm, [this] { refuseWithoutParty(); });
    Guard::onClick(SpeedButton3, this, [this] {
        if (!refuseWithoutParty()) openPicker();
    });

    Keys::enterRuns(party, [this] {
        if (party->text().trimmed().isEmpty())
            SpeedButton2->click();
        else
            txm->setFocus();
    });
    Keys::enterRuns(txm, [this] {
        if (refuseSerial()) return;
        if (pp->text().trimmed().isEmpty())
            SpeedButton3->click();
        else
            price->setFocus();
    });
    Keys::enterRuns(pp, [this] { price->setFocus(); });
}

void TReturnDocument::lookUpSerial()
{
    // The lookup runs on every text change, so a partly typed serial finds nothing and clears the
    // item edits instead of leaving the previous handset in the row.
    const auto item = itemOfSerial(txm->text());
    if (!item) {
        clearEntryItem();
        return;
    }
    setEntryItem(*item);
    price->setText(Money::fromVariant(item->value(priceField_)).toString());
}

void TReturnDocument::addLine()
{
    if (!refuseSerial()) addEntryLine();
}

bool TReturnDocument::refuseSerial()
{
    // Guard::refuse returns false when there is no refusal, and the caller then goes on.
    if (!Guard::refuse(this, serialRefusal())) return false;
    txm->setFocus();
    txm->selectAll();
    return true;
}

void TReturnDocument::changeLine() { runLinePriceDialog(this); }
