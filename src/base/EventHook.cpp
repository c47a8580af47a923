/*
 * Each hookEvents call creates a Hook as a child of the target and installs it as the target's
 * event filter. The hook is therefore deleted along with its target.
 */
#include "base/EventHook.h"

#include <QObject>

namespace {
class Hook : public QObject {
public:
    Hook(QObject* target, std::function<bool(QEvent*)> action) : QObject(target), action_(std::move(action))
    {
        target->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override { return action_(e); }

private:
    std::function<bool(QEvent*)> action_;
};
}  // namespace

void hookEvents(QObject* target, std::function<bool(QEvent*)> action) { new Hook(target, std::move(action)); }
