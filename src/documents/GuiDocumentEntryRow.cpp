// The entry row of the kinds that have one: a serial, the item found for it, a price.
#include "documents/GuiDocumentWindow.h"

#include "documents/GuiDocumentControls.h"
#include "tools/GuiButtons.h"
#include "base/GuiAmountEdit.h"
#include "documents/PurchaseLines.h"
#include "base/GuiKeys.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace DocumentControls;

// Fills entryLayout_, which the constructor creates before calling this. The visible widgets get
// stretch factors 3, 3, 2 and 2, so the serial and brand cells are widest.
void TFdocument::buildEntryRow()
{
    txm = makeEdit(this, QStringLiteral("txm"));
    txm->setToolTip(QStringLiteral("扫描串码"));
    SpeedButton3 = choiceButton(QStringLiteral("SpeedButton3"), this, QStringLiteral("选择商品"));
    pp = makeEdit(this, QStringLiteral("pp"), true);
    ck = makeEdit(this, QStringLiteral("ck"), true);
    price = makeEdit(this, kind_.entryPrice);
    entryLayout_->addWidget(caption(this, QStringLiteral("串码"), txm));
    entryLayout_->addWidget(withButton(this, txm, SpeedButton3), 3);
    entryLayout_->addWidget(caption(this, QStringLiteral("品牌"), pp));
    entryLayout_->addWidget(pp, 3);
    entryLayout_->addWidget(caption(this, QStringLiteral("仓库"), ck));
    entryLayout_->addWidget(ck, 2);
    entryLayout_->addWidget(caption(this, QStringLiteral("单价"), price));
    entryLayout_->addWidget(price, 2);
    // Hidden edits that hold the chosen item's other columns. The hidden and names arrays pair up
    // by position, and the loop count of 8 matches both.
    QLineEdit** hidden[] = {&dw, &jj, &xjpf, &xjls, &slt, &jet, &yspz, &bzsm};
    const char* names[] = {"dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm"};
    for (int i = 0; i < 8; ++i) {
        *hidden[i] = makeEdit(this, QString::fromLatin1(names[i]));
        (*hidden[i])->hide();
    }
    // An empty price reads as zero, and the price is rounded when focus leaves it.
    AmountEdit::filterKeysZeroWhenEmpty(price);
    AmountEdit::onLeave(price, roundLongAmount);
}

void TFdocument::whenFocused(QWidget* control, std::function<void()> action)
{
    Keys::onFocusIn(control, std::move(action));
}

// Returns true when the document has no party, after the refusal has been shown and named the
// party control.
bool TFdocument::refuseWithoutParty()
{
    if (!party->text().trimmed().isEmpty()) return false;
    return refuse(Refusal(kind_.partyMissingText(), kind_.party));
}

void TFdocument::clearEntryRow()
{
    txm->clear();
    clearEntryItem();
}

// Resets everything except the scanned serial. Numeric edits go back to "0" and text edits are
// emptied.
void TFdocument::clearEntryItem()
{
    entrySale_.clear();
    price->setText(QStringLiteral("0"));
    for (QLineEdit* e : {pp, ck, dw, yspz, bzsm}) e->clear();
    for (QLineEdit* e : {jj, xjpf, xjls, slt, jet}) e->setText(QStringLiteral("0"));
}

void TFdocument::setEntryItem(const QVariantMap& item)
{
    // Only a sales return remembers the chosen row's id. entryValues passes it on as the line's
    // reverses value.
    if (kind_.id == DocKind::SalesReturn) entrySale_ = item.value(QStringLiteral("id"));
    // The edits follow itemColumns' order. The nullptr in the third place skips that column, so
    // choosing an item leaves the scanned serial in txm untouched.
    QLineEdit* edits[] = {ck, pp, nullptr, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm};
    const QStringList& cols = itemColumns();
    for (int i = 0; i < cols.size(); ++i) {
        if (!edits[i]) continue;
        const QVariant v = item.value(cols[i]);
        edits[i]->setText(isAmountColumn(cols[i]) ? PurchaseLines::shownAmount(cols[i], Money::fromVariant(v))
                                                  : v.toString());
    }
}

Documents::LineValues TFdocument::entryValues() const
{
    Documents::LineValues v;
    // This array has eleven entries and is indexed by every itemColumns position, so itemColumns
    // must list exactly these eleven columns in this order.
    const QLineEdit* edits[] = {ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm};
    const QStringList& cols = itemColumns();
    for (int i = 0; i < cols.size(); ++i) v.item[cols[i]] = edits[i]->text();
    v.cost = Money::parse(jj->text()).value_or(Money());  // written by the program from the stock row
    v.reverses = entrySale_;
    return v;
}

void TFdocument::addEntryLine()
{
    // The price is rounded before reading, so the value checked and stored matches what the edit
    // shows.
    setIfDifferent(price, roundLongAmount(price->text()));
    if (pp->text().trimmed().isEmpty()) {
        refuse(Refusal(QStringLiteral("品牌型号不可为空！"), QStringLiteral("pp")));
        return;
    }
    const auto typed = AmountEdit::read(price, QStringLiteral("单价"));
    if (!typed) return;
    Documents::LineValues v = entryValues();
    v.price = *typed;
    // On a refusal or a failed write the entry row is kept so it can be corrected.
    if (appendLine(v) < 0) return;
    // A stored line sends focus back to the serial and clears the row for the next scan.
    txm->setFocus();
    clearEntryRow();
}
