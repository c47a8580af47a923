#include "base/Amounts.h"
#include "base/Money.h"
#include "support/CoreFixture.h"

#include <gtest/gtest.h>

TEST(AmountText, LongAmountsAreRoundedToCentsOthersStay)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12.346", "12.35"}, {"12.3", "12.3"}, {"12.34", "12.34"},     {"12", "12"},
        {"-3.455", "-3.46"}, {".125", "0.13"}, {"1.2.345", "1.2.345"}, {"-", "-"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(roundLongAmount(in), out) << in;
}

// What a person types or pastes, read as they mean it; anything else is no amount.
TEST(AmountText, TypedAndPastedFormsAreReadAsMeant)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12", "12.00"},
        {" 12 ", "12.00"},
        {"+7", "7.00"},
        {"1,000", "1000.00"},
        {"1,299.00", "1299.00"},
        {"12,345,678.5", "12345678.50"},
        {"￥1299", "1299.00"},
        {"¥ 1,299.5", "1299.50"},
        {"-￥5", "-5.00"},
        {"￥-5", "-5.00"},
        {"１２３", "123.00"},
        {"１２３．４５", "123.45"},
        {"－５０", "-50.00"},
        {"＋８", "8.00"},
        {"１，０００", "1000.00"},
        {"\u3000１２\u3000", "12.00"},
        {".5", "0.50"},
        {"7.", "7.00"},
        {"0.005", "0.01"},
        {"0000000000000012", "12.00"},
        {"9999999999.99", "9999999999.99"},
        {"-9999999999.99", "-9999999999.99"},
        {"1e5", nullptr},
        {"1,2", nullptr},
        {"1,2345", nullptr},
        {",5", nullptr},
        {"1.2.3", nullptr},
        {"5-", nullptr},
        {"--5", nullptr},
        {"1 2", nullptr},
        {".", nullptr},
        {"-", nullptr},
        {"", nullptr},
        {"￥", nullptr},
        {"12元", nullptr},
        {"10000000000", nullptr},
        {"9999999999.995", nullptr},
    };
    for (const auto& [in, out] : cases) {
        const auto m = Money::parse(QString::fromUtf8(in));
        if (out) {
            ASSERT_TRUE(m) << in;
            EXPECT_EQ(m->toString().toStdString(), out) << in;
        } else {
            EXPECT_FALSE(m) << in;
        }
    }
    // Past the limit an amount is still read, so a window can say which limit it passes.
    EXPECT_EQ(Amounts::read("10000000000")->toString(), QStringLiteral("10000000000.00"));
    EXPECT_FALSE(Amounts::read("10000000000000"));
}

TEST(AmountText, TotalsStopAtTheLimitAndArithmeticNeverWraps)
{
    const Money top = Amounts::kLimit;
    const Money cent = *Money::parse("0.01");
    EXPECT_EQ(top.toString(), QStringLiteral("9999999999.99"));
    EXPECT_EQ(*Amounts::plus(top - cent, cent), top);
    EXPECT_FALSE(Amounts::plus(top, cent));
    EXPECT_FALSE(Amounts::minus(-top, cent));
    EXPECT_EQ(*Amounts::plus(-top, top), Money());
    EXPECT_FALSE(Amounts::plus(Money::fromUnits(INT64_MAX), Money::fromUnits(1)));
    EXPECT_FALSE(Amounts::minus(Money(), Money::fromUnits(INT64_MIN)));
    const Money big = Money::fromUnits(INT64_MAX - 5);
    EXPECT_THROW(big + Money::fromUnits(6), MoneyOverflow);
    EXPECT_THROW(-big - Money::fromUnits(7), MoneyOverflow);
    EXPECT_THROW(-Money::fromUnits(INT64_MIN), MoneyOverflow);
    EXPECT_THROW(Money::fromDouble(1e300), MoneyOverflow);
    EXPECT_EQ(Amounts::overLimit(QStringLiteral("总金额")), QStringLiteral("总金额超出金额上限9999999999.99！"));
}

// Why the limit is where it is: an amount within it goes into a REAL column and comes
// back as the very cent written, as a number and as the column's text, and so does a
// sum the database makes over amounts within it; at 13 places the text has no digit
// left for the cents of a sum.
using AmountColumn = CoreFixture;

TEST_F(AmountColumn, ARealColumnKeepsAmountsWithinTheLimitToTheCent)
{
    db().exec(QStringLiteral("create temp table amounts (x REAL)"));
    const auto back = [&](const QString& sql) {
        return std::pair{Money::fromVariant(db().scalar(sql)).roundedToCents(),
                         Money::parse(db().scalar(QStringLiteral("select cast((%1) as text)").arg(sql)).toString())};
    };
    for (const char* t : {"9999999999.99", "-9999999999.99", "9999999999.01", "1234567890.12", "0.01"}) {
        const Money m = *Money::parse(t);
        db().exec(QStringLiteral("delete from amounts"));
        db().exec(QStringLiteral("insert into amounts values (:x)"), {{QStringLiteral("x"), m.toVariant()}});
        const auto [number, text] = back(QStringLiteral("select x from amounts"));
        EXPECT_EQ(number, m) << t;
        EXPECT_EQ(text, m) << t;
    }
    // A thousand amounts whose total is at the limit, summed by the database.
    db().exec(QStringLiteral("delete from amounts"));
    Money exact;
    for (int i = 0; i < 1000; ++i) {
        const Money m = *Money::parse(QStringLiteral("9999999.%1").arg(i % 100, 2, 10, QLatin1Char('0')));
        exact += m;
        db().exec(QStringLiteral("insert into amounts values (:x)"), {{QStringLiteral("x"), m.toVariant()}});
    }
    ASSERT_TRUE(Amounts::withinLimit(exact));
    const auto [number, text] = back(QStringLiteral("select sum(x) from amounts"));
    EXPECT_EQ(number, exact);
    EXPECT_EQ(text, exact);
    // At 13 places: 9999999999999.99 + 200 reads "10000000000200.0".
    db().exec(QStringLiteral("delete from amounts"));
    for (const char* t : {"9999999999999.99", "200"})
        db().exec(QStringLiteral("insert into amounts values (:x)"),
                  {{QStringLiteral("x"), Amounts::read(t)->toVariant()}});
    EXPECT_EQ(db().scalar(QStringLiteral("select cast(sum(x) as text) from amounts")).toString(),
              QStringLiteral("10000000000200.0"));
}
