/*
 * Checks what the app does when another connection holds the database file locked, and how engine
 * errors are reported. Each test opens a second Database on the same file and password. It locks
 * the file, triggers a menu item or button, unlocks, then lets queued events run. It then expects
 * exactly one busy warning, the engine's "database is locked" in the log, and either no window
 * left behind or the existing list still enabled. Two further tests cover Guard::plainText's texts
 * for SQLite result codes and the read-only check at start.
 */
#include "support/AppFixture.h"

#include "app/GuiReadOnly.h"
#include "app/Udanwei1.h"
#include "base/Log.h"
#include "data/Settings.h"
#include "documents/Utjxsd1.h"
#include "queries/Ucggl1.h"
#include "data/GuiGuard.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QProcess>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QFileInfo>
#include <QTest>
#include <sqlite3.h>

namespace {

// A second program holding the database file locked while the test works.
class LockedDatabaseTest : public LoggedAppFixture {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(LoggedAppFixture::SetUp());
        // Opened only after the fixture's set-up, so this connection reaches the same file the app
        // is already using.
        ASSERT_TRUE(other.open(Settings::databasePath(), Settings::databasePassword()));
    }
    void TearDown() override
    {
        other.close();
        LoggedAppFixture::TearDown();
    }
    // "begin exclusive" takes SQLite's exclusive lock at once rather than at the first write, so
    // the app's connection meets a locked database on its next access. unlock's "rollback" ends
    // the empty transaction and frees the file.
    void lock() { other.exec("begin exclusive"); }
    void unlock() { other.exec("rollback"); }
    // Collects the visible top-level QDialogs, which proves a refused window left no dialog on
    // screen.
    static QList<QWidget*> visibleDialogs()
    {
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && qobject_cast<QDialog*>(w)) out << w;
        return out;
    }
    void expectBusyOnce()
    {
        // The joined message texts go into the failure output, so a wrong count shows what was
        // said instead.
        ASSERT_EQ(msgs->records().size(), 1) << msgs->texts().join("|").toStdString();
        EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::Warning);
        EXPECT_EQ(msgs->records()[0].text, "数据库正忙，请稍后再试！");
        EXPECT_TRUE(log().contains("database is locked")) << log().toStdString();
    }

    Database other;
};

TEST_F(LockedDatabaseTest, ShopParticularsSayTheFileIsBusyAndLeaveNoWindow)
{
    lock();
    EXPECT_TRUE(Keyboard::trigger(main()->item("N101")));
    settle();
    // The lock is released before the checks, so nothing left queued can still fail on it after
    // settle().
    unlock();
    ASSERT_NO_FATAL_FAILURE(expectBusyOnce());
    EXPECT_TRUE(log().contains("from danwei")) << log().toStdString();
    EXPECT_TRUE(Fdanwei1.isNull());
    EXPECT_TRUE(visibleDialogs().isEmpty());
    // Once the file is free the window opens as ever.
    msgs->clear();
    // On the second, unlocked attempt the modal hook checks that the particulars dialog opens
    // enabled.
    dialogs->modal.push_back([](QDialog* d) { EXPECT_TRUE(d->isEnabled()); });
    EXPECT_TRUE(Keyboard::trigger(main()->item("N101")));
    settle();
    EXPECT_TRUE(msgs->records().isEmpty()) << msgs->texts().join("|").toStdString();
}

// An entry window that cannot start its document closes at once: no number, and F8
// in the meantime posts nothing.
TEST_F(LockedDatabaseTest, EntryWindowThatCannotOpenClosesAndPostsNothing)
{
    lock();
    EXPECT_TRUE(Keyboard::trigger(main()->item("N302")));
    QPointer<TFtjxsd1> w = Ftjxsd1;
    // The entry window may already be gone here. If it exists it must be disabled, and F8 with an
    // employee filled in must still post nothing.
    if (w) {
        EXPECT_FALSE(w->isEnabled());
        w->jsr->setText("张三");
        QTest::keyClick(w, Qt::Key_F8);
    }
    unlock();
    settle();
    ASSERT_NO_FATAL_FAILURE(expectBusyOnce());
    EXPECT_TRUE(w.isNull());
    EXPECT_TRUE(Ftjxsd1.isNull());
    EXPECT_EQ(db().scalar("select count(*) from xsglz").toInt(), 0);
    EXPECT_EQ(db().scalar("select count(*) from xsfx").toInt(), 0);
}

TEST_F(LockedDatabaseTest, ListWindowThatCannotOpenCloses)
{
    lock();
    EXPECT_TRUE(Keyboard::trigger(main()->item("N401")));
    unlock();
    settle();
    ASSERT_NO_FATAL_FAILURE(expectBusyOnce());
    EXPECT_TRUE(Fcggl1.isNull());
}

// A button of an open list meets the lock: the message, and the list stays usable.
TEST_F(LockedDatabaseTest, ListButtonReportsAndTheListStays)
{
    EXPECT_TRUE(Keyboard::trigger(main()->item("N401")));
    settle();
    ASSERT_TRUE(Fcggl1);
    dialogs->modal.push_back([this](QDialog* d) {
        auto* ok = d->findChild<QPushButton*>("BitBtn1");
        ASSERT_TRUE(ok);
        // The lock is taken inside the hook, just before OK, so the list opened normally and only
        // the query behind the button meets the lock.
        lock();
        ok->click();
    });
    Fcggl1->SB77->click();
    unlock();
    settle();
    ASSERT_NO_FATAL_FAILURE(expectBusyOnce());
    ASSERT_TRUE(Fcggl1);
    EXPECT_TRUE(Fcggl1->isEnabled());
}

TEST(GuardText, EngineReasonsInPlainWords)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {
        {SQLITE_BUSY, "数据库正忙，请稍后再试！"},
        {SQLITE_LOCKED, "数据库正忙，请稍后再试！"},
        {SQLITE_BUSY_SNAPSHOT, "数据库正忙，请稍后再试！"},
        {SQLITE_READONLY, "数据库文件不可写入，数据未能保存！"},
        {SQLITE_FULL, "磁盘已满，数据未能保存！"},
        {SQLITE_IOERR_WRITE, "数据库文件读写失败，请检查数据库文件！"},
        {SQLITE_CONSTRAINT, "数据库操作失败！"},
        {0, "数据库操作失败！"},
    };
    // Every case uses the same message "x", so only the result code picks the text. Extended codes
    // follow their busy or I/O texts, while SQLITE_CONSTRAINT and 0 fall to the general failure
    // text.
    for (const auto& c : cases) EXPECT_EQ(Guard::plainText(DbError("x", c.code)), c.text) << c.code;
}

class ReadOnlyDatabaseTest : public DataFixture {};

// A file that cannot be written is reported before anyone enters data. Root writes
// through file modes, so the test makes the file immutable where it runs as root.
TEST_F(ReadOnlyDatabaseTest, ReportedAtStart)
{
    EXPECT_FALSE(reportReadOnlyDatabase());
    EXPECT_TRUE(msgs->records().isEmpty());

    const QString path = Settings::databasePath();
    // The connection is dropped before the modes change and reconnected afterwards, so it opens a
    // file it can no longer write.
    DM1->disconnect();
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup);
    bool immutable = false;
    // chattr +i is tried only when the file is still writable after chmod, which is the root case.
    if (QFileInfo(path).isWritable()) immutable = QProcess::execute("chattr", {"+i", path}) == 0;
    if (QFileInfo(path).isWritable() && !immutable) GTEST_SKIP() << "the file stays writable here";
    const bool opened = DM1->reconnect();
    const bool reported = opened && reportReadOnlyDatabase();
    // The immutable flag and owner write mode are restored before any assertion, so a failure
    // cannot leave the file unwritable for later tests.
    if (immutable) QProcess::execute("chattr", {"-i", path});
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    ASSERT_TRUE(opened);
    EXPECT_TRUE(reported);
    ASSERT_EQ(msgs->records().size(), 1);
    EXPECT_EQ(msgs->records()[0].kind, Msg::Kind::Warning);
    EXPECT_TRUE(msgs->records()[0].text.startsWith("数据库文件不可写入"));
}

}  // namespace
