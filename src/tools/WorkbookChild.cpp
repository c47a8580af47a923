// Reading a workbook in the reader program: the parent waits with its event loop
// running, stops the child on cancel or when the time is up, and reads its answer.
#include "tools/Workbook.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace Workbook {

namespace {
QString& programPath()
{
    static QString path;
    return path;
}
int& timeLimit()
{
    static int seconds = 60;
    return seconds;
}
}  // namespace

void setReaderProgram(const QString& path) { programPath() = path; }

QString readerProgram()
{
    if (!programPath().isEmpty()) return programPath();
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("vkrsj-wbread"));
}

void setReaderTimeLimit(int seconds) { timeLimit() = seconds; }

Sheet readIsolated(const QString& path, const QString& sheetName, const std::function<bool()>& cancelled)
{
    QProcess child;
    child.setProgram(readerProgram());
    child.setArguments({path, sheetName});
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&child, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) loop.quit();
    });
    bool stopped = false, timedOut = false;
    QElapsedTimer clock;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (cancelled && cancelled()) stopped = true;
        else if (clock.elapsed() > qint64(timeLimit()) * 1000) timedOut = true;
        else return;
        child.kill();
    });
    clock.start();
    child.start();
    tick.start(50);
    if (child.state() != QProcess::NotRunning || child.error() != QProcess::FailedToStart) loop.exec();
    tick.stop();
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
    }
    if (stopped) throw Cancelled();
    if (child.error() == QProcess::FailedToStart)
        throw Error(QStringLiteral("找不到读取程序 %1").arg(readerProgram()));
    if (timedOut) throw Error(QStringLiteral("读取超时（超过 %1 秒）").arg(timeLimit()));
    const QByteArray out = child.readAllStandardOutput();
    if (child.exitStatus() != QProcess::NormalExit)
        throw Error(QStringLiteral("读取程序异常结束，文件可能已损坏或过大"));
    if (child.exitCode() == 2) throw Error(QString::fromUtf8(out).trimmed());
    if (child.exitCode() != 0) throw Error(QStringLiteral("读取程序异常结束，文件可能已损坏或过大"));
    return decode(out);
}

}  // namespace Workbook
