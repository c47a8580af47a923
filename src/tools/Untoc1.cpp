/*
 * A child window that turns the amount in Edit1 into Chinese capital text in Edit2 when BitBtn1 is
 * clicked or Enter is pressed in Edit1. Bad input is refused with a message tied to Edit1, and the
 * value must stay below a fixed limit.
 */
#include "tools/Untoc1.h"

#include "base/Amounts.h"
#include "base/GuiAmountEdit.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"
#include "tools/GuiButtons.h"
#include "tools/GuiForm.h"
#include "tools/MoneyToChinese.h"
#include "data/GuiGuard.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFntoc1> Fntoc1;

namespace {
// Beyond the 13 places that have a unit the capitals would be wrong.
const Money kLimit = Money::fromUnits(10000000000000LL * 10000);
}  // namespace

TFntoc1::TFntoc1(QWidget* parent) : QWidget(parent)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fntoc1"));
    setWindowTitle(QStringLiteral("人民币大小写转换"));

    Edit1 = new QLineEdit(QStringLiteral("0.00"), this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new QLineEdit(QStringLiteral("零"), this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setReadOnly(true);
    // Room for the longest text: "负" and 13 integer places with 角 and 分.
    Edit2->setMinimumWidth(fontMetrics().horizontalAdvance(QString(36, QChar(0x58F9))));
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("转换"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("取消"), this);

    auto* form = new QFormLayout;
    Form::addRow(form, QStringLiteral("金额小写(&X)"), Edit1);
    Form::addRow(form, QStringLiteral("金额大写(&D)"), Edit2);
    Form::stack(this, form, {BitBtn1, BitBtn2}, Form::Buttons::Right);

    AmountEdit::filterKeys(Edit1);
    // On leaving the field an empty entry becomes 0.00 and any other text is reformatted as an
    // amount.
    AmountEdit::onLeave(
        Edit1, [](const QString& t) { return t.trimmed().isEmpty() ? QStringLiteral("0.00") : formatAmount(t); });
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    Guard::onClick(BitBtn2, this, [this] { Child::close(this); });
    Keys::enterClicks(Edit1, BitBtn1);
    Keys::escClicks(this, BitBtn2);
}

void TFntoc1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    // Focus goes to the amount only on the first show, not each time the window is shown again.
    if (shown_) return;
    shown_ = true;
    Edit1->setFocus();
}

void TFntoc1::BitBtn1Click()
{
    // Empty input is refused before any parsing.
    if (Edit1->text().trimmed().isEmpty()) throw Refusal(QStringLiteral("小写金额不可为空！"), Edit1->objectName());
    // Its own range, 13 places, is past the money limit; a minus is not taken.
    const auto amount = Amounts::read(Edit1->text());
    if (!amount || *amount < Money()) throw Refusal(QStringLiteral("小写金额不是有效的数字！"), Edit1->objectName());
    const Money a = *amount < Money() ? -*amount : *amount;
    // The comparison comes after rounding to cents, so a value just under the limit that rounds up
    // to it is refused too.
    if (a.roundedToCents() >= kLimit)
        throw Refusal(QStringLiteral("金额太大，最多可转换13位整数！"), Edit1->objectName());
    // MoneyToChinese gets the checked amount; its text replaces the previous capitals.
    Edit2->setText((*amount < Money() ? QStringLiteral("负") : QString()) + MoneyToChinese(a));
}
