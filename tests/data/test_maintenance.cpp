/*
 * Tests the file work of maintenance without windows, and the clearing of data.
 * Maintenance::backup copies the database file. restore replaces it only with a file that opens
 * under the given key, has every table and column of a version this program opens or upgrades, and
 * passes the integrity check. CompactDatabase rewrites the file. clear empties ticked groups of
 * tables, all or nothing. The file tests close the program's connection with DM1->disconnect()
 * first, reconnect afterwards, and check that no .restore, .rekey or .tmp working file is left.
 * ClearingShop seeds documents and payments, then checks that they still agree after clearing any
 * combination of groups.
 */
#include "MaintenanceFixture.h"
#include "queries/Ledger.h"

#include "data/Dataset.h"
#include "finance/Finance.h"
#include "finance/Settlement.h"

#include <tuple>

using namespace MaintenanceTest;

// ---- the file work, without windows

class MaintenanceFiles : public DataFixture {
protected:
    QString dbPath() const { return Settings::databasePath(); }
    QByteArray key() const { return Settings::databasePassword(); }
};

TEST_F(MaintenanceFiles, BackupIsAWholeCopyThatReplacesAnOldOne)
{
    // A row is added so the backup holds data, not just an empty schema.
    db().exec("insert into ck (ck) values ('一号库')");
    ASSERT_TRUE(QDir().mkpath(Settings::backupDir()));
    const QString target = Maintenance::defaultBackupPath(QDate(2024, 3, 15));
    EXPECT_EQ(target, QDir(home()).filePath("数据备份库/VKRSJ20240315.bak"));
    // A file already sits at the target, so the backup has to replace it.
    ASSERT_NO_FATAL_FAILURE(writeFile(target, "an older backup"));
    // Every file operation below runs with the program's connection closed.
    DM1->disconnect();

    QString error;
    ASSERT_TRUE(Maintenance::backup(dbPath(), target, &error)) << error.toStdString();
    // The backup is byte-for-byte the database.
    EXPECT_EQ(hashOf(target), hashOf(dbPath()));
    // The copy must open with this key and pass checkDatabase; FileCheck converts to true on
    // success.
    const FileCheck check = Maintenance::checkDatabase(target, key());
    EXPECT_TRUE(check) << check.detail.toStdString();
    // Both files are readable and writable only by their owner.
    EXPECT_EQ(mode(dbPath()), 0600);
    EXPECT_EQ(mode(target), 0600) << "also where it replaced a file that others could read";

    // A destination folder that does not exist is neither used nor created.
    EXPECT_FALSE(Maintenance::backup(dbPath(), QDir(home()).filePath("没有的文件夹/x.bak")));
    EXPECT_FALSE(QFileInfo::exists(QDir(home()).filePath("没有的文件夹")));
    const QByteArray before = hashOf(dbPath());
    // Backing up a file onto itself is refused and leaves the file unchanged.
    EXPECT_FALSE(Maintenance::backup(dbPath(), dbPath()));
    EXPECT_EQ(hashOf(dbPath()), before);
}

TEST_F(MaintenanceFiles, RestoreRefusesWhatIsNotAGoodBackupAndKeepsTheDatabase)
{
    db().exec("insert into ck (ck) values ('一号库')");
    // OtherInstallation makes a database and a backup under its own key, kKey.
    OtherInstallation other;
    ASSERT_NO_FATAL_FAILURE(other.make());
    const QString file = QDir(home()).filePath("file.bak");
    const QString own = QDir(home()).filePath("own.bak");
    DM1->disconnect();
    ASSERT_TRUE(Maintenance::backup(dbPath(), own));
    // ownSize lets cases cut the backup in half: ownSize / 2 / 4096 * 4096 rounds down to a
    // multiple of 4096 (40000 gives 20000, then 16384), while ownSize / 2 + 100 ends inside a
    // page.
    const qint64 ownSize = QFileInfo(own).size();
    const QByteArray before = hashOf(dbPath());

    // In each case, make writes the file, sourceKey is what restore is told the file opens with,
    // and failure is the refusal expected.
    const struct {
        const char* what;
        std::function<void()> make;  // writes `file`, or leaves it out
        QByteArray sourceKey;
        OpenFailure failure;
    } cases[] = {
        {"random bytes", [&] { writeFile(file, randomBytes(10000)); }, {}, OpenFailure::NotDatabase},
        {"text", [&] { writeFile(file, QByteArray("不是数据库").repeated(500)); }, {}, OpenFailure::NotDatabase},
        {"empty", [&] { writeFile(file, {}); }, {}, OpenFailure::NotDatabase},
        {"plain SQLite",
         [&] { writeFile(file, QByteArray("SQLite format 3").leftJustified(8192, 'x')); },
         {},
         OpenFailure::NotDatabase},
        {"our password, no tables",
         [&] {
             // Emptied and then opened with this installation's key, the file becomes a database
             // under the right key that holds only a ck table. Being readable is not enough: it
             // still counts as NotDatabase.
             writeFile(file, {});
             Database d;
             ASSERT_TRUE(d.open(file, key()));
             d.exec("create table ck (id integer, ck text)");
         },
         {},
         OpenFailure::NotDatabase},
        {"truncated at a page",
         [&] { writeTruncated(own, file, ownSize / 2 / 4096 * 4096); },
         {},
         OpenFailure::Damaged},
        {"truncated inside a page", [&] { writeTruncated(own, file, ownSize / 2 + 100); }, {}, OpenFailure::Damaged},
        {"another password", [&] { QFile::copy(other.bak(), file); }, {}, OpenFailure::WrongKey},
        {"another password, wrongly given", [&] { QFile::copy(other.bak(), file); }, "Zx8Qw2Ln", OpenFailure::WrongKey},
        {"missing", [] {}, {}, OpenFailure::Missing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed first, so the "missing" case really finds no file and no case sees the previous
        // one's file.
        QFile::remove(file);
        // An ASSERT failing inside a make lambda stops the loop here.
        ASSERT_NO_FATAL_FAILURE(c.make());
        // In the "wrongly given" case, a key that is not the other installation's still fails as
        // WrongKey.
        const FileCheck check = Maintenance::restore(file, dbPath(), key(), c.sourceKey);
        EXPECT_FALSE(check);
        EXPECT_EQ(check.failure, c.failure) << check.detail.toStdString();
        // The refusal's reason names the file it refused.
        EXPECT_TRUE(check.reason(file).contains(file));
        // A refusal leaves the database byte-for-byte as it was, with no working files beside it.
        EXPECT_EQ(hashOf(dbPath()), before);
        EXPECT_FALSE(QFileInfo::exists(dbPath() + ".restore"));
        EXPECT_FALSE(QFileInfo::exists(dbPath() + ".rekey"));
    }
    ASSERT_TRUE(DM1->reconnect());
    EXPECT_EQ(db().scalar("select ck from ck").toString(), "一号库");
}

// Only a file of this program's shop replaces the database: its version one that the
// program opens or upgrades, every table with the columns of that version, a clean
// integrity check. An older one goes in upgraded, with every row.
TEST_F(MaintenanceFiles, RestoreTakesOnlyAShopOfAVersionThisProgramOpens)
{
    db().exec("insert into ck (ck) values ('一号库')");
    const QString file = QDir(home()).filePath("file.bak");
    const QString own = QDir(home()).filePath("own.bak");
    DM1->disconnect();
    ASSERT_TRUE(Maintenance::backup(dbPath(), own));
    const QByteArray before = hashOf(dbPath());
    const int current = Schema::currentVersion();
    const auto shape = Schema::columnsAt(current);
    // edit copies the good backup to file and runs one statement on it with this key; a failed
    // copy or open aborts the case.
    auto edit = [&](const char* sql) {
        ASSERT_TRUE(QFile::copy(own, file));
        Database d;
        ASSERT_TRUE(d.open(file, key()));
        d.exec(QString::fromLatin1(sql));
    };

    const struct Case {
        const char* what;
        std::function<void()> make;
        // Each reason is a piece of text that detail must contain.
        OpenFailure failure;  // None: restored
        QString reason;       // the words the refusal's reason holds
    } cases[] = {
        {"right names, wrong columns",
         [&] {
             // Every table gets only a column x, so the table names match but every real column is
             // missing.
             QMap<QString, QVector<Schema::Column>> wrong;
             for (const QString& t : Schema::tableNames()) wrong[t] = {{"x", "TEXT"}};
             // makeShape writes a database with exactly these tables and columns, at the current
             // version.
             makeShape(file, key(), wrong, current);
         },
         OpenFailure::NotDatabase, "缺少列"},
        {"a column missing",
         [&] {
             auto fewer = shape;
             fewer["kh"].removeIf([](const Schema::Column& c) { return c.name == "bz"; });
             makeShape(file, key(), fewer, current);
         },
         OpenFailure::NotDatabase, "表 kh 缺少列 bz"},
        {"a column more", [&] { edit("alter table xsglc add column zk real"); }, OpenFailure::NotDatabase,
         "表 xsglc 多出列 zk"},
        {"a column of another type",
         [&] {
             auto other = shape;
             for (Schema::Column& c : other["xsglz"])
                 if (c.name == "hjje") c.type = "TEXT";
             makeShape(file, key(), other, current);
         },
         OpenFailure::NotDatabase, "表 xsglz 的列 hjje 类型为 TEXT，应为 REAL"},
        {"a table missing", [&] { edit("drop table szfx"); }, OpenFailure::NotDatabase, "缺少表 szfx"},
        {"a newer version", [&] { edit(qPrintable(QString("pragma user_version = %1").arg(current + 1))); },
         OpenFailure::Newer, Schema::newerDetail(current + 1)},
        // Everything else is right: only the check of the pages' contents sees it.
        {"fails only the integrity check",
         [&] {
             // Two rows give the index entries that can disagree with its definition.
             ASSERT_NO_FATAL_FAILURE(edit("insert into kcfx (pp, txm) values ('华为', '860001'), ('小米', '860002')"));
             Database d;
             ASSERT_TRUE(d.open(file, key()));
             // writable_schema allows sqlite_master to be edited. The index now claims to cover
             // pp, while its stored entries were built from txm, so only the integrity check finds
             // the mismatch.
             d.exec("pragma writable_schema = on");
             d.exec("update sqlite_master set sql = 'CREATE INDEX ix_kcfx_txm ON kcfx(pp)' where name = 'ix_kcfx_txm'");
         },
         OpenFailure::Damaged, "ix_kcfx_txm"},
        {"a good backup", [&] { ASSERT_TRUE(QFile::copy(own, file)); }, OpenFailure::None, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        ASSERT_NO_FATAL_FAILURE(c.make());
        const FileCheck check = Maintenance::restore(file, dbPath(), key());
        EXPECT_EQ(check.failure, c.failure) << check.detail.toStdString();
        // The good backup's reason is empty, which every detail contains.
        EXPECT_TRUE(check.detail.contains(c.reason)) << check.detail.toStdString();
        // A restore puts the backup in byte for byte; a refusal leaves the database as it was.
        if (check)
            EXPECT_EQ(hashOf(dbPath()), hashOf(own));
        else
            EXPECT_EQ(hashOf(dbPath()), before);
        EXPECT_FALSE(QFileInfo::exists(dbPath() + ".restore"));
    }

    // Older versions: restored upgraded, every row kept.
    for (int version = 0; version < current; ++version) {
        SCOPED_TRACE(version);
        QFile::remove(file);
        QString error;
        // A fresh file is built with the schema of the older version, under this key.
        ASSERT_TRUE(Schema::createDatabaseAt(file, key(), "888", version, &error)) << error.toStdString();
        QStringList rows;
        {
            Database d;
            ASSERT_TRUE(d.open(file, key()));
            // Rows are filled and read as that version has them. The scope closes the connection
            // before restore reads the file.
            fillEveryTable(d, version);
            rows = everyRowAt(d, version);
        }
        QVector<int> told;
        const FileCheck check =
            Maintenance::restore(file, dbPath(), key(), {}, [&](int v, const QString&, int, int) { told << v; });
        ASSERT_TRUE(check) << check.detail.toStdString();
        // The test expects progress reports exactly when a step from index version onward is
        // marked slow.
        const bool slow = std::any_of(Schema::steps().begin() + version, Schema::steps().end(),
                                      [](const Schema::Step& s) { return s.slow; });
        EXPECT_EQ(!told.isEmpty(), slow) << "a slow step shows its progress";
        Database d;
        ASSERT_TRUE(d.open(dbPath(), key()));
        // After the restore the file is at the current version with the current columns, and the
        // rows, read as the old version saw them, are unchanged.
        EXPECT_EQ(Schema::fileVersion(d), current);
        EXPECT_TRUE(Schema::checkColumns(d, current));
        EXPECT_EQ(everyRowAt(d, version), rows);
    }
    ASSERT_TRUE(DM1->reconnect());
}

TEST_F(MaintenanceFiles, RestoreOfAnotherInstallationsBackupTakesThisPassword)
{
    OtherInstallation other;
    ASSERT_NO_FATAL_FAILURE(other.make());
    DM1->disconnect();
    // The other installation's backup is opened with its own key and goes in under this
    // installation's key.
    const FileCheck check = Maintenance::restore(other.bak(), dbPath(), key(), OtherInstallation::kKey);
    ASSERT_TRUE(check) << check.detail.toStdString();
    EXPECT_EQ(mode(dbPath()), 0600);
    EXPECT_FALSE(QFileInfo::exists(dbPath() + ".restore"));
    EXPECT_FALSE(QFileInfo::exists(dbPath() + ".rekey"));
    Database theirs;
    // The other key no longer opens the restored database: the file was re-keyed.
    EXPECT_FALSE(theirs.open(dbPath(), OtherInstallation::kKey));
    EXPECT_EQ(theirs.failure(), OpenFailure::WrongKey);
    ASSERT_TRUE(DM1->reconnect());
    EXPECT_EQ(everyRow(db()), other.rows);
}

TEST_F(MaintenanceFiles, RestoreBringsBackTheBackedUpData)
{
    // One row before the backup and one after; after the restore only the first must remain.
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
        // The 3000 inserts, each with a 200-character bz, run in one transaction and make the file
        // large.
        Transaction t(db());
        for (int i = 0; i < 3000; ++i)
            db().exec("insert into ghs (mc, bz) values (:mc, :bz)",
                      {{"mc", QString("厂商%1").arg(i)}, {"bz", QString(200, QChar(u'备'))}});
        t.commit();
    }
    // Deleting all but ten rows leaves free pages, which only the compaction gives back.
    db().exec("delete from ghs where id > 10");
    // The index count is compared after the rewrite, so no index is lost.
    const int indexes = db().scalar("select count(*) from sqlite_master where type = 'index'").toInt();
    DM1->disconnect();
    const QString tmp = dbPath() + ".tmp";
    // A leftover .tmp must neither stop the compaction nor remain after it.
    ASSERT_NO_FATAL_FAILURE(writeFile(tmp, "left by an earlier run"));
    const qint64 sizeBefore = QFileInfo(dbPath()).size();

    QString error;
    ASSERT_TRUE(Maintenance::CompactDatabase(dbPath(), key(), &error)) << error.toStdString();
    EXPECT_LT(QFileInfo(dbPath()).size(), sizeBefore / 4);
    EXPECT_FALSE(QFileInfo::exists(tmp));
    QFile file(dbPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The header is not the plain "SQLite format 3", so the rewritten file is still encrypted.
    EXPECT_FALSE(file.read(16).startsWith("SQLite format 3"));
    Database wrong;
    EXPECT_FALSE(wrong.open(dbPath(), "another1"));

    ASSERT_TRUE(DM1->reconnect());
    EXPECT_EQ(rows(db(), "ghs"), 10);
    EXPECT_EQ(db().scalar("select mc from ghs where id = 10").toString(), "厂商9");
    // The yhsz row is expected to hold Schema::kAdmin after the rewrite.
    EXPECT_EQ(db().scalar("select yhmc from yhsz").toString(), Schema::kAdmin);
    EXPECT_EQ(db().scalar("select count(*) from sqlite_master where type = 'index'").toInt(), indexes);
    db().exec("insert into ghs (mc) values ('新厂商')");
    EXPECT_EQ(db().lastInsertRowId(), 3001) << "autonumbers go on after the highest ever given";
}

// Through a link to the database, the real file is replaced and the link stays a link:
// otherwise the two folders would silently go on with two databases.
TEST_F(MaintenanceFiles, RestoreAndCompactionThroughALinkReplaceTheRealFile)
{
    // A second folder holds a link with the database's file name, pointing at the real file.
    QTemporaryDir other;
    const QString link = other.filePath(Settings::kDatabaseFile);
    ASSERT_TRUE(QFile::link(dbPath(), link));
    db().exec("insert into ck (ck) values ('备份前')");
    const QString bak = QDir(home()).filePath("a.bak");
    DM1->disconnect();
    ASSERT_TRUE(Maintenance::backup(dbPath(), bak));
    ASSERT_TRUE(DM1->reconnect());
    db().exec("insert into ck (ck) values ('备份后')");
    DM1->disconnect();

    const FileCheck check = Maintenance::restore(bak, link, key());
    ASSERT_TRUE(check) << check.detail.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    // The real file behind the link now equals the backup, so the restore wrote through the link.
    EXPECT_EQ(hashOf(dbPath()), hashOf(bak));
    QString error;
    ASSERT_TRUE(Maintenance::CompactDatabase(link, key(), &error)) << error.toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QDir(other.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size() == 1)
        << "no working copy beside the link";
    ASSERT_TRUE(DM1->reconnect());
    // Only 备份前 remains: the restore went through the link and the compaction kept the data.
    EXPECT_EQ(db().scalar("select group_concat(ck) from ck").toString(), "备份前");
}

TEST_F(MaintenanceFiles, FailedCompactionLeavesTheFileAndNoTmp)
{
    DM1->disconnect();
    const QByteArray before = hashOf(dbPath());
    QString error;
    // With a wrong key the compaction fails, reports an error, and leaves the file unchanged with
    // no .tmp.
    EXPECT_FALSE(Maintenance::CompactDatabase(dbPath(), "another1", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(hashOf(dbPath()), before);
    EXPECT_FALSE(QFileInfo::exists(dbPath() + ".tmp"));
    // The file still opens with the right key.
    EXPECT_TRUE(DM1->reconnect());
}

TEST_F(MaintenanceFiles, ClearingEmptiesOnlyTheTickedGroups)
{
    const auto& groups = Maintenance::clearGroups();
    for (int i = 0; i < groups.size(); ++i) {
        SCOPED_TRACE(groups[i].box.toStdString());
        seedClearable(db());
        // clear returns the names of the tables it changed: the group's tables plus its settled
        // ones.
        EXPECT_EQ(Maintenance::clear(db(), {i}), groups[i].tables + groups[i].settled);
        for (const QString& t : Schema::tableNames())
            EXPECT_EQ(rows(db(), t) == 0, groups[i].tables.contains(t)) << t.toStdString();
        // All five groups are cleared before the next round reseeds.
        Maintenance::clear(db(), {0, 1, 2, 3, 4});
    }
    seedClearable(db());
    // The order of the indexes does not matter. Afterwards only danwei, yhsz and quanxian keep
    // rows.
    Maintenance::clear(db(), {4, 0, 1, 2, 3});
    for (const QString& t : Schema::tableNames())
        EXPECT_EQ(rows(db(), t) > 0, t == "danwei" || t == "yhsz" || t == "quanxian") << t.toStdString();
}

TEST_F(MaintenanceFiles, ClearingIsAllOrNothing)
{
    seedClearable(db());
    // With szfx gone, clearing groups 0 and 4 fails part-way. ck and fkfx keeping their one row
    // shows the earlier deletes were rolled back.
    db().exec("drop table szfx");
    EXPECT_THROW(Maintenance::clear(db(), {0, 4}), DbError);
    EXPECT_EQ(rows(db(), "ck"), 1);
    EXPECT_EQ(rows(db(), "fkfx"), 1);
}

// ---- clearing a shop with documents and payments

class ClearingShop : public DataFixture, public ::testing::WithParamInterface<QStringList> {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(DataFixture::SetUp());
        using Finance::Side;
        // This purchase is settled at 800 of 2000: the 500 written with it plus the approved 300.
        // The 100 is taken back below and does not count.
        write(db(), {DocKind::Purchase, "CGD20240315001", {"M1", "M2"}, "1000", "500"});
        pay(Side::Purchase, "CGD20240315001", "甲厂", 300);
        pay(Side::Purchase, "CGD20240315001", "甲厂", 100, false);
        write(db(), {DocKind::PurchaseReturn, "CTD20240315001", {"M2"}, "1000", "1000"});
        // Saved with SaveKind::Hold, this document shows 200/800 whatever is cleared.
        write(db(), {DocKind::Purchase, "CGD20240315002", {"M3"}, "1000", "200", SaveKind::Hold});
        write(db(), {DocKind::Sales, "XSD20240315001", {"M1"}, "1000", "600", SaveKind::Post, "客甲"});
        pay(Side::Sales, "XSD20240315001", "客甲", 100);
        write(db(), {DocKind::SalesReturn, "XTD20240315001", {"M1"}, "1000", "1000", SaveKind::Post, "客甲"});
        db().exec("insert into szxm (lb, xm) values ('支出', '房租')");
        db().exec("insert into szfx (rq, lb, xm, se, ze, jsr) values ('2024-03-15', '支出', '房租', 0, 900, '张三')");
        db().exec("insert into ghs (mc) values ('甲厂')");
        // Documents and payments agree before anything is cleared.
        ASSERT_EQ(Finance::settlementFaults(db()), QStringList{});
        for (const QString& t : Schema::tableNames()) before_[t] = contentOf(db(), t);
    }
    // A payment saved and approved in the payment dialog; `approved` false: 反审 after.
    void pay(Finance::Side side, const QString& dh, const QString& party, double amount, bool approved = true)
    {
        Dataset rows(&db(), "payments");
        // The where clause matches no document number used here, so the dataset opens empty for
        // savePayment to add to.
        rows.setSQL("select * from " + Finance::twin(side).paymentTable + " where dh = '刷新数据'");
        rows.open();
        // savePayment returns a false result when the payment saves without error.
        ASSERT_FALSE(
            Finance::savePayment(side, rows, {{2024, 3, 15}, dh, party, Money::fromDouble(amount), "李四", {}}, true));
        if (!approved) { ASSERT_FALSE(Finance::unapprovePayment(side, rows)); }
    }
    // Each document as "number paid/owed".
    QStringList settled()
    {
        QStringList out;
        // Each document table is listed with its paid column; qk is read as the amount still owed.
        for (const auto& [table, paid, due] : {std::tuple{"cgglz", "sfe", "yfe"}, std::tuple{"ctglz", "ste", "yte"},
                                               std::tuple{"xsglz", "sse", "yse"}, std::tuple{"xtglz", "ste", "yte"}})
            for (const auto& r :
                 db().query(QStringLiteral("select dh, %1, qk from %2 order by dh").arg(paid, table)).rows)
                out << QStringLiteral("%1 %2/%3")
                           .arg(r[0].toString(), Money::fromVariant(r[1]).toString(),
                                Money::fromVariant(r[2]).toString());
        return out;
    }
    QMap<QString, QStringList> before_;
};

// Whatever is cleared, the payments that stay and the documents that stay agree: a
// document keeps exactly the payments that stay, and nothing else the clerk left is touched.
TEST_P(ClearingShop, WhatStaysStillAddsUp)
{
    const QStringList boxes = GetParam();
    QVector<int> ticked;
    QStringList emptied, changed;
    for (int i = 0; i < Maintenance::clearGroups().size(); ++i) {
        const Maintenance::ClearGroup& g = Maintenance::clearGroups()[i];
        if (!boxes.contains(g.box)) continue;
        ticked << i;
        // emptied collects the tables of every ticked group.
        emptied += g.tables;
    }
    const bool purchases = boxes.contains("CB2"), sales = boxes.contains("CB3"), payments = boxes.contains("CB5");
    // The documents' payment rows go with them.
    if (purchases) emptied << "fkfx";
    if (sales) emptied << "skfx";
    QStringList expected;
    // Purchases stay. With payments cleared, every paid amount drops to 0 and is added to what is
    // owed: 800/1200 becomes 0/2000, and the return's 1000/0 becomes 0/1000. The held document
    // keeps 200/800 either way.
    if (!purchases)
        expected << (payments ? QStringList{"CGD20240315001 0.00/2000.00", "CGD20240315002 200.00/800.00",
                                            "CTD20240315001 0.00/1000.00"}
                              : QStringList{"CGD20240315001 800.00/1200.00", "CGD20240315002 200.00/800.00",
                                            "CTD20240315001 1000.00/0.00"});
    // Sales stay. Without clearing payments, XSD stands at 700/300: 600 written with it plus the
    // 100 payment. Clearing payments turns it into 0/1000.
    if (!sales)
        expected << (payments ? QStringList{"XSD20240315001 0.00/1000.00", "XTD20240315001 0.00/1000.00"}
                              : QStringList{"XSD20240315001 700.00/300.00", "XTD20240315001 1000.00/0.00"});

    changed = Maintenance::clear(db(), ticked);
    for (const QString& t : emptied) EXPECT_TRUE(changed.contains(t)) << t.toStdString();
    EXPECT_EQ(Finance::settlementFaults(db()), QStringList{});
    EXPECT_EQ(settled(), expected);
    for (const QString& t : Schema::tableNames()) {
        SCOPED_TRACE(t.toStdString());
        if (emptied.contains(t)) {
            EXPECT_EQ(rows(db(), t), 0);
        } else if (payments && QStringList{"cgglz", "ctglz", "xsglz", "xtglz"}.contains(t)) {
            EXPECT_EQ(rows(db(), t), before_[t].size());  // their paid amounts, above
            EXPECT_TRUE(changed.contains(t)) << "the windows are told";
        } else {
            // Every other table is exactly as seeded.
            EXPECT_EQ(contentOf(db(), t), before_[t]);
        }
    }
}
// Eight combinations of boxes; each test is named by its boxes joined with '_', for example
// CB2_CB5.
INSTANTIATE_TEST_SUITE_P(Choices, ClearingShop,
                         ::testing::Values(QStringList{"CB5"}, QStringList{"CB2"}, QStringList{"CB3"},
                                           QStringList{"CB2", "CB5"}, QStringList{"CB3", "CB5"},
                                           QStringList{"CB2", "CB3"}, QStringList{"CB1", "CB4"},
                                           QStringList{"CB1", "CB2", "CB3", "CB4", "CB5"}),
                         [](const auto& p) { return p.param.join(u'_').toStdString(); });
