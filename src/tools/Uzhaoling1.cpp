/*
 * A change calculator: Edit1 holds the amount due, Edit2 the amount paid, and read-only Edit3 the
 * change. Both input edits share one validator that rewrites full-width characters and refuses any
 * text Zhaoling::acceptsText rejects. Each text change in either edit asks Zhaoling::changeText
 * for the change and tells it which edit moved.
 */
#include "tools/Uzhaoling1.h"

#include "base/Amounts.h"
#include "base/GuiAmountEdit.h"
#include "tools/GuiChild.h"
#include "base/GuiKeys.h"
#include "tools/Zhaoling.h"
#include "data/GuiGuard.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

QPointer<TFzhaoling1> Fzhaoling1;

namespace {
// Refuses any keystroke (or paste) that would break the calculator's rule, full-width
// forms taken as plain.
class AmountFilter : public QValidator {
public:
    using QValidator::QValidator;
    // Rewrites the input in place, so full-width characters typed or pasted arrive in their plain
    // forms before the check. Text that is not accepted is Invalid outright and never
    // Intermediate.
    State validate(QString& input, int&) const override
    {
        input = Amounts::plainForms(input);
        return Zhaoling::acceptsText(input) ? Acceptable : Invalid;
    }
};

// A right-aligned edit that starts at 0, with 1.3 times the default font size.
QLineEdit* amountEdit(const char* name, QWidget* parent)
{
    auto* e = new QLineEdit(QStringLiteral("0"), parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(160);
    QFont f = e->font();
    f.setPointSizeF(f.pointSizeF() * 1.3);
    e->setFont(f);
    return e;
}
}  // namespace

TFzhaoling1::TFzhaoling1(QWidget* parent) : QWidget(parent)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Fzhaoling1"));
    setWindowTitle(QStringLiteral("计算零钱"));
    Edit1 = amountEdit("Edit1", this);
    Edit2 = amountEdit("Edit2", this);
    Edit3 = amountEdit("Edit3", this);
    Edit3->setReadOnly(true);
    // Without focus the result stays out of the Tab order and cannot be typed into.
    Edit3->setFocusPolicy(Qt::NoFocus);
    QFont big = Edit3->font();
    big.setBold(true);
    Edit3->setFont(big);
    Edit3->setStyleSheet(QStringLiteral("QLineEdit { background: #fff8e1; color: #b23c17; }"));
    // One validator serves both edits and is owned by the window.
    auto* filter = new AmountFilter(this);
    for (QLineEdit* e : {Edit1, Edit2}) {
        e->setValidator(filter);
        AmountEdit::zeroWhenEmpty(e);
    }
    BitBtn1 = new QPushButton(QStringLiteral("关闭"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));

    auto* form = new QFormLayout;
    const std::pair<const char*, QLineEdit*> rows[] = {
        {"应付/应收(&D)", Edit1}, {"实付/实收(&P)", Edit2}, {"找零金额", Edit3}};
    // The captions are UTF-8 literals, so they are converted with fromUtf8.
    for (auto [caption, edit] : rows) {
        auto* label = new QLabel(QString::fromUtf8(caption), this);
        label->setBuddy(edit);
        form->addRow(label, edit);
    }
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    auto* top = new QVBoxLayout(this);
    top->addLayout(form);
    top->addSpacing(6);
    top->addLayout(buttons);
    // The window takes its layout's size and cannot be resized.
    top->setSizeConstraint(QLayout::SetFixedSize);

    // The flag tells changeText whether the due amount (true) or the paid amount (false) was
    // edited.
    connect(Edit1, &QLineEdit::textChanged, this, [this] { amountChanged(Edit1, true); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { amountChanged(Edit2, false); });
    Guard::onClick(BitBtn1, this, [this] { Child::close(this); });
    Keys::enterMovesNext({Edit1, Edit2});
    Keys::escClicks(this, BitBtn1);
}

void TFzhaoling1::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    Edit1->setFocus();
    Edit1->selectAll();
}

void TFzhaoling1::amountChanged(QLineEdit* edit, bool dueEdited)
{
    // An emptied amount shows "0", which came here first as a change of its own.
    if (edit->text().trimmed().isEmpty()) return;
    // When changeText gives no value, Edit3 keeps its previous text.
    if (const auto change = Zhaoling::changeText(Edit1->text(), Edit2->text(), dueEdited)) Edit3->setText(*change);
}
