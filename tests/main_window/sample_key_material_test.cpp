/*
 * Checks the built-in sample lists of keywords, random numbers and phrases, and the start values
 * beside them, for the sizes and forms expected of them. The list tests also hold the start values
 * to rules of their own and require that they are not among the list items. The counts are exact,
 * so adding or removing an item means changing them here.
 */
#include "main_window/sample_key_material.h"
#include "text_rules/cleaning.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace main_window;

namespace {

// The set drops repeated letters, so ANNA counts 2.
int distinctLetters(const QString& word) { return int(QSet<QChar>(word.begin(), word.end()).size()); }

bool onlyCapitals(const QString& word)
{
    // Accepts plain A to Z only, so umlauts fail. An empty word would pass; the length check in
    // the test rules that out.
    return std::all_of(word.begin(), word.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; });
}

TEST(SampleKeyMaterial, KeywordsHaveTheirForm)
{
    const QStringList& keywords = keywordItems();
    ASSERT_EQ(keywords.size(), 50);
    EXPECT_EQ(QSet<QString>(keywords.begin(), keywords.end()).size(), 49) << "exactly one item stands twice";
    int sevenDistinct = 0;
    bool withJ = false;
    for (const QString& word : keywords) {
        EXPECT_TRUE(onlyCapitals(word)) << word.toStdString();
        EXPECT_GE(word.size(), 8) << word.toStdString();
        EXPECT_LE(word.size(), 31) << word.toStdString();
        EXPECT_GE(distinctLetters(word), 7) << word.toStdString();
        // The comparison adds 1 or 0, counting the words that sit exactly on the lower limit of
        // seven.
        sevenDistinct += distinctLetters(word) == 7;
        withJ = withJ || word.contains(u'J');
    }
    EXPECT_EQ(sevenDistinct, 3);
    EXPECT_TRUE(withJ);
    EXPECT_GE(distinctLetters(start_values::keyword), 8);
    EXPECT_FALSE(keywords.contains(start_values::keyword));
}

TEST(SampleKeyMaterial, RandomNumbersAreDifferentFiveDigitNumbers)
{
    const QStringList& numbers = randomNumberItems();
    ASSERT_EQ(numbers.size(), 102);
    EXPECT_EQ(QSet<QString>(numbers.begin(), numbers.end()).size(), 102);
    // The start number joins the loop so that it meets the same rules as the items.
    for (const QString& number : numbers + QStringList{start_values::randomNumber}) {
        EXPECT_EQ(number.size(), 5) << number.toStdString();
        EXPECT_NE(number[0], u'0') << number.toStdString();
        EXPECT_TRUE(std::all_of(number.begin(), number.end(), [](QChar c) { return c.isDigit(); }));
    }
    EXPECT_FALSE(numbers.contains(start_values::randomNumber));
}

TEST(SampleKeyMaterial, PhrasesNormaliseToEnoughLetters)
{
    const QStringList& phrases = keyPhraseItems();
    ASSERT_EQ(phrases.size(), 14);
    for (const QString& phrase : phrases + QStringList{start_values::keyPhrase}) {
        EXPECT_GE(phrase.size(), 34) << phrase.toStdString();
        EXPECT_LE(phrase.size(), 98) << phrase.toStdString();
        EXPECT_GE(text_rules::CleanPhrase(phrase).size(), 30) << phrase.toStdString();
    }
    EXPECT_FALSE(phrases.contains(start_values::keyPhrase));
}

TEST(SampleKeyMaterial, StartPhraseHoldsTwentyLettersInItsFirstFiveWords)
{
    // Sections count from 0 and the end is included, so 0 to 4 are five words: "Die Sonne steht
    // heute am" gives 3 + 5 + 5 + 5 + 2 = 20 letters.
    const QString firstFive = start_values::keyPhrase.section(u' ', 0, 4);
    EXPECT_EQ(text_rules::CleanPhrase(firstFive).size(), 20);
}

TEST(SampleKeyMaterial, StartDateAndAgentNumberLieInTheSpinnerRanges)
{
    EXPECT_TRUE(start_values::day >= 1 && start_values::day <= 31);
    EXPECT_TRUE(start_values::month >= 1 && start_values::month <= 12);
    EXPECT_TRUE(start_values::year >= 1000 && start_values::year <= 2030);
    EXPECT_TRUE(start_values::agentNumber >= 10 && start_values::agentNumber <= 25);
}

} // namespace
