#include "documents/Utjxtd1.h"

#include "data/TDM1.h"
#include "documents/SalesReturn.h"
#include "documents/SalesLayout.h"
#include "documents/Udyxsd1.h"
#include "documents/Uxgmx1.h"
#include "documents/Uxtmx1.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"
#include "base/Money.h"

#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

QPointer<TFtjxtd1> Ftjxtd1;

TFtjxtd1::TFtjxtd1(QWidget* parent) : TFdocument(DocKind::SalesReturn, parent)
{
    connect(txm, &QLineEdit::textChanged, this, &TFtjxtd1::txmChange);
    whenFocused(txm, [this] { refuseWithoutParty(); });
    connect(SpeedButton3, &QToolButton::clicked, this, &TFtjxtd1::SpeedButton3Click);

    Keys::enterRuns(party, [this] {
        if (party->text().trimmed().isEmpty()) SpeedButton2->click();
        else txm->setFocus();
    });
    Keys::enterRuns(txm, [this] {
        if (pp->text().trimmed().isEmpty()) SpeedButton3->click();
        else price->setFocus();
    });
    Keys::enterRuns(pp, [this] { price->setFocus(); });
    Keys::enterClicks(price, SB1);
    Keys::enterClicks(bz, BB4);
}

// Any serial the sales detail holds exactly once fills the entry row, whoever bought it.
void TFtjxtd1::txmChange()
{
    const auto sale = SalesReturn::saleOfSerial(DM1->ADOC1, txm->text());
    if (!sale) {
        clearEntryItem();
        return;
    }
    price->setText(Money::fromVariant(sale->value(QStringLiteral("xsjg"))).toPlainString());
    setEntryItem(*sale);
}

void TFtjxtd1::SpeedButton3Click()
{
    if (refuseWithoutParty()) return;
    showModal(Fxtmx1, this, [this](TFxtmx1* p) { p->setCaller(this); });
}

void TFtjxtd1::changeLine() { runLinePriceDialog(this); }

void TFtjxtd1::printDocument()
{
    SalesLayout::fill(*Fdyxsd1, kind(), header(), lines());
    Fdyxsd1->preview();
}
