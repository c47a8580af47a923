#include "support/CoreFixture.h"

#include "data/Schema.h"
#include "data/Settings.h"

#include <QFile>

using SchemaTest = CoreFixture;

TEST_F(SchemaTest, HasTheTwentyNineTablesWithTheirColumns)
{
    const QMap<QString, QStringList> expected = {
        {"danwei", {"mczc", "mcdy", "lxr", "dh", "cz", "dz", "bz1", "bz2", "bz3", "bz4"}},
        {"yhsz", {"yhmc", "yhmm"}},
        {"quanxian", {"yh", "qx"}},
        {"ck", {"id", "ck"}}, {"pp", {"id", "pp"}}, {"ys", {"id", "ys"}}, {"pz", {"id", "pz"}},
        {"ghs", {"id", "mc", "lxr", "lxdh", "lxcz", "lxdz", "yb", "yhmc", "yhzh", "bz"}},
        {"kh", {"id", "mc", "lxr", "lxdh", "lxcz", "lxdz", "yb", "yhmc", "yhzh", "bz"}},
        {"yg", {"id", "xm", "xb", "zw", "bm", "dh", "dz", "jbgz", "sfz", "bz"}},
        {"cgglz", {"id", "dh", "rq", "kdrq", "ghs", "hjsl", "hjje", "yhe", "yfe", "sfe", "qk", "jsr", "bz", "shbj", "zhidan"}},
        {"ctglz", {"id", "dh", "rq", "kdrq", "ghs", "hjsl", "hjje", "yhe", "yte", "ste", "qk", "jsr", "bz", "shbj", "zhidan"}},
        {"xsglz", {"id", "dh", "rq", "kdrq", "kh", "hjsl", "hjje", "yhe", "yse", "sse", "qk", "jsr", "bz", "shbj", "zhidan"}},
        {"xtglz", {"id", "dh", "rq", "kdrq", "kh", "hjsl", "hjje", "yhe", "yte", "ste", "qk", "jsr", "bz", "shbj", "zhidan"}},
        {"cgglc", {"id", "dh", "bj", "ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "cgsl", "cgjg", "cgje"}},
        {"ctglc", {"id", "dh", "bj", "ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "ctsl", "ctjg", "ctje"}},
        {"xsglc", {"id", "dh", "bj", "ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "xssl", "xsjg", "xsje", "cbje", "maoli"}},
        {"xtglc", {"id", "dh", "bj", "ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "xtsl", "xtjg", "xtje", "cbje", "maoli", "xsid"}},
        {"kcfx", {"ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "kcsl", "kcje"}},
        {"cgfx", {"id", "ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "cgsl", "cgjg", "cgje", "ghs", "jsr", "dh", "rq"}},
        {"xsfx", {"id", "ck", "pp", "txm", "dw", "jj", "xjpf", "xjls", "slt", "jet", "yspz", "bzsm", "xssl", "xsjg", "xsje", "cbje", "maoli", "kh", "jsr", "dh", "rq"}},
        {"fkfx", {"id", "rq", "dh", "ghs", "je", "jsr", "bz", "shbj"}},
        {"skfx", {"id", "rq", "dh", "kh", "je", "jsr", "bz", "shbj"}},
        {"szxm", {"id", "lb", "xm"}},
        {"szfx", {"id", "rq", "lb", "xm", "se", "ze", "jsr", "bz"}},
    };
    const QStringList all = Schema::tableNames();
    ASSERT_EQ(all.size(), 29);
    for (const char* t : {"cghz", "xshz", "kchz", "xstj3"}) EXPECT_TRUE(all.contains(t));
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const RowSet rs = db().query(QStringLiteral("select * from %1 where 0").arg(it.key()));
        EXPECT_EQ(rs.fields, it.value()) << it.key().toStdString();
    }
}

TEST_F(SchemaTest, DeliveredRowsAndIncreasingIds)
{
    EXPECT_EQ(db().scalar("select count(*) from danwei").toInt(), 1);
    EXPECT_EQ(db().scalar("select yhmm from yhsz where yhmc = '系统管理员'").toString(), kAdminPassword);
    EXPECT_EQ(db().scalar("select count(*) from quanxian where yh = '系统管理员'").toInt(), 12);
    db().exec("insert into ck (ck) values ('a')");
    db().exec("insert into ck (ck) values ('b')");
    db().exec("delete from ck where ck = 'b'");
    db().exec("insert into ck (ck) values ('c')");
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
    EXPECT_FALSE(other.open(path, "", &error));
    EXPECT_TRUE(other.open(path, kDbPassword.toUtf8(), &error));
}

TEST_F(SchemaTest, CreateRefusesAnExistingFile)
{
    QString error;
    EXPECT_FALSE(Schema::createDatabase(Settings::databasePath(), "x", "1", &error));
    EXPECT_EQ(db().scalar("select count(*) from yhsz").toInt(), 1);
}
