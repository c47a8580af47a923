// The document window's amounts: the rules between write-off, due and paid, the totals
// of the lines, and the header as the edits hold it.
#include "documents/GuiDocumentWindow.h"

#include "data/Dataset.h"
#include "documents/GuiDocumentControls.h"
#include "base/GuiAmountEdit.h"

#include <QDateEdit>
#include <QLineEdit>

using namespace DocumentControls;

void TFdocument::wireAmountRules()
{
    connect(yhe, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) {
            yhe->setText(QStringLiteral("0"));
            return;
        }
        updateDue();
    });
    connect(hjje, &QLineEdit::textChanged, this, &TFdocument::updateDue);
    connect(due, &QLineEdit::textChanged, this, [this](const QString& t) { paid->setText(t); });
    connect(paid, &QLineEdit::textChanged, this, [this](const QString& t) {
        if (t.isEmpty()) paid->setText(QStringLiteral("0"));
    });
    for (QLineEdit* e : {yhe, paid}) {
        AmountEdit::filterKeys(e);
        AmountEdit::onLeave(e, twoDecimals);
    }
}

// The due follows the total and the write-off, each as saved (in cents), so that the
// saved header keeps due = total - write-off. A text that is no amount counts 0 here
// and is refused by the save.
void TFdocument::updateDue()
{
    const Money total = Money::parse(hjje->text()).value_or(Money()).roundedToCents();
    const Money off = Money::parse(yhe->text()).value_or(Money()).roundedToCents();
    due->setText((total - off).toPlainString());
}

DocumentHeader TFdocument::header() const
{
    DocumentHeader h;
    h.dh = dh->text();
    h.rq = DateTimePicker1->date().toString(Qt::ISODate);
    h.party = party->text();
    h.jsr = jsr->text();
    h.bz = remarkText();
    h.yhe = yhe->text();
    h.due = due->text();
    h.paid = paid->text();
    h.hjsl = hjsl->text();
    h.hjje = hjje->text();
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
    setIfDifferent(hjje, totals_.amount.toPlainString());
}
