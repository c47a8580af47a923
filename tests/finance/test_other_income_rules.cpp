/*
 * Checks the OtherIncome rules on the szfx and szxm tables without any window. Entries are written
 * through a Dataset, totals are summed over a dataset or over Conditions built from a Filter,
 * typed fields are validated by checkEntry, and item names are tested for uniqueness per category.
 * The fixture opens szfx ordered by id, so the strings that rows() renders line up with the order
 * the entries were written.
 */
#include "FinanceRows.h"

#include "data/Dataset.h"
#include "finance/OtherIncome.h"

using namespace OtherIncome;
using FinanceRows::column;

namespace {

class OtherIncomeRules : public CoreFixture {
protected:
    // Opens every szfx row ordered by id. Each test writes through the returned dataset:
    // writeEntry with true adds a row, and with false rewrites the current row.
    Dataset* entries()
    {
        Dataset* d = DM1->query("AQszfx1", DM1);
        d->setSQL("SELECT * FROM szfx\norder by id");
        d->open();
        return d;
    }
    // Only the category, amount and date vary; the item, employee and note are fixed, so the
    // expected strings depend on those three alone.
    static Entry entry(const QString& lb, double amount, const QDate& day = QDate(2024, 3, 15))
    {
        return {day, lb, "房租", Money::fromDouble(amount), "王五", "三月"};
    }
    QStringList rows()
    {
        // ifnull stops a NULL amount from turning the whole concatenation NULL, so a row without
        // an amount still renders, with 'null' in that place.
        return column("select lb || '|' || ifnull(se, 'null') || '|' || ifnull(ze, 'null') from szfx order by id");
    }
};

TEST_F(OtherIncomeRules, TheAmountGoesIntoTheColumnOfItsCategory)
{
    Dataset* d = entries();
    // The category is passed padded with spaces; the expected '收入' row shows that writeEntry trims
    // it before choosing the column.
    writeEntry(*d, entry(" 收入 ", 500), true);
    writeEntry(*d, entry("支出", 120.25), true);
    // Each category fills its own column and writes 0 into the other: 500 lands as 500.0 in se and
    // 0.0 in ze.
    EXPECT_EQ(rows(), QStringList({"收入|500.0|0.0", "支出|0.0|120.25"}));
    EXPECT_EQ(d->text("rq"), "2024-03-15");
    // After the second write the dataset sits on the new row, so amountOf reads 120.25, not 500.
    EXPECT_EQ(amountOf(*d).toPlainString(), "120.25");

    // Editing the income into an expense moves the amount.
    d->first();
    // This edits the first row: switching it to 支出 zeroes the old income and puts 80 in ze, and
    // the row keeps id 1.
    writeEntry(*d, entry("支出", 80), false);
    EXPECT_EQ(rows(), QStringList({"支出|0.0|80.0", "支出|0.0|120.25"}));
    // The other fields still carry what entry() supplied.
    EXPECT_EQ(column("select xm || jsr || bz from szfx where id = 1"), QStringList{"房租王五三月"});

    // Totals over the dataset's rows: income 0, expense 80 + 120.25 = 200.25, net = income −
    // expense = −200.25.
    const Totals t = totalsOf(*d);
    EXPECT_EQ(QStringList({t.income.toPlainString(), t.expense.toPlainString(), t.net.toPlainString()}),
              QStringList({"0", "200.25", "-200.25"}));
}

TEST_F(OtherIncomeRules, TotalsAndConditions)
{
    Dataset* d = entries();
    writeEntry(*d, entry("收入", 500), true);
    writeEntry(*d, entry("支出", 120), true);
    writeEntry(*d, entry("收入", 30, QDate(2024, 3, 1)), true);
    // This row has both amounts NULL and a category that is neither 收入 nor 支出. It counts as a row
    // under 全部 but adds nothing to any total.
    db().exec("insert into szfx (rq, lb, xm, jsr) values ('2024-03-15', '其他', '杂项', '钱七')");  // no amounts

    const auto totals = [&](const Conditions& c) {
        const Totals t = totalsOver(db(), c);
        return QStringList({t.income.toPlainString(), t.expense.toPlainString(), t.net.toPlainString()}).join('/');
    };
    // The two entries dated 2024-03-15 give 500 income and 120 expense, so the net is 380. The 30
    // income is dated March 1 and the 其他 row has no amounts.
    EXPECT_EQ(totals(entriesOn(QDate(2024, 3, 15))), "500/120/380");
    EXPECT_EQ(totals(entriesOn(QDate(2024, 1, 1))), "0/0/0");
    struct Case {
        Filter f;
        QString totals;
        int rows;
    };
    // 全部 covers all four rows, with 500 + 30 = 530 income and net 410. A named category keeps only
    // its own rows. The jsr '钱' matches only the raw-inserted 钱七 row, so every total is zero. A
    // one-day span on March 1 keeps just the 30 income.
    const Case cases[] = {
        {{.category = "全部"}, "530/120/410", 4},
        {{.category = "收入"}, "530/0/530", 2},
        {{.category = "支出"}, "0/120/-120", 1},
        {{.jsr = "钱"}, "0/0/0", 1},
        {{.category = "全部", .dates = Finance::DateSpan{QDate(2024, 3, 1), QDate(2024, 3, 1)}}, "30/0/30", 1},
    };
    for (const Case& c : cases) {
        const Conditions w = conditions(c.f);
        EXPECT_EQ(totals(w), c.totals);
        // The same Conditions feed totalsOver and also wrap a plain select through sql() with its
        // params(), so the row count checks that the filter and the totals select the same rows.
        EXPECT_EQ(column(w.sql("select id from szfx"), w.params()).size(), c.rows);
    }
}

// Each case breaks exactly one field and keeps the rest valid. It expects the refusal text and the
// name of the widget that the refusal points to; text made only of blanks counts as empty.
TEST(OtherIncomeChecks, RefusalsInTheirOrder)
{
    struct Case {
        QString lb, xm, je, jsr, text, field;
    };
    const Case cases[] = {
        {" ", "房租", "5", "王", "类别不可为空！", "ComboBox1"},
        {"其他", "房租", "5", "王", "类别只能是收入或支出！", "ComboBox1"},
        {"收入", " ", "5", "王", "项目不可为空！", "xm"},
        {"收入", "房租", "0.00", "王", "金额不可为零！", "je"},
        {"收入", "房租", ".", "王", "金额不是有效的金额！", "je"},
        {"支出", "房租", "5", "", "经办人不可为空！", "jsr"},
    };
    for (const Case& c : cases) {
        const auto r = checkEntry(c.lb, c.xm, c.je, c.jsr);
        ASSERT_TRUE(r) << c.text.toStdString();
        EXPECT_EQ(r->text, c.text);
        EXPECT_EQ(r->field, c.field);
    }
    // A padded category and a decimal amount both pass, so checkEntry trims lb before comparing it
    // and accepts 12.5.
    EXPECT_FALSE(checkEntry(" 支出 ", "房租", "12.5", "王"));
}

TEST_F(OtherIncomeRules, AnItemIsUniqueWithinItsCategoryOnly)
{
    db().exec("insert into szxm (lb, xm) values ('收入', '租金')");
    // The item is trimmed and then compared whole: ' 租金 ' is taken under 收入, while the same name
    // under 支出 and the shorter 租 are both free.
    EXPECT_TRUE(itemTaken(db(), "收入", " 租金 "));
    EXPECT_FALSE(itemTaken(db(), "支出", "租金"));
    EXPECT_FALSE(itemTaken(db(), "收入", "租"));
}

}  // namespace
