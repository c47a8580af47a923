#include "support/AppFixture.h"

#include "data/Maintenance.h"
#include "data/Schema.h"
#include "data/Settings.h"
#include "data/Ubeifen1.h"
#include "data/Uhfmm1.h"
#include "data/Uhuifu1.h"
#include "data/Uqingkong1.h"
#include "data/Uyasuo1.h"
#include "base/Log.h"

#include <QAction>
#include <QCheckBox>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <filesystem>

namespace {

QByteArray hashOf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Permission bits of a file (0600: its owner reads and writes, nobody else).
int mode(const QString& path)
{
    return int(std::filesystem::status(QFileInfo(path).filesystemAbsoluteFilePath()).permissions() &
               std::filesystem::perms::all);
}

QByteArray randomBytes(int n)
{
    QByteArray b(n, 0);
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(b.data()), n / 4);
    return b;
}

// A copy of the file cut to `size` bytes.
void writeTruncated(const QString& from, const QString& to, qint64 size)
{
    QFile in(from);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    ASSERT_NO_FATAL_FAILURE(writeFile(to, in.read(size)));
}

// Every row of every table, in table and row order.
QStringList everyRow(Database& db)
{
    QStringList out;
    for (const QString& t : Schema::tableNames()) {
        for (const auto& row : db.query(QStringLiteral("select * from %1 order by rowid").arg(t)).rows) {
            QStringList cells{t};
            for (const QVariant& v : row) cells << v.toString();
            out << cells.join(u'|');
        }
    }
    return out;
}

// A second program folder with its own database password, some data and a backup of it.
struct OtherInstallation {
    static inline const QByteArray kKey = "Zx8Qw2Lm";
    QTemporaryDir dir;
    QString bak() const { return dir.filePath("数据备份库/VKRSJ20240301.bak"); }
    QStringList rows;

    void make()
    {
        const QString path = dir.filePath(Settings::kDatabaseFile);
        QString error;
        ASSERT_TRUE(Schema::createDatabase(path, kKey, "888", &error)) << error.toStdString();
        Database db;
        ASSERT_TRUE(db.open(path, kKey));
        db.exec("update danwei set mczc = '老店'");
        db.exec("insert into yhsz (yhmc, yhmm) values ('店员', '123')");
        db.exec("insert into ghs (mc, lxr) values ('华强供应', '王经理')");
        db.exec("insert into kh (mc) values ('张先生')");
        db.exec("insert into cgglz (dh, ghs, hjsl, hjje, shbj) values ('CGD20240301001', '华强供应', 1, 1200, '已审核')");
        db.exec("insert into cgglc (dh, bj, txm, cgsl, cgjg, cgje) values ('CGD20240301001', 'yz', '860001', 1, 1200, 1200)");
        db.exec("insert into kcfx (ck, pp, txm, jj) values ('一号库', '华为', '860001', 1200)");
        db.exec("insert into fkfx (dh, rq, je) values ('CGD20240301001', '2024-03-01', 1200)");
        rows = everyRow(db);
        db.close();
        ASSERT_TRUE(QDir().mkpath(dir.filePath("数据备份库")));
        ASSERT_TRUE(Maintenance::backup(path, bak(), &error)) << error.toStdString();
    }
};

int rows(Database& db, const QString& table)
{
    return db.scalar(QStringLiteral("select count(*) from ") + table).toInt();
}

// One row in every table that clearing may empty.
void seedClearable(Database& db)
{
    for (const auto& g : Maintenance::clearGroups())
        for (const QString& t : g.tables) db.exec(QStringLiteral("insert into %1 default values").arg(t));
}

}  // namespace

// ---- the file work, without windows

class MaintenanceFiles : public DataFixture {
protected:
    QString dbPath() const { return Settings::databasePath(); }
    QByteArray key() const { return Settings::databasePassword(); }
};

TEST_F(MaintenanceFiles, BackupIsAWholeCopyThatReplacesAnOldOne)
{
    db().exec("insert into ck (ck) values ('一号库')");
    ASSERT_TRUE(QDir().mkpath(Settings::backupDir()));
    const QString target = Maintenance::defaultBackupPath(QDate(2024, 3, 15));
    EXPECT_EQ(target, QDir(home()).filePath("数据备份库/VKRSJ20240315.bak"));
    ASSERT_NO_FATAL_FAILURE(writeFile(target, "an older backup"));
    DM1->disconnect();

    QString error;
    ASSERT_TRUE(Maintenance::backup(dbPath(), target, &error)) << error.toStdString();
    EXPECT_EQ(hashOf(target), hashOf(dbPath()));
    const FileCheck check = Maintenance::checkDatabase(target, key());
    EXPECT_TRUE(check) << check.detail.toStdString();
    EXPECT_EQ(mode(dbPath()), 0600);
    EXPECT_EQ(mode(target), 0600) << "also where it replaced a file that others could read";

    EXPECT_FALSE(Maintenance::backup(dbPath(), QDir(home()).filePath("没有的文件夹/x.bak")));
    EXPECT_FALSE(QFileInfo::exists(QDir(home()).filePath("没有的文件夹")));
    const QByteArray before = hashOf(dbPath());
    EXPECT_FALSE(Maintenance::backup(dbPath(), dbPath()));
    EXPECT_EQ(hashOf(dbPath()), before);
}

TEST_F(MaintenanceFiles, RestoreRefusesWhatIsNotAGoodBackupAndKeepsTheDatabase)
{
    db().exec("insert into ck (ck) values ('一号库')");
    OtherInstallation other;
    ASSERT_NO_FATAL_FAILURE(other.make());
    const QString file = QDir(home()).filePath("file.bak");
    const QString own = QDir(home()).filePath("own.bak");
    DM1->disconnect();
    ASSERT_TRUE(Maintenance::backup(dbPath(), own));
    const qint64 ownSize = QFileInfo(own).size();
    const QByteArray before = hashOf(dbPath());

    const struct {
        const char* what;
        std::function<void()> make;   // writes `file`, or leaves it out
        QByteArray sourceKey;
        OpenFailure failure;
    } cases[] = {
        {"random bytes", [&] { writeFile(file, randomBytes(10000)); }, {}, OpenFailure::NotDatabase},
        {"text", [&] { writeFile(file, QByteArray("不是数据库").repeated(500)); }, {}, OpenFailure::NotDatabase},
        {"empty", [&] { writeFile(file, {}); }, {}, OpenFailure::NotDatabase},
        {"plain SQLite", [&] { writeFile(file, QByteArray("SQLite format 3").leftJustified(8192, 'x')); }, {},
         OpenFailure::NotDatabase},
        {"our password, no tables", [&] {
             writeFile(file, {});
             Database d;
             ASSERT_TRUE(d.open(file, key()));
             d.exec("create table ck (id integer, ck text)");
         }, {}, OpenFailure::NotDatabase},
        {"truncated at a page", [&] { writeTruncated(own, file, ownSize / 2 / 4096 * 4096); }, {}, OpenFailure::Damaged},
        {"truncated inside a page", [&] { writeTruncated(own, file, ownSize / 2 + 100); }, {}, OpenFailure::Damaged},
        {"another password", [&] { QFile::copy(other.bak(), file); }, {}, OpenFailure::WrongKey},
        {"another password, wrongly given", [&] { QFile::copy(other.bak(), file); }, "Zx8Qw2Ln", OpenFailure::WrongKey},
        {"missing", [] {}, {}, OpenFailure::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        ASSERT_NO_FATAL_FAILURE(c.make());
        const FileCheck check = Maintenance::restore(file, dbPath(), key(), c.sourceKey);
        EXPECT_FALSE(check);
        EXPECT_EQ(check.failure, c.failure) << check.detail.toStdString();
        EXPECT_TRUE(check.reason(file).contains(file));
        EXPECT_EQ(hashOf(dbPath()), before);
        EXPECT_FALSE(QFileInfo::exists(dbPath() + ".restore"));
        EXPECT_FALSE(QFileInfo::exists(dbPath() + ".rekey"));
    }
    ASSERT_TRUE(DM1->reconnect());
    EXPECT_EQ(db().scalar("select ck from ck").toString(), "一号库");
}

TEST_F(MaintenanceFiles, RestoreOfAnotherInstallationsBackupTakesThisPassword)
{
    OtherInstallation other;
    ASSERT_NO_FATAL_FAILURE(other.make());
    DM1->disconnect();
    const FileCheck check = Maintenance::restore(other.bak(), dbPath(), key(), OtherInstallation::kKey);
    ASSERT_TRUE(check) << check.detail.toStdString();
    EXPECT_EQ(mode(dbPath()), 0600);
    EXPECT_FALSE(QFileInfo::exists(dbPath() + ".restore"));
    EXPECT_FALSE(QFileInfo::exists(dbPath() + ".rekey"));
    Database theirs;
    EXPECT_FALSE(theirs.open(dbPath(), OtherInstallation::kKey));
    EXPECT_EQ(theirs.failure(), OpenFailure::WrongKey);
    ASSERT_TRUE(DM1->reconnect());
    EXPECT_EQ(everyRow(db()), other.rows);
}

TEST_F(MaintenanceFiles, RestoreBringsBackTheBackedUpData)
{
    db().exec("insert into ck (ck) values ('备份前')");
    const QString bak = QDir(home()).filePath("a.bak");
    DM1->disconnect();
    ASSERT_TRUE(Maintenance::backup(dbPath(), bak));
    ASSERT_TRUE(DM1->reconnect());
    db().exec("insert into ck (ck) values ('备份后')");
    DM1->disconnect();

    const FileCheck check = Maintenance::restore(bak, dbPath(), key());
    ASSERT_TRUE(check) << check.detail.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dbPath() + ".restore"));
    ASSERT_TRUE(DM1->reconnect());
    EXPECT_EQ(rows(db(), "ck"), 1);
    EXPECT_EQ(db().scalar("select ck from ck").toString(), "备份前");
}

TEST_F(MaintenanceFiles, CompactionKeepsPasswordAndDataShrinksAndLeavesNoTmp)
{
    {
        Transaction t(db());
        for (int i = 0; i < 3000; ++i)
            db().exec("insert into ghs (mc, bz) values (:mc, :bz)",
                      {{"mc", QString("厂商%1").arg(i)}, {"bz", QString(200, QChar(u'备'))}});
        t.commit();
    }
    db().exec("delete from ghs where id > 10");
    const int indexes = db().scalar("select count(*) from sqlite_master where type = 'index'").toInt();
    DM1->disconnect();
    const QString tmp = dbPath() + ".tmp";
    ASSERT_NO_FATAL_FAILURE(writeFile(tmp, "left by an earlier run"));
    const qint64 sizeBefore = QFileInfo(dbPath()).size();

    QString error;
    ASSERT_TRUE(Maintenance::CompactDatabase(dbPath(), key(), &error)) << error.toStdString();
    EXPECT_LT(QFileInfo(dbPath()).size(), sizeBefore / 4);
    EXPECT_FALSE(QFileInfo::exists(tmp));
    QFile file(dbPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.read(16).startsWith("SQLite format 3"));
    Database wrong;
    EXPECT_FALSE(wrong.open(dbPath(), "another1"));

    ASSERT_TRUE(DM1->reconnect());
    EXPECT_EQ(rows(db(), "ghs"), 10);
    EXPECT_EQ(db().scalar("select mc from ghs where id = 10").toString(), "厂商9");
    EXPECT_EQ(db().scalar("select yhmc from yhsz").toString(), Schema::kAdmin);
    EXPECT_EQ(db().scalar("select count(*) from sqlite_master where type = 'index'").toInt(), indexes);
    db().exec("insert into ghs (mc) values ('新厂商')");
    EXPECT_EQ(db().lastInsertRowId(), 3001) << "autonumbers go on after the highest ever given";
}

TEST_F(MaintenanceFiles, FailedCompactionLeavesTheFileAndNoTmp)
{
    DM1->disconnect();
    const QByteArray before = hashOf(dbPath());
    QString error;
    EXPECT_FALSE(Maintenance::CompactDatabase(dbPath(), "another1", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(hashOf(dbPath()), before);
    EXPECT_FALSE(QFileInfo::exists(dbPath() + ".tmp"));
    EXPECT_TRUE(DM1->reconnect());
}

TEST_F(MaintenanceFiles, ClearingEmptiesOnlyTheTickedGroups)
{
    const auto& groups = Maintenance::clearGroups();
    for (int i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE(groups[i].box.toStdString());
        seedClearable(db());
        EXPECT_EQ(Maintenance::clear(db(), {i}), groups[i].tables);
        for (const QString& t : Schema::tableNames())
            EXPECT_EQ(rows(db(), t) == 0, groups[i].tables.contains(t)) << t.toStdString();
        Maintenance::clear(db(), {0, 1, 2, 3, 4});
    }
    seedClearable(db());
    Maintenance::clear(db(), {4, 0, 1, 2, 3});
    for (const QString& t : Schema::tableNames())
        EXPECT_EQ(rows(db(), t) > 0, t == "danwei" || t == "yhsz" || t == "quanxian") << t.toStdString();
}

TEST_F(MaintenanceFiles, ClearingIsAllOrNothing)
{
    seedClearable(db());
    db().exec("drop table szfx");
    EXPECT_THROW(Maintenance::clear(db(), {0, 4}), DbError);
    EXPECT_EQ(rows(db(), "ck"), 1);
    EXPECT_EQ(rows(db(), "fkfx"), 1);
}

// ---- the dialogs

class MaintenanceDialogs : public AppFixture {
protected:
    // Triggers a menu item and lets `act` work the dialog it opens.
    template <class T>
    void run(const char* item, std::function<void(T*)> act)
    {
        dialogs->modal.push_back([act](QDialog* d) {
            auto* t = qobject_cast<T*>(d);
            ASSERT_NE(t, nullptr);
            act(t);
        });
        EXPECT_TRUE(Keyboard::trigger(main()->item(item)));
        settle();
    }
    QString dbPath() const { return Settings::databasePath(); }
    QString bakPath() const { return QDir(Settings::backupDir()).filePath("VKRSJ20240315.bak"); }
    // Browses to the backup in the restore dialog and presses Enter (恢复); `password`, when
    // given, is typed into the password dialog that a backup of another installation opens.
    void restoreFrom(const QString& bak, const QString& password = {}, bool cancel = false)
    {
        run<TFhuifu1>("N106", [&](TFhuifu1* d) {
            if (!password.isEmpty() || cancel) {
                dialogs->modal.push_back([&](QDialog* p) {
                    auto* mm = qobject_cast<TFhfmm1*>(p);
                    ASSERT_NE(mm, nullptr);
                    EXPECT_TRUE(mm->findChild<QLabel*>("Label1")->text().contains(QDir::toNativeSeparators(bak)));
                    EXPECT_EQ(mm->Edit1->echoMode(), QLineEdit::Password);
                    if (cancel) {
                        QTest::keyClick(mm->Edit1, Qt::Key_Escape);
                        return;
                    }
                    QTest::keyClicks(mm->Edit1, password);
                    QTest::keyClick(mm->Edit1, Qt::Key_Return);
                });
            }
            dialogs->fileNames.push_back(bak);
            msgs->answer(true);   // OK to 真的要恢复数据库吗？
            QTest::keyClick(d->Edit1, Qt::Key_Return);   // an empty path browses
            QTest::keyClick(d->Edit1, Qt::Key_Return);
            restoreDialogOpen = d->isVisible();
        });
    }
    bool restoreDialogOpen = false;
    static inline const QString kBackedUp =
        QStringLiteral("数据库备份成功！\n在另一台机器上恢复这个备份，需要本机 VKRSJ.ini 中的数据库密码，请另行妥善保存。");
};

TEST_F(MaintenanceDialogs, BackupToTheDefaultNameOverwritesAndReconnects)
{
    ASSERT_TRUE(QDir().mkpath(Settings::backupDir()));
    ASSERT_NO_FATAL_FAILURE(writeFile(bakPath(), "an older backup"));
    db().exec("insert into ck (ck) values ('一号库')");
    int result = -1;
    run<TFbeifen1>("N105", [&](TFbeifen1* d) {
        EXPECT_EQ(d->windowTitle(), "数据备份（请先关闭其他窗口）");
        EXPECT_EQ(d->Edit1->text(), QDir::toNativeSeparators(bakPath()));
        QTest::keyClick(d->Edit1, Qt::Key_Return);
        result = d->result();
    });
    EXPECT_EQ(dialogs->shown, QStringList{"TFbeifen1"});
    EXPECT_EQ(msgs->texts(), QStringList{kBackedUp});
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(hashOf(bakPath()), hashOf(dbPath()));
    ASSERT_TRUE(DM1->connected());
    EXPECT_EQ(db().scalar("select ck from ck").toString(), "一号库");
}

TEST_F(MaintenanceDialogs, BrowsingGivesTheBackupNameItsExtension)
{
    const struct {
        QString chosen;
        QString shown;
    } cases[] = {
        {"/data/店里/VKRSJ20240315", "/data/店里/VKRSJ20240315.bak"},
        {"/data/店里/月底.bak", "/data/店里/月底.bak"},
        {"", bakPath()},   // cancelled
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen.toStdString());
        dialogs->fileNames.push_back(c.chosen);
        run<TFbeifen1>("N105", [&](TFbeifen1* d) {
            d->SpeedButton1->click();
            EXPECT_EQ(d->Edit1->text(), QDir::toNativeSeparators(c.shown));
        });
    }
    EXPECT_EQ(dialogs->fileCaptions, QStringList(3, "保存数据备份文件"));
    EXPECT_TRUE(msgs->records().isEmpty());
}

TEST_F(MaintenanceDialogs, AnEmptyPathIsRefusedAndBrowses)
{
    for (const char* item : {"N105", "N106"}) {
        SCOPED_TRACE(item);
        msgs->clear();
        dialogs->fileCaptions.clear();
        run<TMaintenanceDialog>(item, [&](TMaintenanceDialog* d) {
            d->Edit1->setText("   ");
            d->BitBtn1->click();
            EXPECT_EQ(msgs->texts(), QStringList{"数据库备份文件不可为空！"});
            EXPECT_EQ(dialogs->fileCaptions.size(), 1);
            QTest::keyClick(d->Edit1, Qt::Key_Return);   // Enter on an empty path browses
            EXPECT_EQ(dialogs->fileCaptions.size(), 2);
            EXPECT_EQ(msgs->records().size(), 1);
            EXPECT_TRUE(d->isVisible());
        });
        EXPECT_TRUE(DM1->connected());
    }
}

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
    EXPECT_EQ(db().scalar("select count(*) from yhsz").toInt(), 1);
}

TEST_F(MaintenanceDialogs, ExitOffersTheBackupAndStaysDisconnected)
{
    ASSERT_TRUE(QDir().mkpath(Settings::backupDir()));
    msgs->answer(true);   // 确定要退出本系统吗？
    msgs->answer(true);   // 退出时需要备份数据吗？
    run<TFbeifen1>("N111", [](TFbeifen1* d) { d->BitBtn1->click(); });
    EXPECT_EQ(msgs->texts(), QStringList({"确定要退出本系统吗？", "退出时需要备份数据吗？", kBackedUp}));
    EXPECT_EQ(hashOf(bakPath()), hashOf(dbPath()));
    EXPECT_FALSE(DM1->connected());
    EXPECT_FALSE(main()->isVisible());
}

TEST_F(MaintenanceDialogs, ExitWithoutBackupOpensNoDialog)
{
    msgs->answer(true);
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
    DM1->disconnect();
    ASSERT_TRUE(Maintenance::backup(dbPath(), bak));
    ASSERT_TRUE(DM1->reconnect());
    db().exec("insert into ck (ck) values ('备份后')");
    db().exec("update danwei set mczc = '新店名'");
    QSignalSpy changed(DM1.data(), &TDM1::tablesChanged);

    msgs->answer(false);   // the first time the user thinks better of it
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
    EXPECT_EQ(dialogs->fileCaptions, QStringList{"打开数据备份文件"});
    EXPECT_EQ(msgs->texts(), QStringList({"真的要恢复数据库吗？", "真的要恢复数据库吗？", "数据库恢复成功！"}));
    ASSERT_TRUE(DM1->connected());
    EXPECT_EQ(db().scalar("select group_concat(ck) from ck").toString(), "备份前");
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toStringList(), Schema::tableNames());
    EXPECT_TRUE(main()->windowTitle().contains("旧店名"));
}

TEST_F(MaintenanceDialogs, RestoreOfAnotherInstallationsBackupAsksItsPassword)
{
    OtherInstallation other;
    ASSERT_NO_FATAL_FAILURE(other.make());
    db().exec("insert into ck (ck) values ('新机器上的')");
    ASSERT_NO_FATAL_FAILURE(restoreFrom(other.bak(), QString::fromLatin1(OtherInstallation::kKey)));
    EXPECT_EQ(dialogs->shown, QStringList({"TFhuifu1", "TFhfmm1"}));
    EXPECT_EQ(msgs->texts(), QStringList({"真的要恢复数据库吗？", "数据库恢复成功！"}));
    EXPECT_FALSE(restoreDialogOpen);
    ASSERT_TRUE(DM1->connected());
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

    const struct {
        const char* what;
        std::function<void()> make;
        QString password;   // typed into the password dialog, which only a keyed file opens
        QString reason;
    } cases[] = {
        {"wrong password", [&] { QFile::copy(other.bak(), file); }, "Zx8Qw2Ln", "数据库密码不对，打不开："},
        {"random bytes", [&] { writeFile(file, randomBytes(10000)); }, {}, "不是本软件的数据库文件："},
        {"truncated", [&] { writeTruncated(own, file, QFileInfo(own).size() / 2); }, {}, "数据库文件已损坏："},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        msgs->clear();
        dialogs->shown.clear();
        QFile::remove(file);
        ASSERT_NO_FATAL_FAILURE(c.make());
        const QByteArray before = hashOf(dbPath());
        ASSERT_NO_FATAL_FAILURE(restoreFrom(file, c.password));
        EXPECT_EQ(dialogs->shown.size(), c.password.isEmpty() ? 1 : 2);
        ASSERT_EQ(msgs->records().size(), 2);
        const QString shown = msgs->records()[1].text;
        EXPECT_TRUE(shown.startsWith("数据库恢复失败！\n" + c.reason + file)) << shown.toStdString();
        EXPECT_TRUE(restoreDialogOpen) << "the dialog stays for another choice";
        EXPECT_EQ(hashOf(dbPath()), before);
        ASSERT_TRUE(DM1->connected());
        db().exec("insert into ck (ck) values ('之后')");
        EXPECT_EQ(db().scalar("select count(*) from ck where ck = '当前'").toInt(), 1);
        QFile log(Log::file());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        EXPECT_TRUE(QString::fromUtf8(log.readAll()).contains(c.reason + file));
    }
}

TEST_F(MaintenanceDialogs, CancelAtThePasswordStopsTheRestore)
{
    OtherInstallation other;
    ASSERT_NO_FATAL_FAILURE(other.make());
    db().exec("insert into ck (ck) values ('当前')");
    const QByteArray before = hashOf(dbPath());
    ASSERT_NO_FATAL_FAILURE(restoreFrom(other.bak(), {}, true));
    EXPECT_EQ(dialogs->shown, QStringList({"TFhuifu1", "TFhfmm1"}));
    EXPECT_EQ(msgs->texts(), QStringList{"真的要恢复数据库吗？"});
    EXPECT_TRUE(restoreDialogOpen);
    EXPECT_EQ(hashOf(dbPath()), before);
    ASSERT_TRUE(DM1->connected());
    EXPECT_EQ(db().scalar("select ck from ck").toString(), "当前");
}

TEST_F(MaintenanceDialogs, CompactionAsksFirstAndReconnects)
{
    db().exec("insert into kh (mc) values ('老客户')");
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
        EXPECT_EQ(hashOf(dbPath()) == before, !ok);
        EXPECT_FALSE(QFileInfo::exists(dbPath() + ".tmp"));
        ASSERT_TRUE(DM1->connected());
        EXPECT_EQ(db().scalar("select mc from kh").toString(), "老客户");
    }
}

TEST_F(MaintenanceDialogs, EscapeCancelsEachDialog)
{
    db().exec("insert into kcfx (txm) values ('860001')");
    const QByteArray before = hashOf(dbPath());
    for (const char* item : {"N104", "N105", "N106", "N107"}) {
        SCOPED_TRACE(item);
        run<TMaintenanceDialog>(item, [](TMaintenanceDialog* d) {
            d->activateWindow();
            for (auto* box : d->findChildren<QCheckBox*>()) box->setChecked(true);
            QTest::keyClick(d, Qt::Key_Escape);
            EXPECT_FALSE(d->isVisible());
        });
    }
    EXPECT_EQ(dialogs->shown, QStringList({"TFqingkong1", "TFbeifen1", "TFhuifu1", "TFyasuo1"}));
    EXPECT_TRUE(msgs->records().isEmpty());
    EXPECT_EQ(hashOf(dbPath()), before);
    EXPECT_TRUE(DM1->connected());
}

class ClearingDialog : public MaintenanceDialogs {
protected:
    void clearWith(const QStringList& boxes)
    {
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
    clearWith({"CB4"});
    for (const QString& t : Schema::tableNames())
        EXPECT_EQ(rows(db(), t) == 0, t == "kcfx" || t == "kchz") << t.toStdString();
    ASSERT_EQ(changed.size(), 1);
    EXPECT_EQ(changed[0][0].toStringList(), QStringList({"kcfx", "kchz"}));
}

TEST_F(ClearingDialog, NoBoxTickedClearsNothing)
{
    seedClearable(db());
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
    clearWith({"CB1"});
    for (const char* t : {"ghs", "kh", "yg", "ck"}) EXPECT_EQ(rows(db(), t), 0) << t;
    EXPECT_EQ(db().scalar("select ghs || '/' || jsr from cgglz").toString(), "华强供应/李四");
    EXPECT_EQ(db().scalar("select kh || '/' || jsr from xsglz").toString(), "张先生/李四");
    EXPECT_EQ(db().scalar("select ck from kcfx").toString(), "一号库");
}
