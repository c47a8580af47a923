// The document window's flow: a new document, hold and post, print, recall of a held
// document, abandon and closing.
#include "documents/GuiDocumentWindow.h"

#include "data/Dataset.h"
#include "data/TDM1.h"
#include "documents/GuiDocumentControls.h"
#include "documents/GuiHeldChooser.h"
#include "documents/Udycgd1.h"
#include "base/Clock.h"
#include "base/Session.h"
#include "tools/GuiChild.h"
#include "data/GuiGuard.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

using namespace DocumentControls;

// Algorithms of a new document: caption, mode, today, empty header, the next number.
void TFdocument::newClick()
{
    jsr->setFocus();
    setMode(Mode::Add);
    DateTimePicker1->setDate(Clock::today());
    jsr->clear();
    party->clear();
    setRemarkText(newRemark());
    for (QLineEdit* e : {yhe, due, paid, hjsl, hjje}) e->setText(QStringLiteral("0"));
    if (kind_.hasEntryRow) clearEntryRow();
    setNextNumber(Documents::lastNumberOfDay(DM1->ADOC1, kind_, Clock::today()));
}

// dh := the number after `previous` (the grid follows); at the daily limit the window
// warns and closes.
bool TFdocument::setNextNumber(const QString& previous)
{
    const auto number = DocNumber::next(kind_.prefix, Clock::today(), previous);
    if (!number) {
        refuse(Refusal(QStringLiteral("每天录入不可超过999单！"), {}, Refusal::Box::Warning));
        QTimer::singleShot(0, this, &TFdocument::closeWindow);
        return false;
    }
    if (dh->text() == *number)
        reopenLines();
    else
        dh->setText(*number);
    return true;
}

// F5: the document is dropped and a new one begins.
void TFdocument::BB1Click()
{
    Documents::abandon(DM1->ADOC1, kind_);
    newClick();
}

void TFdocument::BB2Click() { runHeldChooser(this); }

bool TFdocument::takeHeld(const DocumentHeader& held)
{
    const QDate date = QDate::fromString(held.rq, Qt::ISODate);
    if (!date.isValid()) {
        refuse(Refusal(QStringLiteral("单据日期“%1”无效，不可取单！").arg(held.rq), {}, Refusal::Box::Warning));
        return false;
    }
    Documents::abandon(DM1->ADOC1, kind_);
    setMode(Mode::Edit);
    DateTimePicker1->setDate(date);
    dh->setText(held.dh);
    party->setText(held.party);
    jsr->setText(held.jsr);
    setRemarkText(held.bz);
    // In this order the amount rules keep the stored paid amount whenever the stored
    // due is the total less the write-off.
    yhe->setText(held.yhe.toString());
    due->setText(held.due.toString());
    paid->setText(held.paid.toString());
    hjsl->setText(QString::number(held.hjsl));
    hjje->setText(held.hjje.toString());
    reopenLines();
    return true;
}

void TFdocument::BB3Click()
{
    const int count = Documents::lineCount(DM1->ADOC1, kind_, dh->text(), mode());
    const auto h = readHeader(count, true);
    if (!h || refuse(checkPrint(kind_, *h, count))) return;
    printDocument();
}

// The purchase document layout, for both purchase kinds.
void TFdocument::printDocument() { previewPurchaseDocument(kind_, header(), lines_); }

void TFdocument::save(SaveKind how)
{
    // A document gone from under the window (deleted or posted from its list) is left.
    if (auto gone = Documents::goneRefusal(DM1->ADOC1, kind_, dh->text(), mode())) {
        Guard::show(this, *gone);
        BB1Click();
        return;
    }
    if (kind_.roundsAmountsAtSave)
        for (QLineEdit* e : {yhe, due, paid}) setIfDifferent(e, roundLongAmount(e->text()));
    const int count = Documents::lineCount(DM1->ADOC1, kind_, dh->text(), mode());
    const auto h = readHeader(count, false);
    if (!h || refuse(checkSave(kind_, *h, count, how))) return;
    Documents::SaveRequest r;
    r.header = *h;
    r.mode = mode();
    r.how = how;
    r.operatorName = Session::instance().operatorName();
    r.today = Clock::today();
    QVector<qint64> shown;
    for (int row = 0; lines_->active() && row < lines_->recordCount(); ++row)
        shown << lines_->value(row, QStringLiteral("id")).toLongLong();
    r.shownLines = shown;
    try {
        Documents::save(DM1->ADOC1, kind_, r);
    } catch (const Documents::Gone& gone) {
        // Refused with the window on a number that is no longer its own: it starts anew.
        Guard::show(this, gone);
        BB1Click();
        return;
    }
    DM1->notifyChanged(Documents::changedTables(kind_, how));
    resetAfterSave(h->dh);
}

void TFdocument::resetAfterSave(const QString& savedNumber)
{
    if (mode() == Mode::Edit) {
        newClick();
        return;
    }
    party->setFocus();
    party->clear();
    for (QLineEdit* e : {yhe, due, paid, hjsl, hjje}) e->setText(QStringLiteral("0"));
    if (kind_.hasEntryRow) clearEntryRow();
    setNextNumber(savedNumber);
}

bool TFdocument::refuse(const std::optional<Refusal>& r) { return Guard::refuse(this, r); }

void TFdocument::abandonOnce()
{
    if (abandoned_) return;
    abandoned_ = true;
    if (DM1 && DM1->connected()) Documents::abandon(DM1->ADOC1, kind_);
}

void TFdocument::closeWindow()
{
    if (closing_) return;
    closing_ = true;
    Child::close(this);
}

void TFdocument::closeEvent(QCloseEvent* e)
{
    abandonOnce();
    e->accept();
}
