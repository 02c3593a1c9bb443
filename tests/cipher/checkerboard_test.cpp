#include "cipher/checkerboard.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A board row as cell texts, one character per cell, "_" for an empty cell.
QStringList cellsOf(const QString& row)
{
    QStringList cells;
    for (const QChar c : row)
        cells << (c == u'_' ? QString() : QString(c));
    return cells;
}

// The board as a pure rule: whatever keyword and positions it is given, it fills only its
// 30 cells, and a usable keyword uses every one of the 28 symbols exactly once.
TEST(CheckerboardRule, UsableKeywordUsesEachSymbolOnce)
{
    const auto board = cipher::layCheckerboard(QStringLiteral("ZYXWVUTS"), 3, 7, cipher::RestDirection::Reverse);
    QString symbols;
    for (const QString& cell : board.topRow)
        symbols += cell;
    for (const QString& cell : board.lowerRows)
        symbols += cell;
    std::sort(symbols.begin(), symbols.end());
    EXPECT_EQ(symbols, QStringLiteral("./ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
}

TEST(CheckerboardRule, KeywordUsability)
{
    EXPECT_TRUE(cipher::isUsableKeyword(QStringLiteral("ABCDEFGH")));
    EXPECT_TRUE(cipher::isUsableKeyword(QStringLiteral("KAPITAENLEUTNANT")));
    EXPECT_FALSE(cipher::isUsableKeyword(QStringLiteral("ABCDEFG")));
    EXPECT_FALSE(cipher::isUsableKeyword(QStringLiteral("ABCDEFGAAAAAAA")));
    EXPECT_FALSE(cipher::isUsableKeyword(QStringLiteral("ABCD EFGH")));
}

TEST(CheckerboardRule, ShortKeywordStillStaysInsideTheCells)
{
    // Not reachable through the window, which refuses it first; the rule alone holds its
    // bounds: seven letters leave one symbol without a cell.
    const auto board = cipher::layCheckerboard(QStringLiteral("ABCDEFG"), 8, 9, cipher::RestDirection::Forward);
    EXPECT_EQ(board.topRow[7], QString());
    EXPECT_EQ(board.lowerRows[17], QStringLiteral("Y"));
    EXPECT_EQ(board.lowerRows[18], QStringLiteral("."));
    EXPECT_EQ(board.lowerRows[19], QStringLiteral("/"));
}

TEST(CodeRule, TopRowWinsOverLowerRowsAndUnknownCharactersHaveNoCode)
{
    // A faulty board: A in the top row and in both lower rows.
    const QStringList top = cellsOf(QStringLiteral("XA_______B"));
    const QStringList lower = cellsOf(QStringLiteral("A_________")) + cellsOf(QStringLiteral("____C____A"));

    const auto a = cipher::codeOf(QStringLiteral("A"), top, lower, 3, 7);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->digits, QStringLiteral("1"));
    EXPECT_TRUE(a->inTopRow);

    const auto c = cipher::codeOf(QStringLiteral("C"), top, lower, 3, 7);
    ASSERT_TRUE(c);
    EXPECT_EQ(c->digits, QStringLiteral("74"));
    EXPECT_FALSE(c->inTopRow);

    EXPECT_FALSE(cipher::codeOf(QStringLiteral("Q"), top, lower, 3, 7));
}

} // namespace
