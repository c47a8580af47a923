/*
 * Implements the payment or receipt entry dialog and the picker of open documents that feeds it.
 * Whenever the document number changes, the dialog looks up that document's party and amount owed.
 * Saving rounds and checks the amount, then writes the row through savePayment, which also updates
 * the document's paid amount. It then announces the changed tables through DM1 and recounts the
 * owning list's total. Adding leaves the dialog open for the next entry; editing closes it. The
 * picker lists the side's open documents under its party and date conditions and hands the chosen
 * row back through takeDocument.
 */
#include "finance/GuiPaymentEntry.h"

#include "data/DataSource.h"
#include "data/TDM1.h"
#include "finance/GuiPayments.h"
#include "finance/Udyfkd1.h"
#include "base/Clock.h"
#include "base/GuiAmountEdit.h"
#include "tools/GuiDBGrid.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace Finance;

namespace {
// "-" alone is no amount; more than two decimals are rounded.
QString amountOnLeave(const QString& text)
{
    // A lone minus sign becomes 0; any other text, such as 12.345, goes to roundLongAmount to be
    // cut to two decimals.
    return text.trimmed() == QStringLiteral("-") ? QStringLiteral("0") : roundLongAmount(text);
}
}  // namespace

TPaymentDialog::TPaymentDialog(Side side, QWidget* parent) : TEntryDialog(parent), twin_(Finance::twin(side))
{
    SpeedButton1 = choiceButton(QStringLiteral("SpeedButton1"), this);
    SpeedButton2 = choiceButton(QStringLiteral("SpeedButton2"), this);
    auto* note = new QLabel(twin_.paymentsLegend, this);
    note->setObjectName(QStringLiteral("Label8"));

    addDate(QStringLiteral("　　日期"));
    dh = addEdit(QStringLiteral("dh"), QStringLiteral("　　单号"), false, SpeedButton1);
    party = addEdit(twin_.party, QStringLiteral("　　") + twin_.partyWord, true);
    qk = addEdit(QStringLiteral("qk"), QStringLiteral("　　欠款"), true);
    amount = addEdit(twin_.amountEdit, twin_.amountLabel(), false, note);
    jsr = addEdit(QStringLiteral("jsr"), QStringLiteral("　经办人"), true, SpeedButton2);
    bz = addEdit(QStringLiteral("bz"), QStringLiteral("备注说明"));
    finish();
    setStartField(dh);

    // The amount edit filters its keys, shows the side's emptyAmount text when emptied, and is
    // normalised by amountOnLeave when focus leaves it.
    AmountEdit::filterKeys(amount, true);
    AmountEdit::zeroWhenEmpty(amount, twin_.emptyAmount);
    AmountEdit::onLeave(amount, amountOnLeave);
    // Every change to dh reruns lookUp, whether it is typed or set by openOn, takeDocument or
    // clear.
    connect(dh, &QLineEdit::textChanged, this, &TPaymentDialog::lookUp);
    Guard::onClick(SpeedButton1, this, [this] { runPicker(); });
    Guard::onClick(SpeedButton2, this, [this] { runEmployeeChooser(); });
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    Guard::onClick(BitBtn3, this, [this] { BitBtn3Click(); });

    Keys::enterMovesNext({DateTimePicker1, dh});
    // Enter opens the picker while no document has been found (party empty); otherwise it moves
    // on.
    Keys::enterRuns(dh, [this] {
        if (party->text().isEmpty())
            runPicker();
        else
            party->setFocus();
    });
    // The read-only party and 欠款 fields pass Enter straight on to the amount.
    for (QLineEdit* e : {party, qk}) Keys::enterRuns(e, [this] { amount->setFocus(); });
    Keys::enterMovesNext({amount, jsr});
    // Enter opens the employee chooser while no employee is set, otherwise moves on to 备注.
    Keys::enterRuns(jsr, [this] {
        if (jsr->text().isEmpty())
            runEmployeeChooser();
        else
            bz->setFocus();
    });
    Keys::enterClicks(bz, BitBtn1);
    Keys::onDoubleClick(dh, [this] { runPicker(); });
    Keys::onDoubleClick(jsr, [this] { runEmployeeChooser(); });
}

void TPaymentDialog::openOn(Dataset* payments, Mode mode)
{
    // May be null; BitBtn1Click then checks the entry but saves nothing.
    payments_ = payments;
    BitBtn1->setEnabled(mode != Mode::Browse);
    setWindowTitle(twin_.dialogCaption(mode));
    enterMode(mode);
    // Adding, having no dataset, or having no current row starts a blank entry dated today.
    if (adding() || !payments || payments->recNo() < 0) {
        DateTimePicker1->setDate(Clock::today());
        dh->clear();
        party->clear();
        qk->setText(QStringLiteral("0"));
        amount->setText(QStringLiteral("0"));
        jsr->clear();
        bz->clear();
        return;
    }
    // The row stores its date as yyyy-MM-dd text.
    DateTimePicker1->setDate(QDate::fromString(payments->text(QStringLiteral("rq")), QStringLiteral("yyyy-MM-dd")));
    // Setting dh runs lookUp, so 欠款 comes from the document as it stands now, and returns are
    // allowed because this is not adding. The row's own party then replaces the looked-up one.
    dh->setText(payments->text(QStringLiteral("dh")));
    party->setText(payments->text(twin_.party));
    amount->setText(Money::fromVariant(payments->field(QStringLiteral("je"))).toString());
    jsr->setText(payments->text(QStringLiteral("jsr")));
    bz->setText(payments->text(QStringLiteral("bz")));
}

void TPaymentDialog::lookUp()
{
    // A row edited or browsed may stand on a return (its refund row).
    const auto doc = findOpenDocument(DM1->ADOC1, twin_.side, dh->text(), !adding());
    // A number with no matching open document clears the party and shows 0 owed.
    party->setText(doc ? doc->party : QString());
    qk->setText(doc ? doc->owed.toString() : QStringLiteral("0"));
}

void TPaymentDialog::takeDocument(const QString& number, const QString& partyName, const QString& owed)
{
    // Setting dh triggers lookUp first, so the picker's party and amount owed must be written
    // after it to take effect.
    dh->setText(number);
    party->setText(partyName);
    qk->setText(owed);
}

void TPaymentDialog::BitBtn1Click()
{
    // Rounded before the check, so checkPayment and the saved amount see the same text.
    amount->setText(roundLongAmount(amount->text()));
    if (const auto r = checkPayment(twin_.side, party->text(), qk->text(), amount->text(), jsr->text())) {
        refuse(*r);
        return;
    }
    if (!payments_) return;
    const Payment p{DateTimePicker1->date(),       dh->text(),  party->text(),
                    *Money::parse(amount->text()), jsr->text(), bz->text()};
    // On a refusal, such as a document no longer posted, only the message is shown and nothing is
    // written.
    if (Guard::refuse(this, savePayment(twin_.side, *payments_, p, adding()))) return;
    // Announces the payment, document and return tables as changed through DM1.
    DM1->notifyChanged(paymentTables(twin_.side));
    // The owning payments list, if any, recounts its total from the rows it holds.
    if (TPaymentsList* t = table()) t->showTotal();
    if (!adding()) {
        accept();
        return;
    }
    // Date and 经办人 stay for the next entry. Clearing dh reruns lookUp, which empties the party and
    // sets 欠款 to 0.
    dh->clear();
    amount->setText(QStringLiteral("0"));
    bz->clear();
    dh->setFocus();
}

void TPaymentDialog::BitBtn3Click()
{
    // Printing uses whatever the edit holds, saved or not; only an amount that cannot be parsed
    // stops it.
    const auto value = Money::parse(amount->text());
    if (!value) {
        Msg::error(twin_.amountLabel() + QStringLiteral("不是有效的金额！"));
        amount->setFocus();
        return;
    }
    Fdyfkd1->setHeading(twin_.voucherTitle);
    Fdyfkd1->setText(QStringLiteral("QRLghs1"), twin_.voucherParty);
    Fdyfkd1->setText(QStringLiteral("QRLje1"), twin_.amountTitle());
    Fdyfkd1->setText(QStringLiteral("QRLrq2"), dateText(DateTimePicker1->date()));
    Fdyfkd1->setText(QStringLiteral("QRLghs2"), party->text());
    Fdyfkd1->setText(QStringLiteral("QRLdh2"), dh->text());
    Fdyfkd1->setText(QStringLiteral("QRLbz2"), bz->text());
    Fdyfkd1->setText(QStringLiteral("QRLjsr2"), jsr->text());
    Fdyfkd1->setText(QStringLiteral("QRLje2"), QStringLiteral("￥:") + value->toString());
    // A refund is written as its absolute value followed by "(退)".
    Fdyfkd1->setText(QStringLiteral("QRLdx"), capitalsLine(*value));
    Fdyfkd1->setText(QStringLiteral("QRLyhm2"), operatorName());
    Fdyfkd1->setReportTitle(QStringLiteral("打印预览"));
    Fdyfkd1->preview();
}

TOpenDocPicker::TOpenDocPicker(Side side, QWidget* parent)
    : TDocPicker(Finance::twin(side).headerQuery, Finance::twin(side).partyWord, QStringLiteral("没有帐单可选择！"),
                 parent),
      twin_(Finance::twin(side))
{
    setWindowTitle(twin_.pickerCaption);
    auto* source = new DataSource(AQ, this);
    source->setColumns({{"rq", "日期", 84, true, -1, Qt::AlignCenter},
                        {"dh", "单号", 118, true, -1, Qt::AlignCenter},
                        {twin_.party, twin_.partyWord, 150},
                        {twin_.due, twin_.dueTitle, 84, true, 2},
                        {twin_.paid, twin_.paidTitle, 84, true, 2},
                        {"qk", "欠款", 84, true, 2},
                        {"jsr", "经办人", 70, true, -1, Qt::AlignCenter}});
    DBGrid1->setDataSource(source);
    DBGrid1->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    setFixedSize(740, 420);
}

void TOpenDocPicker::list()
{
    std::optional<DateSpan> dates;
    // Dates restrict the list only while CheckBox1 is ticked.
    if (CheckBox1->isChecked()) dates = DateSpan{DateTimePicker1->date(), DateTimePicker2->date()};
    const Conditions c = openDocuments(twin_.side, Edit2->text(), dates);
    // Parameters from the previous listing are cleared before the new conditions bind their own.
    AQ->clearParams();
    c.applyTo(AQ, QStringLiteral("SELECT * FROM ") + twin_.headerTable, QStringLiteral("order by id"));
    AQ->open();
}

void TOpenDocPicker::take()
{
    // With no caller, taking just closes the picker; otherwise dh, party and the formatted qk go
    // back to the dialog.
    if (caller_)
        caller_->takeDocument(AQ->text(QStringLiteral("dh")), AQ->text(twin_.party),
                              Money::fromVariant(AQ->field(QStringLiteral("qk"))).toString());
    accept();
}
