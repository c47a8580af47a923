#include "app/GuiApp.h"

#include "app/GuiLayouts.h"
#include "app/GuiLocale.h"
#include "app/GuiReadOnly.h"
#include "app/Handset.h"
#include "app/Udaohang1.h"
#include "app/Udl1.h"
#include "app/Umain1.h"
#include "app/Uqd1.h"
#include "base/Log.h"
#include "data/GuiUpgradeBox.h"
#include "data/Maintenance.h"
#include "data/ProgramLock.h"
#include "data/Settings.h"
#include "data/TDM1.h"
#include "tools/GuiChild.h"
#include "data/GuiGuard.h"
#include "base/GuiDialogs.h"
#include "base/GuiKeys.h"
#include "base/GuiMsg.h"

#include <QDir>
#include <QIcon>
#include <QPainter>
#include <memory>

namespace {
// The program's icon: a handset, drawn so that no window shows a stock icon.
QIcon programIcon()
{
    const QColor pale(0xe8, 0xf0, 0xfa);
    return QIcon(drawnPicture({32, 32}, [&](QPainter& p) {
        paintHandset(p, {.body = {8, 2, 16, 28},
                         .corner = 3,
                         .shell = QColor(0x2f, 0x6d, 0xb5),
                         .screen = {10, 6, 12, 17},
                         .glass = pale,
                         .key = {16, 26.5},
                         .keyRadius = 1.6,
                         .keyColour = pale});
    }));
}

// A failure that ends the start: the message, and its reason in the log file.
void reportStartFailure(const QString& message, const QString& reason)
{
    Log::write(reason);
    Msg::error(message);
}

// One program per database file, whatever path reaches it. A second start ends here,
// before it touches the database; a folder that cannot hold the lock file is not
// refused, only logged. The lock held, the working copies of a restore or compaction
// that did not finish are removed.
std::unique_ptr<ProgramLock> lockDatabase()
{
    auto lock = std::make_unique<ProgramLock>();
    QString reason;
    switch (lock->acquire(Settings::lockPath(), Settings::homeDir(), &reason)) {
    case ProgramLock::Result::Locked: break;
    case ProgramLock::Result::HeldByAnother:
        reportStartFailure(QStringLiteral("本软件已经在运行！\n") + reason, reason);
        return nullptr;
    case ProgramLock::Result::Failed: Log::write(reason); return lock;
    }
    for (const QString& copy : Maintenance::removeWorkingCopies(Settings::databasePath()))
        Log::write(QStringLiteral("删除了未完成的恢复或压缩留下的工作副本：") + QDir::toNativeSeparators(copy));
    return lock;
}

}  // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setWindowIcon(programIcon());
    Keys::installHabits();
    useChinese(this);
}

void TApplication::onLastResort(std::function<void(const QString&)> told) { lastResort_ = std::move(told); }

bool TApplication::notify(QObject* receiver, QEvent* event)
{
    // The events of a watched window run under its guard. Last resort: the guard stops
    // an action where it starts, so an exception that gets here is a fault of the
    // program; it is logged, and the program goes on.
    QString what;
    try {
        if (QWidget* window = Guard::windowOf(receiver))
            return Guard::deliver(window, receiver, event, [&] { return QApplication::notify(receiver, event); });
        return QApplication::notify(receiver, event);
    } catch (const DbError& e) {
        what = e.text();
        Guard::report(e);
    } catch (const Refusal& r) {
        what = r.text;
        Guard::show(nullptr, r);
    } catch (const std::exception& e) {
        what = QString::fromUtf8(e.what());
        Log::write(what);
        Msg::error(what);
    }
    if (lastResort_) lastResort_(what);
    return false;
}

bool startUp(const QStringList& arguments, int* exitCode)
{
    *exitCode = 1;
    Settings::setHomeDir(Settings::resolveHome(arguments));
    Log::setFile(Settings::logPath());
    auto lock = lockDatabase();
    if (!lock) return false;
    QString error;
    if (!Settings::load(&error)) {
        reportStartFailure(error, error);
        return false;
    }
    auto* splash = new TFqd1;
    splash->show();
    QApplication::processEvents();
    QApplication::setApplicationDisplayName(QString());
    QApplication::setApplicationName(QStringLiteral("Vekora软件手机行业版"));

    DM1 = new TDM1(qApp);
    lock.release()->setParent(DM1);  // the database stays locked while the data module lives
    bool opened;
    {
        UpgradeBox box;
        DM1->upgradeProgress = box.progress();
        opened = DM1->openDatabase();
        DM1->upgradeProgress = nullptr;
    }
    if (!opened) {
        delete splash;
        reportStartFailure(DM1->openFailureMessage(), DM1->openFailureReason());
        return false;
    }
    reportReadOnlyDatabase();
    Fmain1 = new TFmain1;

    // The navigation map, a visible child window.
    openChild(Fdaohang1);

    // The sixteen report layouts, in their order.
    createReportLayouts();

    splash->hide();
    delete splash;

    Fdl1 = new TFdl1;
    const int r = Dialogs::exec(Fdl1);
    delete Fdl1.data();
    if (r != QDialog::Accepted) {
        *exitCode = 0;
        return false;
    }
    Fmain1->setAttribute(Qt::WA_DeleteOnClose);
    Fmain1->showMaximized();
    *exitCode = 0;
    return true;
}
