#include "text_rules/cleaning.h"

#include <gtest/gtest.h>

using text_rules::CleanInputText;
using text_rules::CleanPhrase;
using text_rules::GroupInFives;

namespace {

struct CleaningCase {
    const char* message;
    const char* cleaned;
};

class CleanInputTextTest : public ::testing::TestWithParam<CleaningCase> {};

TEST_P(CleanInputTextTest, MapsMessageToCipherAlphabet)
{
    EXPECT_EQ(CleanInputText(QString::fromUtf8(GetParam().message)), QString::fromUtf8(GetParam().cleaned));
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, CleanInputTextTest,
    ::testing::Values(CleaningCase{"Größe 2x!", "GROESZE/ZWOX"}, CleaningCase{"schoener, als", "SCHOENER/ALS"},
                      CleaningCase{"22", "ZWOZWO"}, CleaningCase{"ein 7. Test", "EIN/SIEBEN./TEST"},
                      CleaningCase{"ä", "AE"}, CleaningCase{"ÄÖÜäöüß", "AEOEUEAEOEUESZ"},
                      CleaningCase{"0123456789", "NULLEINSZWODREIVIERFUENFSECHSSIEBENACHTNEUN"},
                      // A line break is CR LF and gives one slash; a blank before it a second one.
                      CleaningCase{"a \r\nb", "A//B"}, CleaningCase{"a\nb", "AB"},
                      CleaningCase{"x  y", "X//Y"}, CleaningCase{"a/b,c-d!e?f\tg", "A/BCDEFG"},
                      CleaningCase{"éèçñ", ""}, CleaningCase{"!!!", ""}, CleaningCase{"", ""}));

TEST(CleanInputText, ACleanedTextCleansToItself)
{
    // A user who shortens a cleaned message of more than 625 characters cleans it again.
    const QString cleaned = CleanInputText(QString::fromUtf8("Wird  Null groß, ist 1 größer.\r\nEnde/"));
    EXPECT_EQ(cleaned, QStringLiteral("WIRD//NULL/GROSZ/IST/EINS/GROESZER./ENDE/"));
    EXPECT_EQ(CleanInputText(cleaned), cleaned);
}

TEST(CleanPhrase, KeepsOnlyLettersAndSpellsOutDigitsAndUmlauts)
{
    EXPECT_EQ(CleanPhrase(QString::fromUtf8("Straße 25")), QStringLiteral("STRASZEZWOFUENF"));
    EXPECT_EQ(CleanPhrase(QString::fromUtf8("a, b. c\r\nd-é")), QStringLiteral("ABCD"));
    EXPECT_EQ(CleanPhrase(QString()), QString());
}

struct GroupCase {
    const char* text;
    int startCount;
    const char* grouped;
};

class GroupInFivesTest : public ::testing::TestWithParam<GroupCase> {};

TEST_P(GroupInFivesTest, CutsIntoBlocksOfFive)
{
    const GroupCase& c = GetParam();
    EXPECT_EQ(GroupInFives(QString::fromLatin1(c.text), c.startCount), QString::fromLatin1(c.grouped));
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, GroupInFivesTest,
    ::testing::Values(GroupCase{"", 0, ""}, GroupCase{"12345", 5, "12345"}, GroupCase{"1234567890", 10, "12345 67890"},
                      GroupCase{"12345678901", 11, "12345 67890 1"},
                      GroupCase{"123456789012345", 15, "12345 67890 12345"},
                      // A start count of 0 leaves the text alone whatever its length.
                      GroupCase{"1234567890", 0, "1234567890"},
                      // A larger count than the text appends a blank for every sixth place passed.
                      GroupCase{"12345", 6, "12345 "}, GroupCase{"1234567890", 12, "12345 67890 "},
                      // A smaller count groups only the first part.
                      GroupCase{"123456789012", 7, "12345 6789012"}));

} // namespace
