#include "base/Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>

namespace {
Shell::Handler& handler()
{
    static Shell::Handler h;
    return h;
}
// xdg-open starts even when no program handles a file's type; ask the desktop first.
bool hasDefaultProgram(const QString& file)
{
    const QString mime = QMimeDatabase().mimeTypeForFile(file).name();
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mime});
    if (!query.waitForFinished(3000)) return true;  // cannot tell: let xdg-open try
    return !query.readAllStandardOutput().trimmed().isEmpty();
}
}  // namespace

namespace Shell {

bool open(const QString& target)
{
    if (handler()) return handler()(target);
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return false;
    if (QDir::isAbsolutePath(target) && !QFileInfo::exists(target)) return false;  // a file that is not there
    if (QFileInfo(target).isFile() && !hasDefaultProgram(target)) return false;
    return QProcess::startDetached(opener, {target});
}

bool run(const QString& program)
{
    if (handler()) return handler()(program);
    const QString exe = QStandardPaths::findExecutable(program);
    if (exe.isEmpty()) return false;
    return QProcess::startDetached(exe, {});
}

void setHandler(Handler h) { handler() = std::move(h); }

}  // namespace Shell
