#include "tools/GuiExport.h"

#include "tools/GuiDBGrid.h"
#include "base/GuiMsg.h"
#include "base/Shell.h"
#include "tools/WorkbookExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>

void ExportGridToExcel(TDBGrid* grid)
{
    if (!grid || !grid->dataSource()) {
        Msg::info(QStringLiteral("数据导出失败！"));
        return;
    }
    const QString path = WorkbookExport::newPath();
    QPointer<TDBGrid> g(grid);
    // The grid stops repainting while its rows are written; the window stays painted.
    grid->setUpdatesEnabled(false);
    QElapsedTimer sincePaint;
    sincePaint.start();
    const bool ok = WorkbookExport::write(*grid->dataSource(), path, [&](int) {
        if (sincePaint.elapsed() >= 50) {
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            sincePaint.restart();
        }
        return !g.isNull();
    });
    if (g) g->setUpdatesEnabled(true);
    if (!ok) {
        Msg::info(QStringLiteral("数据导出失败！"));
        return;
    }
    if (!Shell::open(path)) {
        QFile::remove(path);
        Msg::warn(QStringLiteral("电脑没有安装Microsoft Excel，不可导出！"));
    }
}
