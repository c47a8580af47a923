// Reading a workbook in the reader program: the parent waits with its event loop
// running, stops the child on cancel or when the time is up, and reads its answer.
#include "tools/Workbook.h"

#include "base/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTimer>

namespace Workbook {

namespace {
// Process-wide; empty until setReaderProgram, and readerProgram then falls back to the default
// beside the running program.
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

Sheet readIsolated(const QString& path, const QString& sheetName, const std::function<bool()>& cancelled,
                   const Limits& limits)
{
    QProcess child;
    child.setProgram(readerProgram());
    // The reader program gets, in this order: the path, the sheet name, maxText, maxRows, then
    // each heading as its own argument.
    child.setArguments(QStringList{path, sheetName, QString::number(limits.maxText), QString::number(limits.maxRows)} +
                       limits.headings);
    // The answer is taken as it comes, and no further than a shop's sheet can need.
    QByteArray out, err;
    bool tooLong = false;
    QObject::connect(&child, &QProcess::readyReadStandardOutput, &child, [&] {
        // Reads at most one byte past kMaxAnswer, which is enough to prove the answer too long.
        // The child is killed only once.
        out += child.read(std::max<qint64>(0, kMaxAnswer + 1 - out.size()));
        if (out.size() > kMaxAnswer && !tooLong) {
            tooLong = true;
            child.kill();
        }
        // Output past the cap is read and dropped, so the buffer stays bounded while the kill
        // takes effect.
        child.readAllStandardOutput();  // past the limit: dropped
    });
    QObject::connect(&child, &QProcess::readyReadStandardError, &child,
                     [&] { err += child.readAllStandardError().left(std::max<qsizetype>(0, 4096 - err.size())); });
    QEventLoop loop;
    QObject::connect(&child, &QProcess::finished, &loop, &QEventLoop::quit);
    // Only a failure to start ends the wait here; otherwise the loop waits for finished.
    QObject::connect(&child, &QProcess::errorOccurred, &loop, [&](QProcess::ProcessError e) {
        if (e == QProcess::FailedToStart) loop.quit();
    });
    bool stopped = false, timedOut = false;
    QElapsedTimer clock;
    QTimer tick;
    // Every 50 ms, cancellation is checked before the clock, so a cancel wins over a timeout.
    // Either one kills the child, and its finished ends the loop.
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (cancelled && cancelled())
            stopped = true;
        else if (clock.elapsed() > qint64(timeLimit()) * 1000)
            timedOut = true;
        else
            return;
        child.kill();
    });
    clock.start();
    child.start();
    tick.start(50);
    // The loop is skipped when starting failed at once, since then no signal would come to end it.
    if (child.state() != QProcess::NotRunning || child.error() != QProcess::FailedToStart) loop.exec();
    tick.stop();
    // A child still running here is killed and reaped before the QProcess goes out of scope.
    if (child.state() != QProcess::NotRunning) {
        child.kill();
        child.waitForFinished();
    }
    // Cancel and timeout are checked before the exit status, so a child killed for them is not
    // reported as having ended abnormally.
    if (stopped) throw Cancelled();
    if (child.error() == QProcess::FailedToStart) throw Error(QStringLiteral("找不到读取程序 %1").arg(readerProgram()));
    if (timedOut) throw Error(QStringLiteral("读取超时（超过 %1 秒）").arg(timeLimit()));
    if (tooLong) throw Error(QStringLiteral("工作表的内容超过%1 MB，不像是要导入的资料").arg(kMaxAnswer >> 20));
    // Collects output still buffered after the child finished, under the same cap.
    out += child.read(std::max<qint64>(0, kMaxAnswer + 1 - out.size()));
    err += child.readAllStandardError().left(std::max<qsizetype>(0, 4096 - err.size()));
    if (out.size() > kMaxAnswer)
        throw Error(QStringLiteral("工作表的内容超过%1 MB，不像是要导入的资料").arg(kMaxAnswer >> 20));
    if (child.exitStatus() != QProcess::NormalExit)
        throw Error(QStringLiteral("读取程序异常结束，文件可能已损坏或过大"));
    // Exit code 2 marks a refusal: standard output holds the message for the shop and standard
    // error the detail for the log.
    if (child.exitCode() == 2) {
        const QString detail = QString::fromUtf8(err).trimmed();
        if (!detail.isEmpty()) Log::write(QStringLiteral("workbook %1: %2").arg(path, detail));
        throw Error(QString::fromUtf8(out).trimmed(), detail);
    }
    // Any other nonzero code fails; 0 hands the answer to decode, which throws when it is
    // incomplete.
    if (child.exitCode() != 0) throw Error(QStringLiteral("读取程序异常结束，文件可能已损坏或过大"));
    return decode(out);
}

}  // namespace Workbook
