/*
 * Tests start-up through startUp with "--home" set to the fixture's program folder. Most tests
 * drop the fixture's DM1 first, then queue a login handler and start, checking Fmain1, DM1, the
 * messages in msgs and the dialogs shown. The cases cover the refusals to open a database and
 * their messages, upgrading files of each older schema version, waiting on another connection's
 * write lock, and refusing a second program on the same database file however it is reached. They
 * also cover removing leftover working copies and the login rules. The MainWindowTest cases run on
 * AppFixture and check ActivateIfOpen, the exit questions, and the menu, tool bar and shell items.
 */
#include "support/AppFixture.h"
#include "data/MaintenanceFixture.h"

#include "app/GuiApp.h"
#include "app/Password.h"
#include "app/Udl1.h"
#include "base/GuiBoxFocus.h"
#include "base/Log.h"
#include "base/Session.h"
#include "data/Maintenance.h"
#include "data/Schema.h"
#include "data/Settings.h"
#include "tools/GuiChild.h"
#include "base/Shell.h"

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QToolButton>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

// Returns an empty array when the file cannot be opened, so a missing file reads as empty.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The ASSERT only leaves this helper. Callers such as the spoil lambdas are wrapped in
// ASSERT_NO_FATAL_FAILURE so that a failed write stops the test.
void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Runs the start-up in the fixture's program folder with a login that types `name`/`password`.
class StartupTest : public DataFixture {
protected:
    // Deleting a null pointer does nothing, so this also works when start-up never built the main
    // window.
    void TearDown() override
    {
        delete Fmain1.data();
        DataFixture::TearDown();
    }
    // Returns whether start-up got through and writes the program's exit code to *code.
    bool start(int* code) { return startUp({"vkrsj", "--home", home()}, code); }
    // Must be called before start, because the login dialog is modal and its handler has to be
    // queued already. With cancel set, Escape is pressed and nothing is entered.
    void login(const QString& name, const QString& password, bool cancel = false)
    {
        dialogs->modal.push_back([=](QDialog* d) {
            auto* dl = qobject_cast<TFdl1*>(d);
            ASSERT_TRUE(dl);
            if (cancel) {
                QTest::keyClick(dl->ComboBox1, Qt::Key_Escape);
                return;
            }
            // findText returns -1 for a name that is not listed, and index -1 leaves no name
            // selected.
            dl->ComboBox1->setCurrentIndex(dl->ComboBox1->findText(name));
            QTest::keyClick(dl->ComboBox1, Qt::Key_Return);  // Enter moves to the password
            QTest::keyClicks(dl->Edit1, password);
            QTest::keyClick(dl->Edit1, Qt::Key_Return);  // Enter clicks 确定
        });
    }
};

}  // namespace

TEST_F(StartupTest, OpensLogsInAndShowsTheMainWindow)
{
    delete DM1.data();
    login(Schema::kAdmin, kAdminPassword);
    int code = -1;
    ASSERT_TRUE(start(&code));
    ASSERT_TRUE(Fmain1);
    EXPECT_TRUE(Fmain1->isVisible());
    EXPECT_EQ(Session::instance().operatorName(), Schema::kAdmin);
    EXPECT_EQ(Fmain1->windowTitle(), "Vekora软件手机行业版V2014 ［使用单位：手机专卖店］");
    EXPECT_EQ(Fmain1->panel(0)->text(), "操作员：系统管理员");
    EXPECT_EQ(Fmain1->panel(1)->text(), "现在时刻：2024年03月15日 星期五 09时30分05秒");
    EXPECT_EQ(Fmain1->panel(2)->text(), "关注Vekora网站，下载最新版本");
    EXPECT_TRUE(msgs->records().isEmpty());
}

// Each case spoils the database or the settings in one way. It then expects a single error box
// with two lines, a log entry and no login.
TEST_F(StartupTest, CannotOpenTheDatabaseSaysWhy)
{
    const QString cannot = "数据库文件无法打开，软件无法运行！";
    const struct Case {
        const char* what;
        std::function<void(const QString& dbPath, const QString& home)> spoil;
        QString first;   // the message's first line
        QString reason;  // its second line begins so and names the file
    } cases[] = {
        {"missing file", [](const QString& p, const QString&) { QFile::remove(p); },
         "数据库文件丢失，软件无法运行，请重新复制本软件！", "找不到文件："},
        {"wrong password", [](const QString&, const QString& h) { writeSettings(h, "otherpw1"); }, cannot,
         "数据库密码不对，打不开："},
        {"not a database", [](const QString& p, const QString&) { writeBytes(p, QByteArray(5000, 'x')); }, cannot,
         "不是本软件的数据库文件："},
        {"damaged", [](const QString& p, const QString&) { writeBytes(p, readBytes(p).left(8192)); }, cannot,
         "数据库文件已损坏："},
        {"newer version",
         [](const QString& p, const QString&) {
             // Opens the file with the right password and sets user_version one past
             // Schema::currentVersion().
             Database newer;
             ASSERT_TRUE(newer.open(p, kDbPassword.toUtf8()));
             newer.exec(QString("pragma user_version = %1").arg(Schema::currentVersion() + 1));
         },
         cannot, "数据库文件来自更新版本的本软件，请使用新版本打开："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delete DM1.data();
        // QFile::copy does not overwrite, so an earlier copy is removed first. The saved copy is
        // put back at the end of each case, so the cases do not affect one another.
        const QString saved = home() + "/saved.mdb";
        QFile::remove(saved);
        ASSERT_TRUE(QFile::copy(Settings::databasePath(), saved));
        ASSERT_NO_FATAL_FAILURE(c.spoil(Settings::databasePath(), home()));
        const QByteArray spoilt = readBytes(Settings::databasePath());
        msgs->clear();
        int code = 0;
        EXPECT_FALSE(start(&code));
        EXPECT_EQ(readBytes(Settings::databasePath()), spoilt) << "a refused file is left as it was";
        EXPECT_NE(code, 0);
        ASSERT_EQ(msgs->records().size(), 1);
        EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::Error);
        EXPECT_EQ(msgs->records()[0].caption, "错误");
        const QStringList lines = msgs->records()[0].text.split(u'\n');
        ASSERT_EQ(lines.size(), 2) << msgs->records()[0].text.toStdString();
        EXPECT_EQ(lines[0], c.first);
        // The second line is the cause followed by the path, for example "找不到文件：" and then the
        // database path.
        EXPECT_TRUE(lines[1].startsWith(c.reason + Settings::databasePath())) << lines[1].toStdString();
        EXPECT_TRUE(QString::fromUtf8(readBytes(home() + "/VKRSJ.log")).contains(lines[1]));
        // No dialog at all means start-up stopped before the login.
        EXPECT_TRUE(dialogs->shown.isEmpty());  // no login
        EXPECT_FALSE(Fmain1);
        QFile::remove(Settings::databasePath());
        ASSERT_TRUE(QFile::copy(saved, Settings::databasePath()));
        writeSettings(home());
    }
}

// A file that an older program made is taken to the current version at start, with a
// progress box over the slow steps, and keeps every row.
TEST_F(StartupTest, AFileOfEachOlderVersionIsUpgradedAndKeepsEveryRow)
{
    // Records the label of each object named "UpgradeBox" when it is shown. It returns false so
    // that the Show event still goes through.
    struct BoxWatch : QObject {
        QStringList texts;
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::Show && o->objectName() == "UpgradeBox")
                texts << static_cast<QProgressDialog*>(o)->labelText();
            return false;
        }
    } watch;
    qApp->installEventFilter(&watch);
    // The current file's index names, taken once, are what every upgraded file must end up with.
    const QStringList indexes = MaintenanceTest::indexNames(db());
    for (int version = 0; version < Schema::currentVersion(); ++version) {
        SCOPED_TRACE(version);
        delete DM1.data();
        QFile::remove(Settings::databasePath());
        QString error;
        ASSERT_TRUE(
            Schema::createDatabaseAt(Settings::databasePath(), kDbPassword.toUtf8(), kAdminPassword, version, &error))
            << error.toStdString();
        QStringList rows;
        {
            Database old;
            ASSERT_TRUE(old.open(Settings::databasePath(), kDbPassword.toUtf8()));
            MaintenanceTest::fillEveryTable(old, version);
            rows = MaintenanceTest::everyRowAt(old, version);
        }
        watch.texts.clear();
        msgs->clear();
        login(Schema::kAdmin, kAdminPassword);
        int code = -1;
        ASSERT_TRUE(start(&code));
        EXPECT_TRUE(msgs->records().isEmpty()) << msgs->lastText().toStdString();
        EXPECT_EQ(Schema::fileVersion(db()), Schema::currentVersion());
        EXPECT_TRUE(Schema::checkColumns(db(), Schema::currentVersion()));
        // Rows are read back in the old version's shape, so any row lost or changed by the upgrade
        // shows as a difference.
        EXPECT_EQ(MaintenanceTest::everyRowAt(db(), version), rows);
        EXPECT_EQ(MaintenanceTest::indexNames(db()), indexes);
        // steps()[v] takes a file from version v to v + 1, so its label names v + 1. For example,
        // upgrading from version 2 starts with "版本 3：" and that step's what. A label must appear
        // just when the step is marked slow.
        for (int v = version; v < Schema::currentVersion(); ++v) {
            const Schema::Step& step = Schema::steps()[v];
            const bool shown = !watch.texts.filter(QString("版本 %1：%2").arg(v + 1).arg(step.what)).isEmpty();
            EXPECT_EQ(shown, step.slow) << step.what.toStdString() << " " << watch.texts.join(" / ").toStdString();
        }
        // The progress box must be gone once start-up has finished.
        for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "UpgradeBox");
        delete Fmain1.data();
    }
    qApp->removeEventFilter(&watch);
}

TEST_F(StartupTest, WaitsForAnotherProgramsWriteAndTellsWhenItLastsTooLong)
{
    delete DM1.data();
    const int timeoutMs = 2500;
    QSettings(Settings::iniPath(), QSettings::IniFormat).setValue("database/busy_timeout_ms", timeoutMs);
    // The timeout is 2500 ms. A 1000 ms hold ends within it and start-up goes ahead; a 6500 ms
    // hold outlasts it and start-up is refused.
    for (const int holdMs : {1000, timeoutMs + 4000}) {
        SCOPED_TRACE(holdMs);
        const bool waits = holdMs < timeoutMs;
        std::atomic<bool> locked{false};
        std::atomic<bool> release{false};
        // Another program's connection that writes and holds the file's write lock.
        std::thread writer([&] {
            Database other;
            if (!other.open(Settings::databasePath(), kDbPassword.toUtf8())) {
                ADD_FAILURE() << "the other program cannot open the file";
                locked = true;
                return;
            }
            other.exec("begin exclusive");
            other.exec("insert into ck (ck) values ('另一个程序写的')");
            locked = true;
            QElapsedTimer held;
            held.start();
            while (held.elapsed() < holdMs && !release) QThread::msleep(10);
            other.exec("commit");
        });
        while (!locked) QThread::msleep(5);
        // A login is queued only when start-up is expected to get past the database.
        if (waits) login(Schema::kAdmin, kAdminPassword);
        msgs->clear();
        QElapsedTimer took;
        took.start();
        int code = -1;
        const bool started = start(&code);
        // Lets the writer commit at once in the refused case instead of holding the lock for the
        // full 6500 ms, and join waits for it before the checks.
        release = true;
        writer.join();
        EXPECT_EQ(started, waits);
        if (waits) {
            // 700 ms is below the 1000 ms hold, which leaves room for the time the writer had
            // already held the lock before start-up began.
            EXPECT_GE(took.elapsed(), 700) << "it waited for the other program's commit";
            EXPECT_TRUE(msgs->records().isEmpty());
            // The other connection's row is there, so start-up went on only after that commit.
            EXPECT_EQ(db().scalar("select ck from ck").toString(), "另一个程序写的");
        } else {
            EXPECT_EQ(msgs->lastText(),
                      "数据库文件无法打开，软件无法运行！\n文件正被另一个程序使用：" + Settings::databasePath());
        }
        delete Fmain1.data();
        delete DM1.data();
    }
}

TEST_F(StartupTest, ASecondStartOnTheSameFolderEndsAndTheFirstKeepsItsLines)
{
    delete DM1.data();
    login(Schema::kAdmin, kAdminPassword);
    int code = -1;
    ASSERT_TRUE(start(&code));
    TDM1* first = DM1;
    TFmain1* firstMain = Fmain1;
    db().exec("insert into cgglc (dh, bj, txm) values ('CGD20240315001', 'dz', '860001')");

    int second = 0;
    EXPECT_FALSE(start(&second));
    EXPECT_NE(second, 0);
    // The message names the running program's folder and the database file's canonical path.
    EXPECT_EQ(msgs->texts(),
              QStringList{"本软件已经在运行！\n程序文件夹 " + home() + " 中运行的本软件正在使用数据库文件 " +
                          QFileInfo(Settings::databasePath()).canonicalFilePath() + "。"});
    EXPECT_EQ(dialogs->shown, QStringList{"TFdl1"}) << "no second login";
    EXPECT_EQ(DM1, first);
    EXPECT_EQ(Fmain1, firstMain);
    ASSERT_TRUE(DM1->connected());
    EXPECT_EQ(db().scalar("select count(*) from cgglc where bj = 'dz'").toInt(), 1);

    // The program ended: its lock file stays behind but no longer keeps a start out.
    delete Fmain1.data();
    delete DM1.data();
    EXPECT_TRUE(QFile::exists(Settings::lockPath()));
    msgs->clear();
    login(Schema::kAdmin, kAdminPassword);
    // The second start succeeds with the lock file still present, which shows that only a running
    // program blocks a start, not the file's existence.
    EXPECT_TRUE(start(&code));
    EXPECT_TRUE(msgs->records().isEmpty());
}

// The lock follows the file, not the folder: a second program folder whose database is a
// link to the first one's (a shop that keeps its data on a second disk) is refused before
// it reads or writes the file, also after the first has compacted it.
TEST_F(StartupTest, ASecondFolderReachingTheSameFileByALinkIsRefused)
{
    delete DM1.data();
    const QString first = home();
    // The canonical path resolves every link, and the refusal message names this resolved file.
    const QString real = QFileInfo(Settings::databasePath()).canonicalFilePath();
    login(Schema::kAdmin, kAdminPassword);
    int code = -1;
    ASSERT_TRUE(start(&code));
    TDM1* running = DM1;
    QTemporaryDir others;
    const QString fileLink = others.filePath("file-link");
    const QString chain = others.filePath("chain");
    const QString folderLink = others.filePath("folder-link");
    // Two extra folders get their own settings. One has a direct link to the database and one a
    // link to that link, while folder-link points at the whole first folder.
    for (const QString& f : {fileLink, chain}) {
        ASSERT_TRUE(QDir().mkpath(f));
        writeSettings(f);
    }
    ASSERT_TRUE(QFile::link(Settings::databasePath(), fileLink + "/VKRSJData1.mdb"));
    ASSERT_TRUE(QFile::link(fileLink + "/VKRSJData1.mdb", chain + "/VKRSJData1.mdb"));
    ASSERT_TRUE(QFile::link(first, folderLink));
    const QString refused =
        "本软件已经在运行！\n程序文件夹 " + first + " 中运行的本软件正在使用数据库文件 " + real + "。";

    // Each refusal must leave the file's bytes unchanged and keep the running DM1.
    auto refusedFrom = [&](const QString& folder) {
        const QByteArray before = readBytes(real);
        msgs->clear();
        int second = 0;
        EXPECT_FALSE(startUp({"vkrsj", "--home", folder}, &second));
        EXPECT_NE(second, 0);
        EXPECT_EQ(msgs->texts(), QStringList{refused});
        EXPECT_EQ(readBytes(real), before);
        EXPECT_EQ(DM1, running);
        // startUp was given another folder, so the home folder and the log file are set back to
        // the first folder before the next case.
        Settings::setHomeDir(first);
        Log::setFile(Settings::logPath());
    };
    // The file is reached four ways: a direct link, a chain of two links, a linked folder, and a
    // path through "..".
    for (const QString& folder : {fileLink, chain, folderLink, first + "/../" + QFileInfo(first).fileName()}) {
        SCOPED_TRACE(folder.toStdString());
        refusedFrom(folder);
    }
    EXPECT_EQ(dialogs->shown, QStringList{"TFdl1"}) << "no second login";

    // Compaction replaces the file, not the lock beside it.
    DM1->disconnect();
    QString error;
    // Compaction runs while disconnected, and the refusal afterwards shows that the lock still
    // holds for the replaced file.
    ASSERT_TRUE(Maintenance::CompactDatabase(Settings::databasePath(), kDbPassword.toUtf8(), &error))
        << error.toStdString();
    ASSERT_TRUE(DM1->reconnect());
    refusedFrom(fileLink);
}

// A restore or compaction killed half-way leaves its working copies; the next program
// to hold the database removes them and says so in the log, a refused one leaves them.
TEST_F(StartupTest, WorkingCopiesOfAKilledRestoreAreRemovedAtTheNextStart)
{
    delete DM1.data();
    QStringList copies;
    // The six working-copy names that a killed restore, rekey or compaction can leave next to the
    // database.
    for (const char* copy : {".restore", ".restore-journal", ".rekey", ".rekey-journal", ".tmp", ".tmp-journal"})
        copies << Settings::databasePath() + copy;
    for (const QString& c : copies) writeBytes(c, QByteArray(4096, 'x'));
    const QByteArray database = readBytes(Settings::databasePath());

    login(Schema::kAdmin, kAdminPassword);
    int code = -1;
    ASSERT_TRUE(start(&code));
    const QString log = QString::fromUtf8(readBytes(Settings::logPath()));
    for (const QString& c : copies) {
        EXPECT_FALSE(QFile::exists(c)) << c.toStdString();
        // Each removal is logged with the full path of the copy.
        EXPECT_TRUE(log.contains("删除了未完成的恢复或压缩留下的工作副本：" + c)) << log.toStdString();
    }
    EXPECT_TRUE(msgs->records().isEmpty());
    // The yhsz table still has one row after the leftovers were removed.
    EXPECT_EQ(db().scalar("select count(*) from yhsz").toInt(), 1);
    EXPECT_EQ(readBytes(Settings::databasePath()).size(), database.size());

    // The copy of a compaction that the running program is making is not a second start's to remove.
    writeBytes(Settings::databasePath() + ".tmp", "in the making");
    EXPECT_FALSE(start(&code));
    EXPECT_TRUE(msgs->lastText().startsWith("本软件已经在运行！"));
    EXPECT_TRUE(QFile::exists(Settings::databasePath() + ".tmp"));
}

TEST_F(StartupTest, MissingSettingsFileIsNamed)
{
    delete DM1.data();
    QFile::remove(home() + "/VKRSJ.ini");
    int code = 0;
    EXPECT_FALSE(start(&code));
    ASSERT_EQ(msgs->records().size(), 1);
    EXPECT_TRUE(msgs->lastText().contains("VKRSJ.ini"));
}

TEST_F(StartupTest, LoginRefusalsAndCancel)
{
    delete DM1.data();
    login("", "", true);
    int code = -1;
    EXPECT_FALSE(start(&code));
    // Cancelling the login ends start-up without success but with exit code 0, unlike the database
    // refusals.
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(Fmain1 && Fmain1->isVisible());
    delete Fmain1.data();
    delete DM1.data();

    // The refusals keep the dialog open; then the right password, typed over the
    // refused one, gets in.
    msgs->clear();
    Msg::showBoxesUnderScript(true);
    dialogs->modal.push_back([&](QDialog* d) {
        auto* dl = qobject_cast<TFdl1*>(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(dl));
        EXPECT_EQ(dl->ComboBox1->currentIndex(), -1);  // nothing preselected
        ASSERT_TRUE(Keyboard::enter(dl->ComboBox1, dl->Edit1));
        // Return with no user chosen gives a message and puts the focus back on the list.
        Keyboard::key(Qt::Key_Return);
        EXPECT_EQ(msgs->lastText(), "请选择用户名称！");
        ASSERT_TRUE(Keyboard::focused(dl->ComboBox1));
        // Down selects the first listed name.
        Keyboard::key(Qt::Key_Down);
        ASSERT_TRUE(Keyboard::fill(dl->ComboBox1, dl->Edit1, "888 "));  // not trimmed
        Keyboard::key(Qt::Key_Return);
        EXPECT_EQ(msgs->lastText(), "用户密码不正确！");
        EXPECT_TRUE(dl->isVisible());
        // Typing replaces the refused text, so the field ends as exactly "888".
        ASSERT_TRUE(Keyboard::type(dl->Edit1, "888"));
        EXPECT_EQ(dl->Edit1->text(), "888");
        Keyboard::key(Qt::Key_Return);
    });
    EXPECT_TRUE(start(&code));
    EXPECT_EQ(Session::instance().operatorName(), Schema::kAdmin);
}

TEST_F(StartupTest, HashedAndClearPasswordsAndCase)
{
    // Stores a hashed password for a second user.
    db().exec("insert into yhsz (yhmc, yhmm) values ('张三', :p)", {{"p", Password::hash("Abc123")}});
    delete DM1.data();
    // Both spellings differ only in letter case and are refused, so the hash comparison is
    // case-sensitive.
    for (const char* typed : {"abc123", "ABC123"}) {
        login("张三", typed);
        int code = 0;
        msgs->clear();
        EXPECT_FALSE(start(&code));  // the dialog was left unfinished: rejected
        EXPECT_EQ(msgs->lastText(), "用户密码不正确！") << typed;
        delete Fmain1.data();
        delete DM1.data();
    }
    login("张三", "Abc123");
    int code = 0;
    ASSERT_TRUE(start(&code));
    EXPECT_EQ(Session::instance().operatorName(), "张三");
    EXPECT_EQ(Fmain1->panel(0)->text(), "操作员：张三");
    // matches also accepts a stored password kept as clear text, and a hash of an empty password
    // is still recognized as a hash.
    EXPECT_TRUE(Password::matches("888", "888"));
    EXPECT_FALSE(Password::matches("888", Password::hash("8888")));
    EXPECT_TRUE(Password::isHashed(Password::hash("")));
}

namespace {
class Probe : public QWidget {
public:
    Probe() { setObjectName("Probe"); }
};
// A QPointer becomes null once the widget it points to is destroyed, which is what the test checks
// after closing.
QPointer<Probe> Fprobe;
}  // namespace

using MainWindowTest = AppFixture;

TEST_F(MainWindowTest, ActivateIfOpenKeepsOneInstance)
{
    // Nothing is open yet, so there is nothing to activate.
    EXPECT_FALSE(ActivateIfOpen(main(), Fprobe));
    Probe* first = openChild(Fprobe);
    // A second openChild returns the open window instead of making another.
    EXPECT_EQ(openChild(Fprobe), first);
    EXPECT_EQ(main()->mdiArea()->subWindowList().size(), 1);
    auto* sub = qobject_cast<QMdiSubWindow*>(first->parentWidget());
    ASSERT_TRUE(sub);
    sub->showMinimized();
    // Activating the open window also restores it from minimized.
    EXPECT_TRUE(ActivateIfOpen(main(), Fprobe));
    EXPECT_FALSE(sub->isMinimized());
    Child::close(first);
    // settle is needed before Fprobe reads as null after the close.
    settle();
    EXPECT_FALSE(Fprobe);
    Probe* second = openChild(Fprobe);
    EXPECT_TRUE(second);
    EXPECT_EQ(main()->mdiArea()->subWindowList().size(), 1);
    Child::close(second);
    settle();
}

TEST_F(MainWindowTest, ExitAsksTwiceAndCancelKeepsRunning)
{
    // Answers are used in order: this Cancel goes to the exit question, so the window stays open
    // and the database stays usable.
    msgs->answer(false);  // Cancel
    EXPECT_FALSE(main()->close());
    EXPECT_TRUE(main()->isVisible());
    EXPECT_TRUE(DM1->connected());
    EXPECT_NO_THROW(db().exec("insert into ck (ck) values ('一号库')"));
    ASSERT_EQ(msgs->records().size(), 1);
    EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::OkCancel);
    EXPECT_EQ(msgs->records()[0].text, "确定要退出本系统吗？");

    msgs->clear();
    // OK to exit, then No to the backup question, so two questions are asked and no dialog is
    // shown.
    msgs->answer(true);   // OK
    msgs->answer(false);  // no backup
    EXPECT_TRUE(main()->close());
    EXPECT_EQ(msgs->texts(), QStringList({"确定要退出本系统吗？", "退出时需要备份数据吗？"}));
    EXPECT_EQ(msgs->records()[1].kind, Msg::Kind::YesNo);
    EXPECT_FALSE(DM1->connected());
    EXPECT_TRUE(dialogs->shown.isEmpty());
}

TEST_F(MainWindowTest, MenusToolBarAndShellItems)
{
    for (const char* heading : {"N1", "N2", "N3", "N4", "N6", "N8"}) ASSERT_TRUE(main()->item(heading)) << heading;
    EXPECT_EQ(main()->item("N1")->text(), "系统");
    EXPECT_EQ(main()->item("N413")->text(), "库存统计表");
    EXPECT_EQ(main()->speedButton(7)->text(), "库存");
    EXPECT_EQ(main()->speedButton(7)->toolTip(), "商品库存");
    QStringList opened;
    // Records each target instead of opening it and reports success, so the shell items can be
    // checked.
    Shell::setHandler([&](const QString& t) {
        opened << t;
        return true;
    });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N805")));
    EXPECT_TRUE(Keyboard::trigger(main()->item("N808")));
    EXPECT_TRUE(Keyboard::trigger(main()->item("N801")));
    ASSERT_EQ(opened.size(), 3);
    // The targets come in trigger order: N805, N808, then N801.
    EXPECT_TRUE(opened[0].endsWith("/Vekora功能问答.txt"));
    EXPECT_EQ(opened[1], "https://www.vekora.cn");
    EXPECT_EQ(opened[2], "gnome-calculator");
    // The administrator holds every key.
    EXPECT_TRUE(main()->item("N412")->isEnabled());
    EXPECT_EQ(main()->STkcjg(), "库存价");
    EXPECT_EQ(main()->STmaoli(), "毛利润");
}
