#include "documents/Utjctd1.h"

#include "data/TDM1.h"
#include "documents/PurchaseReturn.h"
#include "documents/Uctmx1.h"
#include "tools/GuiChild.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"

#include <QDateEdit>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFtjctd1> Ftjctd1;

TFtjctd1::TFtjctd1(QWidget* parent) : TReturnDocument(DocKind::PurchaseReturn, QStringLiteral("cgjg"), parent)
{
    // A new supplier may find the handset typed before it.
    connect(party, &QLineEdit::textChanged, this, &TFtjctd1::lookUpSerial);

    Keys::enterRuns(price, [this] { BB2->setFocus(); });
    // Enter in the remark only moves to "结单-F8"; a second Enter posts.
    Keys::enterRuns(bz, [this] { BB4->setFocus(); });
    for (QPushButton* b : {BB1, BB2, BB3, BB4, BB5, BB6}) Keys::enterClicks(b, b);

    QWidget* order[] = {dh,  DateTimePicker1, jsr, party, bz,  txm, pp, price, BB2, BB5, BB3, BB4, BB6,
                        BB1, DBGrid1,         yhe, due,   paid};
    for (size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

// The supplier's handset still in stock and on no line; its purchase price is its cost.
std::optional<QVariantMap> TFtjctd1::itemOfSerial(const QString& serial) const
{
    auto row = PurchaseReturn::lookup(DM1->ADOC1, serial, party->text(), dh->text());
    if (row) (*row)[QStringLiteral("jj")] = row->value(QStringLiteral("cgjg"));
    return row;
}

void TFtjctd1::openPicker()
{
    showModal(Fctmx1, this, [this](TFctmx1* p) { p->setup(this); });
}
