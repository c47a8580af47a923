/*
 * Checks the conversion of money amounts to uppercase Chinese financial numerals. expectBothForms
 * runs every case through both the exact Money value read from text and its double, so the two
 * overloads must give the same words.
 */
#include "tools/MoneyToChinese.h"

#include "base/Amounts.h"

#include <gtest/gtest.h>

namespace {
struct Case {
    const char* amount;
    const char* text;
};

// Any text that Amounts::read rejects stops this case before the result is dereferenced.
void expectBothForms(const Case& c)
{
    const auto m = Amounts::read(QString::fromLatin1(c.amount));  // the converter's range is past the money limit
    ASSERT_TRUE(m) << c.amount;
    EXPECT_EQ(MoneyToChinese(*m).toStdString(), c.text) << c.amount;
    // The double overload must round to the same cents as the Money overload, or the texts differ.
    EXPECT_EQ(MoneyToChinese(m->toDouble()).toStdString(), c.text) << c.amount << " as double";
}
}  // namespace

TEST(MoneyToChinese, WorkedResults)
{
    const Case cases[] = {
        {"0", "零"},
        {"0.05", "伍分"},
        {"0.5", "伍角整"},
        {"1", "壹圆整"},
        {"1.05", "壹圆零伍分"},
        {"1.5", "壹圆伍角整"},
        {"1.55", "壹圆伍角伍分"},
        {"10.5", "壹拾圆伍角整"},
        {"101", "壹佰零壹圆整"},
        {"1010", "壹仟零壹拾圆整"},
        {"10010", "壹万零壹拾圆整"},
        {"23456.78", "贰万叁仟肆佰伍拾陆圆柒角捌分"},
        {"20000.08", "贰万圆零捌分"},
        {"100001", "壹拾万零壹圆整"},
        {"100000000", "壹亿圆整"},
        {"100000001", "壹亿零壹圆整"},
        {"110000000", "壹亿壹仟万圆整"},
        {"1000000000000", "壹万亿圆整"},
    };
    for (const Case& c : cases) expectBothForms(c);
}

TEST(MoneyToChinese, ZeroGroupsAndTheTopPlace)
{
    const Case cases[] = {
        {"100010000", "壹亿零壹万圆整"},
        {"10000000000", "壹佰亿圆整"},
        {"1000.1", "壹仟圆壹角整"},
        {"9999999999999.99", "玖万玖仟玖佰玖拾玖亿玖仟玖佰玖拾玖万玖仟玖佰玖拾玖圆玖角玖分"},
    };
    for (const Case& c : cases) expectBothForms(c);
}

// The amount is rounded to cents before anything else; only an exact zero is "零".
TEST(MoneyToChinese, RoundsToCentsFirst)
{
    // 0.004 rounds to no cents and gives only "整", while 0.005 rounds up to one cent; 1.995
    // carries through both places to 2.00.
    const Case cases[] = {
        {"0.001", "整"},     {"0.004", "整"},     {"0.005", "壹分"},      {"1.994", "壹圆玖角玖分"},
        {"1.995", "贰圆整"}, {"0.995", "壹圆整"}, {"9.9951", "壹拾圆整"},
    };
    for (const Case& c : cases) expectBothForms(c);
    EXPECT_EQ(MoneyToChinese(0.001), QStringLiteral("整"));
}

TEST(MoneyToChinese, WritesTheAbsoluteValueOfANegativeAmount)
{
    EXPECT_EQ(MoneyToChinese(-1.05), QStringLiteral("壹圆零伍分"));
    // -500 units read as five cents, so the sign is dropped after converting units to cents.
    EXPECT_EQ(MoneyToChinese(Money::fromUnits(-500)), QStringLiteral("伍分"));
}
