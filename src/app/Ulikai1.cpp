#include "app/Ulikai1.h"

#include "app/Operators.h"
#include "app/Quit.h"
#include "app/Umain1.h"
#include "data/TDM1.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFlikai1> Flikai1;

TFlikai1::TFlikai1(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("Flikai1"));
    setWindowTitle(QStringLiteral("本系统已被锁定，请输入用户密码，解除锁定"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setReadOnly(true);
    Edit2 = new QLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit2->setEchoMode(QLineEdit::Password);
    Edit2->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    for (QLineEdit* e : {Edit1, Edit2}) e->setMinimumWidth(180);
    BitBtn1 = new QPushButton(QStringLiteral("解锁"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);

    auto* form = new QFormLayout;
    auto* l1 = new QLabel(QStringLiteral("当前用户"), this);
    l1->setBuddy(Edit1);
    auto* l2 = new QLabel(QStringLiteral("用户密码"), this);
    l2->setBuddy(Edit2);
    form->addRow(l1, Edit1);
    form->addRow(l2, Edit2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    auto* top = new QVBoxLayout(this);
    top->setContentsMargins(24, 20, 24, 16);
    top->addLayout(form);
    top->addSpacing(8);
    top->addLayout(buttons);
    top->setSizeConstraint(QLayout::SetFixedSize);

    connect(BitBtn1, &QPushButton::clicked, this, &TFlikai1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TFlikai1::BitBtn2Click);
    Keys::enterClicks(Edit2, BitBtn1);
}

void TFlikai1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Edit2->setFocus();
}

void TFlikai1::BitBtn1Click()
{
    const std::optional<bool> ok = Operators::checkPassword(DM1->ADOC1, Edit1->text(), Edit2->text());
    if (!ok) return;
    if (!*ok) {
        Msg::info(QStringLiteral("密码错误，不可解锁！"));
        Edit2->setFocus();
        return;
    }
    accept();
}

void TFlikai1::BitBtn2Click()
{
    if (Fmain1) Fmain1->endAtOnce();
    else Quit::now();
    reject();
}

// Only the two buttons end the lock: the window manager's close and Esc do nothing.
void TFlikai1::closeEvent(QCloseEvent* e) { e->ignore(); }

void TFlikai1::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}
