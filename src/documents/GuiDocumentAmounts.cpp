// The document window's amounts: the rules between write-off, due and paid, the totals
// of the lines, and the header as the edits hold it.
#include "documents/GuiDocumentWindow.h"

#include "data/Dataset.h"
#include "documents/GuiDocumentControls.h"
#include "base/GuiAmountEdit.h"

#include <QDateEdit>
#include <QLineEdit>

using namespace DocumentControls;

namespace {
// An edit's amount; a text that is no amount counts 0 (a save or a print refuses it first).
Money amountIn(const QLineEdit* edit) { return Money::parse(edit->text()).value_or(Money()); }
}  // namespace

void TFdocument::wireAmountRules()
{
    AmountEdit::filterKeysZeroWhenEmpty(yhe);
    AmountEdit::filterKeysZeroWhenEmpty(paid);
    connect(yhe, &QLineEdit::textChanged, this, &TFdocument::updateDue);
    connect(hjje, &QLineEdit::textChanged, this, &TFdocument::updateDue);
    connect(due, &QLineEdit::textChanged, this, [this](const QString& t) { paid->setText(t); });
    for (QLineEdit* e : {yhe, paid}) AmountEdit::onLeave(e, roundLongAmount);
}

// The due follows the total and the write-off, each as saved (in cents), so that the
// saved header keeps due = total - write-off. A text that is no amount counts 0 here
// and is refused by the save.
void TFdocument::updateDue()
{
    const Money total = amountIn(hjje).roundedToCents();
    const Money off = amountIn(yhe).roundedToCents();
    due->setText((total - off).toString());
}

DocumentHeader TFdocument::header() const
{
    DocumentHeader h;
    h.dh = dh->text();
    h.rq = DateTimePicker1->date().toString(Qt::ISODate);
    h.party = party->text();
    h.jsr = jsr->text();
    h.bz = remarkText();
    h.yhe = amountIn(yhe);
    h.due = amountIn(due);
    h.paid = amountIn(paid);
    h.hjsl = hjsl->text().toLongLong();
    h.hjje = amountIn(hjje);
    return h;
}

std::optional<DocumentHeader> TFdocument::readHeader(int lineCount, bool print)
{
    DocumentHeader h = header();
    if (refuse(checkFilled(kind_, h, lineCount, print))) return std::nullopt;
    // The amounts that can be typed; the total is the program's own.
    if (!AmountEdit::read(yhe, QStringLiteral("抹零额")) || !AmountEdit::read(due, kind_.dueCaption))
        return std::nullopt;
    // A write-off past the total leaves a negative due, which the paid amount follows:
    // the save's and the print's checks refuse the write-off by name.
    if (h.due < Money()) return h;
    if (!AmountEdit::read(paid, kind_.paidCaption)) return std::nullopt;
    return h;
}

void TFdocument::retotal()
{
    totals_ = Documents::totalsOf(*lines_, kind_);
    showTotals();
}

void TFdocument::countLine(int row, int sign)
{
    if (row < 0 || row >= lines_->recordCount()) return;
    const qint64 qty = lines_->value(row, kind_.qty).toLongLong();
    const Money amount = Money::fromVariant(lines_->value(row, kind_.amount));
    totals_.qty += sign * qty;
    totals_.amount = sign > 0 ? totals_.amount + amount : totals_.amount - amount;
    showTotals();
}

void TFdocument::showTotals()
{
    setIfDifferent(hjsl, QString::number(totals_.qty));
    setIfDifferent(hjje, totals_.amount.toString());
}
