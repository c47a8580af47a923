#include "app/Quit.h"

#include <QCoreApplication>

namespace {
std::function<void()>& handler()
{
    static std::function<void()> h;
    return h;
}
}  // namespace

namespace Quit {

// Leaves every running event loop (a modal dialog's too), so the program returns
// from main without passing through the main window's close.
void now()
{
    if (handler()) {
        handler()();
        return;
    }
    QCoreApplication::exit(0);
}

void setHandler(std::function<void()> h) { handler() = std::move(h); }

}  // namespace Quit
