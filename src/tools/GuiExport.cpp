#include "tools/GuiExport.h"

#include "tools/GuiDBGrid.h"
#include "base/GuiMsg.h"
#include "base/Shell.h"
#include "tools/WorkbookExport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QPointer>

namespace {
// The caption of the window that holds the grid (inside the main window: the child's).
QString windowCaption(const QWidget* w)
{
    for (; w; w = w->parentWidget())
        if (!w->windowTitle().isEmpty()) return w->windowTitle();
    return {};
}
}  // namespace

void ExportGridToExcel(TDBGrid* grid)
{
    if (!grid || !grid->dataSource()) {
        Msg::info(QStringLiteral("数据导出失败！"));
        return;
    }
    const QString path = WorkbookExport::newPath(windowCaption(grid));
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
    // Without a program for workbooks the file stays where the user can find it.
    if (!Shell::open(path))
        Msg::info(QStringLiteral("电脑没有可打开工作簿的程序，数据已导出到：\n") + QDir::toNativeSeparators(path));
}
