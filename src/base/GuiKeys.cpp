#include "base/GuiKeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <functional>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QWidget>

namespace Keys {
namespace {

bool isEnter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

class EnterFilter : public QObject {
public:
    EnterFilter(QWidget* control, std::function<void()> action)
        : QObject(control), action_(std::move(action)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!isEnter(e)) return false;
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

class DoubleClickFilter : public QObject {
public:
    DoubleClickFilter(QWidget* control, std::function<void()> action)
        : QObject(control), action_(std::move(action)) {}
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::MouseButtonDblClick) return false;
        action_();
        return true;
    }

private:
    std::function<void()> action_;
};

void onEnter(QWidget* control, std::function<void()> action)
{
    control->installEventFilter(new EnterFilter(control, std::move(action)));
}

}  // namespace

void onDoubleClick(QWidget* control, std::function<void()> action)
{
    control->installEventFilter(new DoubleClickFilter(control, std::move(action)));
}

void enterMovesNext(const QList<QWidget*>& chain, QAbstractButton* last)
{
    for (int i = 0; i < chain.size(); ++i) {
        if (i + 1 < chain.size()) {
            QPointer<QWidget> next = chain[i + 1];
            onEnter(chain[i], [next] { if (next) next->setFocus(Qt::TabFocusReason); });
        } else if (last) {
            enterClicks(chain[i], last);
        }
    }
}

void enterClicks(QWidget* control, QAbstractButton* button)
{
    QPointer<QAbstractButton> b = button;
    onEnter(control, [b] { if (b && b->isEnabled()) b->click(); });
}

void enterAsTab(QWidget* control)
{
    QPointer<QWidget> c = control;
    onEnter(control, [c] {
        if (!c) return;
        QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QCoreApplication::sendEvent(c, &tab);
    });
}

void escClicks(QWidget* window, QAbstractButton* button)
{
    auto* sc = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    sc->setContext(Qt::WidgetWithChildrenShortcut);
    QPointer<QAbstractButton> b = button;
    QObject::connect(sc, &QShortcut::activated, button, [b] { if (b && b->isEnabled()) b->click(); });
    // A dialog's own Escape handling would reject it before the button runs.
    for (auto* pb : window->findChildren<QPushButton*>()) pb->setAutoDefault(false);
}

void enterRuns(QWidget* control, std::function<void()> action) { onEnter(control, std::move(action)); }

}  // namespace Keys
