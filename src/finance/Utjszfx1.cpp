/*
 * Implements the entry dialog for other income and expenses. openOn binds it to the list's dataset
 * and a mode. It fills the fields from the current row when editing, and with defaults otherwise.
 * Save checks the fields, writes the entry through writeEntry, reports the szfx change and
 * refreshes Fszfx1's totals. The item and employee fields open their pickers on Enter when they
 * are empty, or on double-click. Print fills the Fdyszd1 voucher from the fields without saving.
 */
#include "finance/Utjszfx1.h"

#include "basic/Uyg2.h"
#include "data/TDM1.h"
#include "finance/OtherIncome.h"
#include "finance/Udyszd1.h"
#include "finance/Uszfx1.h"
#include "finance/Uszxm1.h"
#include "base/Clock.h"
#include "base/GuiAmountEdit.h"
#include "data/GuiGuard.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

QPointer<TFtjszfx1> Ftjszfx1;

using namespace OtherIncome;

TFtjszfx1::TFtjszfx1(QWidget* parent) : TEntryDialog(parent)
{
    setObjectName(QStringLiteral("Ftjszfx1"));
    SpeedButton1 = choiceButton(QStringLiteral("SpeedButton1"), this);
    SpeedButton2 = choiceButton(QStringLiteral("SpeedButton2"), this);
    addDate(QStringLiteral("　　日期"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setEditable(true);
    // NoInsert keeps typed text out of the item list, so the combo offers only the two categories.
    // Free text is still accepted, and save hands it to checkEntry.
    ComboBox1->setInsertPolicy(QComboBox::NoInsert);
    ComboBox1->addItems({kIncome, kExpense});
    addRow(QStringLiteral("　　类别"), ComboBox1);
    xm = addEdit(QStringLiteral("xm"), QStringLiteral("　　项目"), true, SpeedButton1);
    je = addEdit(QStringLiteral("je"), QStringLiteral("　　金额"));
    jsr = addEdit(QStringLiteral("jsr"), QStringLiteral("　经办人"), true, SpeedButton2);
    bz = addEdit(QStringLiteral("bz"), QStringLiteral("备注说明"));
    finish();
    setStartField(ComboBox1);

    AmountEdit::filterKeysZeroWhenEmpty(je);
    // Leaving je rewrites it through roundLongAmount, the same rounding that save applies before
    // its checks.
    AmountEdit::onLeave(je, roundLongAmount);
    Guard::onClick(SpeedButton1, this, [this] { runItemList(); });
    Guard::onClick(SpeedButton2, this, [this] { runEmployeeChooser(); });
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    Guard::onClick(BitBtn3, this, [this] { BitBtn3Click(); });

    Keys::enterMovesNext({DateTimePicker1, ComboBox1, xm});
    // Enter on an empty item opens the item list instead of moving on. A filled item moves focus
    // to the amount.
    Keys::enterRuns(xm, [this] {
        if (xm->text().isEmpty())
            runItemList();
        else
            je->setFocus();
    });
    Keys::enterMovesNext({je, jsr});
    // Same pattern for the employee: empty opens the chooser, filled moves to the remark.
    Keys::enterRuns(jsr, [this] {
        if (jsr->text().isEmpty())
            runEmployeeChooser();
        else
            bz->setFocus();
    });
    Keys::enterClicks(bz, BitBtn1);
    Keys::onDoubleClick(xm, [this] { runItemList(); });
    Keys::onDoubleClick(jsr, [this] { runEmployeeChooser(); });
}

void TFtjszfx1::openOn(Dataset* entries, Mode mode)
{
    entries_ = entries;
    setWindowTitle(modeText(mode) + QStringLiteral("其他收支"));
    enterMode(mode);
    // Add mode, a missing dataset and no current row (recNo below 0) all start from blank fields.
    // The date is today, the category is expense and the amount is 0.
    if (adding() || !entries || entries->recNo() < 0) {
        DateTimePicker1->setDate(Clock::today());
        ComboBox1->setEditText(kExpense);
        xm->clear();
        je->setText(QStringLiteral("0"));
        jsr->clear();
        bz->clear();
        return;
    }
    // rq is read as "yyyy-MM-dd" text; a value in another format parses to an invalid QDate.
    DateTimePicker1->setDate(QDate::fromString(entries->text(QStringLiteral("rq")), QStringLiteral("yyyy-MM-dd")));
    ComboBox1->setEditText(entries->text(QStringLiteral("lb")));
    xm->setText(entries->text(QStringLiteral("xm")));
    je->setText(amountOf(*entries).toString());
    jsr->setText(entries->text(QStringLiteral("jsr")));
    bz->setText(entries->text(QStringLiteral("bz")));
}

void TFtjszfx1::runItemList()
{
    showModal(Fszxm1, this, [this](TFszxm1* d) { d->setTarget(xm); });
}

void TFtjszfx1::runEmployeeChooser() { openChoice(Fyg2, this, ChoiceMode::Tjszfx, jsr); }

void TFtjszfx1::BitBtn1Click()
{
    // Rounds first, so checkEntry and the later parse see the text that is stored.
    je->setText(roundLongAmount(je->text()));
    // Any refusal from checkEntry is shown and nothing is written.
    if (const auto r = checkEntry(ComboBox1->currentText(), xm->text(), je->text(), jsr->text())) {
        refuse(*r);
        return;
    }
    if (!AmountEdit::read(je, QStringLiteral("金额"))) return;  // a minus, or past the limit
    // entries_ is a QPointer; when the dataset was never set or has been destroyed, save stops
    // silently after the checks.
    if (!entries_) return;
    const Entry e{DateTimePicker1->date(),
                  ComboBox1->currentText(),
                  xm->text(),
                  *Money::parse(je->text()),
                  jsr->text(),
                  bz->text()};
    // adding() is passed along, so the same call serves a new entry and the edited current row.
    writeEntry(*entries_, e, adding());
    DM1->notifyChanged({QStringLiteral("szfx")});
    // Totals refresh only while the list window exists.
    if (Fszfx1) Fszfx1->showTotals();
    // An edit save closes the dialog. An add save stays open: it clears only the item and amount,
    // keeps the date, category, employee and remark for the next entry, and puts focus back on the
    // item.
    if (!adding()) {
        accept();
        return;
    }
    xm->clear();
    je->setText(QStringLiteral("0"));
    xm->setFocus();
}

void TFtjszfx1::BitBtn3Click()
{
    // Print parses je as typed, without save's rounding. An amount that does not parse stops
    // before the voucher is touched.
    const auto value = Money::parse(je->text());
    if (!value) {
        Msg::error(QStringLiteral("金额不是有效的金额！"));
        je->setFocus();
        return;
    }
    Fdyszd1->setHeading(QStringLiteral(" 其他收支单"));
    Fdyszd1->setText(QStringLiteral("QRLrq2"), Finance::dateText(DateTimePicker1->date()));
    Fdyszd1->setText(QStringLiteral("QRLxm2"), xm->text());
    Fdyszd1->setText(QStringLiteral("QRLlb2"), ComboBox1->currentText());
    Fdyszd1->setText(QStringLiteral("QRLbz2"), bz->text());
    Fdyszd1->setText(QStringLiteral("QRLjsr2"), jsr->text());
    Fdyszd1->setText(QStringLiteral("QRLje2"), QStringLiteral("￥:") + value->toString());
    // QRLdx and QRLje2 both come from the same parsed value.
    Fdyszd1->setText(QStringLiteral("QRLdx"), Finance::capitalsLine(*value));
    Fdyszd1->setText(QStringLiteral("QRLyhm2"), operatorName());
    Fdyszd1->setReportTitle(QStringLiteral("打印预览"));
    Fdyszd1->preview();
}
