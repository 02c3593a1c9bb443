#include "cipher/blank_positions.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SumsCase {
    const char* sums;
    const char* smaller;
    const char* larger;
};

void PrintTo(const SumsCase& c, std::ostream* out) { *out << c.sums; }

class BlankDigitsRule : public ::testing::TestWithParam<SumsCase> {};

TEST_P(BlankDigitsRule, LastSumAndNearestDifferentOneSmallerFirst)
{
    const SumsCase& c = GetParam();
    const auto [smaller, larger] = cipher::computedBlanks(QString::fromLatin1(c.sums));
    EXPECT_EQ(smaller, QString::fromLatin1(c.smaller));
    EXPECT_EQ(larger, QString::fromLatin1(c.larger));
}

INSTANTIATE_TEST_SUITE_P(Sums, BlankDigitsRule,
                         ::testing::Values(SumsCase{"6425048892", "2", "9"}, // last two differ
                                           SumsCase{"1234567688", "6", "8"}, // repeats skipped
                                           SumsCase{"3888888888", "3", "8"}, // back to the first
                                           SumsCase{"0123456780", "0", "8"}));

} // namespace
