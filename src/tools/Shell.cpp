/*
 * Starts outside programs detached from this process. open passes a target to xdg-open and run
 * looks the program up on the search path, unless a handler set with setHandler takes the call.
 */
#include "tools/Shell.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
Shell::Handler& handler()
{
    static Shell::Handler h;
    return h;
}
}  // namespace

namespace Shell {

bool open(const QString& target)
{
    if (handler()) return handler()(target);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return false;
    return QProcess::startDetached(opener, {target});
}

bool run(const QString& program)
{
    if (handler()) return handler()(program);
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty()) return false;
    return QProcess::startDetached(exe, {});
}

// Setting an empty handler brings back the xdg-open and path lookup.
void setHandler(Handler h) { handler() = std::move(h); }

}  // namespace Shell
