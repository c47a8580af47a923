/*
 * Routes every wait for a person through one place: with no Script the real dialog runs, and with
 * a Dialogs::Script current each call instead takes the next queued action, file name or printer
 * answer and records what was asked. File dialogs are built by fileDialog() as Qt's own widget
 * dialog with ChineseColumns as proxy, and chosen() runs and deletes them. The Script's destructor
 * reports whatever a test queued but the program never asked for.
 */
#include "base/GuiDialogs.h"
#include "base/GuiFileDialog.h"

#include <QApplication>
#include <QDialog>
#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>

namespace Dialogs {
namespace {

// Qt's own file dialog names a folder's type and writes dates in the language of the
// system's locale; the program's file dialogs are Chinese whatever that is.
class ChineseColumns : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the displayed text of a QFileSystemModel source is rewritten; any other role or
        // source passes through unchanged.
        auto* files = qobject_cast<QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files) return QIdentityProxyModel::data(index, role);
        const QModelIndex source = mapToSource(index);
        switch (index.column()) {
        // Column 2 is the type: a folder, a file named by its upper-cased suffix ("x.pdf" gives
        // "PDF" plus the file word), or a plain file when there is no suffix.
        case 2:
            if (files->isDir(source)) return QStringLiteral("文件夹");
            if (const QString suffix = files->fileInfo(source).suffix(); !suffix.isEmpty())
                return suffix.toUpper() + QStringLiteral(" 文件");
            return QStringLiteral("文件");
        case 3: return files->lastModified(source).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        default: return QIdentityProxyModel::data(index, role);
        }
    }
    QVariant headerData(int section, Qt::Orientation o, int role) const override
    {
        static const char* const titles[] = {"名称", "大小", "类型", "修改日期"};
        // Only the four horizontal display titles are replaced; the range check keeps titles[]
        // from being read past its end.
        if (o == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < 4)
            return QString::fromUtf8(titles[section]);
        return QIdentityProxyModel::headerData(section, o, role);
    }
};

QString chosen(QFileDialog* d)
{
    // Only the first selected file is returned, and a rejected dialog gives an empty string, which
    // callers read as cancelled; the dialog is deleted either way.
    const QString f = d->exec() == QDialog::Accepted ? d->selectedFiles().value(0) : QString();
    delete d;
    return f;
}

QString nextFileName(Script& script, const QString& caption)
{
    // The caption is recorded even when no name is queued, so a test can see which file dialog was
    // asked for.
    script.fileCaptions << caption;
    if (script.fileNames.empty()) return {};
    QString f = script.fileNames.front();
    script.fileNames.pop_front();
    return f;
}
}  // namespace

int exec(QDialog* dialog)
{
    Script* script = Script::current();
    if (!script) return dialog->exec();
    script->shown << QString::fromLatin1(dialog->metaObject()->className());
    const QPointer<QWidget> opener = QApplication::activeWindow();
    // Rejected is set first so that a queued action which neither accepts nor rejects leaves
    // Rejected as the result.
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    // One pass of the event loop lets the shown dialog handle its pending show events before the
    // action works its controls.
    QApplication::processEvents();
    if (!script->modal.empty()) {
        auto act = std::move(script->modal.front());
        script->modal.pop_front();
        act(dialog);
    }
    // A dialog the action left open, or one with no action queued, is rejected and hidden here.
    if (dialog->isVisible()) dialog->reject();
    // As after a real modal loop, the window that opened the dialog is active again.
    if (opener) {
        opener->activateWindow();
        QApplication::setActiveWindow(opener);
    }
    return dialog->result();
}

QFileDialog* fileDialog(QWidget* parent, const QString& caption, const QString& path, const QString& filter, bool save)
{
    auto* d = new QFileDialog(parent, caption, path, filter);
    // The proxy model only takes effect on Qt's own dialog, so the native one is turned off.
    d->setOption(QFileDialog::DontUseNativeDialog);
    d->setProxyModel(new ChineseColumns(d));
    d->setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    d->setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    return d;
}

QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (Script* script = Script::current()) return nextFileName(*script, caption);
    return chosen(fileDialog(parent, caption, dir, filter, false));
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter)
{
    if (Script* script = Script::current()) return nextFileName(*script, caption);
    return chosen(fileDialog(parent, caption, path, filter, true));
}

bool printerSetup(QPrinter& printer, QWidget* parent)
{
    if (Script* script = Script::current()) {
        if (script->printerAnswers.empty()) return false;
        const bool a = script->printerAnswers.front();
        script->printerAnswers.pop_front();
        return a;
    }
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

bool scripted() { return Script::current() != nullptr; }

Script::Script(Fault fault) : Scripted(std::move(fault)) {}

Script::~Script()
{
    if (!modal.empty()) fault(QStringLiteral("%1 dialog action(s) queued but never used").arg(modal.size()));
    for (const QString& f : fileNames) fault(QStringLiteral("file name queued but never asked for: ") + f);
    if (!printerAnswers.empty()) fault(QStringLiteral("printer answer queued but never asked for"));
}

}  // namespace Dialogs
