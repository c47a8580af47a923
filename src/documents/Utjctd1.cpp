#include "documents/Utjctd1.h"

#include "data/TDM1.h"
#include "documents/PurchaseReturn.h"
#include "documents/Uctmx1.h"
#include "documents/Uxgmx1.h"
#include "tools/GuiChild.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

QPointer<TFtjctd1> Ftjctd1;

TFtjctd1::TFtjctd1(QWidget* parent) : TFdocument(DocKind::PurchaseReturn, parent)
{
    connect(txm, &QLineEdit::textChanged, this, &TFtjctd1::txmChange);
    // A new supplier may find the handset typed before it.
    connect(party, &QLineEdit::textChanged, this, &TFtjctd1::txmChange);
    whenFocused(txm, [this] { refuseWithoutParty(); });
    connect(SpeedButton3, &QToolButton::clicked, this, &TFtjctd1::SpeedButton3Click);

    Keys::enterRuns(party, [this] {
        if (party->text().trimmed().isEmpty()) SpeedButton2->click();
        else txm->setFocus();
    });
    Keys::enterRuns(txm, [this] {
        if (pp->text().trimmed().isEmpty()) SpeedButton3->click();
        else price->setFocus();
    });
    Keys::enterRuns(pp, [this] { price->setFocus(); });
    Keys::enterRuns(price, [this] { BB2->setFocus(); });
    // Enter in the remark only moves to "结单-F8"; a second Enter posts.
    Keys::enterRuns(bz, [this] { BB4->setFocus(); });
    for (QPushButton* b : {BB1, BB2, BB3, BB4, BB5, BB6}) Keys::enterClicks(b, b);

    QWidget* order[] = {dh, DateTimePicker1, jsr, party, bz, txm, pp, price, BB2, BB5, BB3, BB4, BB6, BB1, DBGrid1, yhe, due, paid};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void TFtjctd1::txmChange()
{
    const auto row = PurchaseReturn::lookup(DM1->ADOC1, txm->text(), party->text(), dh->text());
    if (!row) {
        clearEntryItem();
        return;
    }
    QVariantMap item = *row;
    item[QStringLiteral("jj")] = item.value(QStringLiteral("cgjg"));
    setEntryItem(item);
    price->setText(Money::fromVariant(item.value(QStringLiteral("cgjg"))).toPlainString());
}

void TFtjctd1::SpeedButton3Click()
{
    if (refuseWithoutParty()) return;
    showModal(Fctmx1, this, [this](TFctmx1* p) { p->setup(this); });
}

void TFtjctd1::changeLine() { runLinePriceDialog(this); }
