/*
 * Pins the arithmetic and ranking rules for single digits and letters with small worked cases.
 * Digits are added and subtracted without carry or borrow, text that is no whole number raises a
 * UserError, and an operand outside 0 to 9 ends the process instead. The ranking tests go through
 * shownRanks, which joins the optional ranks into one string to compare.
 */
#include "text_rules/conversion.h"
#include "text_rules/digits.h"

#include <gtest/gtest.h>

using namespace text_rules;

namespace {

TEST(DigitArithmetic, AddsAndSubtractsModuloTen)
{
    EXPECT_EQ(AddDigitsMod10(QStringLiteral("7"), QStringLiteral("8")), QStringLiteral("5"));
    EXPECT_EQ(AddDigitsMod10(QStringLiteral("0"), QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_EQ(AddDigitsMod10(QStringLiteral("9"), QStringLiteral("1")), QStringLiteral("0"));
    // 2 - 3 is -1, which wraps round to 9.
    EXPECT_EQ(SubtractDigitsMod10(QStringLiteral("2"), QStringLiteral("3")), QStringLiteral("9"));
    EXPECT_EQ(SubtractDigitsMod10(QStringLiteral("8"), QStringLiteral("3")), QStringLiteral("5"));
    EXPECT_EQ(SubtractDigitsMod10(QStringLiteral("0"), QStringLiteral("9")), QStringLiteral("1"));
}

TEST(DigitArithmetic, NonNumberOperandThrowsWithItsText)
{
    try {
        AddDigitsMod10(QStringLiteral("?"), QStringLiteral("1"));
        FAIL() << "no error";
    } catch (const UserError& e) {
        EXPECT_EQ(e.code(), ErrorCode::NotAWholeNumber);
        EXPECT_EQ(e.arguments(), QStringList{QStringLiteral("?")});
    }
    // An empty operand counts as no number, not as zero.
    EXPECT_THROW(SubtractDigitsMod10(QStringLiteral("1"), QString()), UserError);
}

// Operands are single cells; a wider number used to overflow the sum into a wrong digit.
TEST(DigitArithmeticDeathTest, NumberBeyondOneDigitIsACallersFault)
{
    EXPECT_DEATH(AddDigitsMod10(QStringLiteral("250"), QStringLiteral("7")), "one-digit operands, not '250'");
    EXPECT_DEATH(AddDigitsMod10(QStringLiteral("3"), QStringLiteral("2147483647")), "not '2147483647'");
    EXPECT_DEATH(SubtractDigitsMod10(QStringLiteral("-1"), QStringLiteral("3")), "SubtractDigitsMod10 takes one-digit");
}

TEST(Conversion, AcceptsWholeNumbersOnly)
{
    EXPECT_EQ(toInteger(QStringLiteral("2030")), 2030);
    EXPECT_EQ(toInteger(QStringLiteral("-5")), -5);
    EXPECT_EQ(toInteger(QStringLiteral("007")), 7);
    // The eleven nines lie beyond the 32-bit range and are refused with the same message as text
    // that is no number.
    for (const char* bad : {"", "?", "19a9", "1 2", "99999999999", "-", "1.5"}) {
        try {
            toInteger(QString::fromLatin1(bad));
            ADD_FAILURE() << bad << " accepted";
        } catch (const UserError& e) {
            EXPECT_EQ(e.message(), QStringLiteral("'%1' ist kein gültiger Integerwert").arg(QString::fromLatin1(bad)));
        }
    }
}

QString shownRanks(const std::vector<std::optional<QString>>& ranks)
{
    QString shown;
    for (const auto& rank : ranks)
        shown += rank.value_or(QStringLiteral("-"));
    return shown;
}

// The two A cells get 1 and 2, B 3, C 4, the three D cells 5, 6 and 7, E 8 and Z 9, read back in
// input order.
TEST(Ranking, LettersAlphabeticallyEqualOnesLeftToRight)
{
    // A A B C D D D E Z; the empty cell gets no rank.
    EXPECT_EQ(shownRanks(rankLetters({"D", "A", "D", "", "B", "A", "Z", "C", "D", "E"})), QStringLiteral("516-329478"));
}

TEST(Ranking, LettersInTheOrderOfAGivenAlphabet)
{
    // Cyrillic: Ё stands between Е and Ж, not where its code point would put it.
    const QString russian = QStringLiteral("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    // Z is not in the given alphabet and gets no rank.
    EXPECT_EQ(shownRanks(rankLetters({"Ж", "Ё", "Е", "Я", "А", "Z"}, russian)), QStringLiteral("43251-"));
}

TEST(Ranking, TenEqualLettersAreNumberedOneToZero)
{
    EXPECT_EQ(shownRanks(rankLetters(QStringList(10, QStringLiteral("Q")))), QStringLiteral("1234567890"));
}

TEST(Ranking, DigitsWithZeroCountingAsTen)
{
    // The two sevens become 7 and 8, the nine stays 9, and the zero comes last as the tenth, shown
    // as 0.
    EXPECT_EQ(shownRanks(rankDigits({"3", "7", "1", "7", "0", "2", "9", "4", "4", "6"})), QStringLiteral("3718029456"));
    // Eight cells hold digits here, so the two zeros at the end of the order get 7 and 8.
    EXPECT_EQ(shownRanks(rankDigits({"5", "5", "?", "", "1", "0", "0", "2", "3", "4"})), QStringLiteral("56--178234"));
}

} // namespace
