#include "tests/triangle_window/triangle_fixture.h"

#include <QTest>

#include <map>

using namespace test_support;
using namespace cells::colours;

namespace {

struct TriangleCase {
    const char* name;
    QString key;
    // For every row with a triangle: its first green column; green runs to the last key
    // column. Rows not listed are sky blue over the key's columns.
    std::map<int, int> firstGreenByRow;
};

void PrintTo(const TriangleCase& c, std::ostream* out) { *out << c.name; }

class TriangleMarkingInTheMatrix : public TriangleWindowFixture, public ::testing::WithParamInterface<TriangleCase> {};

TEST_P(TriangleMarkingInTheMatrix, ColoursTheTrianglesAndKeepsTheRest)
{
    const TriangleCase& c = GetParam();
    const int keyLength = int(c.key.size());
    handOver(c.key, QString(120, u'8'));
    markTriangles();

    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(form3().Edit2->text(), QStringLiteral("11"));
    EXPECT_FALSE(form3().BitBtn3->isEnabled());
    EXPECT_TRUE(form3().BitBtn4->isEnabled());
    for (int row = 1; row <= kRows; ++row) {
        const auto green = c.firstGreenByRow.find(row);
        const int firstGreen = green == c.firstGreenByRow.end() ? keyLength + 1 : green->second;
        for (int column = 1; column <= kColumns; ++column) {
            cells::Rgb expected;
            if (column <= keyLength)
                expected = column >= firstGreen ? clMoneyGreen : clSkyBlue;
            else if (column == keyLength + 1)
                expected = clSkyBlue; // cleared with the key's columns, though hidden
            else
                expected = column >= row ? clMoneyGreen : clSkyBlue; // the diagonal from creation
            EXPECT_EQ(cell(row, column).background, expected) << "row " << row << ", column " << column;
            EXPECT_EQ(cell(row, column).visible, column <= keyLength) << "row " << row << ", column " << column;
            EXPECT_EQ(cell(row, column).text, QStringLiteral("?"));
        }
        EXPECT_TRUE(rowHeadVisible(row));
    }
}

// The ten-digit key has its 1 in column 3, its 2 in column 1, its 3 in column 2 and 4 to 9
// and 0 in columns 4 to 10. Triangles: rows 1-8 from column 3, 10-19 from column 1,
// 21-29 from column 2, 31-37 from column 4, 39-44 from column 5, 46-50 from column 6;
// rows 9, 20, 30, 38 and 45 separate them. The triangles from columns 7 to 10 are left
// with row 50, which ends green from column 7.
INSTANTIATE_TEST_SUITE_P(
    Keys, TriangleMarkingInTheMatrix,
    ::testing::Values(
        TriangleCase{"TenDigitsCutOffAtRowFifty",
                     QStringLiteral("2314567890"),
                     {{1, 3},   {2, 4},   {3, 5},   {4, 6},   {5, 7},   {6, 8},   {7, 9},   {8, 10},
                      {10, 1},  {11, 2},  {12, 3},  {13, 4},  {14, 5},  {15, 6},  {16, 7},  {17, 8},
                      {18, 9},  {19, 10}, {21, 2},  {22, 3},  {23, 4},  {24, 5},  {25, 6},  {26, 7},
                      {27, 8},  {28, 9},  {29, 10}, {31, 4},  {32, 5},  {33, 6},  {34, 7},  {35, 8},
                      {36, 9},  {37, 10}, {39, 5},  {40, 6},  {41, 7},  {42, 8},  {43, 9},  {44, 10},
                      {46, 6},  {47, 7},  {48, 8},  {49, 9},  {50, 7}}},
        // Both 1s: the left one first (rows 1-4), the right one after its separator row 5.
        TriangleCase{"EqualDigitsLeftOneFirst",
                     QStringLiteral("1231"),
                     {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {6, 4}, {8, 2}, {9, 3}, {10, 4}, {12, 3}, {13, 4}}}),
    [](const ::testing::TestParamInfo<TriangleCase>& testInfo) { return std::string(testInfo.param.name); });

} // namespace
