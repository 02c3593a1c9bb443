#include "cipher/key_order.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

using namespace cipher;

namespace {

struct KeyOrderCase {
    const char* key;
    std::vector<int> ranks;
    std::vector<int> columns;
};

void PrintTo(const KeyOrderCase& c, std::ostream* out) { *out << "key \"" << c.key << '"'; }

class KeyOrder : public ::testing::TestWithParam<KeyOrderCase> {};

TEST_P(KeyOrder, RanksOneToNineThenZeroEqualDigitsLeftToRight)
{
    const KeyOrderCase& c = GetParam();
    EXPECT_EQ(keyOrderRanks(QString::fromLatin1(c.key)), c.ranks);
    EXPECT_EQ(keyOrderColumns(QString::fromLatin1(c.key)), c.columns);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyOrder,
    ::testing::Values(KeyOrderCase{"3710", {2, 3, 1, 4}, {2, 0, 1, 3}},
                      KeyOrderCase{"0123456789", {10, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}},
                      // Longer than ten: ranks go on past 10.
                      KeyOrderCase{"505050101010", {4, 7, 5, 8, 6, 9, 1, 10, 2, 11, 3, 12},
                                   {6, 8, 10, 0, 2, 4, 1, 3, 5, 7, 9, 11}},
                      KeyOrderCase{"2x1", {2, 0, 1}, {2, 0}},
                      KeyOrderCase{"", {}, {}}));

TEST(KeyOrder, OnlyDigitKeysHeadATable)
{
    EXPECT_TRUE(isDigitKey(QStringLiteral("0")));
    EXPECT_TRUE(isDigitKey(QStringLiteral("98765432101")));
    EXPECT_FALSE(isDigitKey(QString()));
    EXPECT_FALSE(isDigitKey(QStringLiteral("12 3")));
}

} // namespace
