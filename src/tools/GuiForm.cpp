/*
 * Provides helpers that build small form windows, and the TFormDialog base that uses them. The
 * dialog's constructor creates its save and close buttons and a form layout that has no parent
 * yet. Derived dialogs add rows with addRow() and then call finishWith() once, which attaches the
 * layout to the window and binds Escape to 关闭. On every show, the start field receives the focus.
 */
#include "tools/GuiForm.h"

#include "data/GuiGuard.h"
#include "base/GuiKeys.h"
#include "tools/GuiButtons.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace Form {

QLabel* addRow(QFormLayout* form, const QString& caption, QWidget* field, QWidget* beside)
{
    auto* l = new QLabel(caption, field->parentWidget());
    addRow(form, l, field, beside);
    return l;
}

void addRow(QFormLayout* form, QLabel* caption, QWidget* field, QWidget* beside)
{
    // The buddy lets the caption's mnemonic move the focus to the field.
    caption->setBuddy(field);
    if (!beside) {
        form->addRow(caption, field);
        return;
    }
    // With a widget beside it, the field takes all the extra width (stretch 1) while the side
    // widget keeps its own size.
    auto* row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(beside);
    form->addRow(caption, row);
}

QLineEdit* lineEdit(QWidget* window, const QString& name, int minWidth)
{
    auto* e = new QLineEdit(window);
    e->setObjectName(name);
    e->setMinimumWidth(minWidth);
    return e;
}

void maskPassword(QLineEdit* edit)
{
    edit->setEchoMode(QLineEdit::Password);
    // 42 is the character code of the asterisk, which the style uses for masking, as the header
    // says.
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
}

QVBoxLayout* stack(QWidget* window, QFormLayout* form, const QList<QPushButton*>& buttons, Buttons place)
{
    auto* row = new QHBoxLayout;
    row->addStretch();
    for (QPushButton* b : buttons) row->addWidget(b);
    // The leading stretch alone right-aligns the buttons; a second stretch after them centres
    // them.
    if (place == Buttons::Centred) row->addStretch();
    auto* top = new QVBoxLayout(window);
    top->addLayout(form);
    top->addSpacing(8);
    top->addLayout(row);
    // SetFixedSize pins the window to the layout's size hint, so the user cannot resize it.
    top->setSizeConstraint(QLayout::SetFixedSize);
    return top;
}

}  // namespace Form

TFormDialog::TFormDialog(QWidget* parent) : QDialog(parent)
{
    Guard::watch(this);
    // ST1 starts with the word for the default Add mode and stays hidden; enterMode() keeps its
    // text current.
    ST1 = new QLabel(modeText(mode_), this);
    ST1->setObjectName(QStringLiteral("ST1"));
    ST1->hide();
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("保存"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("关闭"), this);
    // The form has no parent until finishWith() hands it to Form::stack, so rows can be added
    // before the window's layout exists.
    form_ = new QFormLayout;
    form_->setLabelAlignment(Qt::AlignRight);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormDialog::enterMode(Mode mode)
{
    mode_ = mode;
    ST1->setText(modeText(mode));
}

void TFormDialog::addRow(const QString& label, QWidget* field, QWidget* beside)
{
    Form::addRow(form_, label, field, beside);
}

void TFormDialog::finishWith(const QList<QPushButton*>& buttons)
{
    Form::stack(this, form_, buttons, Form::Buttons::Centred);
    Keys::escClicks(this, BitBtn2);
}

void TFormDialog::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    // This runs on every show, so a reopened dialog focuses the start field again. A null start
    // field leaves the focus to Qt.
    if (QWidget* f = startField()) f->setFocus();
}
