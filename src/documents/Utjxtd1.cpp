#include "documents/Utjxtd1.h"

#include "data/TDM1.h"
#include "documents/SalesReturn.h"
#include "documents/SalesLayout.h"
#include "documents/Udyxsd1.h"
#include "documents/Uxtmx1.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"

#include <QLineEdit>
#include <QPushButton>

QPointer<TFtjxtd1> Ftjxtd1;

TFtjxtd1::TFtjxtd1(QWidget* parent) : TReturnDocument(DocKind::SalesReturn, QStringLiteral("xsjg"), parent)
{
    Keys::enterClicks(price, SB1);
    Keys::enterClicks(bz, BB4);
}

// Any serial the sales detail holds exactly once fills the entry row, whoever bought it,
// while that sale is the handset's latest movement.
std::optional<QVariantMap> TFtjxtd1::itemOfSerial(const QString& serial) const
{
    SalesReturn::Found found = SalesReturn::lookUp(DM1->ADOC1, serial);
    refusal_ = found.refusal;
    return found.sale;
}

void TFtjxtd1::openPicker()
{
    showModal(Fxtmx1, this, [this](TFxtmx1* p) { p->setCaller(this); });
}

void TFtjxtd1::printDocument()
{
    SalesLayout::fill(*Fdyxsd1, kind(), header(), lines());
    Fdyxsd1->preview();
}
