/*
 * Checks the created schema and its upgrades against a fixed map of tables and columns, the
 * delivered rows, the file's encryption and the refusal to overwrite an existing file. The later
 * tests build a file at version 0 with Schema::createDatabaseAt and run Schema::upgrade on it,
 * checking both the FileCheck it returns and the file's version and indexes after a failed step
 * and after a complete run.
 */
#include "support/CoreFixture.h"

#include "data/Schema.h"
#include "data/Settings.h"

#include <QFile>

using SchemaTest = CoreFixture;

TEST_F(SchemaTest, HasTheTwentyNineTablesWithTheirColumns)
{
    // The map covers 25 tables; the other four of the 29 are only checked for presence just below.
    const QMap<QString, QStringList> expected = {
        {"danwei", {"mczc", "mcdy", "lxr", "dh", "cz", "dz", "bz1", "bz2", "bz3", "bz4"}},
        {"yhsz", {"yhmc", "yhmm"}},
        {"quanxian", {"yh", "qx"}},
        {"ck", {"id", "ck"}},
        {"pp", {"id", "pp"}},
        {"ys", {"id", "ys"}},
        {"pz", {"id", "pz"}},
        {"ghs", {"id", "mc", "lxr", "lxdh", "lxcz", "lxdz", "yb", "yhmc", "yhzh", "bz"}},
        {"kh", {"id", "mc", "lxr", "lxdh", "lxcz", "lxdz", "yb", "yhmc", "yhzh", "bz"}},
        {"yg", {"id", "xm", "xb", "zw", "bm", "dh", "dz", "jbgz", "sfz", "bz"}},
        {"cgglz",
         {"id", "dh", "rq", "kdrq", "ghs", "hjsl", "hjje", "yhe", "yfe", "sfe", "qk", "jsr", "bz", "shbj", "zhidan"}},
        {"ctglz",
         {"id", "dh", "rq", "kdrq", "ghs", "hjsl", "hjje", "yhe", "yte", "ste", "qk", "jsr", "bz", "shbj", "zhidan"}},
        {"xsglz",
         {"id", "dh", "rq", "kdrq", "kh", "hjsl", "hjje", "yhe", "yse", "sse", "qk", "jsr", "bz", "shbj", "zhidan"}},
        {"xtglz",
         {"id", "dh", "rq", "kdrq", "kh", "hjsl", "hjje", "yhe", "yte", "ste", "qk", "jsr", "bz", "shbj", "zhidan"}},
        {"cgglc",
         {"id", "dh", "bj", "ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "cgsl", "cgjg",
          "cgje"}},
        {"ctglc",
         {"id", "dh", "bj", "ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "ctsl", "ctjg",
          "ctje"}},
        {"xsglc",
         {"id", "dh", "bj", "ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "xssl", "xsjg",
          "xsje", "cbje", "maoli"}},
        {"xtglc", {"id",  "dh",  "bj",   "ck",   "pp",   "txm",  "dw",   "jj",   "xjpf",  "xjls",
                   "slt", "jet", "yspz", "bzsm", "xtsl", "xtjg", "xtje", "cbje", "maoli", "xsid"}},
        {"kcfx", {"ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "kcsl", "kcje"}},
        {"cgfx",
         {"id", "ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "cgsl", "cgjg", "cgje",
          "ghs", "jsr", "dh", "rq"}},
        {"xsfx", {"id",   "ck",   "pp",   "txm",  "dw",   "jj",    "xjpf", "xjls", "slt", "jet", "yspz",
                  "bzsm", "xssl", "xsjg", "xsje", "cbje", "maoli", "kh",   "jsr",  "dh",  "rq"}},
        {"fkfx", {"id", "rq", "dh", "ghs", "je", "jsr", "bz", "shbj"}},
        {"skfx", {"id", "rq", "dh", "kh", "je", "jsr", "bz", "shbj"}},
        {"szxm", {"id", "lb", "xm"}},
        {"szfx", {"id", "rq", "lb", "xm", "se", "ze", "jsr", "bz"}},
    };
    const QStringList all = Schema::tableNames();
    ASSERT_EQ(all.size(), 29);
    for (const char* t : {"cghz", "xshz", "kchz", "xstj3"}) EXPECT_TRUE(all.contains(t));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        // The query with where 0 returns no rows but still gives the field names in declared
        // order, so any difference in column order fails the test.
        const RowSet rs = db().query(QStringLiteral("select * from %1 where 0").arg(it.key()));
        EXPECT_EQ(rs.fields, it.value()) << it.key().toStdString();
    }
}

TEST_F(SchemaTest, DeliveredRowsAndIncreasingIds)
{
    EXPECT_EQ(db().scalar("select count(*) from danwei").toInt(), 1);
    // In this fixture's database, the administrator's password is stored as the plain
    // kAdminPassword.
    EXPECT_EQ(db().scalar("select yhmm from yhsz where yhmc = '系统管理员'").toString(), kAdminPassword);
    EXPECT_EQ(db().scalar("select count(*) from quanxian where yh = '系统管理员'").toInt(), 12);
    db().exec("insert into ck (ck) values ('a')");
    db().exec("insert into ck (ck) values ('b')");
    db().exec("delete from ck where ck = 'b'");
    db().exec("insert into ck (ck) values ('c')");
    // The new row gets id 3 after row 2 was deleted, which shows that ids are never reused.
    EXPECT_EQ(db().scalar("select id from ck where ck = 'c'").toInt(), 3);
}

TEST_F(SchemaTest, FileIsEncryptedAndRefusesAWrongPassword)
{
    const QString path = Settings::databasePath();
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_FALSE(f.read(16).startsWith("SQLite format 3"));
    Database other;
    QString error;
    EXPECT_FALSE(other.open(path, "wrongpw1", &error));
    // An empty password is refused just like a wrong one, and only kDbPassword opens the file.
    EXPECT_FALSE(other.open(path, "", &error));
    EXPECT_TRUE(other.open(path, kDbPassword.toUtf8(), &error));
}

TEST_F(SchemaTest, CreateRefusesAnExistingFile)
{
    QString error;
    // Creating a database at an existing path fails, and the one yhsz row shows the file was not
    // rewritten.
    EXPECT_FALSE(Schema::createDatabase(Settings::databasePath(), "x", "1", &error));
    EXPECT_EQ(db().scalar("select count(*) from yhsz").toInt(), 1);
}

TEST_F(SchemaTest, NewFileIsAtTheCurrentVersion)
{
    EXPECT_GE(Schema::currentVersion(), 1);
    EXPECT_EQ(Schema::fileVersion(db()), Schema::currentVersion());
    EXPECT_TRUE(Schema::checkColumns(db(), Schema::currentVersion()));
    // Upgrading a file that is already at the current version succeeds and changes nothing.
    EXPECT_TRUE(Schema::upgrade(db()));
}

// Each step runs in its own transaction: one that fails leaves none of its work and the
// file at the version of the steps before it; the upgrade goes on once the cause is gone.
TEST_F(SchemaTest, AFailingStepLeavesTheFileAtItsVersion)
{
    const QString path = home() + "/old.mdb";
    QString error;
    // A version 0 file is made without any of the indexes that the first step adds.
    ASSERT_TRUE(Schema::createDatabaseAt(path, "oldkey12", "888", 0, &error)) << error.toStdString();
    Database old;
    ASSERT_TRUE(old.open(path, "oldkey12"));
    EXPECT_EQ(Schema::fileVersion(old), 0);
    EXPECT_EQ(old.scalar("select count(*) from sqlite_master where type = 'index' and sql is not null").toInt(), 0);
    old.exec("create table ix_xsglz_rq (x)");  // takes the name of an index the first step makes

    const FileCheck failed = Schema::upgrade(old);
    EXPECT_EQ(failed.failure, OpenFailure::Other);
    // The first step fails as a whole, so the version stays at 0 and none of its indexes remain.
    EXPECT_TRUE(failed.detail.startsWith("升级到版本 1 时失败")) << failed.detail.toStdString();
    EXPECT_EQ(Schema::fileVersion(old), 0);
    EXPECT_EQ(old.scalar("select count(*) from sqlite_master where type = 'index' and sql is not null").toInt(), 0);

    old.exec("drop table ix_xsglz_rq");
    QStringList told;
    // Progress is reported once with 0 done before the first statement and once after each
    // statement, which gives one more call than there are statements.
    ASSERT_TRUE(Schema::upgrade(old, [&](int v, const QString& what, int done, int total) {
        told << QString("%1 %2 %3/%4").arg(v).arg(what).arg(done).arg(total);
    }));
    EXPECT_EQ(Schema::fileVersion(old), Schema::currentVersion());
    const int indexes = Schema::steps()[0].statements.size();
    ASSERT_EQ(told.size(), indexes + 1);
    EXPECT_EQ(told.first(), QString("1 建立索引 0/%1").arg(indexes));
    EXPECT_EQ(told.last(), QString("1 建立索引 %1/%1").arg(indexes));
    // After the upgrade, the file has as many indexes as a freshly created one.
    EXPECT_EQ(old.scalar("select count(*) from sqlite_master where type = 'index' and sql is not null"),
              db().scalar("select count(*) from sqlite_master where type = 'index' and sql is not null"));
}

// A file newer than the program, or one whose tables are not the shop's, is refused
// before the upgrade writes anything.
TEST_F(SchemaTest, UpgradeRefusesANewerOrForeignFile)
{
    // A user_version one past the current version is refused as Newer, with the detail text that
    // Schema::newerDetail builds.
    db().exec(QString("pragma user_version = %1").arg(Schema::currentVersion() + 1));
    const FileCheck newer = Schema::upgrade(db());
    EXPECT_EQ(newer.failure, OpenFailure::Newer);
    EXPECT_EQ(newer.detail, Schema::newerDetail(Schema::currentVersion() + 1));

    // Renaming ck makes the table set foreign, so the upgrade refuses with NotDatabase before any
    // step runs, and the version stays at 0.
    db().exec("pragma user_version = 0");
    db().exec("alter table ck rename to ck_old");
    const FileCheck foreign = Schema::upgrade(db());
    EXPECT_EQ(foreign.failure, OpenFailure::NotDatabase);
    EXPECT_EQ(foreign.detail, "缺少表 ck");
    EXPECT_EQ(Schema::fileVersion(db()), 0);
}
