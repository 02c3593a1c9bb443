/*
 * Compares markTriangles and trianglesInRow with hand-worked tables. markTriangles returns ten
 * passes, one for each key digit, and each pass lists its marked runs in drawing order with rows
 * and columns counted from 1. A parameterised test walks through the ten passes of a case, so a
 * run that lands in the wrong pass fails in two places. A second test asks for single rows and
 * expects the triangles that cross them, including none and several at once.
 */
#include "cipher/triangle_marking.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

#include <map>

using cipher::MarkedRun;
using cipher::markTriangles;
using cipher::TrianglePasses;

namespace cipher {
// GoogleTest finds PrintTo by argument-dependent lookup, so this overload has to stand in the
// namespace of MarkedRun. In an unnamed namespace outside cipher it would not be found for the
// runs inside a vector.
void PrintTo(const MarkedRun& run, std::ostream* out)
{
    *out << "row " << run.row << " columns " << run.firstColumn << ".." << run.lastColumn;
}
} // namespace cipher

namespace {

struct MarkingCase {
    const char* name;
    // One text per key column, not one string of digits, so that a case can put "12", "a" or an
    // empty text into a column.
    QStringList key;
    int rows;
    // Runs of the passes that mark anything, by digit; every other pass marks nothing.
    std::map<int, std::vector<MarkedRun>> runsByDigit;
    // Stays last with its default, so that a case can leave it out; only the case with Dropped
    // names it.
    cipher::LaterTriangles later = cipher::LaterTriangles::MarkedInLastRow;
};

void PrintTo(const MarkingCase& c, std::ostream* out) { *out << c.name; }

class TriangleMarking : public ::testing::TestWithParam<MarkingCase> {};

TEST_P(TriangleMarking, MarksTheTrianglesPassByPass)
{
    const MarkingCase& c = GetParam();
    const TrianglePasses passes = markTriangles(c.key, c.rows, c.later);
    for (int pass = 1; pass <= 10; ++pass) {
        // Pass 10 belongs to digit 0. For the key 0 9, index 8 holds the run of the 9 in row 1 and
        // index 9 holds the rows 3 and 4 of the 0.
        const int digit = pass % 10;
        const auto expected = c.runsByDigit.find(digit);
        // A digit missing from the map expects an empty list, so a stray mark in a pass the case
        // does not mention fails as well.
        EXPECT_EQ(passes[std::size_t(pass - 1)], expected == c.runsByDigit.end() ? std::vector<MarkedRun>{} : expected->second)
            << "pass of digit " << digit;
    }
}

// Each triangle from key column j over K columns: rows of columns j..K, j+1..K, ..., K..K,
// then one unmarked separator row.
INSTANTIATE_TEST_SUITE_P(
    Keys, TriangleMarking,
    ::testing::Values(
        MarkingCase{"empty key marks nothing", {}, 50, {}},
        MarkingCase{"one digit gives a one-cell triangle", {"7"}, 50, {{7, {{1, 1, 1}}}}},
        MarkingCase{"equal digits: left first, right after its separator row",
                    {"1", "2", "3", "1"},
                    50,
                    {{1, {{1, 1, 4}, {2, 2, 4}, {3, 3, 4}, {4, 4, 4}, {6, 4, 4}}},
                     {2, {{8, 2, 4}, {9, 3, 4}, {10, 4, 4}}},
                     {3, {{12, 3, 4}, {13, 4, 4}}}}},
        MarkingCase{"zero comes after nine", {"0", "9"}, 50, {{9, {{1, 2, 2}}}, {0, {{3, 1, 2}, {4, 2, 2}}}}},
        MarkingCase{"texts that are not one digit get no triangle",
                    {"12", "a", "3", ""},
                    50,
                    {{3, {{1, 3, 4}, {2, 4, 4}}}}},
        MarkingCase{"triangle cut off at the last row, later ones only their first row there",
                    {"2", "1", "3"},
                    5,
                    {{1, {{1, 2, 3}, {2, 3, 3}}}, {2, {{4, 1, 3}, {5, 2, 3}}}, {3, {{5, 3, 3}}}}},
        MarkingCase{"1953 tables: triangle cut off at the last row, later ones not drawn",
                    {"2", "1", "3"},
                    5,
                    {{1, {{1, 2, 3}, {2, 3, 3}}}, {2, {{4, 1, 3}, {5, 2, 3}}}},
                    cipher::LaterTriangles::Dropped},
        MarkingCase{"triangle ending on the last row, later ones of the same pass there too",
                    {"1", "1", "1"},
                    3,
                    {{1, {{1, 1, 3}, {2, 2, 3}, {3, 3, 3}, {3, 2, 3}, {3, 3, 3}}}}},
        MarkingCase{"triangle ending one row above the last: the last row separates, later ones skipped",
                    {"1", "2"},
                    3,
                    {{1, {{1, 1, 2}, {2, 2, 2}}}}}));

struct RowCase {
    const char* name;
    QStringList key;
    int rows;
    int row;
    // Each entry gives the triangle's number, its key column, its first row and its run in the
    // asked row. {3, 2, 8, {9, 3, 4}} is the third triangle, under column 2, begun in row 8 and
    // covering columns 3 to 4 in row 9.
    std::vector<cipher::TriangleInRow> expected;
};

// The triangles crossing a row, as the hints of the marking name them: the number of the
// triangle is the rank of the key column it starts under.
TEST(TrianglesInRow, NameTheTriangleItsKeyColumnAndItsRunInTheRow)
{
    using cipher::TriangleInRow;
    // The columns of this key rank 1, 3, 4, 2, which is why the second triangle starts under
    // column 4.
    const QStringList key = {"1", "2", "3", "1"};
    for (const RowCase& c : {
             RowCase{"first row of the first triangle", key, 50, 1, {TriangleInRow{1, 1, 1, {1, 1, 4}}}},
             RowCase{"a lower row is one column narrower", key, 50, 3, {TriangleInRow{1, 1, 1, {3, 3, 4}}}},
             RowCase{"the separator row after it", key, 50, 5, {}},
             RowCase{"the equal digit on the right is the second triangle", key, 50, 6,
                     {TriangleInRow{2, 4, 6, {6, 4, 4}}}},
             RowCase{"the third triangle under the digit 2", key, 50, 9, {TriangleInRow{3, 2, 8, {9, 3, 4}}}},
             RowCase{"below the last triangle", key, 50, 20, {}},
             // 1 1 1 over three rows: the later triangles are marked in the last row again.
             RowCase{"the last row holds three triangles", {"1", "1", "1"}, 3, 3,
                     {TriangleInRow{1, 1, 1, {3, 3, 3}}, TriangleInRow{2, 2, 3, {3, 2, 3}},
                      TriangleInRow{3, 3, 3, {3, 3, 3}}}},
         }) {
        EXPECT_EQ(cipher::trianglesInRow(c.key, c.rows, c.row), c.expected) << c.name;
    }
}

} // namespace
