#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace cipher {

// Columns firstColumn to lastColumn of one matrix row, all counted from 1.
struct MarkedRun {
    int row;
    int firstColumn;
    int lastColumn;
    bool operator==(const MarkedRun&) const = default;
};

// The runs marked in each of the ten passes, for the digits 1, 2, ..., 9, 0.
using TrianglePasses = std::array<std::vector<MarkedRun>, 10>;

// What becomes of the later triangles once one has reached the last row: the triangle
// window marks the first row of each in the last row again; the 1953 tables draw no more.
enum class LaterTriangles { MarkedInLastRow, Dropped };

// The triangles of the second transposition over a matrix of `rows` rows: one per key
// column whose text is the pass's digit, left to right within a pass. A triangle from key
// column j covers the rows from its start down to the last key column, one column less
// per row, and leaves one separator row. Nothing runs past the last row: a triangle that
// reaches it is cut there, and the later ones go as `later` says.
TrianglePasses markTriangles(const QStringList& keyDigits, int rows,
                             LaterTriangles later = LaterTriangles::MarkedInLastRow);

// One triangle of the marking as it crosses a row: the how-many-th triangle marked it is
// (which is the rank of its key column), the key column it starts under, its first row, and
// the run it marks in that row.
struct TriangleInRow {
    int number = 0;
    int keyColumn = 0;
    int firstRow = 0;
    MarkedRun run{};
    bool operator==(const TriangleInRow&) const = default;
};

// The triangles that mark cells of a row (counted from 1), in the order they were marked;
// none in a separator row or below the last triangle.
std::vector<TriangleInRow> trianglesInRow(const QStringList& keyDigits, int rows, int row,
                                          LaterTriangles later = LaterTriangles::MarkedInLastRow);

} // namespace cipher
