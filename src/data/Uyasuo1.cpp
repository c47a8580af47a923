/*
 * Dialog that compacts the database file in place. It closes the connection, runs
 * Maintenance::CompactDatabase on the settings' path and password, reports the result and reopens
 * the connection.
 */
#include "data/Uyasuo1.h"

#include "data/Maintenance.h"
#include "data/Settings.h"
#include "data/TDM1.h"
#include "base/GuiMsg.h"
#include "data/GuiGuard.h"

#include <QLabel>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

QPointer<TFyasuo1> Fyasuo1;

TFyasuo1::TFyasuo1(QWidget* parent)
    : TMaintenanceDialog(parent, QStringLiteral("压缩数据（请先关闭其他窗口）"), QStringLiteral("压缩"))
{
    setObjectName(QStringLiteral("Fyasuo1"));
    const QString texts[] = {QStringLiteral("1、压缩数据能有效减少数据文件大小，提高软件运行速度"),
                             QStringLiteral("2、软件使用一段时间后，数据会越来越多，文件越来越大")};
    int n = 1;
    for (const QString& t : texts) {
        auto* l = new QLabel(t, this);
        // The labels are named Label1 and Label2 in their order.
        l->setObjectName(QStringLiteral("Label%1").arg(n++));
        content()->addWidget(l);
    }
    Guard::onClick(BitBtn1, this, [this] { BitBtn1Click(); });
}

void TFyasuo1::BitBtn1Click()
{
    if (otherWindowsOpen()) return;
    if (!Msg::okCancel(QStringLiteral("确定要压缩当前数据库吗？"))) {
        // Declining closes the dialog, while other open windows leave it open for another try.
        reject();
        return;
    }
    DM1->disconnect();
    // No events while the connection is closed: no window may reach for it.
    QThread::msleep(500);
    const bool ok = Maintenance::CompactDatabase(Settings::databasePath(), Settings::databasePassword());
    Msg::info(ok ? QStringLiteral("数据库压缩成功！") : QStringLiteral("数据库压缩失败！"));
    // Reopened whether or not the compaction succeeded.
    reconnect();
    accept();
}
