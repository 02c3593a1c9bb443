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
                      CleaningCase{"!!!", ""}, CleaningCase{"", ""}));

struct DiacriticsCase {
    const char* message;
    const char* cleaned;
    int dropped;
};

void PrintTo(const DiacriticsCase& c, std::ostream* out) { *out << '"' << c.message << '"'; }

class LettersWithDiacritics : public ::testing::TestWithParam<DiacriticsCase> {};

TEST_P(LettersWithDiacritics, BecomeTheirBaseLettersAndOnlyTheRestIsCounted)
{
    const text_rules::CleanedMessage cleaned = text_rules::CleanMessage(QString::fromUtf8(GetParam().message));
    EXPECT_EQ(cleaned.text, QString::fromUtf8(GetParam().cleaned));
    EXPECT_EQ(cleaned.droppedCharacters, GetParam().dropped);
    EXPECT_EQ(CleanInputText(QString::fromUtf8(GetParam().message)), cleaned.text);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, LettersWithDiacritics,
    ::testing::Values(DiacriticsCase{"café", "CAFE", 0}, DiacriticsCase{"naïve", "NAIVE", 0},
                      DiacriticsCase{"ÉÇÑ éèêçñ", "ECN/EEECN", 0}, DiacriticsCase{"Œuvre, œil", "OEUVRE/OEIL", 1},
                      DiacriticsCase{"Øre søster Æble æ", "ORE/SOSTER/AEBLE/AE", 0},
                      DiacriticsCase{"Łódź Đ ð Þ ı ẞ", "LODZ/D/D/TH/I/SZ", 0},
                      // The umlauts stay two letters, also when typed as letter + combining mark.
                      DiacriticsCase{"Ä o\u0308 U\u0308 ß", "AE/OE/UE/SZ", 0},
                      DiacriticsCase{"e\u0301t\u00e9", "ETE", 0},
                      // Ligatures and full-width forms hold Latin letters; Greek and Cyrillic do not.
                      DiacriticsCase{"ﬁn Ａ", "FIN/A", 0}, DiacriticsCase{"α Ж", "/", 2},
                      // An emoji is one dropped character; a line break drops nothing.
                      DiacriticsCase{"ok 😀\r\n!", "OK//", 2}, DiacriticsCase{"Größe 2x!", "GROESZE/ZWOX", 1},
                      DiacriticsCase{"a\u0301\u0302", "A", 0}, DiacriticsCase{"\u0301x", "X", 1}));

TEST(CleanInputText, ACleanedTextCleansToItself)
{
    // A user who shortens a cleaned message of more than 625 characters cleans it again.
    const QString cleaned = CleanInputText(QString::fromUtf8("Wird  Null groß, ist 1 größer.\r\nEnde/ für Éva"));
    EXPECT_EQ(cleaned, QStringLiteral("WIRD//NULL/GROSZ/IST/EINS/GROESZER./ENDE//FUER/EVA"));
    EXPECT_EQ(CleanInputText(cleaned), cleaned);
}

TEST(CleanPhrase, KeepsOnlyLettersAndSpellsOutDigitsAndUmlauts)
{
    // Letters with other diacritics are dropped as they always were: the keys of a phrase stay.
    EXPECT_EQ(CleanPhrase(QString::fromUtf8("Straße 25")), QStringLiteral("STRASZEZWOFUENF"));
    EXPECT_EQ(CleanPhrase(QString::fromUtf8("a, b. c\r\nd-é Œ ø")), QStringLiteral("ABCD"));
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
