#pragma once
#include "base/GuiDialogs.h"

#include <QDialog>
#include <QPointer>
#include <QWidget>

class QMdiArea;

// The main window's child area; set by the main window.
namespace Child {
void setArea(QMdiArea* area);
QMdiArea* area();
// Puts a new child window into the main window and shows it.
void show(QWidget* window);
// Closes a child window (its frame in the main window).
void close(QWidget* window);
}  // namespace Child

// Brings an open window of that class to the front (restoring a minimised one) and
// gives it the focus; false when none is open.
bool ActivateIfOpen(QWidget* mainWindow, QWidget* window);

// A child window of class T, at most one: the open one, or a new one.
template <class T>
T* openChild(QPointer<T>& global)
{
    if (ActivateIfOpen(nullptr, global)) return global;
    global = new T();
    Child::show(global);
    return global;
}

// Creates a modal dialog of class T owned by `owner`, lets `setup` fill it, runs it
// and frees it; returns its result.
template <class T, class Setup>
int showModal(QPointer<T>& global, QWidget* owner, Setup setup)
{
    global = new T(owner);
    struct Free {
        QPointer<T>& dialog;
        ~Free()
        {
            delete dialog.data();
            dialog = nullptr;
        }
    } freed{global};
    setup(global.data());
    return Dialogs::exec(global);
}

template <class T>
int showModal(QPointer<T>& global, QWidget* owner)
{
    return showModal(global, owner, [](T*) {});
}
