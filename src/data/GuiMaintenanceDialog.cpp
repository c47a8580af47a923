/*
 * Builds the common frame of the maintenance dialogs: a content layout above a row holding the
 * action and cancel buttons, plus an optional path row whose browse button calls the subclass's
 * browse(). The constructor registers the dialog with the guard, so its events and first show run
 * guarded. addPathRow needs the constructor's content layout, so it runs afterwards. Subclasses
 * use requirePath, otherWindowsOpen and reconnect around work that reads, replaces or rewrites the
 * database file.
 */
#include "data/GuiMaintenanceDialog.h"

#include "data/TDM1.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"
#include "base/Log.h"
#include "data/GuiGuard.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

TMaintenanceDialog::TMaintenanceDialog(QWidget* parent, const QString& caption, const QString& action) : QDialog(parent)
{
    // Watched with the default, so a failure while the dialog first shows closes it.
    Guard::watch(this);
    setWindowTitle(caption);
    BitBtn1 = new QPushButton(action, this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn2 = new QPushButton(QStringLiteral("取消"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);

    auto* top = new QVBoxLayout(this);
    content_ = new QVBoxLayout;
    top->addLayout(content_);
    top->addSpacing(8);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(BitBtn1);
    buttons->addWidget(BitBtn2);
    top->addLayout(buttons);
    // With a fixed size constraint the dialog always takes its layout's size hint and cannot be
    // resized.
    top->setSizeConstraint(QLayout::SetFixedSize);
    Keys::escClicks(this, BitBtn2);
}

void TMaintenanceDialog::addPathRow(const QString& label)
{
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setMinimumWidth(380);
    SpeedButton1 = new QToolButton(this);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setText(QStringLiteral("浏览…"));
    auto* caption = new QLabel(label, this);
    caption->setObjectName(QStringLiteral("Label1"));
    caption->setBuddy(Edit1);
    auto* row = new QHBoxLayout;
    row->addWidget(Edit1, 1);
    row->addWidget(SpeedButton1);
    content()->addWidget(caption);
    content()->addLayout(row);

    // Browsing runs under the guard, so a refusal or database error in a subclass's browse()
    // reaches the clerk as a message.
    Guard::onClick(SpeedButton1, this, [this] { browse(); });
    connect(Edit1, &QLineEdit::returnPressed, this, [this] {
        // Enter with an empty path opens the file browser instead of starting the action on
        // nothing.
        if (Edit1->text().trimmed().isEmpty())
            SpeedButton1->click();
        else
            BitBtn1->click();
    });
}

QString TMaintenanceDialog::requirePath()
{
    const QString path = Edit1->text().trimmed();
    // The empty path is still returned, so the caller has to stop on it.
    if (path.isEmpty()) {
        Msg::info(QStringLiteral("数据库备份文件不可为空！"));
        SpeedButton1->click();
    }
    return path;
}

bool TMaintenanceDialog::otherWindowsOpen()
{
    QStringList titles;
    // Every MDI area under every top-level window is searched, so child windows anywhere count.
    for (QWidget* top : QApplication::topLevelWidgets()) {
        for (QMdiArea* area : top->findChildren<QMdiArea*>()) {
            for (QMdiSubWindow* sub : area->subWindowList()) {
                // The navigation map shows no data.
                if (!sub->widget() || sub->widget()->objectName() == QLatin1String("Fdaohang1")) continue;
                titles << sub->widget()->windowTitle();
            }
        }
    }
    if (titles.isEmpty()) return false;
    Msg::info(QStringLiteral("请先关闭其他窗口：") + titles.join(QStringLiteral("、")));
    return true;
}

void TMaintenanceDialog::reconnect()
{
    // On failure the full reason goes to the log and the clerk sees the shorter message.
    if (DM1->reconnect()) return;
    Log::write(DM1->openFailureReason());
    Msg::error(DM1->openFailureMessage());
}
