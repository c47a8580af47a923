#pragma once
#include "base/Scripted.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>

class QDialog;
class QPrinter;
class QWidget;

// Every place where the program waits for a person in a dialog: modal dialogs that
// a window opens, file dialogs, printer setup. Tests queue what the person does.
namespace Dialogs {

// Runs a dialog modally and returns its result (QDialog::Accepted or Rejected).
int exec(QDialog* dialog);
QString openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter);
QString saveFileName(QWidget* parent, const QString& caption, const QString& path, const QString& filter);
bool printerSetup(QPrinter& printer, QWidget* parent);
// True while a Script stands in for the person (tests): nothing reaches a real printer.
bool scripted();

// While one exists, dialogs are not shown. A modal dialog is shown without a loop and
// handed to the next queued action, which works its controls; its result is returned
// then (an unfinished dialog is rejected). File dialogs take the next queued name
// (empty: cancelled); printer setup the next queued answer. For tests, `fault` is
// told at destruction of every queued action, name or answer never used.
class Script : public Scripted<Script> {
public:
    explicit Script(Fault fault = {});
    ~Script();

    std::deque<std::function<void(QDialog*)>> modal;
    std::deque<QString> fileNames;
    std::deque<bool> printerAnswers;
    QStringList shown;  // class names of the modal dialogs run, in order
    QStringList fileCaptions;
};

}  // namespace Dialogs
