#include "app/GuiReadOnly.h"

#include "base/GuiMsg.h"
#include "data/Settings.h"
#include "data/TDM1.h"

#include <QFileInfo>

bool reportReadOnlyDatabase()
{
    const QFileInfo file(Settings::databasePath());
    // The engine writes a journal beside the file, so the folder must take files too.
    const bool writable = !DM1->ADOC1.readOnly() && file.isWritable() && QFileInfo(file.absolutePath()).isWritable();
    if (writable) return false;
    Msg::warn(
        QStringLiteral("数据库文件不可写入，软件只能查看数据，不能保存！\n请检查数据库文件及其文件夹的写入权限。"));
    return true;
}
