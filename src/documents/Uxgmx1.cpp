/*
 * Line price dialog shared by the purchase return, sales and sales return windows.
 * runLinePriceDialog opens it only for a caller whose kind appears in kModes. setCaller stores the
 * caller, sets the mode word and title, and copies txm, pp, dw and the kind's price column from
 * the caller's current line. On confirm, the typed price is rounded and parsed, then written back
 * through the caller's changeCurrentLine with the line's other values unchanged.
 */
#include "documents/Uxgmx1.h"

#include "data/Dataset.h"
#include "documents/GuiDocumentWindow.h"
#include "base/GuiAmountEdit.h"
#include "base/Mode.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFxgmx1> Fxgmx1;

namespace {
// The modes and the texts the dialog shows for them; the caption follows the mode word.
struct PriceMode {
    const char* text;
    DocKind kind;
    const char* lines;
};
// Two of the three modes share the 退货明细 caption; the mode word in ST1 is what tells them apart.
const PriceMode kModes[] = {{"ctmx", DocKind::PurchaseReturn, "退货明细"},
                            {"xsmx", DocKind::Sales, "销售明细"},
                            {"xtmx", DocKind::SalesReturn, "退货明细"}};
}  // namespace

TFxgmx1::TFxgmx1(QWidget* parent) : TLineDialog(parent)
{
    setObjectName(QStringLiteral("Fxgmx1"));
    auto edit = [this](const char* name, bool readOnly) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(name));
        e->setReadOnly(readOnly);
        return e;
    };
    txm = edit("txm", true);
    pp = edit("pp", true);
    dw = edit("dw", true);
    dw->setFixedWidth(48);
    jg = edit("jg", false);
    auto* grid = new QGridLayout;
    auto row = [&](int r, const QString& text, QLineEdit* e) {
        auto* l = new QLabel(text, this);
        l->setBuddy(e);
        grid->addWidget(l, r, 0);
        grid->addWidget(e, r, 1);
    };
    row(0, QStringLiteral("　　串码"), txm);
    row(1, QStringLiteral("品牌型号"), pp);
    grid->addWidget(dw, 1, 2);
    row(2, QStringLiteral("　　单价"), jg);
    grid->setColumnMinimumWidth(1, 240);
    placeFields(grid)->setSizeConstraint(QLayout::SetFixedSize);

    AmountEdit::filterKeysZeroWhenEmpty(jg);
    for (QLineEdit* e : {txm, pp, dw}) Keys::enterRuns(e, [this] { jg->setFocus(); });
    Keys::enterRuns(jg, [this] { BitBtn1->setFocus(); });
}

void TFxgmx1::setCaller(TFdocument* caller, DocKind mode)
{
    caller_ = caller;
    // The mode and ST1 are cleared first, so a caller whose kind is missing from kModes keeps no
    // mode from an earlier call, and BitBtn1Click then writes nothing.
    mode_.reset();
    ST1->clear();
    // The three entries hold distinct kinds, so at most one of them sets the mode, word and title.
    for (const PriceMode& m : kModes) {
        if (m.kind != mode) continue;
        mode_ = mode;
        ST1->setText(QString::fromLatin1(m.text));
        setWindowTitle(modeText(Mode::Edit) + QString::fromUtf8(m.lines));
    }
    const Dataset* lines = caller->lines();
    txm->setText(lines->text(QStringLiteral("txm")));
    pp->setText(lines->text(QStringLiteral("pp")));
    dw->setText(lines->text(QStringLiteral("dw")));
    // The price comes from the column the caller's kind names as its price, read from the current
    // line.
    jg->setText(Money::fromVariant(lines->field(caller->kind().price)).toString());
}

void TFxgmx1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Focus lands on the price each time the dialog is shown.
    jg->setFocus();
}

void TFxgmx1::BitBtn1Click()
{
    // The rounded text is written back before parsing, so the field shows the value that is
    // stored.
    const QString t = roundLongAmount(jg->text());
    if (t != jg->text()) jg->setText(t);
    const auto price = AmountEdit::read(jg, QStringLiteral("单价"));
    // When the price cannot be read, the dialog stays open and nothing is written.
    if (!price) return;
    // The dialog writes only when the caller still exists and its kind still equals the mode;
    // otherwise it simply closes.
    if (mode_ && caller_ && caller_->kind().id == *mode_) {
        Documents::LineValues v = Documents::lineValuesOf(*caller_->lines(), caller_->kind());
        v.price = *price;
        if (!caller_->changeCurrentLine(v)) {
            jg->setFocus();  // the total past the limit: the price is typed again
            return;
        }
    }
    accept();
}

void runLinePriceDialog(TFdocument* caller)
{
    // A caller whose kind has no entry gets no dialog at all.
    for (const PriceMode& m : kModes)
        if (caller->kind().id == m.kind) showModal(Fxgmx1, caller, [&](TFxgmx1* d) { d->setCaller(caller, m.kind); });
}
