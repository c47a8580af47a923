/*
 * Checks two things. currencyText renders a Money built from a double in plain form, dropping
 * trailing zeros but keeping digits beyond cents (12.3456 stays). roundLongAmount rounds text with
 * more than two decimals away from zero (-3.455 gives -3.46) and leaves other text, even malformed
 * text, unchanged.
 */
#include "tools/Money.h"

#include <gtest/gtest.h>

TEST(CurrencyText, PlainFormWithoutTrailingZeros)
{
    const std::pair<double, const char*> cases[] = {
        {0, "0"}, {1500.5, "1500.5"}, {1500.50, "1500.5"}, {-100, "-100"}, {0.05, "0.05"},
        {1234567.89, "1234567.89"}, {-0.1, "-0.1"}, {12.3456, "12.3456"},
    };
    for (const auto& [v, text] : cases) EXPECT_EQ(currencyText(Money::fromDouble(v)), text) << v;
}

TEST(CurrencyText, LongAmountsAreRoundedToCentsOthersStay)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12.346", "12.35"}, {"12.3", "12.3"}, {"12.34", "12.34"}, {"12", "12"},
        {"-3.455", "-3.46"}, {".125", "0.13"}, {"1.2.345", "1.2.345"}, {"-", "-"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(roundLongAmount(in), out) << in;
}
