#include "data/ProgramLock.h"

#include <QCoreApplication>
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

ProgramLock::Result ProgramLock::acquire(const QString& path, QString* reason)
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
            *reason = QStringLiteral("程序文件夹 %1 正被另一个运行中的本软件使用。").arg(path.section(u'/', 0, -2));
            return Result::HeldByAnother;
        }
        *reason = QStringLiteral("不能锁定 %1：%2").arg(path, QString::fromLocal8Bit(std::strerror(err)));
        return Result::Failed;
    }
    fd_ = fd;
    // Which process holds the folder, for a person who looks; the lock holds without it.
    const QByteArray pid = QByteArray::number(QCoreApplication::applicationPid()) + '\n';
    if (::ftruncate(fd_, 0) == 0) {
        const auto written = ::write(fd_, pid.constData(), pid.size());
        Q_UNUSED(written);
    }
    return Result::Locked;
}
