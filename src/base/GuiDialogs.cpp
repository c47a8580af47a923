#include "base/GuiDialogs.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QPrintDialog>
#include <QPointer>
#include <QPrinter>

namespace Dialogs {
namespace {
Script* current = nullptr;

QString nextFileName(const QString& caption)
{
    current->fileCaptions << caption;
    if (current->fileNames.empty()) return {};
    QString f = current->fileNames.front();
    current->fileNames.pop_front();
    return f;
}
}  // namespace

int exec(QDialog* dialog)
{
    if (!current) return dialog->exec();
    current->shown << QString::fromLatin1(dialog->metaObject()->className());
    const QPointer<QWidget> opener = QApplication::activeWindow();
    dialog->setResult(QDialog::Rejected);
    dialog->show();
    QApplication::processEvents();
    if (!current->modal.empty()) {
        auto act = std::move(current->modal.front());
        current->modal.pop_front();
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
    if (current) return nextFileName(caption);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString saveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter)
{
    if (current) return nextFileName(caption);
    return QFileDialog::getSaveFileName(parent, caption, path, filter);
}

bool printerSetup(QPrinter& printer, QWidget* parent)
{
    if (current) {
        if (current->printerAnswers.empty()) return false;
        const bool a = current->printerAnswers.front();
        current->printerAnswers.pop_front();
        return a;
    }
    QPrintDialog dlg(&printer, parent);
    return dlg.exec() == QDialog::Accepted;
}

bool scripted() { return current != nullptr; }

Script::Script(Fault fault)
    : fault_(fault ? std::move(fault) : [](const QString&) {}), previous_(current)
{
    current = this;
}

Script::~Script()
{
    current = previous_;
    if (!modal.empty()) fault_(QStringLiteral("%1 dialog action(s) queued but never used").arg(modal.size()));
    for (const QString& f : fileNames) fault_(QStringLiteral("file name queued but never asked for: ") + f);
    if (!printerAnswers.empty()) fault_(QStringLiteral("printer answer queued but never asked for"));
}

}  // namespace Dialogs
