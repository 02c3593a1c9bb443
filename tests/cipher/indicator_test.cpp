/*
 * Checks that an indicator group goes into a list of groups at a place set by the sixth digit of
 * the date and comes out of the same place, with the message groups unchanged. Insertion and
 * removal run one after the other with the same digit, because the place is found again from that
 * digit and the length of the finished list. Cutting a digit string into fives is checked on its
 * own.
 */
#include "cipher/indicator.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

using namespace cipher;

namespace {

QStringList numberedGroups(int count)
{
    QStringList groups;
    for (int i = 1; i <= count; ++i)
        groups << QStringLiteral("g%1").arg(i);
    return groups;
}

// The index counts from 0 and is groupCount - (D - 1), but not below 0, where digit 0 means D =
// 10: 12 groups with digit 0 give 12 - 9 = 3, and 3 groups with digit 5 give 3 - 4, so 0.
struct PlacementCase {
    const char* name;
    int groupCount;
    int sixthDateDigit;
    int indicatorIndex; // in the finished list
};

class IndicatorPlacement : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(IndicatorPlacement, InsertsAtTheDthGroupFromTheEndAndTakesItOutThere)
{
    const PlacementCase& c = GetParam();
    const QStringList groups = numberedGroups(c.groupCount);
    const QStringList finished = insertIndicator(groups, QStringLiteral("IIIII"), c.sixthDateDigit);

    QStringList expected = groups;
    expected.insert(c.indicatorIndex, QStringLiteral("IIIII"));
    EXPECT_EQ(finished, expected);

    // The finished list is one group longer, so the same place is now its length less D: 7 - 5 = 2
    // for six groups and digit 5.
    const IndicatorSplit split = takeOutIndicator(finished, c.sixthDateDigit);
    EXPECT_EQ(split.indicator, QStringLiteral("IIIII"));
    EXPECT_EQ(split.groupIndex, c.indicatorIndex);
    EXPECT_EQ(split.messageGroups, groups);
}

INSTANTIATE_TEST_SUITE_P(
    Table, IndicatorPlacement,
    ::testing::Values(PlacementCase{"D1_last_group", 6, 1, 6},
                      PlacementCase{"D5_fifth_from_the_end", 6, 5, 2},
                      PlacementCase{"D0_counts_as_ten", 12, 0, 3},
                      PlacementCase{"D0_with_exactly_nine_groups_is_first", 9, 0, 0},
                      PlacementCase{"D5_with_fewer_than_four_groups_is_first", 3, 5, 0},
                      PlacementCase{"D0_with_fewer_than_nine_groups_is_first", 6, 0, 0},
                      PlacementCase{"D1_alone", 0, 1, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(IndicatorTakeOut, FewerGroupsThanDGiveTheFirstGroup)
{
    const IndicatorSplit split = takeOutIndicator({"11111", "22222", "33333"}, 4);
    EXPECT_EQ(split.indicator, QStringLiteral("11111"));
    EXPECT_EQ(split.groupIndex, 0);
    EXPECT_EQ(split.messageGroups, (QStringList{"22222", "33333"}));
}

TEST(IndicatorTakeOut, InvertsTheInsertionForEveryCountAndDigit)
{
    for (int count = 0; count <= 15; ++count) {
        // Small counts matter here: below D - 1 groups, both directions have to fall back to index
        // 0.
        for (int digit = 0; digit <= 9; ++digit) {
            const QStringList groups = numberedGroups(count);
            const IndicatorSplit split =
                takeOutIndicator(insertIndicator(groups, QStringLiteral("IIIII"), digit), digit);
            EXPECT_EQ(split.indicator, QStringLiteral("IIIII")) << count << " groups, digit " << digit;
            EXPECT_EQ(split.messageGroups, groups) << count << " groups, digit " << digit;
        }
    }
}

TEST(FiveDigitGroups, CutsIntoFivesWithAShortLastGroup)
{
    EXPECT_EQ(fiveDigitGroups(QStringLiteral("1234567890")), (QStringList{"12345", "67890"}));
    EXPECT_EQ(fiveDigitGroups(QStringLiteral("1234567")), (QStringList{"12345", "67"}));
    EXPECT_TRUE(fiveDigitGroups(QString()).isEmpty());
}

} // namespace
