/*
 * Sales outbound window that swaps the remark field for an editable combo of business types (零售,
 * 批发) and prices handsets by that type. A serial typed into txm is looked up in stock and fills
 * the entry row at the type's price. Changing the type re-prices the entry row from xjls or xjpf
 * and re-prices the stored lines, which are reopened when reprice returns true. SpeedButton3 opens
 * the stock picker, changing a line opens the line price dialog, and printing fills and previews
 * Fdyxsd1.
 */
#include "documents/Utjxsd1.h"

#include "data/TDM1.h"
#include "documents/SalesLayout.h"
#include "documents/SalesLines.h"
#include "documents/Udyxsd1.h"
#include "documents/Uxgmx1.h"
#include "documents/Uxsmx1.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"
#include "data/GuiGuard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

QPointer<TFtjxsd1> Ftjxsd1;

namespace {
const QString kRetail = QStringLiteral("零售");
const QString kWholesale = QStringLiteral("批发");
}  // namespace

TFtjxsd1::TFtjxsd1(QWidget* parent) : TFdocument(DocKind::Sales, parent)
{
    type = new QComboBox(this);
    type->setObjectName(QStringLiteral("bz"));
    type->setEditable(true);
    // NoInsert keeps typed text as the edit text without ever adding it to the list.
    type->setInsertPolicy(QComboBox::NoInsert);
    type->addItems({kRetail, kWholesale});
    replaceRemark(
        type, [this] { return type->currentText(); },
        [this](const QString& t) {
            // While the document window writes a stored remark into the combo, settingType_ is
            // true, so loading a document does not run typeChange and re-price its lines.
            settingType_ = true;
            type->setEditText(t);
            settingType_ = false;
        });
    connect(type, &QComboBox::editTextChanged, this, [this](const QString& t) {
        if (!settingType_) typeChange(t);
    });

    // The customer is chosen or typed; a typed one stays out of the customer table.
    party->setReadOnly(false);
    party->setToolTip(QStringLiteral("直接录入客户，不进入客户资料表"));

    connect(txm, &QLineEdit::textChanged, this, &TFtjxsd1::txmChange);
    Guard::onClick(SpeedButton3, this, [this] { pickFromStock(); });

    Keys::enterRuns(party, [this] {
        if (party->text().trimmed().isEmpty())
            SpeedButton2->click();
        else
            type->setFocus();
    });
    // Enter in yhe, due or paid sends focus back to the type.
    for (QLineEdit* e : {yhe, due, paid}) Keys::enterRuns(e, [this] { type->setFocus(); });
    Keys::enterRuns(type, [this] { txm->setFocus(); });
    Keys::enterRuns(txm, [this] {
        if (pp->text().trimmed().isEmpty())
            SpeedButton3->click();
        else
            price->setFocus();
    });
    Keys::enterRuns(pp, [this] { price->setFocus(); });
    Keys::enterClicks(price, SB1);
}

// Every new document starts as retail.
QString TFtjxsd1::newRemark() const { return kRetail; }

bool TFtjxsd1::refuseWithoutType()
{
    // Whitespace-only text counts as no type.
    if (!type->currentText().trimmed().isEmpty()) return false;
    return refuse(Refusal(QStringLiteral("单据类型不可为空！"), type->objectName()));
}

// The entry row shows the handset of the serial when exactly one stock row has it.
void TFtjxsd1::txmChange()
{
    // A price cannot be chosen without a type, so the serial lookup is refused first.
    if (refuseWithoutType()) return;
    const auto row = SalesLines::stockItem(DM1->ADOC1, txm->text());
    if (!row) {
        clearEntryItem();
        return;
    }
    // The price is set only when priceFor returns one; otherwise setEntryItem still fills the row
    // and price keeps its earlier text.
    if (const auto p = SalesLines::priceFor(type->currentText(), *row)) price->setText(p->toString());
    setEntryItem(*row);
}

// A chosen or typed retail or wholesale type re-prices the entry row and every line.
void TFtjxsd1::typeChange(const QString& text)
{
    // Any other text leaves prices alone. For example, typing 批 stops here until the text becomes
    // exactly 批发, which takes the price from xjpf.
    const QLineEdit* source = text == kRetail ? xjls : text == kWholesale ? xjpf : nullptr;
    if (!source) return;
    price->setText(source->text());
    // The stored lines are reopened only when reprice returns true.
    if (SalesLines::reprice(DM1->ADOC1, kind(), dh->text(), mode(), text)) reopenLines();
}

void TFtjxsd1::pickFromStock()
{
    if (refuseWithoutType()) return;
    // The picker is given this window as caller, so its choices become lines here at this window's
    // current type.
    showModal(Fxsmx1, this, [this](TFxsmx1* d) { d->setCaller(this); });
}

void TFtjxsd1::changeLine() { runLinePriceDialog(this); }

void TFtjxsd1::printDocument()
{
    SalesLayout::fill(*Fdyxsd1, kind(), header(), lines());
    Fdyxsd1->preview();
}
