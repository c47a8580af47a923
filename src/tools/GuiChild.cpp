/*
 * Shows child windows in the main window's MDI area when one is set, and as top-level windows
 * otherwise. Closing and activating both act on the QMdiSubWindow frame when there is one. The
 * area is held in a QPointer, so once it is destroyed show falls back to plain windows.
 */
#include "tools/GuiChild.h"

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace Child {
namespace {
QPointer<QMdiArea> theArea;
}

void setArea(QMdiArea* a) { theArea = a; }
QMdiArea* area() { return theArea; }

void show(QWidget* window)
{
    // The window is deleted on close in either case, so a QPointer to it, like the one openChild
    // keeps, turns null and the next open builds a new one.
    window->setAttribute(Qt::WA_DeleteOnClose);
    if (!theArea) {
        window->show();
        return;
    }
    QMdiSubWindow* sub = theArea->addSubWindow(window);
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setWindowIcon(QApplication::windowIcon());
    sub->show();
    theArea->setActiveSubWindow(sub);
}

void close(QWidget* window)
{
    if (!window) return;
    // Inside the area the widget's parent is its QMdiSubWindow, and closing that frame closes
    // both.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}
}  // namespace Child

// The first argument is ignored; a null window means none is open, and the result is false.
bool ActivateIfOpen(QWidget*, QWidget* window)
{
    if (!window) return false;
    auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    // Restore, show and raise act on the frame, which is what appears in the area.
    QWidget* frame = sub ? static_cast<QWidget*>(sub) : window;
    if (frame->isMinimized()) frame->showNormal();
    if (!frame->isVisible()) frame->show();
    frame->raise();
    if (sub && sub->mdiArea()) sub->mdiArea()->setActiveSubWindow(sub);
    window->setFocus();
    return true;
}
