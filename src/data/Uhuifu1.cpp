#include "data/Uhuifu1.h"

#include "data/Maintenance.h"
#include "data/Schema.h"
#include "data/Settings.h"
#include "data/TDM1.h"
#include "base/GuiDialogs.h"
#include "base/GuiMsg.h"
#include "base/Session.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFhuifu1> Fhuifu1;

TFhuifu1::TFhuifu1(QWidget* parent)
    : TMaintenanceDialog(parent, QStringLiteral("数据恢复（请先关闭其他窗口）"), QStringLiteral("恢复"))
{
    setObjectName(QStringLiteral("Fhuifu1"));
    addPathRow(QStringLiteral("打开数据备份文件"));
    connect(BitBtn1, &QPushButton::clicked, this, &TFhuifu1::BitBtn1Click);
}

void TFhuifu1::showEvent(QShowEvent* e)
{
    TMaintenanceDialog::showEvent(e);
    Edit1->clear();
    Edit1->setFocus();
}

void TFhuifu1::browse()
{
    const QString name = Dialogs::openFileName(this, QStringLiteral("打开数据备份文件"), Settings::backupDir(),
                                               Maintenance::kBackupFilter);
    if (!name.isEmpty()) Edit1->setText(QDir::toNativeSeparators(name));
}

// A file that fails the check never replaces the database, so the connection is
// opened again whatever the outcome; on failure the dialog stays for another choice.
void TFhuifu1::BitBtn1Click()
{
    const QString path = requirePath();
    if (path.isEmpty()) return;
    if (!Msg::okCancelDestructive(QStringLiteral("真的要恢复数据库吗？"))) return;
    DM1->disconnect();
    const bool ok = Maintenance::restore(QDir::fromNativeSeparators(path), Settings::databasePath(),
                                         Settings::databasePassword());
    Msg::info(ok ? QStringLiteral("数据库恢复成功！") : QStringLiteral("数据库恢复失败！"));
    reconnect();
    if (!ok) return;
    DM1->notifyChanged(Schema::tableNames());
    Q_EMIT Session::instance().shopChanged();
    accept();
}
