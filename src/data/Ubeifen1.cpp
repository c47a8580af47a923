/*
 * Dialog that copies the database file to a path the user picks, closing the connection for the
 * copy when it is open and reopening it after. The path edit starts with Maintenance's default
 * backup path for today.
 */
#include "data/Ubeifen1.h"

#include "data/Maintenance.h"
#include "data/Settings.h"
#include "data/TDM1.h"
#include "base/Clock.h"
#include "base/GuiDialogs.h"
#include "base/GuiMsg.h"
#include "base/Log.h"
#include "data/GuiGuard.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFbeifen1> Fbeifen1;

TFbeifen1::TFbeifen1(QWidget* parent)
    : TMaintenanceDialog(parent, QStringLiteral("数据备份（请先关闭其他窗口）"), QStringLiteral("备份"))
{
    setObjectName(QStringLiteral("Fbeifen1"));
    addPathRow(QStringLiteral("保存数据备份文件"));
    Edit1->setText(QDir::toNativeSeparators(Maintenance::defaultBackupPath(Clock::today())));
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
}

void TFbeifen1::showEvent(QShowEvent* e)
{
    TMaintenanceDialog::showEvent(e);
    Edit1->setFocus();
}

void TFbeifen1::browse()
{
    const QString start = QDir(Settings::backupDir()).filePath(Maintenance::backupBaseName(Clock::today()));
    const QString name =
        Dialogs::saveFileName(this, QStringLiteral("保存数据备份文件"), start, Maintenance::kBackupFilter);
    // A chosen name goes through Maintenance::withBakSuffix before it is shown; a cancelled
    // chooser leaves the edit as it was.
    if (!name.isEmpty()) Edit1->setText(QDir::toNativeSeparators(Maintenance::withBakSuffix(name)));
}

// Also run at exit, after the connection was closed: it is then left closed.
void TFbeifen1::BitBtn1Click()
{
    const QString path = requirePath();
    // An empty path keeps the dialog open for another try.
    if (path.isEmpty()) return;
    const bool wasOpen = DM1->connected();
    if (wasOpen) DM1->disconnect();
    QString error;
    if (Maintenance::backup(Settings::databasePath(), QDir::fromNativeSeparators(path), &error)) {
        Msg::info(
            QStringLiteral("数据库备份成功！\n在另一台机器上恢复这个备份，需要本机 %1 中的数据库密码，请另行妥善保存。")
                .arg(QLatin1String(Settings::kIniFile)));
    } else {
        // The reason goes to the log as well as to the message, and the dialog closes on success
        // and on failure alike.
        Log::write(QStringLiteral("数据库备份失败：") + error);
        Msg::info(QStringLiteral("数据库备份失败！\n") + error);
    }
    if (wasOpen) reconnect();
    accept();
}
