#pragma once

#include "cipher/table_geometry.h"
#include "cipher/triangle_marking.h"

#include <QString>

#include <optional>
#include <vector>

// The second transposition: the digits go into a table of K = key.size() columns, first
// into every cell outside the marked triangles, then into the cells inside them, each part
// row by row; the table is then read column by column in key order.
namespace cipher {

// The cells of a table of `rows` rows under the key, row by row (rows * K entries): true
// for a cell inside a triangle as markTriangles marks them.
std::vector<bool> triangleCells(const QString& key, int rows = kTableRows,
                                LaterTriangles later = LaterTriangles::MarkedInLastRow);

// How the triangles of a table of that height end: the window's fixed matrix marks later
// triangles in its last row again, a table as tall as the message drops them.
LaterTriangles laterTrianglesOf(TableHeight height);

// The first digitCount cells (row by row, 0-based, K columns) in write-in order: every cell
// outside the triangles row by row left to right, then every cell inside, row by row. The
// triangles are marked over the table's height. Empty when the key is no digit key or the
// digits need more than a fixed table's rows.
std::vector<int> triangleWriteOrder(const QString& key, int digitCount, TableHeight height = TableHeight::Fixed);

// The first digitCount cells column by column in key order (1, ..., 9, 0, equal digits from
// left to right), each column from the top down over its written cells. Empty when the key
// is no digit key or the digits need more than a fixed table's rows.
std::vector<int> keyColumnReadOrder(const QString& key, int digitCount, TableHeight height = TableHeight::Fixed);

// Write-in, then read-out; nullopt when the key is no digit key or the text needs more than
// a fixed table's rows under it. Any characters may be carried.
std::optional<QString> triangleEncipher(const QString& digits, const QString& key,
                                        TableHeight height = TableHeight::Fixed);

// The inverse: the text written in read-out order and read in write-in order.
std::optional<QString> triangleDecipher(const QString& digits, const QString& key,
                                        TableHeight height = TableHeight::Fixed);

} // namespace cipher
