#include "data/ProgramLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

ProgramLock::~ProgramLock()
{
    if (fd_ >= 0) ::close(fd_);
}

namespace {
// The program folder that the holder wrote into the lock file (its second line).
QString holderFolder(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll()).section(u'\n', 1, 1).trimmed();
}
}  // namespace

ProgramLock::Result ProgramLock::acquire(const QString& path, const QString& programFolder, QString* reason)
{
    if (fd_ >= 0) return Result::Locked;
    // Close-on-exec: a program started from here (the calculator) must not keep the lock.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        *reason = QStringLiteral("不能建立锁文件 %1：%2").arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        return Result::Failed;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) {
            const QString database = QDir::toNativeSeparators(path.chopped(QStringLiteral(".lock").size()));
            const QString holder = holderFolder(path);
            *reason = holder.isEmpty() ? QStringLiteral("另一个运行中的本软件正在使用数据库文件 %1。").arg(database)
                                       : QStringLiteral("程序文件夹 %1 中运行的本软件正在使用数据库文件 %2。")
                                             .arg(QDir::toNativeSeparators(holder), database);
            return Result::HeldByAnother;
        }
        *reason = QStringLiteral("不能锁定 %1：%2").arg(path, QString::fromLocal8Bit(std::strerror(err)));
        return Result::Failed;
    }
    fd_ = fd;
    // Which process and program folder hold the file, for a second start and a person who
    // looks; the lock holds without it.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                           QDir(programFolder).absolutePath().toUtf8() + '\n';
    if (::ftruncate(fd_, 0) == 0) {
        const auto written = ::write(fd_, pid.constData(), pid.size());
        Q_UNUSED(written);
    }
    return Result::Locked;
}
