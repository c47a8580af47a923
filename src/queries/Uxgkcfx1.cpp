/*
 * Price editor for one stock row: warehouse, serial, model and purchase price are read-only, while
 * wholesale and retail prices, both commissions, colour and configuration and the remark are
 * edited. openOn keeps the dataset and fills the edits from its current row; saving reads the four
 * amounts, passes them with the texts to Stock::saveRow, announces a kcfx change and closes.
 * Choice buttons fill the warehouse and yspz from code lists, and Enter moves through the edits
 * and saves from the remark.
 */
#include "queries/Uxgkcfx1.h"

#include "basic/Uck1.h"
#include "basic/Upz1.h"
#include "basic/Uys1.h"
#include "data/DataSource.h"
#include "data/TDM1.h"
#include "documents/PurchaseLines.h"
#include "queries/GuiRights.h"
#include "base/Money.h"
#include "queries/Stock.h"
#include "tools/GuiButtons.h"
#include "tools/GuiForm.h"
#include "base/GuiAmountEdit.h"
#include "base/GuiKeys.h"
#include "data/GuiGuard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

QPointer<TFxgkcfx1> Fxgkcfx1;

// The permission is read once, when the dialog is built.
TFxgkcfx1::TFxgkcfx1(QWidget* parent) : QDialog(parent), withCost_(Rights::showsStockPrice())
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fxgkcfx1"));
    setWindowTitle(QStringLiteral("修改商品价格"));
    auto* form = new QFormLayout;
    form->setLabelAlignment(Qt::AlignRight);
    // Each edit is named after its kcfx column; openOn looks the fields up by that object name, so
    // names and columns must match.
    auto edit = [&](const QString& name, const QString& label, QWidget* beside = nullptr) {
        QLineEdit* e = Form::lineEdit(this, name, 240);
        Form::addRow(form, label, e, beside);
        return e;
    };
    SpeedButton1 = choiceButton(QStringLiteral("SpeedButton1"), this);
    SpeedButton4 = choiceButton(QStringLiteral("SpeedButton4"), this);
    SpeedButton3 = choiceButton(QStringLiteral("SpeedButton3"), this);
    SpeedButton4->setText(QStringLiteral("颜色"));
    SpeedButton3->setText(QStringLiteral("配置"));
    // The colour and configuration buttons share one row beside yspz, and both write into it.
    auto* colourAndConfig = new QWidget(this);
    auto* cc = new QHBoxLayout(colourAndConfig);
    cc->setContentsMargins(0, 0, 0, 0);
    cc->addWidget(SpeedButton4);
    cc->addWidget(SpeedButton3);

    ck = edit(QStringLiteral("ck"), QStringLiteral("仓库仓位"), SpeedButton1);
    txm = edit(QStringLiteral("txm"), QStringLiteral("IMEI串码"));
    pp = edit(QStringLiteral("pp"), QStringLiteral("品牌型号"));
    jj = edit(QStringLiteral("jj"), QStringLiteral("采购单价"));
    xjpf = edit(QStringLiteral("xjpf"), QStringLiteral("批发单价"));
    xjls = edit(QStringLiteral("xjls"), QStringLiteral("零售单价"));
    slt = edit(QStringLiteral("slt"), QStringLiteral("数量提成"));
    jet = edit(QStringLiteral("jet"), QStringLiteral("金额提成"));
    yspz = edit(QStringLiteral("yspz"), QStringLiteral("颜色配置"), colourAndConfig);
    bzsm = edit(QStringLiteral("bzsm"), QStringLiteral("备注说明"));
    // The cost is the documents' to fix: shown, never written here.
    for (QLineEdit* e : {ck, txm, pp, jj}) e->setReadOnly(true);
    // The cost edit also takes no focus, so keyboard moves pass over it.
    jj->setFocusPolicy(Qt::NoFocus);
    // Without the permission to see stock prices the purchase price is not shown either.
    if (!withCost_) {
        jj->hide();
        form->labelForField(jj)->hide();
    }

    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("保存"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("关闭"), this);
    Form::stack(this, form, {BitBtn1, BitBtn2}, Form::Buttons::Centred);

    Guard::onClick(SpeedButton1, this, [this] { SpeedButton1Click(); });
    Guard::onClick(SpeedButton4, this, [this] { SpeedButton4Click(); });
    Guard::onClick(SpeedButton3, this, [this] { SpeedButton3Click(); });
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    // Close only rejects; nothing is saved.
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    for (QLineEdit* e : {xjpf, xjls, slt, jet}) AmountEdit::filterKeysZeroWhenEmpty(e);
    Keys::enterChoosesWhenEmpty(ck, SpeedButton1, xjpf);
    Keys::onDoubleClick(ck, [this] { SpeedButton1Click(); });
    Keys::enterMovesNext({txm, xjpf});
    Keys::enterMovesNext({pp, xjpf, xjls, slt, jet, yspz});
    Keys::enterChoosesWhenEmpty(yspz, SpeedButton3, bzsm);
    Keys::enterClicks(bzsm, BitBtn1);
    Keys::escClicks(this, BitBtn2);
}

void TFxgkcfx1::openOn(Dataset* rows)
{
    rows_ = rows;
    // rows_ is kept first; without a dataset or a current row the edits are left as they are.
    if (!rows || rows->recNo() < 0) return;
    // Plain fields show their display text, with -1 passed as the places argument.
    auto show = [rows](QLineEdit* e) { e->setText(DataSource::display(rows->field(e->objectName()), -1)); };
    // Prices to two decimals, the commission factor with its own places.
    auto showAmount = [rows](QLineEdit* e) {
        e->setText(PurchaseLines::shownAmount(e->objectName(), Money::fromVariant(rows->field(e->objectName()))));
    };
    for (QLineEdit* e : {ck, txm, pp, yspz, bzsm}) show(e);
    for (QLineEdit* e : {xjpf, xjls, slt, jet}) showAmount(e);
    // Without the permission jj is never filled, so the hidden edit holds no cost.
    if (withCost_) showAmount(jj);
    // Focus starts on the first editable price.
    xjpf->setFocus();
}

void TFxgkcfx1::SpeedButton1Click() { openCodeList(Fck1, this, CodeMode::Xgkc, ck); }
void TFxgkcfx1::SpeedButton4Click() { openCodeList(Fys1, this, CodeMode::Xgkc, yspz); }
void TFxgkcfx1::SpeedButton3Click() { openCodeList(Fpz1, this, CodeMode::Xgkc, yspz); }

void TFxgkcfx1::BitBtn1Click()
{
    if (!rows_) return;
    // Each of the four amounts must read back, since the parse below dereferences its result
    // unchecked.
    if (!AmountEdit::readAll({xjpf, xjls, slt, jet})) return;
    const auto amount = [](QLineEdit* e) { return *Money::parse(e->text()); };
    // No cost is passed: RowEdit carries none, and saveRow leaves the serial, model, cost and kcje
    // as they are.
    const auto refused = Stock::saveRow(
        *rows_, {ck->text(), amount(xjpf), amount(xjls), amount(slt), jet->text(), yspz->text(), bzsm->text()});
    // Announced even on refusal, because a refused save drops the row whose handset left stock.
    if (DM1) DM1->notifyChanged({QStringLiteral("kcfx")});
    Guard::refuse(this, refused);  // gone from stock: nothing to change any more
    // The dialog closes whether the save went through or was refused.
    accept();
}
