/*
 * Checks the input rules of the basic-data screens and the database lookups built on them. The
 * first two tests call the Basic key filters and salary helpers directly with tables of texts and
 * expected results, with no database. The others insert rows through CoreFixture's db() and then
 * run Basic::nameTaken, or the conditions built by partyConditions and employeeConditions, against
 * those rows. The expected lists assume the tables hold only the rows each test inserts.
 */
#include "support/CoreFixture.h"

#include "basic/BasicData.h"
#include "data/Dataset.h"

TEST(BasicRules, KeyFiltersAcceptOnlyTheirTexts)
{
    // The three flags say whether the postcode, identity-number and salary filters accept the
    // text, in that order.
    struct Case {
        const char* text;
        bool postcode, id, salary;
    };
    // For example, the postcode filter takes "123456" but not "1234567", while the identity filter
    // takes both.
    const Case cases[] = {
        {"", true, true, true},
        {"123456", true, true, true},
        {"1234567", false, true, true},
        {"11010519491231002X", false, true, false},  // an identity number ends in X or x
        {"11010519491231002x", false, true, false},
        {"X", false, true, false},
        {"12X3", false, false, false},  // X only last
        {"12XX", false, false, false},
        {"12a", false, false, false},
        {"１２", false, false, false},  // full-width digits
        {"12.5", false, false, true},
        {".", false, false, true},
        {"1.2.3", false, false, false},
        {"-5", false, false, false},
        {" 1", false, false, false},
    };
    for (const auto& c : cases) {
        // fromUtf8 makes the full-width digits and other non-ASCII rows reach the filters as the
        // intended characters.
        const QString t = QString::fromUtf8(c.text);
        EXPECT_EQ(Basic::acceptsPostcode(t), c.postcode) << c.text;
        EXPECT_EQ(Basic::acceptsIdNumber(t), c.id) << c.text;
        EXPECT_EQ(Basic::acceptsSalary(t), c.salary) << c.text;
    }
}

TEST(BasicRules, SalaryIsRoundedOnlyPastTwoDecimalsAndMustBeAnAmount)
{
    // Texts with at most two decimals are stored as typed, so "1200.4" is not padded. Longer ones
    // are rounded and shown with two decimals: "99.999" becomes "100.00". For "1.00499", rounding
    // to four places gives 1.0050, and rounding that to two gives 1.01.
    const std::pair<const char*, const char*> saved[] = {
        {"1200.456", "1200.46"},
        {"1200.4", "1200.4"},
        {"1200.45", "1200.45"},
        {"0.005", "0.01"},
        {"1.00499", "1.01"},  // rounded to four places first, like a currency value
        {"99.999", "100.00"},
        {"1200", "1200"},
        {".", "."},
        {"", ""},
    };
    for (auto [in, out] : saved) EXPECT_EQ(Basic::salaryOnSave(in), QString(out)) << in;

    // "." and "" pass the salary key filter but yield no value, because they hold no digits.
    EXPECT_FALSE(Basic::salaryValue("."));
    EXPECT_FALSE(Basic::salaryValue(""));
    EXPECT_EQ(Basic::salaryValue("1200.46")->toString(), "1200.46");
    // A missing integer or fraction part is filled in, and the result is formatted with two
    // decimals.
    EXPECT_EQ(Basic::salaryValue(".5")->toString(), "0.50");
    EXPECT_EQ(Basic::salaryValue("7.")->toString(), "7.00");
}

using BasicDataTest = CoreFixture;

// A name is taken when it equals a stored one after trimming both ends and ignoring letter case,
// looked up only in the table and column passed.
TEST_F(BasicDataTest, NameTakenComparesTrimmedNamesWithoutLetterCaseInItsOwnTable)
{
    db().exec("insert into ghs (mc) values ('华信通讯')");
    db().exec("insert into ghs (mc) values ('ABC公司')");
    db().exec("insert into yg (xm) values (' 张三 ')");
    db().exec("insert into pp (pp) values ('iPhone')");
    EXPECT_TRUE(Basic::nameTaken(db(), "ghs", "mc", "  华信通讯 "));
    EXPECT_FALSE(Basic::nameTaken(db(), "kh", "mc", "华信通讯"));
    // The comparison is equality, so a prefix of a stored name is not taken.
    EXPECT_FALSE(Basic::nameTaken(db(), "ghs", "mc", "华信"));
    EXPECT_TRUE(Basic::nameTaken(db(), "ghs", "mc", " abc公司"));
    // Only the ends are trimmed, so an inner blank makes a different name.
    EXPECT_FALSE(Basic::nameTaken(db(), "ghs", "mc", "ABC 公司"));
    EXPECT_TRUE(Basic::nameTaken(db(), "pp", "pp", "IPHONE"));
    // A stored name with blanks (from an older import) is the trimmed one.
    EXPECT_TRUE(Basic::nameTaken(db(), "yg", "xm", "张三"));
}

TEST_F(BasicDataTest, PartyConditionsCombineAndTakeTextLiterally)
{
    // The columns are mc, lxr, lxdh and lxdz. The names and addresses hold %, _, quotes and
    // brackets, so a filter that treated them as LIKE wildcards or SQL text would match the wrong
    // rows.
    const char* rows[][4] = {
        {"100%手机", "王五", "0755-1", "深圳"},    {"100元手机", "王五", "0755-2", "深圳"},
        {"a_b通讯", "李四", "010-1", "北京"},      {"axb通讯", "李四", "010-2", "北京[东]"},
        {"O'Neil", "赵六", "021-1", "上海\"南\""}, {"无名", "", "", ""},
    };
    for (const auto& r : rows)
        db().exec("insert into ghs (mc, lxr, lxdh, lxdz) values (:a, :b, :c, :d)",
                  {{"a", r[0]}, {"b", r[1]}, {"c", r[2]}, {"d", r[3]}});
    // This row has no mc. Every expected list leaves it out, even with no filter.
    db().exec("insert into ghs (lxr) values ('无名字')");

    // The conditions are applied to a Dataset as a screen would apply them, and the mc of each row
    // is collected in id order.
    auto names = [&](const Conditions& c) {
        Dataset ds(&db(), "AQghs1");
        c.applyTo(&ds, "SELECT * FROM ghs", "order by id");
        ds.open();
        QStringList out;
        for (ds.first(); !ds.eof(); ds.next()) out << ds.text("mc");
        return out;
    };
    struct Case {
        const char *name, *contact, *phone, *address;
        QStringList expected;
    };
    // The last two rows show that blank contact and phone add no condition, while a name of one
    // blank matches no row.
    const Case cases[] = {
        {"", "", "", "", {"100%手机", "100元手机", "a_b通讯", "axb通讯", "O'Neil", "无名"}},  // unnamed row left out
        {"%", "", "", "", {"100%手机"}},
        {"a_b", "", "", "", {"a_b通讯"}},
        {"'", "", "", "", {"O'Neil"}},
        {"", "", "", "[东]", {"axb通讯"}},
        {"", "", "", "\"南\"", {"O'Neil"}},
        {"手机", "王五", "-2", "", {"100元手机"}},
        {"通讯", "李四", "", "北京", {"a_b通讯", "axb通讯"}},
        {"", "  ", " ", "", {"100%手机", "100元手机", "a_b通讯", "axb通讯", "O'Neil", "无名"}},  // blanks: no filter
        {" ", "", "", "", {}},  // the name is taken as typed
    };
    for (const auto& c : cases) {
        const Conditions cond = Basic::partyConditions(QString::fromUtf8(c.name), QString::fromUtf8(c.contact),
                                                       QString::fromUtf8(c.phone), QString::fromUtf8(c.address));
        EXPECT_EQ(names(cond), c.expected) << c.name << "|" << c.contact << "|" << c.phone << "|" << c.address;
        // No bound value may appear inside the where text, so typed values travel only as
        // parameters.
        for (const QVariant& v : cond.params()) EXPECT_FALSE(cond.where().contains(v.toString()));
    }
}

TEST_F(BasicDataTest, EmployeeConditionsFilterSexOnlyWhenChosen)
{
    // The columns are xm, xb, bm and dh. 赵六 has no sex, and "张 三" has an inner blank.
    const char* rows[][4] = {
        {"张 三", "男", "销售部", "139"},
        {"李四", "女", "销售部", "138"},
        {"王五", "男", "维修部", "137"},
        {"赵六", "", "销售部", "139"},
    };
    for (const auto& r : rows)
        db().exec("insert into yg (xm, xb, bm, dh) values (:a, :b, :c, :d)",
                  {{"a", r[0]}, {"b", r[1]}, {"c", r[2]}, {"d", r[3]}});
    auto names = [&](const Conditions& c) {
        // The select text comes from Conditions::sql and runs with the same parameters; only the
        // rows are kept.
        return db().query(c.sql("select xm from yg", "order by id"), c.params()).rows;
    };
    auto count = [&](const char* name, const char* sex, const char* dept, const char* phone) {
        return names(Basic::employeeConditions(QString::fromUtf8(name), QString::fromUtf8(sex), QString::fromUtf8(dept),
                                               QString::fromUtf8(phone)))
            .size();
    };
    // "全部" adds no sex condition, so the row with an empty sex is counted too.
    EXPECT_EQ(count("", "全部", "", ""), 4);
    EXPECT_EQ(count("", "男", "", ""), 2);
    // "销售" matches 销售部, and with 女 that leaves only 李四.
    EXPECT_EQ(count("", "女", "销售", ""), 1);
    // 销售部 with 139 finds 张 三 and 赵六. Adding 男 on the next line drops 赵六, whose sex is empty.
    EXPECT_EQ(count("", "全部", "销售部", "139"), 2);
    EXPECT_EQ(count("", "男", "销售部", "139"), 1);
    // The name is not trimmed, so " " matches only a name containing a blank.
    EXPECT_EQ(count(" ", "全部", "", ""), 1);  // only the name with a blank
}
