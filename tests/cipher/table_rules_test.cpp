#include "cipher/table_rules.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

#include <random>

using namespace cipher;

namespace {

QStringList digitsOf(const QString& key)
{
    QStringList digits;
    for (const QChar c : key)
        digits << QString(c);
    return digits;
}

struct SortCase {
    const char* pattern;
    QString key;
    std::vector<int> order;
};

// Keys stand for the letter patterns a < b < c < d < e in the order 1, ..., 9, 0.
const SortCase kSortCases[] = {
    {"b a b a", QStringLiteral("7373"), {2, 4, 3, 1}},
    {"c a d a c", QStringLiteral("52825"), {2, 4, 1, 5, 3}},
    {"c a d a c, 0 as d", QStringLiteral("41014"), {2, 4, 1, 5, 3}},
    {"e e e e e a b c d e", QStringLiteral("0000012340"), {6, 7, 8, 9, 5, 1, 2, 3, 4, 10}},
    {"0 then 1 to 9", QStringLiteral("0123456789"), {2, 3, 4, 5, 6, 7, 8, 9, 10, 1}},
    {"already ascending", QStringLiteral("1234567890"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
    {"one column", QStringLiteral("0"), {1}},
};

TEST(ColumnSort, FollowsTheSwapsOfEachKeyPattern)
{
    for (const SortCase& c : kSortCases)
        EXPECT_EQ(sortedColumnOrder(digitsOf(c.key)), c.order) << c.pattern << " " << c.key.toStdString();
}

TEST(ColumnSort, LeavesTheKeyDigitsAscendingWithZeroLast)
{
    const QString key = QStringLiteral("3920148576304");
    const std::vector<int> order = sortedColumnOrder(digitsOf(key));
    QString sorted;
    for (int column : order)
        sorted += key[column - 1];
    EXPECT_EQ(sorted, QStringLiteral("1233445678900"));
}

TEST(FillRules, CountAndRows)
{
    // 5 - (length mod 5)
    const std::pair<int, int> fills[] = {{0, 5}, {1, 4}, {4, 1}, {5, 5}, {98, 2}, {100, 5}};
    for (auto [length, count] : fills)
        EXPECT_EQ(fillCount(length), count) << length;
    // digits / width rounded up
    const std::tuple<int, int, int> rows[] = {{100, 10, 10}, {105, 12, 9}, {10, 4, 3}, {5, 10, 1}, {500, 10, 50}};
    for (auto [digits, width, count] : rows)
        EXPECT_EQ(tableRows(digits, width), count) << digits << "/" << width;
}

TEST(CodeView, DropsGroupBlanksAndRefusesOtherCharacters)
{
    const std::pair<QString, std::optional<QString>> cases[] = {
        {QString(), QString()},
        {QStringLiteral("0123456789"), QStringLiteral("0123456789")},
        {QStringLiteral("01234 56789 0"), QStringLiteral("01234567890")},
        {QStringLiteral("01234 56789 "), QStringLiteral("0123456789")},
        {QStringLiteral("01234 5678A"), std::nullopt},
        {QStringLiteral("01234\r\n5"), std::nullopt},
        {QStringLiteral("?"), std::nullopt},
    };
    for (const auto& [shown, digits] : cases)
        EXPECT_EQ(digitsOfCodeView(shown), digits) << shown.toStdString();
}

// Key b a b a over the ten digits 0 to 9 in rows of four (worked by hand):
//   key  7 3 7 3
//        0 1 2 3
//        4 5 6 7
//        8 9
// The swap sort gives the columns 2, 4, 3, 1: read 1 5 9 | 3 7 | 2 6 | 0 4 8.
TEST(ColumnarTransposition, ReadsAHandWorkedTableInTheSortedColumnOrder)
{
    EXPECT_EQ(sortedColumnReadOrder(QStringLiteral("7373"), 10), (std::vector<int>{1, 5, 9, 3, 7, 2, 6, 0, 4, 8}));
    EXPECT_EQ(columnarEncipher(QStringLiteral("0123456789"), QStringLiteral("7373")), QStringLiteral("1593726048"));
    EXPECT_EQ(columnarDecipher(QStringLiteral("1593726048"), QStringLiteral("7373")), QStringLiteral("0123456789"));
}

TEST(ColumnarTransposition, RefusesWhatTheTableCannotHold)
{
    EXPECT_TRUE(columnarEncipher(QString(500, u'1'), QStringLiteral("1234567890")));
    EXPECT_FALSE(columnarEncipher(QString(501, u'1'), QStringLiteral("1234567890")));
    EXPECT_FALSE(columnarDecipher(QString(501, u'1'), QStringLiteral("1234567890")));
    EXPECT_FALSE(columnarEncipher(QStringLiteral("12345"), QString()));
    EXPECT_FALSE(columnarEncipher(QStringLiteral("12345"), QStringLiteral("12-4")));
}

// Keys with many repeated digits, where the swap sort's order differs from left to right.
TEST(ColumnarTransposition, DecipheringRestoresWhatWasEnciphered)
{
    std::mt19937 generator(5);
    auto below = [&generator](int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(generator); };
    for (int round = 0; round < 300; ++round) {
        const int width = 10 + below(25);
        QString key;
        const int digitKinds = 1 + below(10);
        for (int i = 0; i < width; ++i)
            key += QChar(u'0' + below(digitKinds));
        QString digits;
        for (int i = 1 + below(width * kTableRows); i > 0; --i)
            digits += QChar(u'0' + below(10));

        const auto enciphered = columnarEncipher(digits, key);
        ASSERT_TRUE(enciphered);
        EXPECT_EQ(columnarDecipher(*enciphered, key), digits) << key.toStdString();
    }
}

TEST(FillRules, AppendsTheFirstPatternDigits)
{
    EXPECT_EQ(fixedFillPattern(), QStringLiteral("5279143976438"));
    EXPECT_EQ(fillUp(QString(98, u'0'), fixedFillPattern()).right(3), QStringLiteral("052"));
    EXPECT_EQ(fillUp(QString(100, u'0'), fixedFillPattern()).size(), 105);
    EXPECT_EQ(fillUp(QString(), QStringLiteral("0123456789")), QStringLiteral("01234"));
}

// Codes of the given lengths in this order, one per character of a cleaned text.
QStringList codesOf(std::initializer_list<std::pair<int, int>> runs)
{
    QStringList codes;
    for (const auto& [count, length] : runs) {
        for (int i = 0; i < count; ++i)
            codes << QString(length, u'7');
    }
    return codes;
}

struct FitCase {
    const char* name;
    QStringList codes;
    int firstWidth;
    int secondWidth;
    int filledDigits;
    int firstRows;
    int secondRows;
    int shortenBy;
};

// Worked by hand: the fill takes a length to the next multiple of five, a whole five when it
// is one already; a table of width w holds 50 * w digits.
const FitCase kFitCases[] = {
    {"nothing", {}, 10, 12, 5, 1, 1, 0},
    {"short text", codesOf({{10, 1}}), 10, 12, 15, 2, 2, 0},
    // 495 digits and five of fill fill the 50 rows under ten columns to the last cell.
    {"to the last row", codesOf({{495, 1}}), 10, 30, 500, 50, 17, 0},
    // 500 digits take a whole group of fill: one character less takes only one.
    {"one row too many", codesOf({{500, 1}}), 10, 30, 505, 51, 17, 1},
    // Dropping the last two-digit code leaves 501 digits, still 505 with the fill.
    {"two-digit codes at the end", codesOf({{497, 1}, {3, 2}}), 10, 30, 505, 51, 17, 2},
    // The triangle matrix under the shorter key 2 is the one that overflows.
    {"second key shorter", codesOf({{500, 1}}), 20, 10, 505, 26, 51, 1},
    // 560 characters of two digits each: 1125 digits, 57 rows under a key 2 of 20 digits.
    // 999 digits at most fit the 1000 cells with their fill; 499 characters give 998.
    {"long message", codesOf({{560, 2}}), 25, 20, 1125, 45, 57, 61},
};

TEST(TableFit, FindsTheFewestCharactersToDrop)
{
    for (const FitCase& c : kFitCases) {
        SCOPED_TRACE(c.name);
        const TableFit fit = tableFit(c.codes, c.firstWidth, c.secondWidth);
        EXPECT_EQ(fit.firstWidth, c.firstWidth);
        EXPECT_EQ(fit.secondWidth, c.secondWidth);
        EXPECT_EQ(fit.filledDigits, c.filledDigits);
        EXPECT_EQ(fit.firstRows, c.firstRows);
        EXPECT_EQ(fit.secondRows, c.secondRows);
        EXPECT_EQ(fit.shortenBy, c.shortenBy);
        EXPECT_EQ(fit.fits(), c.shortenBy == 0);
        // Shortened by that many it fits, by one less it does not.
        if (c.shortenBy > 0) {
            EXPECT_TRUE(tableFit(c.codes.mid(0, c.codes.size() - c.shortenBy), c.firstWidth, c.secondWidth).fits());
            EXPECT_FALSE(
                tableFit(c.codes.mid(0, c.codes.size() - c.shortenBy + 1), c.firstWidth, c.secondWidth).fits());
        }
    }
}

TEST(TableFit, RefusalNamesTheFiguresAndTheShortening)
{
    EXPECT_EQ(tableOverflow(tableFit(codesOf({{560, 2}}), 25, 20)).message(),
              QStringLiteral("Die Nachricht passt nicht in die Tabellen: Codesatz und Füllziffern ergeben 1125 Ziffern, "
                             "das sind unter dem ersten Schlüssel (25 Ziffern) 45 Zeilen und unter dem zweiten (20 "
                             "Ziffern) 57 Zeilen - die Tabelle der ersten Transposition und die Dreiecksmatrix haben je "
                             "nur 50 Zeilen. Bitte den bereinigten Text um 61 Zeichen kürzen."));
}

} // namespace
