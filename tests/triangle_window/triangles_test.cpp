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
    [](const ::testing::TestParamInfo<TriangleCase>& info) { return std::string(info.param.name); });

class RowCount : public TriangleWindowFixture {
protected:
    void handOverAndMark(const QString& key, const QString& code)
    {
        handOver(key, code);
        markTriangles();
    }
    std::vector<cells::Rgb> colours()
    {
        std::vector<cells::Rgb> result;
        for (int i = 0; i < form3().TriCells.size(); ++i)
            result.push_back(form3().TriCells.at(i).background);
        return result;
    }
    // Rows 1 to lastRow visible over the key's columns, everything else hidden.
    void expectVisibleRows(int lastRow, int keyLength)
    {
        for (int row = 1; row <= kRows; ++row) {
            EXPECT_EQ(rowHeadVisible(row), row <= lastRow) << "row head " << row;
            for (int column = 1; column <= kColumns; ++column)
                EXPECT_EQ(cell(row, column).visible, row <= lastRow && column <= keyLength)
                    << "row " << row << ", column " << column;
        }
    }
};

TEST_F(RowCount, HundredDigitsOverThirteenColumnsFillSevenRows)
{
    handOverAndMark(QStringLiteral("4071852639027"), QString(100, u'6'));
    const std::vector<cells::Rgb> marked = colours();

    countRows();

    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(form3().Label2->text(), QStringLiteral("100"));
    EXPECT_EQ(form3().Edit2->text(), QStringLiteral("7")); // 100 div 13
    expectVisibleRows(7, 13);
    EXPECT_EQ(colours(), marked);
    EXPECT_EQ(texts(form3().TriCells), QStringList(2500, QStringLiteral("?")));
    EXPECT_TRUE(form3().BitBtn4->isEnabled());
}

TEST_F(RowCount, CodeShorterThanTheKeyHidesEveryRow)
{
    handOverAndMark(QStringLiteral("4071852639027"), QStringLiteral("12345"));
    countRows();

    EXPECT_EQ(form3().Label2->text(), QStringLiteral("5"));
    EXPECT_EQ(form3().Edit2->text(), QStringLiteral("0"));
    expectVisibleRows(0, 13);
}

TEST_F(RowCount, CodeFillingMoreThanFiftyRowsHidesNothing)
{
    handOverAndMark(QStringLiteral("31"), QString(103, u'2'));
    countRows();

    EXPECT_EQ(form3().Edit2->text(), QStringLiteral("51")); // 103 div 2
    expectVisibleRows(50, 2);
}

TEST_F(RowCount, EveryPressCountsAgainButHiddenRowsStayHidden)
{
    handOverAndMark(QStringLiteral("4071852639027"), QString(100, u'6'));
    countRows();
    form3().Memo1->setText(QString(200, u'6'));
    countRows();

    EXPECT_EQ(form3().Label2->text(), QStringLiteral("200"));
    EXPECT_EQ(form3().Edit2->text(), QStringLiteral("15")); // 200 div 13
    expectVisibleRows(7, 13);
}

TEST_F(RowCount, EmptyKeyReportsDivisionByZeroAfterTheDigitCount)
{
    handOverAndMark(QStringLiteral("4071852639027"), QString(100, u'6'));
    // The user empties the key field.
    form3().Edit1->setFocus();
    QTest::keyClick(form3().Edit1, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form3().Edit1, Qt::Key_Delete);
    ASSERT_TRUE(form3().Edit1->text().isEmpty());

    countRows();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], (controls::ShownMessage{QStringLiteral("Fehler"), QStringLiteral("Division durch Null")}));
    EXPECT_EQ(form3().Label2->text(), QStringLiteral("100"));
    EXPECT_EQ(form3().Edit2->text(), QStringLiteral("11"));
    expectVisibleRows(50, 13);
    EXPECT_TRUE(form3().BitBtn4->isEnabled());
}

TEST_F(RowCount, MarkingWithALengthThatIsNoNumberStopsAfterSwitchingTheSteps)
{
    leaveInForm2(QStringLiteral("4071852639027"), QString(100, u'6'), QStringLiteral("???"), QStringLiteral("100"));
    click(&form3(), QStringLiteral("BitBtn2"));
    markTriangles();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0],
              (controls::ShownMessage{QStringLiteral("Fehler"), QStringLiteral("'??" "?' ist kein gültiger Integerwert")}));
    EXPECT_FALSE(form3().BitBtn3->isEnabled());
    EXPECT_TRUE(form3().BitBtn4->isEnabled());
    EXPECT_EQ(form3().Edit2->text(), QStringLiteral("???"));
    EXPECT_EQ(cell(1, 1).background, clMoneyGreen); // the diagonal is left as it was
}

} // namespace
