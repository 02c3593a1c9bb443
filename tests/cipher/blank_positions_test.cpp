/*
 * Checks how two blank digits are derived from ten base digits, first the last step alone and then
 * the whole computation. computedBlanks gets finished sums and picks two digits; computeBlanks
 * starts from the base, and its intermediate digits are compared as well, so a failure shows which
 * step went wrong.
 */
#include "cipher/blank_positions.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct SumsCase {
    const char* sums;
    const char* smaller;
    const char* larger;
};

// GoogleTest finds this by argument type, so it must stay in the struct's namespace; failures then
// name the input digits.
void PrintTo(const SumsCase& c, std::ostream* out) { *out << c.sums; }

class BlankDigitsRule : public ::testing::TestWithParam<SumsCase> {};

TEST_P(BlankDigitsRule, LastSumAndNearestDifferentOneSmallerFirst)
{
    const SumsCase& c = GetParam();
    const auto [smaller, larger] = cipher::computedBlanks(QString::fromLatin1(c.sums));
    EXPECT_EQ(smaller, QString::fromLatin1(c.smaller));
    EXPECT_EQ(larger, QString::fromLatin1(c.larger));
}

// In "1234567688" the last digit is 8; the 8 before it is skipped and 6 is taken, giving 6 and 8.
INSTANTIATE_TEST_SUITE_P(Sums, BlankDigitsRule,
                         ::testing::Values(SumsCase{"6425048892", "2", "9"}, // last two differ
                                           SumsCase{"1234567688", "6", "8"}, // repeats skipped
                                           SumsCase{"3888888888", "3", "8"}, // back to the first
                                           SumsCase{"0123456780", "0", "8"}));

struct ComputationCase {
    const char* base;
    // Ranks in ascending order, equal digits from left to right, with 0 ranked last and rank 10
    // written as 0. For "3717029446" the two 7s get 7 and 8, and the 0 gets 0.
    const char* positions;
    // Base and position digit added without carry: 7 + 8 = 15 gives 5.
    const char* sums;
    const char* smaller;
    const char* larger;
    cipher::Blanks held;
};

void PrintTo(const ComputationCase& c, std::ostream* out) { *out << c.base; }

class BlankComputationRule : public ::testing::TestWithParam<ComputationCase> {};

TEST_P(BlankComputationRule, RanksAddsAndFindsTheLastTwoDifferentSums)
{
    const ComputationCase& c = GetParam();
    const cipher::BlankComputation computation = cipher::computeBlanks(QString::fromLatin1(c.base));
    EXPECT_EQ(computation.baseDigits, QString::fromLatin1(c.base));
    EXPECT_EQ(computation.positionDigits, QString::fromLatin1(c.positions));
    EXPECT_EQ(computation.sums, QString::fromLatin1(c.sums));
    EXPECT_EQ(computation.smaller, QString::fromLatin1(c.smaller));
    EXPECT_EQ(computation.larger, QString::fromLatin1(c.larger));
    EXPECT_EQ(computation.held, c.held);
}

// The computed digits as the spinners hold them: a 0 moves the first to 1, a 1 as the
// second moves it to 2.
INSTANTIATE_TEST_SUITE_P(Bases, BlankComputationRule,
                         ::testing::Values(ComputationCase{"3717029446", "3718029456", "6425048892", "2", "9", {2, 9}},
                                           ComputationCase{"1111111111", "1234567890", "2345678901", "0", "1", {1, 2}},
                                           ComputationCase{"0123456789", "0123456789", "0246802468", "6", "8", {6, 8}},
                                           ComputationCase{"9999999990", "1234567890", "0123456780", "0", "8", {1, 8}}));

} // namespace
