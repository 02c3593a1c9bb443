#include "cipher/key_order.h"
#include "cipher/triangle_transposition.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace cipher;

namespace {

// Key 2 = "213", three columns. Its triangles in key order: from column 2 (digit 1) rows 1-2,
// separator row 3; from column 1 (digit 2) rows 4-6, separator row 7; from column 3 row 8.
//
//   row 1:  .  #  #       row 5:  .  #  #
//   row 2:  .  .  #       row 6:  .  .  #
//   row 3:  .  .  .       row 7:  .  .  .
//   row 4:  #  #  #       row 8:  .  .  #
const QString kKey = QStringLiteral("213");

QString shown(const std::vector<bool>& inside)
{
    QString rows;
    for (std::size_t cell = 0; cell < inside.size(); ++cell)
        rows += QLatin1Char(inside[cell] ? '#' : '.');
    return rows;
}

TEST(TriangleTransposition, MarksTheCellsOfAHandWorkedKey)
{
    EXPECT_EQ(shown(triangleCells(kKey, 9)), QStringLiteral(".##" "..#" "..." "###" ".##" "..#" "..." "..#" "..."));
}

// Twelve digits 3 1 4 1 5 9 2 6 5 3 5 8 fill four rows (cells 0..11 row by row).
// Outside the triangles, row by row: cells 0, 3, 4, 6, 7, 8 take 3 1 4 1 5 9;
// inside: cells 1, 2, 5, 9, 10, 11 take 2 6 5 3 5 8. The table:
//   3 2 6
//   1 4 5
//   1 5 9
//   3 5 8
// Read in key order: column 2 (digit 1) 2 4 5 5, column 1 (digit 2) 3 1 1 3,
// column 3 (digit 3) 6 5 9 8.
TEST(TriangleTransposition, WritesAndReadsAHandWorkedExample)
{
    EXPECT_EQ(triangleWriteOrder(kKey, 12), (std::vector<int>{0, 3, 4, 6, 7, 8, 1, 2, 5, 9, 10, 11}));
    EXPECT_EQ(keyColumnReadOrder(kKey, 12), (std::vector<int>{1, 4, 7, 10, 0, 3, 6, 9, 2, 5, 8, 11}));
    EXPECT_EQ(triangleEncipher(QStringLiteral("314159265358"), kKey), QStringLiteral("245531136598"));
    EXPECT_EQ(triangleDecipher(QStringLiteral("245531136598"), kKey), QStringLiteral("314159265358"));
}

// Eleven digits: the last row holds only cells 9 and 10; column 3 reads three cells.
TEST(TriangleTransposition, ShortLastRowTakesOnlyItsWrittenCells)
{
    EXPECT_EQ(triangleWriteOrder(kKey, 11), (std::vector<int>{0, 3, 4, 6, 7, 8, 1, 2, 5, 9, 10}));
    EXPECT_EQ(keyColumnReadOrder(kKey, 11), (std::vector<int>{1, 4, 7, 10, 0, 3, 6, 9, 2, 5, 8}));
    EXPECT_EQ(triangleEncipher(QStringLiteral("31415926535"), kKey), QStringLiteral("24553113659"));
}

TEST(TriangleTransposition, EqualKeyDigitsAreReadLeftToRight)
{
    // Columns 1 and 3 both carry 5; column 2 carries 0, which comes last.
    EXPECT_EQ(keyColumnReadOrder(QStringLiteral("505"), 6), (std::vector<int>{0, 3, 2, 5, 1, 4}));
}

struct FitCase {
    const char* name;
    QString key;
    int digitCount;
    bool fits;
};

class TriangleFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(TriangleFit, RefusesWhatTheTableCannotHold)
{
    const FitCase& c = GetParam();
    const QString digits(c.digitCount, u'7');
    EXPECT_EQ(triangleEncipher(digits, c.key).has_value(), c.fits);
    EXPECT_EQ(triangleDecipher(digits, c.key).has_value(), c.fits);
    EXPECT_EQ(triangleWriteOrder(c.key, c.digitCount).size(), c.fits ? std::size_t(c.digitCount) : 0u);
    EXPECT_EQ(keyColumnReadOrder(c.key, c.digitCount).size(), c.fits ? std::size_t(c.digitCount) : 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, TriangleFit,
                         ::testing::Values(FitCase{"fifty full rows", QStringLiteral("1234567890"), 500, true},
                                           FitCase{"one digit into row 51", QStringLiteral("1234567890"), 501, false},
                                           FitCase{"no digits at all", QStringLiteral("12"), 0, true},
                                           FitCase{"empty key", QString(), 5, false},
                                           FitCase{"key with a letter", QStringLiteral("12a4"), 5, false}),
                         [](const auto& testInfo) {
                             QString name = QString::fromLatin1(testInfo.param.name);
                             name.replace(u' ', u'_');
                             return name.toStdString();
                         });

QString randomDigits(std::mt19937& generator, int count)
{
    std::uniform_int_distribution<int> digit(0, 9);
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + digit(generator));
    return text;
}

// Over keys of the lengths the key derivation gives (10 to 34 digits, repeats likely) and
// every kind of digit count: the read-out is a rearrangement and the inverse restores it.
TEST(TriangleTransposition, DecipheringRestoresWhatWasEnciphered)
{
    std::mt19937 generator(12);
    for (int round = 0; round < 300; ++round) {
        const int width = std::uniform_int_distribution<int>(10, 34)(generator);
        const QString key = randomDigits(generator, width);
        const int count = round % 10 == 0 ? width * kTableRows
                                          : std::uniform_int_distribution<int>(1, width * kTableRows)(generator);
        const QString digits = randomDigits(generator, count);

        const auto enciphered = triangleEncipher(digits, key);
        ASSERT_TRUE(enciphered) << key.toStdString() << " " << count;
        QString sortedIn = digits, sortedOut = *enciphered;
        std::sort(sortedIn.begin(), sortedIn.end());
        std::sort(sortedOut.begin(), sortedOut.end());
        EXPECT_EQ(sortedOut, sortedIn);
        EXPECT_EQ(triangleDecipher(*enciphered, key), digits) << key.toStdString() << " " << count;
    }
}

} // namespace
