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

} // namespace cipher
