/*
 * The purchase line dialog: eleven labelled edits, four code-list buttons and Enter-key wiring.
 * setup records the purchase window and mode and fills the edits. BitBtn1Click checks the required
 * texts and rewrites each amount as it will be saved. It then checks the serial against stock and
 * the document, and either appends the line or changes the window's current line. In mode Add the
 * dialog stays open with focus on pp; in mode Edit it closes.
 */
#include "documents/Ucgmx1.h"

#include "basic/Uck1.h"
#include "basic/Upp1.h"
#include "basic/Upz1.h"
#include "basic/Uys1.h"
#include "data/TDM1.h"
#include "documents/GuiDocumentWindow.h"
#include "tools/GuiButtons.h"
#include "base/GuiAmountEdit.h"
#include "base/GuiKeys.h"
#include "data/GuiGuard.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

// The QPointer becomes null once the dialog is destroyed.
QPointer<TFcgmx1> Fcgmx1;

namespace {

// Enter in an empty edit clicks its choice button, else moves on; a double click
// always clicks it.
void choosesOnEnterOrDoubleClick(QLineEdit* edit, QToolButton* button, QWidget* next)
{
    Keys::enterChoosesWhenEmpty(edit, button, next);
    Keys::onDoubleClick(edit, [button] { button->click(); });
}

}  // namespace

TFcgmx1::TFcgmx1(QWidget* parent) : TLineDialog(parent)
{
    setObjectName(QStringLiteral("Fcgmx1"));

    // Each entry gives the caption, the object name and the member to fill. The row's index
    // becomes its grid row, so yspz sits in row 9, where the colour and configuration buttons go.
    struct Row {
        const char* caption;
        const char* name;
        QLineEdit** edit;
    } rows[] = {{"仓库仓位", "ck", &ck},     {"品牌型号", "pp", &pp},    {"IMEI串码", "txm", &txm},
                {"计量单位", "dw", &dw},     {"采购单价", "jj", &jj},    {"批发单价", "xjpf", &xjpf},
                {"零售单价", "xjls", &xjls}, {"数量提成", "slt", &slt},  {"金额提成", "jet", &jet},
                {"颜色配置", "yspz", &yspz}, {"备注说明", "bzsm", &bzsm}};
    SpeedButton1 = choiceButton(QStringLiteral("SpeedButton1"), this, QStringLiteral("选择仓库"));
    SpeedButton2 = choiceButton(QStringLiteral("SpeedButton2"), this, QStringLiteral("选择品牌"));
    SpeedButton3 = choiceButton(QStringLiteral("SpeedButton3"), this, QStringLiteral("选择配置"));
    SpeedButton4 = choiceButton(QStringLiteral("SpeedButton4"), this, QStringLiteral("选择颜色"));

    auto* grid = new QGridLayout;
    int r = 0;
    for (const Row& row : rows) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QString::fromLatin1(row.name));
        *row.edit = e;
        auto* l = new QLabel(QString::fromUtf8(row.caption), this);
        l->setBuddy(e);
        grid->addWidget(l, r, 0);
        grid->addWidget(e, r, 1);
        ++r;
    }
    // The warehouse can't be typed in; it comes only from the list behind SpeedButton1.
    ck->setReadOnly(true);
    grid->addWidget(SpeedButton1, 0, 2);
    grid->addWidget(SpeedButton2, 1, 2);
    auto* colours = new QHBoxLayout;
    colours->setSpacing(1);
    colours->addWidget(SpeedButton4);
    colours->addWidget(SpeedButton3);
    // Row 9 is the yspz edit that both of these buttons write into.
    grid->addLayout(colours, 9, 2);
    grid->setColumnMinimumWidth(1, 320);

    placeFields(grid);
    setFixedSize(492, 336);

    // The unit is never empty: emptied (or empty at first), it shows 部.
    auto unitWhenEmpty = [this] {
        if (dw->text().trimmed().isEmpty()) dw->setText(QStringLiteral("部"));
    };
    connect(dw, &QLineEdit::textChanged, this, unitWhenEmpty);
    // Runs once at construction, so the empty unit edit shows 部 from the start. setup's later
    // setText emits textChanged, so an empty unit passed in also becomes 部.
    unitWhenEmpty();
    // The five amount edits filter their keys and read as zero when empty.
    for (QLineEdit* e : {jj, xjpf, xjls, slt, jet}) AmountEdit::filterKeysZeroWhenEmpty(e);
    Guard::onClick(SpeedButton1, this, [this] { chooseWarehouse(); });
    Guard::onClick(SpeedButton2, this, [this] { chooseBrand(); });
    Guard::onClick(SpeedButton3, this, [this] { chooseConfiguration(); });
    Guard::onClick(SpeedButton4, this, [this] { chooseColour(); });

    choosesOnEnterOrDoubleClick(ck, SpeedButton1, pp);
    choosesOnEnterOrDoubleClick(pp, SpeedButton2, txm);
    Keys::enterMovesNext({txm, dw, jj, xjpf, xjls, slt, jet, yspz});
    choosesOnEnterOrDoubleClick(yspz, SpeedButton3, bzsm);
    // Enter in the last edit clicks the save button.
    Keys::enterClicks(bzsm, BitBtn1);
}

void TFcgmx1::setup(TFdocument* window, Mode mode, const PurchaseLines::Input& v)
{
    window_ = window;
    mode_ = mode;
    // The mode's text appears both in the status label and in the window title.
    ST1->setText(modeText(mode));
    setWindowTitle(modeText(mode) + QStringLiteral("采购明细"));
    const QString* texts[] = {&v.ck, &v.pp, &v.txm, &v.dw, &v.jj, &v.xjpf, &v.xjls, &v.slt, &v.jet, &v.yspz, &v.bzsm};
    QLineEdit* edits[] = {ck, pp, txm, dw, jj, xjpf, xjls, slt, jet, yspz, bzsm};
    // texts and edits are listed in the same order, pairing each value with its edit.
    for (int i = 0; i < 11; ++i) edits[i]->setText(*texts[i]);
}

PurchaseLines::Input TFcgmx1::values() const
{
    // The texts are in Input's field order, because aggregate initialisation fills the fields by
    // position.
    return {ck->text(),   pp->text(),  txm->text(), dw->text(),   jj->text(),  xjpf->text(),
            xjls->text(), slt->text(), jet->text(), yspz->text(), bzsm->text()};
}

void TFcgmx1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // Each time the dialog is shown, entry starts at the warehouse.
    ck->setFocus();
}

void TFcgmx1::BitBtn1Click()
{
    // The required texts are checked first. Without a purchase window nothing is saved.
    if (Guard::refuse(this, PurchaseLines::checkRequired(values())) || !window_) return;
    // Each amount as it is saved: prices to the cent, the commission factor 金额提成
    // with its own places.
    for (QLineEdit* e : {jj, xjpf, xjls, slt, jet}) {
        // An amount that cannot be read stops the save.
        const auto m = AmountEdit::read(e);
        if (!m) return;
        // The text is rewritten only when it differs, so an already normalised edit does not emit
        // textChanged again.
        const QString t = (e == jet ? *m : m->roundedToCents()).toPlainString();
        if (t != e->text()) e->setText(t);
    }
    // Read after normalising, so the line saved uses the rewritten amounts.
    const PurchaseLines::Input in = values();
    // In Browse mode the amounts are normalised but nothing is written.
    if (mode_ == Mode::Browse) return;
    const bool adding = mode_ == Mode::Add;
    // A new line passes -1, so checkSerial has no stored serial of its own to compare.
    const qint64 lineId = adding ? -1 : window_->currentLineId();
    if (Guard::refuse(this,
                      PurchaseLines::checkSerial(DM1->ADOC1, window_->kind(), window_->dh->text(), in.txm, lineId)))
        return;
    // A line the document refuses (its total past the limit) stays here, its price to
    // be typed again.
    if (adding ? window_->appendLine(PurchaseLines::toLine(in)) < 0
               : !window_->changeCurrentLine(PurchaseLines::toLine(in))) {
        // Both appendLine below zero and changeCurrentLine returning false land here.
        jj->setFocus();
        return;
    }
    // Adding keeps the dialog open and moves focus back to the brand for the next handset;
    // changing a line closes the dialog with accept.
    if (adding)
        pp->setFocus();
    else
        accept();
}

// The code lists in mode "cgmx" write the chosen name into this dialog (colours and
// configurations are appended).
void TFcgmx1::chooseWarehouse() { openCodeList(Fck1, this, CodeMode::Cgmx, ck); }
// Each list opens in mode Cgmx with the edit that receives the chosen name.
void TFcgmx1::chooseBrand() { openCodeList(Fpp1, this, CodeMode::Cgmx, pp); }
void TFcgmx1::chooseColour() { openCodeList(Fys1, this, CodeMode::Cgmx, yspz); }
void TFcgmx1::chooseConfiguration() { openCodeList(Fpz1, this, CodeMode::Cgmx, yspz); }
