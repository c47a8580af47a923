/*
 * Restore dialog: after the user confirms, the connection is closed and Maintenance::restore
 * checks the chosen backup and puts it in place of the database file. A backup that fails with
 * WrongKey gets one retry, with a password asked from the user through TFhfmm1. Whatever the
 * outcome, the connection is reopened. Only a success closes the dialog and tells every table and
 * the session that the data changed.
 */
#include "data/Uhuifu1.h"

#include "data/GuiUpgradeBox.h"
#include "data/Maintenance.h"
#include "data/Schema.h"
#include "data/Uhfmm1.h"
#include "data/Settings.h"
#include "data/TDM1.h"
#include "base/GuiDialogs.h"
#include "base/GuiMsg.h"
#include "base/Log.h"
#include "base/Session.h"
#include "data/GuiGuard.h"

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

QPointer<TFhuifu1> Fhuifu1;

TFhuifu1::TFhuifu1(QWidget* parent)
    : TMaintenanceDialog(parent, QStringLiteral("数据恢复（请先关闭其他窗口）"), QStringLiteral("恢复"))
{
    setObjectName(QStringLiteral("Fhuifu1"));
    addPathRow(QStringLiteral("打开数据备份文件"));
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
}

void TFhuifu1::showEvent(QShowEvent* e)
{
    TMaintenanceDialog::showEvent(e);
    // Clearing on each showing means a path from an earlier use is never offered again.
    Edit1->clear();
    Edit1->setFocus();
}

void TFhuifu1::browse()
{
    const QString name = Dialogs::openFileName(this, QStringLiteral("打开数据备份文件"), Settings::backupDir(),
                                               Maintenance::kBackupFilter);
    if (!name.isEmpty()) Edit1->setText(QDir::toNativeSeparators(name));
}

namespace {
// The database password of the installation that made the backup; false on 取消.
bool askBackupPassword(QWidget* parent, const QString& backupFile, QByteArray* password)
{
    Fhfmm1 = new TFhfmm1(backupFile, parent);
    const bool ok = Dialogs::exec(Fhfmm1) == QDialog::Accepted;
    *password = Fhfmm1->password();
    // Deleting through the global QPointer sets Fhfmm1 back to null; the password was read before
    // this, even after 取消.
    delete Fhfmm1.data();
    return ok;
}
}  // namespace

// A file that fails the check never replaces the database, so the connection is
// opened again whatever the outcome; on failure the dialog stays for another choice.
void TFhuifu1::BitBtn1Click()
{
    if (otherWindowsOpen()) return;
    const QString path = requirePath();
    if (path.isEmpty()) return;
    if (!Msg::okCancelDestructive(QStringLiteral("真的要恢复数据库吗？"))) return;
    DM1->disconnect();
    const QString source = QDir::fromNativeSeparators(path);
    const QString dbPath = Settings::databasePath();
    const QByteArray key = Settings::databasePassword();
    UpgradeBox box(this);
    // The first try passes no backup key; the same progress box serves both tries.
    FileCheck check = Maintenance::restore(source, dbPath, key, {}, box.progress());
    if (check.failure == OpenFailure::WrongKey) {
        QByteArray backupKey;
        if (!askBackupPassword(this, source, &backupKey)) {
            reconnect();
            return;
        }
        check = Maintenance::restore(source, dbPath, key, backupKey, box.progress());
    }
    if (!check) {
        const QString reason = check.reason(source);
        Log::write(QStringLiteral("数据库恢复失败：") + reason);
        Msg::info(QStringLiteral("数据库恢复失败！\n") + reason);
        reconnect();
        return;
    }
    Msg::info(QStringLiteral("数据库恢复成功！"));
    reconnect();
    // Reconnecting before these notices lets windows that reload on them find the connection open.
    DM1->notifyChanged(Schema::tableNames());
    Q_EMIT Session::instance().shopChanged();
    accept();
}
