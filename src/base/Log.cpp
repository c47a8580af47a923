/*
 * Keeps the log path in a function-local static and appends timestamped UTF-8 lines to it; an
 * empty path or a file that will not open silently drops the line.
 */
#include "base/Log.h"

#include <QDateTime>
#include <QFile>

namespace Log {
namespace {
QString& path()
{
    static QString p;
    return p;
}
}  // namespace

void setFile(const QString& p) { path() = p; }
QString file() { return path(); }

void write(const QString& text)
{
    if (path().isEmpty()) return;
    QFile f(path());
    if (!f.open(QIODevice::Append | QIODevice::Text)) return;
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd hh:mm:ss ")) + text + u'\n';
    f.write(line.toUtf8());
}

}  // namespace Log
