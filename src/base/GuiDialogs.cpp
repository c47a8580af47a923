#include "base/GuiDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>

namespace Dialogs {
namespace {

QString nextFileName(Script& script, const QString& caption)
{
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
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    QApplication::processEvents();
    if (!script->modal.empty()) {
        auto act = std::move(script->modal.front());
        script->modal.pop_front();
        act(dialog);
    }
    if (dialog->isVisible()) dialog->reject();
    // As after a real modal loop, the window that opened the dialog is active again.
    if (opener) {
        opener->activateWindow();
        QApplication::setActiveWindow(opener);
    }
    return dialog->result();
}

QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter)
{
    if (Script* script = Script::current()) return nextFileName(*script, caption);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter)
{
    if (Script* script = Script::current()) return nextFileName(*script, caption);
    return QFileDialog::getSaveFileName(parent, caption, path, filter);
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
