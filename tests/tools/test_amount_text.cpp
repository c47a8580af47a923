#include "base/Money.h"

#include <gtest/gtest.h>

TEST(AmountText, LongAmountsAreRoundedToCentsOthersStay)
{
    const std::pair<const char*, const char*> cases[] = {
        {"12.346", "12.35"}, {"12.3", "12.3"}, {"12.34", "12.34"}, {"12", "12"},
        {"-3.455", "-3.46"}, {".125", "0.13"}, {"1.2.345", "1.2.345"}, {"-", "-"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(roundLongAmount(in), out) << in;
}
