#include "support/CoreFixture.h"

#include "data/Schema.h"
#include "data/Settings.h"
#include "queries/DailyStatements.h"
#include "queries/Statistics.h"

#include <sqlite3.h>

#include <QFile>
#include <QRegularExpression>

namespace {

// The planner's steps for one statement, as EXPLAIN QUERY PLAN words them.
QStringList planOf(Database& db, const QString& sql)
{
    sqlite3_stmt* st = nullptr;
    const QByteArray text = ("EXPLAIN QUERY PLAN " + sql).toUtf8();
    if (sqlite3_prepare_v2(db.handle(), text.constData(), text.size(), &st, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(db.handle()) << " in " << sql.toStdString();
        return {};
    }
    QStringList steps;
    while (sqlite3_step(st) == SQLITE_ROW)
        steps << QString::fromUtf8(
            reinterpret_cast<const char*>(sqlite3_column_text(st, sqlite3_column_count(st) - 1)));
    sqlite3_finalize(st);
    return steps;
}

// The growing table that a step reads whole, if any ("SCAN TABLE cgfx AS c", "SCAN cgfx USING INDEX …").
QString scannedGrowingTable(const QString& step)
{
    static const QRegularExpression scan(QStringLiteral(R"(^SCAN (?:TABLE )?(\w+))"));
    const auto m = scan.match(step);
    if (!m.hasMatch() || !growingTables().contains(m.captured(1))) return {};
    return m.captured(1);
}

using PlanTest = CoreFixture;

}  // namespace

TEST_F(PlanTest, EveryDailyStatementFindsItsRowsByAnIndex)
{
    const auto statements = dailyStatements();
    ASSERT_GT(statements.size(), 40);
    for (const DailyStatement& s : statements) {
        const QStringList steps = planOf(db(), s.sql);
        EXPECT_FALSE(steps.isEmpty()) << s.name.toStdString();
        for (const QString& step : steps)
            EXPECT_TRUE(scannedGrowingTable(step).isEmpty())
                << s.name.toStdString() << ": " << step.toStdString() << "\n  " << s.sql.toStdString();
    }
}

TEST_F(PlanTest, ScanOfAGrowingTableIsCaught)
{
    EXPECT_EQ(scannedGrowingTable(planOf(db(), "select * from cgglc where bzsm = :b").value(0)), "cgglc");
    EXPECT_EQ(scannedGrowingTable(planOf(db(), "select * from cgfx c where c.yspz = :y").value(0)), "cgfx");
    EXPECT_TRUE(scannedGrowingTable(planOf(db(), "select * from ck").value(0)).isEmpty());
}

// The statistics read their table once in its own order, not along an index of the
// grouped column, and an empty text condition costs no LIKE.
TEST_F(PlanTest, StatisticsReadTheirTableInItsOwnOrder)
{
    static const QRegularExpression indexWalk(QStringLiteral(R"(^SCAN \w+ USING (COVERING )?INDEX)"));
    for (const StatTable* t : {&purchaseStats(), &salesStats(), &stockStats()}) {
        const Conditions where =
            t->detail ? t->detail->filter(DetailFilter{}) : stockStatFilter(QString(), QString(), QString());
        DetailFilter dated;
        dated.from = "2024-03-01";
        dated.to = "2024-03-31";
        for (const Grouping g : {Grouping::None, Grouping::Party, Grouping::Warehouse}) {
            if (g == Grouping::Party && !t->detail) continue;
            const QString sql = t->sql(g, where);
            EXPECT_FALSE(sql.contains("like")) << sql.toStdString();
            for (const QString& step : planOf(db(), sql))
                EXPECT_FALSE(indexWalk.match(step).hasMatch()) << step.toStdString() << "\n  " << sql.toStdString();
            if (!t->detail) continue;
            const QStringList steps = planOf(db(), t->sql(g, t->detail->filter(dated)));
            EXPECT_TRUE(steps.filter(QStringLiteral("USING INDEX ix_%1_rq").arg(t->table)).size() == 1)
                << steps.join(" | ").toStdString();
        }
    }
}

// A file made before the indexes gets them at start-up, and keeps its rows.
TEST_F(PlanTest, StartUpAddsTheIndexesThatAFileFromBeforeThemLacks)
{
    DM1->disconnect();
    const QString path = Settings::databasePath();
    ASSERT_TRUE(QFile::remove(path));
    QString error;
    ASSERT_TRUE(Schema::createDatabaseAt(path, Settings::databasePassword(), kAdminPassword, 0, &error))
        << error.toStdString();
    {
        Database old;
        ASSERT_TRUE(old.open(path, Settings::databasePassword()));
        old.exec("insert into xsfx (txm, kh) values ('86001', '甲')");
        old.exec("create index ix_xsfx_kh on xsfx(kh)");  // one of them already there
    }
    ASSERT_TRUE(DM1->reconnect());
    for (const char* ix : {"ix_xsfx_kh", "ix_cgglc_bj", "ix_kcfx_txm"})
        EXPECT_TRUE(db().exists("select 1 from sqlite_master where type = 'index' and name = :n", {{"n", ix}})) << ix;
    EXPECT_EQ(Schema::fileVersion(db()), Schema::currentVersion());
    EXPECT_EQ(db().scalar("select kh from xsfx where txm = '86001'").toString(), "甲");
    EXPECT_FALSE(db().exists("select 1 from sqlite_master where name = 'sqlite_stat1'"));
}

// Prepared statements are kept and run again: each run binds its own values, a statement
// run from inside its own row loop gets a twin, and a kept one holds no lock on the file.
TEST_F(PlanTest, KeptStatementsRunAgainWithTheirOwnValues)
{
    for (int i = 0; i < 5; ++i) db().exec("insert into ck (ck) values (:c)", {{"c", QString::number(i)}});
    const int kept = db().cachedStatements();
    const QString byId = "select ck from ck where id = :id";
    QStringList seen;
    db().forEachRow("select id from ck order by id", {}, [&](sqlite3_stmt* st) {
        const qint64 id = sqlite3_column_int64(st, 0);
        seen << db().scalar(byId, {{"id", id}}).toString();
        if (id == 2) seen << QString::number(db().query("select id from ck order by id").rows.size());
    });
    EXPECT_EQ(seen, QStringList({"0", "1", "5", "2", "3", "4"}));
    EXPECT_EQ(db().cachedStatements(), kept + 2);
    EXPECT_FALSE(db().scalar(byId, {{"id", 99}}).isValid());
    EXPECT_THROW(db().scalar(byId, {{"other", 1}}), DbError);
    EXPECT_EQ(db().scalar(byId, {{"id", 3}}).toString(), "2");

    // A statement stopped at its first row (exists, scalar) must not keep a reader on the file.
    EXPECT_TRUE(db().exists("select 1 from ck"));
    Database other;
    ASSERT_TRUE(other.open(db().path(), db().key()));
    sqlite3_busy_timeout(other.handle(), 0);
    EXPECT_NO_THROW(other.exec("insert into ck (ck) values ('x')"));
    EXPECT_EQ(db().scalar("select count(*) from ck").toInt(), 6);
}

TEST_F(PlanTest, NestedTransactionRollsBackAloneAndPositionalValuesBind)
{
    {
        Transaction outer(db());
        db().execValues("insert into ck (ck) values (?)", {"外"});
        {
            Transaction inner(db());
            db().execValues("insert into ck (ck) values (?)", {"内"});
        }
        EXPECT_THROW(db().execValues("insert into ck (ck) values (?)", {"a", "b"}), DbError);
        outer.commit();
    }
    {
        Transaction again(db());
        db().execValues("insert into ck (ck) values (?)", {QVariant()});
        again.commit();
    }
    const RowSet rs = db().query("select ck from ck order by id");
    ASSERT_EQ(rs.rows.size(), 2);
    EXPECT_EQ(rs.rows[0][0].toString(), "外");
    EXPECT_TRUE(rs.rows[1][0].isNull());
}
