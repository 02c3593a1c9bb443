#include "cipher/substitution.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

#include <random>

using namespace cipher;

namespace {

// Keyword letters k1..k8 = A..H, blanks 8 and 9; the rest letters r1..r18 are I..Z.
//   direkt: top A B C D E F G H _ _ ; row 8: I J K L M N O P Q R ; row 9: S T U V W X Y Z . /
//   revers: top the same ; row 8: / . Z Y X W V U T S ; row 9: R Q P O N M L K J I
// The text k7 r3 "/" r11 "." = G K / S . gives 6 82 99 90 98 (direkt), 6 97 80 89 81 (revers).
struct ExampleCase {
    const char* name;
    RestDirection direction;
    QString digits;
};

void PrintTo(const ExampleCase& c, std::ostream* out) { *out << c.name; }

class SubstitutionExample : public ::testing::TestWithParam<ExampleCase> {};

TEST_P(SubstitutionExample, EncodesAndDecodesTheHandWorkedText)
{
    const ExampleCase& c = GetParam();
    const Blanks blanks{8, 9};
    const Checkerboard board = layCheckerboard(QStringLiteral("ABCDEFGH"), 8, 9, c.direction);
    EXPECT_EQ(substitute(QStringLiteral("GK/S."), board, blanks), c.digits);

    const Desubstitution decoded = desubstitute(c.digits, board, blanks);
    EXPECT_EQ(decoded.text, QStringLiteral("GK/S."));
    ASSERT_EQ(decoded.symbols.size(), 5u);
    EXPECT_EQ(decoded.symbols[0].code, QStringLiteral("6"));
    EXPECT_EQ(decoded.symbols[1].code, c.digits.mid(1, 2));
    EXPECT_EQ(decoded.symbols[4].symbol, QStringLiteral("."));
}

INSTANTIATE_TEST_SUITE_P(Directions, SubstitutionExample,
                         ::testing::Values(ExampleCase{"direkt", RestDirection::Forward, QStringLiteral("682999098")},
                                           ExampleCase{"revers", RestDirection::Reverse, QStringLiteral("697808981")}));

// The main window encodes from its board cells as they stand and labels the lower rows with
// the blanks its spinners hold.
TEST(SymbolCodes, ComeFromTheCellsWithTheRowOfEachAndNoneOffTheBoard)
{
    const Checkerboard board = layCheckerboard(QStringLiteral("ABCDEFGH"), 8, 9, RestDirection::Forward);
    const QStringList top(board.topRow.begin(), board.topRow.end());
    const QStringList lower(board.lowerRows.begin(), board.lowerRows.end());
    const auto codes = symbolCodes(QStringLiteral("GK?"), top, lower, {2, 5});
    ASSERT_EQ(codes.size(), 3u);
    ASSERT_TRUE(codes[0] && codes[1]);
    EXPECT_EQ(codes[0]->digits, QStringLiteral("6"));
    EXPECT_TRUE(codes[0]->inTopRow);
    EXPECT_EQ(codes[1]->digits, QStringLiteral("22"));
    EXPECT_FALSE(codes[1]->inTopRow);
    EXPECT_FALSE(codes[2]);
    // Substituted, a character off the board stands for itself.
    EXPECT_EQ(substituteEach(QStringLiteral("GK?"), board, {8, 9}),
              QStringList({QStringLiteral("6"), QStringLiteral("82"), QStringLiteral("?")}));
}

TEST(Desubstitution, LoneRowDigitAtTheEndGivesAQuestionMark)
{
    const Checkerboard board = layCheckerboard(QStringLiteral("ABCDEFGH"), 2, 5, RestDirection::Forward);
    // Top row A B _ C D _ E F G H: 0 is A, 9 is H, 2 and 5 open the lower rows.
    const Desubstitution decoded = desubstitute(QStringLiteral("09205"), board, {2, 5});
    EXPECT_EQ(decoded.text, QStringLiteral("AHI?"));
    ASSERT_EQ(decoded.symbols.size(), 4u);
    EXPECT_EQ(decoded.symbols[2].code, QStringLiteral("20"));
    EXPECT_EQ(decoded.symbols[3].code, QStringLiteral("5"));
    EXPECT_EQ(decoded.symbols[3].symbol, QStringLiteral("?"));
}

// Any cleaned text on any usable board, in either direction, comes back unchanged.
TEST(Desubstitution, InvertsTheSubstitutionOnRandomBoards)
{
    std::mt19937 generator(7);
    auto below = [&generator](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(generator); };
    const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ./");
    for (int round = 0; round < 200; ++round) {
        QString keyword;
        while (!isUsableKeyword(keyword))
            keyword += alphabet[below(26)];
        int first = 1 + below(9);
        int second = 1 + below(9);
        while (second == first)
            second = 1 + below(9);
        const auto direction = below(2) == 0 ? RestDirection::Forward : RestDirection::Reverse;
        QString text;
        for (int i = below(80); i > 0; --i)
            text += alphabet[below(int(alphabet.size()))];

        const Checkerboard board = layCheckerboard(keyword, first, second, direction);
        const QString digits = substitute(text, board, {first, second});
        ASSERT_TRUE(std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
            << keyword.toStdString() << " " << text.toStdString();
        EXPECT_EQ(desubstitute(digits, board, {first, second}).text, text)
            << keyword.toStdString() << " blanks " << first << "," << second;
    }
}

} // namespace
