/*
 * Builds the lock dialog that the main window opens from its 暂时离开系统 item. When shown, the
 * read-only Edit1 is filled with the session's operator and the focus goes to the password. 解锁
 * checks the password against the database through Operators::checkPassword and accepts only on a
 * match. 取消 ends the whole program, through the main window when it exists. Closing by the title
 * bar or by Esc is blocked, so only the two buttons end the dialog.
 */
#include "app/Ulikai1.h"

#include "app/Operators.h"
#include "app/Quit.h"
#include "app/Umain1.h"
#include "data/TDM1.h"
#include "base/GuiKeys.h"
#include "base/Session.h"
#include "tools/GuiButtons.h"
#include "tools/GuiForm.h"
#include "data/GuiGuard.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

QPointer<TFlikai1> Flikai1;

TFlikai1::TFlikai1(QWidget* parent) : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Flikai1"));
    setWindowTitle(QStringLiteral("本系统已被锁定，请输入用户密码，解除锁定"));
    Edit1 = Form::lineEdit(this, QStringLiteral("Edit1"), 180);
    Edit1->setReadOnly(true);
    Edit2 = Form::lineEdit(this, QStringLiteral("Edit2"), 180);
    Form::maskPassword(Edit2);
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("解锁"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("取消"), this);
    // Auto-default is off, so Enter does not press a button on its own; Enter in Edit2 is tied to
    // 解锁 explicitly below.
    for (QPushButton* b : {BitBtn1, BitBtn2}) b->setAutoDefault(false);

    auto* form = new QFormLayout;
    Form::addRow(form, QStringLiteral("当前用户"), Edit1);
    Form::addRow(form, QStringLiteral("用户密码"), Edit2);
    Form::stack(this, form, {BitBtn1, BitBtn2}, Form::Buttons::Right)->setContentsMargins(24, 20, 24, 16);

    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    Guard::onClick(BitBtn2, this, [this] { BitBtn2Click(); });
    Keys::enterClicks(Edit2, BitBtn1);
}

void TFlikai1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    Edit1->setText(Session::instance().operatorName());
    Edit2->setFocus();
}

void TFlikai1::BitBtn1Click()
{
    const std::optional<bool> ok = Operators::checkPassword(DM1->ADOC1, Edit1->text(), Edit2->text());
    // An empty optional means the check gave no answer, so the dialog simply stays open; false
    // means a wrong password and is refused on Edit2.
    if (!ok) return;
    if (!*ok) throw Refusal(QStringLiteral("密码错误，不可解锁！"), Edit2->objectName());
    accept();
}

void TFlikai1::BitBtn2Click()
{
    // When the main window exists, endAtOnce marks the exit as confirmed so its closeEvent asks
    // nothing; otherwise the program quits directly.
    if (Fmain1)
        Fmain1->endAtOnce();
    else
        Quit::now();
    reject();
}

// Only the two buttons end the lock: the window manager's close and Esc do nothing.
void TFlikai1::closeEvent(QCloseEvent* e) { e->ignore(); }

void TFlikai1::keyPressEvent(QKeyEvent* e)
{
    // QDialog's own handler would reject on Esc, so returning early keeps the lock up.
    if (e->key() == Qt::Key_Escape) return;
    QDialog::keyPressEvent(e);
}
