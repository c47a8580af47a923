/*
 * Serves three tasks from one dialog: adding an operator, changing an operator's password, or
 * changing the logged-in operator's own. setTask relabels the title, the hidden ST1 and the
 * password captions, makes the name read-only outside Add, and empties the passwords. The
 * constructor calls it with Add, so a fresh dialog is ready to add. 保存 dispatches on task_ to add
 * or change, which map the Operators result to a Refusal naming the field at fault, or report a
 * change to yhsz. Adding keeps the dialog open for the next operator, while a password change
 * closes it with accept.
 */
#include "app/Utjyh1.h"

#include "app/Operators.h"
#include "base/Mode.h"
#include "data/TDM1.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "tools/GuiButtons.h"
#include "tools/GuiForm.h"
#include "data/GuiGuard.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFtjyh1> Ftjyh1;

TFtjyh1::TFtjyh1(QWidget* parent) : QDialog(parent)
{
    Guard::watch(this);
    setObjectName(QStringLiteral("Ftjyh1"));
    ST1 = new QLabel(this);
    ST1->setObjectName(QStringLiteral("ST1"));
    // ST1 is never shown; it holds the same task text as the window title.
    ST1->hide();
    Edit1 = Form::lineEdit(this, QStringLiteral("Edit1"), 180);
    Edit2 = Form::lineEdit(this, QStringLiteral("Edit2"), 180);
    Edit3 = Form::lineEdit(this, QStringLiteral("Edit3"), 180);
    // Both masked edits hold passwords: password and confirmation when adding, old and new
    // password otherwise.
    Form::maskPassword(Edit2);
    Form::maskPassword(Edit3);
    // The password captions change with the mode.
    ST3 = new QLabel(this);
    ST3->setObjectName(QStringLiteral("ST3"));
    ST4 = new QLabel(this);
    ST4->setObjectName(QStringLiteral("ST4"));
    BitBtn1 = namedButton(QStringLiteral("BitBtn1"), QStringLiteral("保存"), this);
    BitBtn2 = namedButton(QStringLiteral("BitBtn2"), QStringLiteral("关闭"), this);

    auto* form = new QFormLayout;
    Form::addRow(form, QStringLiteral("用户名称"), Edit1);
    Form::addRow(form, ST3, Edit2);
    Form::addRow(form, ST4, Edit3);
    Form::stack(this, form, {BitBtn1, BitBtn2}, Form::Buttons::Right);

    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
    Keys::enterMovesNext({Edit1, Edit2, Edit3}, BitBtn1);
    Keys::escClicks(this, BitBtn2);
    // Called here so the captions and title are filled before the first show, even if no caller
    // sets a task.
    setTask(Task::Add);
}

QString TFtjyh1::taskText(Task task)
{
    switch (task) {
    case Task::Add: return modeText(Mode::Add) + QStringLiteral("操作员");
    case Task::Edit: return modeText(Mode::Edit) + QStringLiteral("操作员");
    case Task::Own: return QStringLiteral("更改我的密码");
    }
    // Not reached for any of the three tasks; it only gives the function a value on every path.
    return {};
}

void TFtjyh1::setTask(Task task, const QString& name)
{
    task_ = task;
    const bool adding = task == Task::Add;
    ST1->setText(taskText(task));
    setWindowTitle(taskText(task));
    Edit1->setText(name);
    // Outside Add the name identifies an existing operator, so it must not be edited.
    Edit1->setReadOnly(!adding);
    ST3->setText(adding ? QStringLiteral("用户密码") : QStringLiteral("原设密码"));
    ST4->setText(adding ? QStringLiteral("密码确认") : QStringLiteral("新设密码"));
    Edit2->clear();
    Edit3->clear();
}

void TFtjyh1::showEvent(QShowEvent* e)
{
    QDialog::showEvent(e);
    (task_ == Task::Add ? Edit1 : Edit2)->setFocus();
}

void TFtjyh1::BitBtn1Click()
{
    switch (task_) {
    case Task::Add: add(); return;
    case Task::Edit: change(QStringLiteral("修改成功！")); return;
    case Task::Own: change(QStringLiteral("密码更改成功！")); return;
    }
}

// Adds the operator and stays open for the next one.
void TFtjyh1::add()
{
    // The name, password and confirmation go to Operators::add, which makes all the checks; this
    // method only maps its answer.
    switch (Operators::add(DM1->ADOC1, Edit1->text(), Edit2->text(), Edit3->text())) {
    case Operators::AddResult::EmptyName: throw Refusal(QStringLiteral("用户名称不可为空！"), Edit1->objectName());
    case Operators::AddResult::PasswordsDiffer: throw Refusal(QStringLiteral("密码前后不一致！"), Edit3->objectName());
    case Operators::AddResult::Duplicate:
        throw Refusal(QStringLiteral("用户名称不可重复！"), Edit1->objectName(), Refusal::Box::Warning);
    case Operators::AddResult::Added:
        DM1->notifyChanged({QStringLiteral("yhsz")});
        // All three edits are emptied and focus returns to the name, so the next operator can be
        // typed without reopening.
        for (QLineEdit* e : {Edit1, Edit2, Edit3}) e->clear();
        Edit1->setFocus();
        return;
    }
}

void TFtjyh1::change(const QString& doneText)
{
    switch (Operators::changePassword(DM1->ADOC1, Edit1->text(), Edit2->text(), Edit3->text())) {
    // An unknown operator ends the save with no message and the dialog left open.
    case Operators::ChangeResult::NoOperator: return;
    case Operators::ChangeResult::WrongPassword: throw Refusal(QStringLiteral("原密码录入错误！"), Edit2->objectName());
    case Operators::ChangeResult::Changed:
        DM1->notifyChanged({QStringLiteral("yhsz")});
        Msg::info(doneText);
        // The dialog closes as Accepted only after the success message is dismissed.
        accept();
        return;
    }
}
