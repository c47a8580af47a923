/*
 * Exercises the data layer over the database CoreFixture provides. Dataset runs SQL, navigates,
 * binds parameters, writes appended, edited and deleted rows back to their table, sorts in memory,
 * and takes single rows in or out. DataSource presents a Dataset as a Qt item model, checked by
 * QAbstractItemModelTester. Database reports failures as DbError, and Transaction rolls back
 * unless committed. Money parses amounts and rounds them to cents. Each DatasetTest starts from
 * the same four ghs rows and its own ds, so record counts of four and the order of the names hold
 * in every test.
 */
#include "support/CoreFixture.h"
#include "base/Money.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <cmath>
#include <random>
#include <vector>

namespace {
class DatasetTest : public CoreFixture {
protected:
    void SetUp() override
    {
        // ASSERT_NO_FATAL_FAILURE stops the setup here if the base fixture failed, rather than
        // seeding a database that is not there.
        ASSERT_NO_FATAL_FAILURE(CoreFixture::SetUp());
        // The four suppliers are inserted in this order, so they get ids 1 to 4 (the append test
        // reads back id 5 for the next one). Their lxr is the first two characters of the name, so
        // "OPPO" gives "OP".
        for (const char* name : {"华为专卖", "小米批发", "苹果总代", "OPPO"})
            db().exec("insert into ghs (mc, lxr) values (:mc, :lxr)", {{"mc", name}, {"lxr", QString(name).left(2)}});
        // Given nullptr as its second argument, ds is deleted in TearDown. The sorting test passes
        // ds there for yg and does not delete yg itself.
        ds = DM1->query("AQghs1", nullptr);
    }
    void TearDown() override
    {
        // The dataset is deleted before the base fixture's TearDown runs.
        delete ds;
        CoreFixture::TearDown();
    }
    Dataset* ds = nullptr;
};
}  // namespace

TEST_F(DatasetTest, DesignSqlOpensItsTableAndNavigates)
{
    // The design SQL comes back verbatim, including the missing space after the star.
    EXPECT_EQ(ds->sql(), "select *from ghs");
    ds->open();
    ASSERT_EQ(ds->recordCount(), 4);
    QStringList names;
    // Walking a dataset is first() then next() until eof(); the names are expected in the order
    // they were inserted.
    for (ds->first(); !ds->eof(); ds->next()) names << ds->text("mc");
    EXPECT_EQ(names, QStringList({"华为专卖", "小米批发", "苹果总代", "OPPO"}));
    EXPECT_EQ(ds->fieldNames().first(), "id");  // the hidden rowid is not a field
}

TEST_F(DatasetTest, ParametersAreBoundNotPasted)
{
    // The C++ literal '\\' is one backslash, so the SQL's LIKE escape character is '\'.
    ds->setSQL("select * from ghs where mc like :mc escape '\\'");
    // Pasted into the SQL, the quote would end the literal and "or 1=1" would match every row.
    // Bound as a value, it is only text that no name contains, so the count is 0.
    ds->setParam("mc", likeContains("' or 1=1 --"));
    ds->open();
    EXPECT_EQ(ds->recordCount(), 0);
    db().exec("insert into ghs (mc) values ('50%_off')");
    db().exec("insert into ghs (mc) values ('500ff')");
    // Only '50%_off' holds the literal text "0%_". '500ff' would match too if % and _ kept their
    // wildcard meaning, so the single row shows that likeContains escaped them.
    ds->setParam("mc", likeContains("0%_"));
    ds->open();
    ASSERT_EQ(ds->recordCount(), 1);
    EXPECT_EQ(ds->text("mc"), "50%_off");
}

TEST_F(DatasetTest, AppendEditDeleteWriteTheirRow)
{
    // Ordering by id makes record numbers follow ids: record 1 is 小米批发, id 2.
    ds->setSQL("select * from ghs order by id");
    ds->open();
    ds->append();
    ds->setField("mc", "新厂商");
    ds->setField("yb", "100000");
    ds->post();
    EXPECT_EQ(ds->recordCount(), 5);
    EXPECT_EQ(ds->text("mc"), "新厂商");
    EXPECT_EQ(ds->field("id").toInt(), 5);  // read back with its autonumber
    // Record numbers are zero-based, so 1 is the second row.
    ds->setRecNo(1);
    ds->edit();
    ds->setField("lxr", "王");
    ds->post();
    EXPECT_EQ(db().scalar("select lxr from ghs where mc = '小米批发'").toString(), "王");
    // After deleting the current row, the row that followed it becomes current, here 小米批发.
    ds->setRecNo(0);
    ds->deleteRecord();
    EXPECT_FALSE(db().exists("select 1 from ghs where mc = '华为专卖'"));
    EXPECT_EQ(ds->recordCount(), 4);
    EXPECT_EQ(ds->text("mc"), "小米批发");
}

TEST_F(DatasetTest, EditingAJoinIsRefused)
{
    ds->setSQL("select a.mc from ghs a left join kh b on a.mc = b.mc");
    ds->open();
    // A result drawn from two tables has no single table to write to, so editable() is false and
    // append() throws DbError instead of writing.
    EXPECT_FALSE(ds->editable());
    EXPECT_THROW(ds->append(), DbError);
}

TEST_F(DatasetTest, SortsInMemoryBothWays)
{
    // The insertion order is neither ascending nor descending. As text, "15000" sorts before
    // "800", so only a numeric comparison gives the expected orders.
    db().exec("insert into yg (xm, jbgz) values ('甲', 1200.5), ('乙', 800), ('丙', 15000)");
    auto* yg = DM1->query("AQyg1", ds);
    yg->open();
    auto salaries = [&] {
        QList<double> v;
        for (yg->first(); !yg->eof(); yg->next()) v << yg->number("jbgz");
        return v;
    };
    // true sorts ascending, false descending.
    yg->sortBy("jbgz", true);
    EXPECT_EQ(salaries(), QList<double>({800, 1200.5, 15000}));
    yg->sortBy("jbgz", false);
    EXPECT_EQ(salaries(), QList<double>({15000, 1200.5, 800}));
    // Editing after a sort still writes the row it shows.
    yg->first();
    // After the descending sort the first row shown is 丙 (15000). setField is called here without
    // edit(), and post() still writes 丙 in the table.
    yg->setField("bz", "经理");
    yg->post();
    EXPECT_EQ(db().scalar("select bz from yg where xm = '丙'").toString(), "经理");
}

TEST_F(DatasetTest, DataSourceKeepsTheModelContract)
{
    DataSource src(ds);
    // Fatal mode aborts at the first broken rule of the model contract, through the open, sort,
    // post and close below.
    QAbstractItemModelTester tester(&src, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // "nosuch" is not a column of the result. It is kept as a model column that shows empty cells.
    src.setColumns({{"mc", "名称", 120}, {"lxr", "联系人", 80}, {"nosuch", "空", 40}});
    EXPECT_EQ(src.rowCount(), 0);
    ds->open();
    EXPECT_EQ(src.rowCount(), 4);
    EXPECT_EQ(src.headerData(0, Qt::Horizontal).toString(), "名称");
    EXPECT_EQ(src.data(src.index(1, 0)).toString(), "小米批发");
    EXPECT_EQ(src.data(src.index(1, 2)).toString(), "");
    // The sort, the move, the edit and the close each reach the model as change signals, which the
    // tester checks.
    ds->sortBy("mc", false);
    ds->setRecNo(2);
    ds->setField("lxr", "x");
    ds->post();
    ds->close();
    EXPECT_EQ(src.rowCount(), 0);
}

// Cells come back with the type they were stored with, whatever the other cells of their
// column hold (a column may start with nulls, or mix numbers and texts).
TEST_F(DatasetTest, CellsKeepTheirStoredTypes)
{
    // The columns have no declared type, so SQLite keeps each value's own storage class.
    db().exec("create table mixed (a, b)");
    // Column a starts with null and then holds an integer, a real and a text. Column b holds a
    // blob and 3000000000, which is beyond 32-bit range (2147483647).
    db().exec("insert into mixed values (null, 1), (2, 'x'), (2.5, null), ('文本', x'00ff'), (null, 3000000000)");
    ds->setSQL("select a, b from mixed order by rowid");
    ds->open();
    ASSERT_EQ(ds->recordCount(), 5);
    const QVariant expected[5][2] = {{QVariant(), qint64(1)},
                                     {qint64(2), QString("x")},
                                     {2.5, QVariant()},
                                     {QString("文本"), QByteArray("\x00\xff", 2)},
                                     {QVariant(), qint64(3000000000)}};
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 2; ++c) {
            const QVariant v = ds->value(r, c);
            EXPECT_EQ(v.isNull(), expected[r][c].isNull()) << r << "," << c;
            if (v.isNull()) continue;
            // The type is checked as well as the value, so an integer read back as a double would
            // fail here even where the values compare equal.
            EXPECT_EQ(v.typeId(), expected[r][c].typeId()) << r << "," << c;
            EXPECT_EQ(v, expected[r][c]) << r << "," << c;
        }
}

// A real number shows as Qt prints it with 15 significant digits, whatever its size,
// sign or binary tail: prices, halves, thirds, sums that fall just off a cent, the
// edges where the exponent form begins.
TEST(DataSourceTest, RealNumbersShowAsFifteenSignificantDigits)
{
    // Hand-picked values: signed zero, the binary tail of 0.1 + 0.2, 1e-4 against 9.99e-5 on
    // either side of where 'g' turns to exponent form, 1e15 and 1e16 at the 15-digit limit, and
    // the smallest subnormal 5e-324.
    std::vector<double> values = {
        0.0,   -0.0,    1.5,      -6001.5,           0.1 + 0.2,         1.0 / 3,   2.0 / 3 * 1e6,
        1e-4,  9.99e-5, 0.000123, 123456789012345.0, 999999999999999.9, 1e15,      1e16,
        1e100, -1e-300, 5e-324,   1234567.125,       8999.99,           19.99 * 3, 0.07 * 100};
    // A fixed seed gives the same 40000 random values on every run.
    std::mt19937_64 random(29);
    for (int i = 0; i < 20000; ++i) {
        const double mantissa = std::uniform_real_distribution<double>(-10, 10)(random);
        const int exponent = std::uniform_int_distribution<int>(-7, 17)(random);
        values.push_back(mantissa * std::pow(10.0, exponent));
        // round(mantissa * 1e4) / 100 keeps two decimals: a mantissa of 3.14159 gives 31416 / 100
        // = 314.16.
        values.push_back(std::round(mantissa * 1e4) / 100);  // cents as a double holds them
    }
    for (double v : values) EXPECT_EQ(DataSource::display(v, -1), QString::number(v, 'g', 15)) << v;
}

// Many rows: repeated texts are kept once, distinct ones (serials) each; all read back.
TEST_F(DatasetTest, ManyRowsReadBackExactly)
{
    // The recursive CTE makes 20000 rows. ck cycles through 库1, 库2, 库0; txm is distinct on every
    // row; jj is i / 4.0; kcsl is i; pp is never set, so it stays null.
    db().exec(
        "with recursive n(i) as (select 1 union all select i + 1 from n where i < 20000) "
        "insert into kcfx (ck, txm, jj, kcsl) select '库' || (i % 3), 'S' || i, i / 4.0, i from n");
    ds->setSQL("select * from kcfx order by kcsl");
    ds->open();
    ASSERT_EQ(ds->recordCount(), 20000);
    // Sorted by kcsl, row r holds i = r + 1. The sampled rows sit on and beside multiples of 1024.
    for (int r : {0, 1, 1023, 1024, 1025, 4095, 4096, 4097, 5120, 12345, 19999}) {
        const int i = r + 1;
        EXPECT_EQ(ds->value(r, "ck").toString(), QString("库%1").arg(i % 3));
        EXPECT_EQ(ds->value(r, "txm").toString(), QString("S%1").arg(i));
        // i / 4.0 is exact in binary, so comparing with == is exact.
        EXPECT_EQ(ds->value(r, "jj").toDouble(), i / 4.0);
        EXPECT_TRUE(ds->value(r, "pp").isNull());
    }
    // The memory held, averaged over the rows, must stay under 80 bytes per row.
    EXPECT_LT(ds->heldBytes() / ds->recordCount(), 80);
}

// Rows read one at a time reach the model as inserted, changed and removed rows.
TEST_F(DatasetTest, RowsAddedChangedAndRemovedOneByOne)
{
    ds->setSQL("select * from ghs order by id");
    ds->open();
    DataSource src(ds);
    QAbstractItemModelTester tester(&src, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The spies tell the two kinds of signal apart: every change below must arrive as row signals,
    // with no model reset.
    QSignalSpy resets(&src, &QAbstractItemModel::modelReset);
    QSignalSpy inserts(&src, &QAbstractItemModel::rowsInserted);
    const QString byId = "select * from ghs where id = :id";

    db().exec("insert into ghs (mc) values ('新厂商')");
    // appendFrom runs byId and adds its one row at the end as the current row; recNo 4 is the
    // fifth row.
    ds->appendFrom(byId, {{"id", db().lastInsertRowId()}});
    EXPECT_EQ(ds->recordCount(), 5);
    EXPECT_EQ(ds->recNo(), 4);
    EXPECT_EQ(ds->text("mc"), "新厂商");
    EXPECT_EQ(inserts.size(), 1);

    db().exec("update ghs set mc = '改名' where id = 2");
    // The row at position 1 (id 2) is read again from the table, and the model shows the new name.
    ds->refreshFrom(1, byId, {{"id", 2}});
    EXPECT_EQ(src.data(src.index(1, src.columnOf("mc"))).toString(), "改名");
    ds->setRecNo(1);
    ds->setField("lxr", "王");  // an edited row stays editable after its refresh
    ds->post();
    EXPECT_EQ(db().scalar("select lxr from ghs where id = 2").toString(), "王");

    ds->setRecNo(1);
    ds->removeRow(1);
    EXPECT_EQ(ds->recordCount(), 4);
    EXPECT_EQ(ds->text("mc"), "苹果总代");  // the next row is current
    db().exec("delete from ghs where id = 3");
    // After the removal, position 1 holds id 3 (苹果总代). Once that id is deleted from the table, the
    // refresh drops the row, leaving ids 1, 4 and 5.
    ds->refreshFrom(1, byId, {{"id", 3}});  // gone from the table: gone from the rows
    EXPECT_EQ(ds->recordCount(), 3);
    ds->last();
    // Deleting the last row (id 5) leaves ids 1 and 4. The current row is then the new last one,
    // recNo 1.
    ds->deleteRecord();
    EXPECT_EQ(ds->recordCount(), 2);
    EXPECT_EQ(ds->recNo(), 1);
    EXPECT_EQ(resets.size(), 0);
    ds->sortBy("mc", true);
    // "OPPO" sorts before "华为专卖" because ASCII letters come before these characters in the
    // comparison.
    EXPECT_EQ(ds->value(0, "mc").toString(), "OPPO");
}

TEST_F(DatasetTest, FailedStatementThrowsAndTransactionRollsBack)
{
    // exec throws DbError when a statement fails, rather than returning a status.
    EXPECT_THROW(db().exec("insert into nosuch values (1)"), DbError);
    try {
        // The second failing exec throws before commit(). The Transaction's destructor runs during
        // unwinding and undoes the delete, so all four rows remain.
        Transaction t(db());
        db().exec("delete from ghs");
        db().exec("insert into nosuch values (1)");
        t.commit();
    } catch (const DbError&) {}
    EXPECT_EQ(db().scalar("select count(*) from ghs").toInt(), 4);
    {
        // Leaving the scope without commit(), with no exception thrown, rolls back as well.
        Transaction t(db());
        db().exec("delete from ghs where mc = 'OPPO'");
    }  // left without commit
    EXPECT_EQ(db().scalar("select count(*) from ghs").toInt(), 4);
}

TEST(MoneyTest, ParsesRoundsAndFormats)
{
    struct Case {
        const char* in;
        const char* out;
    };
    // Half a cent rounds away from zero on both signs: 0.005 gives 0.01, -0.005 gives -0.01, while
    // 0.0049 gives 0.00. Full-width digits are read as digits, and the comma grouping is dropped.
    const Case cases[] = {{"12", "12.00"},
                          {"12.5", "12.50"},
                          {".5", "0.50"},
                          {"-3.456", "-3.46"},
                          {"0.005", "0.01"},
                          {"-0.005", "-0.01"},
                          {"1234567.891", "1234567.89"},
                          {"0.0049", "0.00"},
                          {"１２", "12.00"},
                          {"1,299.5", "1299.50"}};
    for (const auto& c : cases) {
        const auto m = Money::parse(c.in);
        ASSERT_TRUE(m.has_value()) << c.in;
        EXPECT_EQ(m->toString(), c.out) << c.in;
    }
    // Refused: nothing, a lone point or sign, two points, trailing letters, and the eleven-digit
    // 10000000000. The seven-digit 1234567.891 above is accepted.
    for (const char* bad : {"", ".", "-", "1.2.3", "12a", "10000000000"})
        EXPECT_FALSE(Money::parse(bad).has_value()) << bad;
    // As doubles, 0.1 + 0.2 is 0.30000000000000004; the Money sum prints exactly 0.30.
    EXPECT_EQ((Money::parse("0.1").value() + Money::parse("0.2").value()).toString(), "0.30");
    // The double 19.99 is not exact in binary but still comes back as 19.99.
    EXPECT_EQ(Money::fromVariant(QVariant(19.99)).toString(), "19.99");
}
