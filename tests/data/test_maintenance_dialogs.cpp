/*
 * Drives the maintenance dialogs through the main window's menu items and checks what each one
 * does to the database file, the connection and the messages shown. The fixture's run queues a
 * handler on dialogs->modal, triggers the item and settles, so the handler receives the modal
 * dialog once it opens and works it from inside its event loop. Message-box answers wait on msgs
 * in the order the questions come, and browse results wait on dialogs->fileNames in the order the
 * browses happen. Most tests compare hashOf(dbPath()) before and after to show whether the file
 * was written, then check that DM1 is connected again.
 */
#include "MaintenanceFixture.h"

#include "data/Ubeifen1.h"
#include "data/Uhfmm1.h"
#include "data/Uhuifu1.h"
#include "data/Uqingkong1.h"
#include "data/Uyasuo1.h"
#include "base/Log.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using namespace MaintenanceTest;

// ---- the windows

class MaintenanceDialogs : public AppFixture {
protected:
    // Triggers a menu item and lets `act` work the dialog it opens.
    template <class T>
    void run(const char* item, std::function<void(T*)> act)
    {
        // The handler must be queued before the item is triggered, because the dialog it opens is
        // modal and blocks until closed. A failed ASSERT_NE returns from this lambda only, so act
        // is skipped and the test is marked failed.
        dialogs->modal.push_back([act](QDialog* d) {
            auto* t = qobject_cast<T*>(d);
            ASSERT_NE(t, nullptr);
            act(t);
        });
        // settle lets the events and work queued by the dialog finish before the caller checks
        // files, messages or the connection.
        EXPECT_TRUE(Keyboard::trigger(main()->item(item)));
        settle();
    }
    QString dbPath() const { return Settings::databasePath(); }
    // The backup dialog proposes this path as its default, as
    // BackupToTheDefaultNameOverwritesAndReconnects checks against Edit1.
    QString bakPath() const { return QDir(Settings::backupDir()).filePath("VKRSJ20240315.bak"); }
    // Browses to the backup in the restore dialog and presses Enter (恢复); `password`, when
    // given, is typed into the password dialog that a backup of another installation opens.
    void restoreFrom(const QString& bak, const QString& password = {}, bool cancel = false)
    {
        // The password handler is queued from inside the restore dialog's handler, so it sits
        // behind the restore dialog and is taken by the password dialog that the restore opens.
        // With no password and no cancel, no handler is queued, which suits files that open no
        // password dialog.
        run<TFhuifu1>("N106", [&](TFhuifu1* d) {
            if (!password.isEmpty() || cancel) {
                dialogs->modal.push_back([&](QDialog* p) {
                    auto* mm = qobject_cast<TFhfmm1*>(p);
                    ASSERT_NE(mm, nullptr);
                    // The password dialog names the backup in native separators, so the check
                    // converts bak the same way.
                    EXPECT_TRUE(mm->findChild<QLabel*>("Label1")->text().contains(QDir::toNativeSeparators(bak)));
                    EXPECT_EQ(mm->Edit1->echoMode(), QLineEdit::Password);
                    if (cancel) {
                        // Escape returns without typing anything, and
                        // CancelAtThePasswordStopsTheRestore expects the restore to stop there.
                        QTest::keyClick(mm->Edit1, Qt::Key_Escape);
                        return;
                    }
                    QTest::keyClicks(mm->Edit1, password);
                    QTest::keyClick(mm->Edit1, Qt::Key_Return);
                });
            }
            // This is consumed by the browse that the first Enter starts on the still-empty path.
            dialogs->fileNames.push_back(bak);
            msgs->answer(true);                         // OK to 真的要恢复数据库吗？
            QTest::keyClick(d->Edit1, Qt::Key_Return);  // an empty path browses
            // With the path now filled in, the second Enter asks the queued question and then runs
            // the restore.
            QTest::keyClick(d->Edit1, Qt::Key_Return);
            // The dialog closes after a successful restore and stays open after a refusal or a
            // cancelled password, so tests read this flag once run has returned.
            restoreDialogOpen = d->isVisible();
        });
    }
    bool restoreDialogOpen = false;
    // This is the exact success text; tests compare whole message lists, so any change to the
    // wording must be made here too.
    static inline const QString kBackedUp = QStringLiteral(
        "数据库备份成功！\n在另一台机器上恢复这个备份，需要本机 VKRSJ.ini 中的数据库密码，请另行妥善保存。");
};

// An older file already sits at the default name, and the equal hashes afterwards show that it was
// replaced by a copy of the database.
TEST_F(MaintenanceDialogs, BackupToTheDefaultNameOverwritesAndReconnects)
{
    ASSERT_TRUE(QDir().mkpath(Settings::backupDir()));
    ASSERT_NO_FATAL_FAILURE(writeFile(bakPath(), "an older backup"));
    // The row is inserted before the backup so the reconnected database can be checked to still
    // hold it.
    db().exec("insert into ck (ck) values ('一号库')");
    int result = -1;
    run<TFbeifen1>("N105", [&](TFbeifen1* d) {
        EXPECT_EQ(d->windowTitle(), "数据备份（请先关闭其他窗口）");
        EXPECT_EQ(d->Edit1->text(), QDir::toNativeSeparators(bakPath()));
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        // The result is read inside the handler, while the dialog is still the one that was shown.
        result = d->result();
    });
    EXPECT_EQ(dialogs->shown, QStringList{"TFbeifen1"});
    EXPECT_EQ(msgs->texts(), QStringList{kBackedUp});
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(hashOf(bakPath()), hashOf(dbPath()));
    ASSERT_TRUE(DM1->connected());
    EXPECT_EQ(db().scalar("select ck from ck").toString(), "一号库");
}

// Each case queues one browse answer: a name without an extension gets .bak added, a name that
// already ends in .bak is kept, and an empty answer, as from a cancelled browse, leaves the
// default path in Edit1.
TEST_F(MaintenanceDialogs, BrowsingGivesTheBackupNameItsExtension)
{
    const struct {
        QString chosen;
        QString shown;
    } cases[] = {
        {"/data/店里/VKRSJ20240315", "/data/店里/VKRSJ20240315.bak"},
        {"/data/店里/月底.bak", "/data/店里/月底.bak"},
        {"", bakPath()},  // cancelled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        dialogs->fileNames.push_back(c.chosen);
        run<TFbeifen1>("N105", [&](TFbeifen1* d) {
            d->SpeedButton1->click();
            EXPECT_EQ(d->Edit1->text(), QDir::toNativeSeparators(c.shown));
        });
    }
    // There is one caption per browse, so three cases give three identical captions, and no
    // message box was shown in any of them.
    EXPECT_EQ(dialogs->fileCaptions, QStringList(3, "保存数据备份文件"));
    EXPECT_TRUE(msgs->records().isEmpty());
}

// Both the backup and restore dialogs are cast to their shared TMaintenanceDialog base, so the
// same steps run against each.
TEST_F(MaintenanceDialogs, AnEmptyPathIsRefusedAndBrowses)
{
    for (const char* item : {"N105", "N106"}) {
        SCOPED_TRACE(item);
        // The lists are cleared on each pass so the counts below start at zero for the second
        // item.
        msgs->clear();
        dialogs->fileCaptions.clear();
        run<TMaintenanceDialog>(item, [&](TMaintenanceDialog* d) {
            // Spaces only count as an empty path, so BitBtn1 shows the refusal and browses once.
            ASSERT_TRUE(Keyboard::type(d->Edit1, "   "));
            d->BitBtn1->click();
            EXPECT_EQ(msgs->texts(), QStringList{"数据库备份文件不可为空！"});
            EXPECT_EQ(dialogs->fileCaptions.size(), 1);
            QTest::keyClick(d->Edit1, Qt::Key_Return);  // Enter on an empty path browses
            // Enter on the empty path browses a second time without showing another message, and
            // the dialog stays open.
            EXPECT_EQ(dialogs->fileCaptions.size(), 2);
            EXPECT_EQ(msgs->records().size(), 1);
            EXPECT_TRUE(d->isVisible());
        });
        EXPECT_TRUE(DM1->connected());
    }
}

// The folder does not exist, so the backup fails; the dialog still closes and a single message
// reports the failure with the target path in it.
TEST_F(MaintenanceDialogs, BackupIntoAMissingFolderFailsAndReconnects)
{
    const QString target = QDir(home()).filePath("没有的文件夹/VKRSJ20240315.bak");
    run<TFbeifen1>("N105", [&](TFbeifen1* d) {
        d->Edit1->setText(target);
        d->BitBtn1->click();
        EXPECT_FALSE(d->isVisible());
    });
    ASSERT_EQ(msgs->records().size(), 1);
    EXPECT_TRUE(msgs->lastText().startsWith("数据库备份失败！\n")) << msgs->lastText().toStdString();
    EXPECT_TRUE(msgs->lastText().contains(target));
    EXPECT_FALSE(QFileInfo::exists(target));
    ASSERT_TRUE(DM1->connected());
    // yhsz still has its one delivered row, which shows the reconnected database is the original.
    EXPECT_EQ(db().scalar("select count(*) from yhsz").toInt(), 1);
}

// The two answers follow the order of the exit questions; saying yes to the second opens
// TFbeifen1, where BitBtn1 backs up to the default name.
TEST_F(MaintenanceDialogs, ExitOffersTheBackupAndStaysDisconnected)
{
    ASSERT_TRUE(QDir().mkpath(Settings::backupDir()));
    msgs->answer(true);  // 确定要退出本系统吗？
    msgs->answer(true);  // 退出时需要备份数据吗？
    run<TFbeifen1>("N111", [](TFbeifen1* d) { d->BitBtn1->click(); });
    EXPECT_EQ(msgs->texts(), QStringList({"确定要退出本系统吗？", "退出时需要备份数据吗？", kBackedUp}));
    EXPECT_EQ(hashOf(bakPath()), hashOf(dbPath()));
    // After exiting, the connection stays closed and the main window is hidden.
    EXPECT_FALSE(DM1->connected());
    EXPECT_FALSE(main()->isVisible());
}

TEST_F(MaintenanceDialogs, ExitWithoutBackupOpensNoDialog)
{
    msgs->answer(true);
    // Declining the backup question shows no dialog and writes no backup file.
    msgs->answer(false);
    EXPECT_TRUE(Keyboard::trigger(main()->item("N111")));
    settle();
    EXPECT_EQ(msgs->texts(), QStringList({"确定要退出本系统吗？", "退出时需要备份数据吗？"}));
    EXPECT_TRUE(dialogs->shown.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(bakPath()));
    EXPECT_FALSE(main()->isVisible());
}

TEST_F(MaintenanceDialogs, RestoreOfAGoodBackupBringsItsDataBack)
{
    db().exec("insert into ck (ck) values ('备份前')");
    db().exec("update danwei set mczc = '旧店名'");
    const QString bak = QDir(home()).filePath("old.bak");
    // The backup is taken while disconnected, and the rows added after reconnecting are the
    // changes the restore must undo.
    DM1->disconnect();
    ASSERT_TRUE(Maintenance::backup(dbPath(), bak));
    ASSERT_TRUE(DM1->reconnect());
    db().exec("insert into ck (ck) values ('备份后')");
    db().exec("update danwei set mczc = '新店名'");
    QSignalSpy changed(DM1.data(), &TDM1::tablesChanged);

    // The first refusal leaves ck with its two rows, and Enter then asks the question again.
    msgs->answer(false);  // the first time the user thinks better of it
    msgs->answer(true);
    dialogs->fileNames.push_back(bak);
    run<TFhuifu1>("N106", [&](TFhuifu1* d) {
        EXPECT_EQ(d->windowTitle(), "数据恢复（请先关闭其他窗口）");
        EXPECT_TRUE(d->Edit1->text().isEmpty());
        d->SpeedButton1->click();
        EXPECT_EQ(d->Edit1->text(), QDir::toNativeSeparators(bak));
        d->BitBtn1->click();
        EXPECT_EQ(rows(db(), "ck"), 2);
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        EXPECT_FALSE(d->isVisible());
    });
    // Only SpeedButton1 browses here, because Edit1 already holds a path when Enter is pressed.
    EXPECT_EQ(dialogs->fileCaptions, QStringList{"打开数据备份文件"});
    EXPECT_EQ(msgs->texts(), QStringList({"真的要恢复数据库吗？", "真的要恢复数据库吗？", "数据库恢复成功！"}));
    ASSERT_TRUE(DM1->connected());
    EXPECT_EQ(db().scalar("select group_concat(ck) from ck").toString(), "备份前");
    // A single tablesChanged signal lists every table, since a restore replaces them all.
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toStringList(), Schema::tableNames());
    // The window title is rebuilt from the restored danwei row.
    EXPECT_TRUE(main()->windowTitle().contains("旧店名"));
}

TEST_F(MaintenanceDialogs, RestoreOfAnotherInstallationsBackupAsksItsPassword)
{
    OtherInstallation other;
    ASSERT_NO_FATAL_FAILURE(other.make());
    db().exec("insert into ck (ck) values ('新机器上的')");
    // The backup comes from OtherInstallation and is keyed with its kKey, so the restore opens the
    // password dialog and that key is typed into it.
    ASSERT_NO_FATAL_FAILURE(restoreFrom(other.bak(), QString::fromLatin1(OtherInstallation::kKey)));
    EXPECT_EQ(dialogs->shown, QStringList({"TFhuifu1", "TFhfmm1"}));
    EXPECT_EQ(msgs->texts(), QStringList({"真的要恢复数据库吗？", "数据库恢复成功！"}));
    EXPECT_FALSE(restoreDialogOpen);
    ASSERT_TRUE(DM1->connected());
    // Every row now matches the other installation's rows, including the ck row inserted just
    // above, which is gone.
    EXPECT_EQ(everyRow(db()), other.rows);
    EXPECT_TRUE(main()->windowTitle().contains("老店"));
    // This installation's password opens it from now on.
    DM1->disconnect();
    EXPECT_TRUE(DM1->openDatabase());
}

TEST_F(MaintenanceDialogs, RefusedRestoresSayWhyAndKeepTheDatabase)
{
    OtherInstallation other;
    ASSERT_NO_FATAL_FAILURE(other.make());
    const QString own = QDir(home()).filePath("own.bak");
    const QString file = QDir(home()).filePath("file.bak");
    DM1->disconnect();
    ASSERT_TRUE(Maintenance::backup(dbPath(), own));
    ASSERT_TRUE(DM1->reconnect());
    db().exec("insert into ck (ck) values ('当前')");

    // Each case builds file.bak in a different way that the restore must refuse, together with the
    // reason text expected after the failure heading.
    const struct {
        const char* what;
        std::function<void()> make;
        QString password;  // typed into the password dialog, which only a keyed file opens
        QString reason;
    } cases[] = {
        {"wrong password", [&] { QFile::copy(other.bak(), file); }, "Zx8Qw2Ln", "数据库密码不对，打不开："},
        {"random bytes", [&] { writeFile(file, randomBytes(10000)); }, {}, "不是本软件的数据库文件："},
        {"truncated", [&] { writeTruncated(own, file, QFileInfo(own).size() / 2); }, {}, "数据库文件已损坏："},
        {"newer version",
         [&] {
             ASSERT_TRUE(QFile::copy(own, file));
             Database d;
             ASSERT_TRUE(d.open(file, Settings::databasePassword()));
             // Setting user_version one past Schema::currentVersion marks the copy as coming from
             // a newer program.
             d.exec(QString("pragma user_version = %1").arg(Schema::currentVersion() + 1));
         },
         {},
         "数据库文件来自更新版本的本软件，请使用新版本打开："},
        {"the tables' names only",
         [&] {
             QMap<QString, QVector<Schema::Column>> names;
             // Each table keeps its name but has only an id column, so the names alone do not pass
             // the check.
             for (const QString& t : Schema::tableNames()) names[t] = {{"id", "INTEGER"}};
             makeShape(file, Settings::databasePassword(), names, Schema::currentVersion());
         },
         {},
         "不是本软件的数据库文件："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        msgs->clear();
        dialogs->shown.clear();
        // The file is removed first so each case starts from nothing, since QFile::copy does not
        // overwrite an existing file.
        QFile::remove(file);
        ASSERT_NO_FATAL_FAILURE(c.make());
        const QByteArray before = hashOf(dbPath());
        ASSERT_NO_FATAL_FAILURE(restoreFrom(file, c.password));
        // The password dialog appears only in the cases that carry a password.
        EXPECT_EQ(dialogs->shown.size(), c.password.isEmpty() ? 1 : 2);
        // The first message is the confirmation question and the second is the refusal.
        ASSERT_EQ(msgs->records().size(), 2);
        const QString shown = msgs->records()[1].text;
        EXPECT_TRUE(shown.startsWith("数据库恢复失败！\n" + c.reason + file)) << shown.toStdString();
        EXPECT_TRUE(restoreDialogOpen) << "the dialog stays for another choice";
        EXPECT_EQ(hashOf(dbPath()), before);
        ASSERT_TRUE(DM1->connected());
        // A fresh insert shows the connection is writable, and the row from before the restore is
        // still there exactly once.
        db().exec("insert into ck (ck) values ('之后')");
        EXPECT_EQ(db().scalar("select count(*) from ck where ck = '当前'").toInt(), 1);
        QFile log(Log::file());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        // The same reason and path are also written to the log file.
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(c.reason + file));
    }
}

TEST_F(MaintenanceDialogs, CancelAtThePasswordStopsTheRestore)
{
    OtherInstallation other;
    ASSERT_NO_FATAL_FAILURE(other.make());
    db().exec("insert into ck (ck) values ('当前')");
    const QByteArray before = hashOf(dbPath());
    // No password is given and cancel is set, so Escape is pressed in the password dialog.
    ASSERT_NO_FATAL_FAILURE(restoreFrom(other.bak(), {}, true));
    EXPECT_EQ(dialogs->shown, QStringList({"TFhuifu1", "TFhfmm1"}));
    EXPECT_EQ(msgs->texts(), QStringList{"真的要恢复数据库吗？"});
    // Only the confirmation was shown, the dialog stays open and the file is unchanged.
    EXPECT_TRUE(restoreDialogOpen);
    EXPECT_EQ(hashOf(dbPath()), before);
    ASSERT_TRUE(DM1->connected());
    EXPECT_EQ(db().scalar("select ck from ck").toString(), "当前");
}

TEST_F(MaintenanceDialogs, CompactionAsksFirstAndReconnects)
{
    db().exec("insert into kh (mc) values ('老客户')");
    // The first pass declines the question and the dialog closes rejected with the file untouched;
    // the second pass accepts and the dialog closes accepted.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        msgs->clear();
        msgs->answer(ok);
        const QByteArray before = hashOf(dbPath());
        int result = -1;
        run<TFyasuo1>("N107", [&](TFyasuo1* d) {
            EXPECT_EQ(d->windowTitle(), "压缩数据（请先关闭其他窗口）");
            d->BitBtn1->click();
            result = d->result();
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(result, ok ? QDialog::Accepted : QDialog::Rejected);
        QStringList expected{"确定要压缩当前数据库吗？"};
        if (ok) expected << "数据库压缩成功！";
        EXPECT_EQ(msgs->texts(), expected);
        // The file's hash changes only on the pass where the compaction ran.
        EXPECT_EQ(hashOf(dbPath()) == before, !ok);
        // In neither case is a file left behind under the database path with .tmp added.
        EXPECT_FALSE(QFileInfo::exists(dbPath() + ".tmp"));
        ASSERT_TRUE(DM1->connected());
        EXPECT_EQ(db().scalar("select mc from kh").toString(), "老客户");
    }
}

// A window left open would go on showing (and posting) rows of the data being replaced.
TEST_F(MaintenanceDialogs, RestoreAndCompactionAreRefusedWhileOtherWindowsAreOpen)
{
    // Two document windows are opened first, and the refusal message names both of them.
    ASSERT_TRUE(Keyboard::trigger(main()->item("N301")));
    ASSERT_TRUE(Keyboard::trigger(main()->item("N302")));
    settle();
    const QString refused = "请先关闭其他窗口：新增采购入库单、新增销售出库单";
    const QByteArray before = hashOf(dbPath());
    run<TFhuifu1>("N106", [&](TFhuifu1* d) {
        // The typed path need not exist, because the refusal comes before any file is read.
        QTest::keyClicks(d->Edit1, QDir::toNativeSeparators(QDir(home()).filePath("any.bak")));
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        QTest::keyClick(d->Edit1, Qt::Key_Escape);
    });
    run<TFyasuo1>("N107", [&](TFyasuo1* d) {
        d->BitBtn1->click();
        EXPECT_TRUE(d->isVisible());
        // Escape on BitBtn2 closes the compaction dialog after the refusal.
        QTest::keyClick(d->BitBtn2, Qt::Key_Escape);
    });
    EXPECT_EQ(msgs->texts(), QStringList({refused, refused})) << "refused before any question";
    EXPECT_EQ(hashOf(dbPath()), before);
    EXPECT_TRUE(DM1->connected());
}

TEST_F(MaintenanceDialogs, EscapeCancelsEachDialog)
{
    // The kcfx row gives a clearing something to remove, so an unchanged hash shows that Escape
    // cleared nothing.
    db().exec("insert into kcfx (txm) values ('860001')");
    const QByteArray before = hashOf(dbPath());
    for (const char* item : {"N104", "N105", "N106", "N107"}) {
        SCOPED_TRACE(item);
        run<TMaintenanceDialog>(item, [](TMaintenanceDialog* d) {
            d->activateWindow();
            // Every checkbox is ticked, which matters for the clearing dialog, to show that Escape
            // ignores them.
            for (auto* box : d->findChildren<QCheckBox*>()) box->setChecked(true);
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible());
        });
    }
    // The four items open the dialogs in this order.
    EXPECT_EQ(dialogs->shown, QStringList({"TFqingkong1", "TFbeifen1", "TFhuifu1", "TFyasuo1"}));
    EXPECT_TRUE(msgs->records().isEmpty());
    EXPECT_EQ(hashOf(dbPath()), before);
    EXPECT_TRUE(DM1->connected());
}

class ClearingDialog : public MaintenanceDialogs {
protected:
    void clearWith(const QStringList& boxes)
    {
        // Every box in CB must start unticked; the named boxes are then clicked by mouse, and
        // BitBtn1 clears without a question, since only the completion message appears.
        run<TFqingkong1>("N104", [&](TFqingkong1* d) {
            for (QCheckBox* b : d->CB) EXPECT_FALSE(b->isChecked());
            for (const QString& name : boxes) QTest::mouseClick(d->findChild<QCheckBox*>(name), Qt::LeftButton);
            d->BitBtn1->click();
            EXPECT_FALSE(d->isVisible());
        });
        EXPECT_EQ(msgs->texts(), QStringList{"数据清除完毕！"});
    }
};

TEST_F(ClearingDialog, OnlyStockEmptiesStockAndItsStatistics)
{
    seedClearable(db());
    QSignalSpy changed(DM1.data(), &TDM1::tablesChanged);
    // CB4 empties kcfx and kchz only, and one signal reports exactly those two tables.
    clearWith({"CB4"});
    for (const QString& t : Schema::tableNames())
        EXPECT_EQ(rows(db(), t) == 0, t == "kcfx" || t == "kchz") << t.toStdString();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toStringList(), QStringList({"kcfx", "kchz"}));
}

TEST_F(ClearingDialog, NoBoxTickedClearsNothing)
{
    seedClearable(db());
    // Even with no box ticked, the completion message is still shown and every seeded table keeps
    // its rows.
    clearWith({});
    for (const QString& t : Schema::tableNames()) EXPECT_GT(rows(db(), t), 0) << t.toStdString();
}

TEST_F(ClearingDialog, BasicDataGoesButDocumentsKeepTheirNames)
{
    db().exec("insert into ghs (mc) values ('华强供应')");
    db().exec("insert into kh (mc) values ('张先生')");
    db().exec("insert into yg (xm) values ('李四')");
    db().exec("insert into ck (ck) values ('一号库')");
    db().exec("insert into cgglz (dh, ghs, jsr) values ('CGD20240315001', '华强供应', '李四')");
    db().exec("insert into xsglz (dh, kh, jsr) values ('XSD20240315001', '张先生', '李四')");
    db().exec("insert into kcfx (ck, txm) values ('一号库', '860001')");
    // CB1 empties ghs, kh, yg and ck, while the documents and stock rows keep the names they
    // stored as text.
    clearWith({"CB1"});
    for (const char* t : {"ghs", "kh", "yg", "ck"}) EXPECT_EQ(rows(db(), t), 0) << t;
    EXPECT_EQ(db().scalar("select ghs || '/' || jsr from cgglz").toString(), "华强供应/李四");
    EXPECT_EQ(db().scalar("select kh || '/' || jsr from xsglz").toString(), "张先生/李四");
    EXPECT_EQ(db().scalar("select ck from kcfx").toString(), "一号库");
}
