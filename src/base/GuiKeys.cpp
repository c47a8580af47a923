#include "base/GuiKeys.h"

#include "base/GuiBoxFocus.h"

#include "base/EventHook.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QDateTimeEdit>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QToolButton>
#include <QWidget>
#include <functional>

namespace Keys {
namespace {

bool isEnter(QEvent* e)
{
    if (e->type() != QEvent::KeyPress) return false;
    const int k = static_cast<QKeyEvent*>(e)->key();
    return k == Qt::Key_Return || k == Qt::Key_Enter;
}

// Marks a control whose Enter has a rule of its own: the shared habits leave it alone.
const char* const kEnterRule = "keysEnterRule";

void onEnter(QWidget* control, std::function<void()> action)
{
    control->setProperty(kEnterRule, true);
    hookEvents(control, [action = std::move(action)](QEvent* e) {
        if (!isEnter(e)) return false;
        action();
        return true;
    });
}

bool selectsOnEntry(QObject* o)
{
    if (qobject_cast<QLineEdit*>(o)) return true;
    return qobject_cast<QAbstractSpinBox*>(o) && !qobject_cast<QDateTimeEdit*>(o);
}

void selectAll(QObject* o)
{
    if (auto* e = qobject_cast<QLineEdit*>(o))
        e->selectAll();
    else if (auto* s = qobject_cast<QAbstractSpinBox*>(o))
        s->selectAll();
}

// The window a control belongs to: its child window inside the main window, or its own.
QWidget* frameOf(QWidget* w)
{
    for (QWidget* p = w; p; p = p->parentWidget())
        if (p->isWindow() || qobject_cast<QMdiSubWindow*>(p)) return p;
    return w;
}

// Set on a window from the opening of a message box over it until the focus comes back.
const char* const kAfterBox = "keysAfterBox";

// The focus arriving by keys, by the program, in a window opening or in a window a
// message box has just left selects; a click, a closing pop-up or a return to a window
// used before leaves the text as it was.
bool selectsOnFocusIn(QWidget* w, Qt::FocusReason why)
{
    QWidget* top = w->window();
    const bool afterBox = top->property(kAfterBox).toBool();
    if (afterBox) top->setProperty(kAfterBox, QVariant());
    if (why == Qt::MouseFocusReason || why == Qt::PopupFocusReason) return false;
    const char* const kOpened = "keysOpened";
    QWidget* frame = frameOf(w);
    const bool opening = !frame->property(kOpened).toBool();
    frame->setProperty(kOpened, true);
    return why != Qt::ActiveWindowFocusReason || opening || afterBox;
}

class Habits : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn) {
            if (o->isWidgetType() &&
                selectsOnFocusIn(static_cast<QWidget*>(o), static_cast<QFocusEvent*>(e)->reason()) && selectsOnEntry(o))
                selectAll(o);
            return false;
        }
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        auto* w = static_cast<QWidget*>(o);
        const auto* ke = static_cast<QKeyEvent*>(e);
        if (isEnter(e) && (qobject_cast<QPushButton*>(w) || qobject_cast<QToolButton*>(w)) &&
            !w->property(kEnterRule).toBool()) {
            auto* b = static_cast<QAbstractButton*>(w);
            if (b->isEnabled()) b->click();
            return true;
        }
        if ((ke->key() == Qt::Key_Tab || ke->key() == Qt::Key_Backtab) && qobject_cast<QAbstractItemView*>(w))
            static_cast<QAbstractItemView*>(w)->setTabKeyNavigation(false);
        return false;
    }
};

}  // namespace

void onDoubleClick(QWidget* control, std::function<void()> action)
{
    hookEvents(control, [action = std::move(action)](QEvent* e) {
        if (e->type() != QEvent::MouseButtonDblClick) return false;
        action();
        return true;
    });
}

void onFocusIn(QWidget* control, std::function<void()> action)
{
    hookEvents(control, [action = std::move(action)](QEvent* e) {
        if (e->type() != QEvent::FocusIn) return false;
        // The window getting the focus back (after a dialog or a menu) enters no control.
        const Qt::FocusReason why = static_cast<QFocusEvent*>(e)->reason();
        if (why != Qt::ActiveWindowFocusReason && why != Qt::PopupFocusReason) action();
        return false;
    });
}

void enterMovesNext(const QList<QWidget*>& chain, QAbstractButton* last)
{
    for (int i = 0; i < chain.size(); ++i) {
        if (i + 1 < chain.size()) {
            QPointer<QWidget> next = chain[i + 1];
            onEnter(chain[i], [next] {
                if (next) next->setFocus(Qt::TabFocusReason);
            });
        } else if (last) {
            enterClicks(chain[i], last);
        }
    }
}

void enterClicks(QWidget* control, QAbstractButton* button)
{
    QPointer<QAbstractButton> b = button;
    onEnter(control, [b] {
        if (b && b->isEnabled()) b->click();
    });
}

void installHabits()
{
    static Habits* habits = nullptr;
    if (habits) return;
    habits = new Habits(qApp);
    qApp->installEventFilter(habits);
}

void enterAsTab(QAbstractItemView* grid)
{
    QPointer<QAbstractItemView> g = grid;
    onEnter(grid, [g] {
        if (!g || !g->model()) return;
        const QModelIndex at = g->currentIndex();
        const int columns = g->model()->columnCount();
        int row = at.isValid() ? at.row() : 0, column = at.isValid() ? at.column() + 1 : 0;
        if (column >= columns) {
            column = 0;
            ++row;
        }
        if (row < g->model()->rowCount()) g->setCurrentIndex(g->model()->index(row, column));
    });
}

void escClicks(QWidget* window, QAbstractButton* button)
{
    auto* sc = new QShortcut(QKeySequence(Qt::Key_Escape), window);
    sc->setContext(Qt::WidgetWithChildrenShortcut);
    QPointer<QAbstractButton> b = button;
    QObject::connect(sc, &QShortcut::activated, button, [b] {
        if (b && b->isEnabled()) b->click();
    });
    // A dialog's own Escape handling would reject it before the button runs.
    for (auto* pb : window->findChildren<QPushButton*>()) pb->setAutoDefault(false);
}

void enterRuns(QWidget* control, std::function<void()> action) { onEnter(control, std::move(action)); }

void boxOpensOver(QWidget* window)
{
    if (window) window->window()->setProperty(kAfterBox, true);
}

void boxClosedOver(QWidget* window)
{
    if (!window) return;
    QPointer<QWidget> top = window->window();
    // Runs once the refusal's code has set the focus and returned to the event loop.
    QTimer::singleShot(0, top, [top] {
        if (QWidget* f = top ? top->focusWidget() : nullptr; f && selectsOnEntry(f)) selectAll(f);
    });
}

void enterChoosesWhenEmpty(QLineEdit* edit, QAbstractButton* choose, QWidget* next)
{
    onEnter(edit, [=] {
        if (edit->text().trimmed().isEmpty())
            choose->click();
        else
            next->setFocus(Qt::TabFocusReason);
    });
}

}  // namespace Keys
