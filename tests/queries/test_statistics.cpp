/*
 * Checks the statistics, drill-down, commission, stock-edit and totals queries by running their
 * SQL through a data-module dataset and comparing each row as text. run binds the parameters and
 * formats every column from amountsFrom onward through Money, so 1100.5 reads "1100.50" while
 * model, unit and quantity stay as stored. A grouped statistic has an extra leading group column,
 * so its amounts start one column later. detailDh lists the dh of the rows a detail table's select
 * returns, in that table's row order.
 */
#include "support/CoreFixture.h"

#include "StatsRows.h"
#include "queries/Commission.h"
#include "queries/Statistics.h"
#include "queries/Stock.h"

namespace {

class StatisticsSql : public CoreFixture {
protected:
    // Runs a query into a data-module dataset; each row as its texts (amounts "0.00").
    QVector<QStringList> run(const QString& sql, const QVariantMap& params, int amountsFrom)
    {
        Dataset* ds = DM1->query("AQcghz1", DM1);
        ds->setSQL(sql);
        for (auto it = params.cbegin(); it != params.cend(); ++it) ds->setParam(it.key(), it.value());
        ds->open();
        QVector<QStringList> out;
        // Rows are read by index through value(r, c), not by moving a cursor.
        for (int r = 0; r < ds->recordCount(); ++r) {
            QStringList row;
            for (int c = 0; c < ds->fieldNames().size(); ++c)
                row << (c >= amountsFrom ? Money::fromVariant(ds->value(r, c)).toString() : ds->value(r, c).toString());
            out << row;
        }
        // The dataset is deleted here, once its rows have been copied out.
        delete ds;
        return out;
    }
    QVector<QStringList> stats(const StatTable& t, Grouping g, const Conditions& where)
    {
        // For example, ungrouped rows are model, unit, quantity, amount..., and grouped rows are
        // group, model, unit, quantity, amount....
        return run(t.sql(g, where), where.params(), g == Grouping::None ? 3 : 4);
    }
    QStringList detailDh(const DetailTable& t, const Conditions& where)
    {
        QStringList out;
        for (const auto& r : db().query(where.sql(t.rowsSelect() + " ", DetailTable::rowsOrder()), where.params()).rows)
            out << r[db().query("select * from " + t.table + " limit 0").fields.indexOf("dh")].toString();
        return out;
    }

    // Purchases and returns of two models from two suppliers into two warehouses.
    void purchases()
    {
        // Totals used below: 华为P60 has a quantity of 1+1−1 = 1 and an amount of 1000+1100.5−1000 =
        // 1100.5. 小米14 has 1−1−1 = −1 and 800−800−750 = −750.
        addCg(db(), {.rq = "2024-03-01", .pp = "华为P60", .je = 1000, .ghs = "甲公司", .ck = "一号库", .dh = "CGD1"});
        addCg(db(), {.rq = "2024-03-02", .pp = "华为P60", .je = 1100.5, .ghs = "乙公司", .ck = "二号库", .dh = "CGD2"});
        addCg(db(), {.rq = "2024-03-10",
                     .pp = "华为P60",
                     .sl = -1,
                     .je = -1000,
                     .ghs = "甲公司",
                     .ck = "一号库",
                     .dh = "CTD1"});
        addCg(db(), {.rq = "2024-02-20", .pp = "小米14", .je = 800, .ghs = "乙公司", .ck = "一号库", .dh = "CGD3"});
        addCg(
            db(),
            {.rq = "2024-03-05", .pp = "小米14", .sl = -1, .je = -800, .ghs = "乙公司", .ck = "一号库", .dh = "CTD2"});
        addCg(
            db(),
            {.rq = "2024-03-06", .pp = "小米14", .sl = -1, .je = -750, .ghs = "乙公司", .ck = "一号库", .dh = "CTD3"});
    }
};

TEST_F(StatisticsSql, PurchaseStatisticsGroupAndFilterAsTheDialogAsks)
{
    purchases();
    // A row without a supplier: an empty supplier condition, as every one is, leaves it out.
    db().exec(
        "insert into cgfx (rq, pp, dw, cgsl, cgje, ck, txm, dh) "
        "values ('2024-03-03', '华为P60', '部', 5, 5000, '一号库', '86x', 'CGD8')");
    const DetailTable& d = purchaseDetail();
    struct Case {
        const char* name;
        Grouping grouping;
        DetailFilter filter;
        QVector<QStringList> rows;
    };
    // Expected values worked out: returns only gives 小米14 −800−750 = −1550. The dates 03-02..03-05
    // keep CGD2 and CTD2 at both ends. For 甲, 1000−1000 = 0. A typed % matches literally, so no
    // model qualifies. CT in 一号库 matches all three returns.
    const Case cases[] = {
        {"everything, net of returns",
         Grouping::None,
         {},
         {{"华为P60", "部", "1", "1100.50"}, {"小米14", "部", "-1", "-750.00"}}},
        {"by supplier, ordered by supplier",
         Grouping::Party,
         {},
         {{"乙公司", "华为P60", "部", "1", "1100.50"},
          {"乙公司", "小米14", "部", "-1", "-750.00"},
          {"甲公司", "华为P60", "部", "0", "0.00"}}},
        {"by warehouse",
         Grouping::Warehouse,
         {},
         {{"一号库", "华为P60", "部", "0", "0.00"},
          {"一号库", "小米14", "部", "-1", "-750.00"},
          {"二号库", "华为P60", "部", "1", "1100.50"}}},
        {"returns only",
         Grouping::None,
         {.sign = Sign::Negative},
         {{"华为P60", "部", "-1", "-1000.00"}, {"小米14", "部", "-2", "-1550.00"}}},
        {"purchases only",
         Grouping::None,
         {.sign = Sign::Positive},
         {{"华为P60", "部", "2", "2100.50"}, {"小米14", "部", "1", "800.00"}}},
        {"dates include both ends",
         Grouping::None,
         {.from = "2024-03-02", .to = "2024-03-05"},
         {{"华为P60", "部", "1", "1100.50"}, {"小米14", "部", "-1", "-800.00"}}},
        {"one character of a supplier's name", Grouping::None, {.party = "甲"}, {{"华为P60", "部", "0", "0.00"}}},
        {"a typed % is no wildcard", Grouping::None, {.pp = "%"}, {}},
        {"document number and warehouse",
         Grouping::None,
         {.ck = "一号", .dh = "CT"},
         {{"华为P60", "部", "-1", "-1000.00"}, {"小米14", "部", "-2", "-1550.00"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(stats(purchaseStats(), c.grouping, d.filter(c.filter)), c.rows);
    }
}

TEST_F(StatisticsSql, SalesStatisticsSumCostAndProfitByCustomer)
{
    // 王五 has 1500+1450.25−1500 = 1450.25 at cost 1000+1000−1000 = 1000, a profit of 450.25. 赵六 has
    // 1600−1050 = 550.
    addXs(db(), {.pp = "华为P60", .je = 1500, .cb = 1000, .kh = "王五"});
    addXs(db(), {.pp = "华为P60", .je = 1450.25, .cb = 1000, .kh = "王五"});
    addXs(db(), {.pp = "华为P60", .sl = -1, .je = -1500, .cb = -1000, .kh = "王五"});
    addXs(db(), {.pp = "华为P60", .je = 1600, .cb = 1050, .kh = "赵六"});
    EXPECT_EQ(stats(salesStats(), Grouping::Party, salesDetail().filter({})),
              (QVector<QStringList>{{"王五", "华为P60", "部", "1", "1450.25", "1000.00", "450.25"},
                                    {"赵六", "华为P60", "部", "1", "1600.00", "1050.00", "550.00"}}));
}

TEST_F(StatisticsSql, StockStatisticsCountTheHandsetsInStockAtCost)
{
    addKc(db(), {.pp = "华为P60", .txm = "A1", .ck = "一号库", .kcje = 1000});
    addKc(db(), {.pp = "华为P60", .txm = "A2", .ck = "二号库", .kcje = 990.5});
    addKc(db(), {.pp = "小米14", .txm = "B1", .ck = "一号库", .kcje = 800});
    // The second filter argument matches the model, and A1 and A2 sum to 1000+990.5 = 1990.50.
    EXPECT_EQ(stats(stockStats(), Grouping::None, stockStatFilter("", "华为", "")),
              (QVector<QStringList>{{"华为P60", "部", "2", "1990.50"}}));
    EXPECT_EQ(stats(stockStats(), Grouping::Warehouse, stockStatFilter("", "", "")),
              (QVector<QStringList>{{"一号库", "华为P60", "部", "1", "1000.00"},
                                    {"一号库", "小米14", "部", "1", "800.00"},
                                    {"二号库", "华为P60", "部", "1", "990.50"}}));
}

TEST_F(StatisticsSql, DrillDownTakesModelUnitGroupAndDatesOnly)
{
    purchases();
    // This row has the same model but unit 台, so no 部 drill-down may include it.
    addCg(db(), {.pp = "华为P60", .je = 1, .dw = "台", .dh = "CGD9"});
    const StatTable& s = purchaseStats();
    // The arguments are model, unit, group column and value, then the dates. 甲公司 gives its
    // purchase and its return. No group gives all three 部 rows, and 一号库 up to 03-09 drops CTD1,
    // which is dated 03-10.
    EXPECT_EQ(detailDh(purchaseDetail(), s.drillDown("华为P60", "部", "ghs", "甲公司", "", "")),
              (QStringList{"CGD1", "CTD1"}));
    EXPECT_EQ(detailDh(purchaseDetail(), s.drillDown("华为P60", "部", "", "", "", "")),
              (QStringList{"CGD1", "CGD2", "CTD1"}));
    EXPECT_EQ(detailDh(purchaseDetail(), s.drillDown("华为P60", "部", "ck", "一号库", "2024-03-01", "2024-03-09")),
              (QStringList{"CGD1"}));
}

TEST_F(StatisticsSql, CommissionCountsReturnsNegativeAndRoundsLikeMoney)
{
    // 李四: a sale and its return cancel; a second sale counts 10 + 1999 × 0.015.
    addXs(db(), {.rq = "2024-03-01", .je = 1999, .jsr = "李四", .slt = 10, .jet = 0.015});
    addXs(db(), {.rq = "2024-03-02", .sl = -1, .je = -1999, .jsr = "李四", .slt = 10, .jet = 0.015});
    addXs(db(), {.rq = "2024-03-03", .je = 1999, .jsr = "李四", .slt = 10, .jet = 0.015});
    // 王五 only returned: a negative commission.
    addXs(db(), {.rq = "2024-02-01", .sl = -1, .je = -1000, .jsr = "王五", .slt = 5, .jet = 0.01});
    // This row has no jsr and appears in no result row.
    db().exec("insert into xsfx (rq,pp,xssl,xsje,slt,jet) values ('2024-03-01','x',1,100,1,1)");

    const auto count = [&](const QString& employee, const QString& from, const QString& to) {
        const Conditions w = Commission::filter(employee, from, to);
        return run(Commission::sql(w), w.params(), 1);
    };
    EXPECT_EQ(count("", "", ""),
              (QVector<QStringList>{{"李四", "10.00", "29.99", "39.99"}, {"王五", "-5.00", "-10.00", "-15.00"}}));
    // Between 03-02 and 03-03 李四's return and second sale cancel, so every column is 0.
    EXPECT_EQ(count("四", "2024-03-02", "2024-03-03"), (QVector<QStringList>{{"李四", "0.00", "0.00", "0.00"}}));
    EXPECT_EQ(count("", "2024-03-05", "2024-03-31"), QVector<QStringList>{});
}

TEST_F(StatisticsSql, DetailTablesOpenOnTheRowsOfTheDocumentDate)
{
    addCg(db(), {.rq = "2024-03-14", .dh = "CGD1"});
    addCg(db(), {.rq = "2024-03-15", .dh = "CGD2"});
    addCg(db(), {.rq = "2024-03-15", .sl = -1, .je = -1000, .dh = "CTD1"});
    // today(date) keeps only rows of that date: CGD2 and the same-day return CTD1, not CGD1 from
    // the 14th.
    EXPECT_EQ(detailDh(purchaseDetail(), purchaseDetail().today(QDate(2024, 3, 15))), (QStringList{"CGD2", "CTD1"}));
}

TEST_F(StatisticsSql, StockRowEditKeepsSerialModelCostAndStockValue)
{
    addKc(db(), {.pp = "华为P60", .txm = "A1", .jj = 1000, .kcje = 1000});
    Dataset* rows = DM1->query("AQkcfx1", DM1);
    rows->setSQL(Stock::kSelect);
    rows->open();
    const auto yuan = [](const char* t) { return *Money::parse(t); };
    rows->first();
    ASSERT_FALSE(Stock::saveRow(
        *rows, {" 二号库 ", yuan("1234.567"), yuan("1500."), yuan("12.5"), "0.0125", " 白色 ", " 样机 "}));
    const auto r = db().query("select ck,pp,txm,jj,xjpf,xjls,slt,jet,yspz,bzsm,kcje from kcfx").rows;
    ASSERT_EQ(r.size(), 1);
    EXPECT_EQ(r[0][0].toString(), "二号库");
    EXPECT_EQ(r[0][1].toString(), "华为P60");
    EXPECT_EQ(r[0][2].toString(), "A1");
    EXPECT_DOUBLE_EQ(r[0][3].toDouble(), 1000);
    EXPECT_DOUBLE_EQ(r[0][4].toDouble(), 1234.57);
    EXPECT_DOUBLE_EQ(r[0][5].toDouble(), 1500);
    EXPECT_DOUBLE_EQ(r[0][6].toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(r[0][7].toDouble(), 0.0125);
    EXPECT_EQ(r[0][8].toString(), "白色");
    EXPECT_EQ(r[0][9].toString(), "样机");
    EXPECT_DOUBLE_EQ(r[0][10].toDouble(), 1000);
    delete rows;
}

TEST_F(StatisticsSql, TotalsAreExactSumsOfTheShownRows)
{
    // The amounts sum to exactly 1000 and each row adds one to the count. A floating-point sum of
    // these amounts would not print as "1000".
    for (double je : {0.1, 0.2, 1000.05, -0.35}) addCg(db(), {.je = je});
    Dataset* rows = DM1->query("AQcgfx1", DM1);
    // A closed dataset gives one zero total for each requested column.
    EXPECT_EQ(sumRows(*rows, {"cgje"}), QVector<Money>(1));  // closed: nothing
    rows->open();
    const QVector<Money> s = sumRows(*rows, {"cgsl", "cgje"});
    EXPECT_EQ(s[0].toPlainString(), "4");
    EXPECT_EQ(s[1].toPlainString(), "1000");
    delete rows;
}

}  // namespace
