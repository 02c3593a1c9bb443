/*
 * Carries out the second transposition. markTriangles supplies runs of marked columns,
 * triangleCells flattens them into one flag per cell, and triangleWriteOrder splits the cells by
 * that flag. The read order is the first transposition's, with the key-order sort. Both directions
 * build the same two orders and exchange their roles, so deciphering needs the same key and table
 * height as enciphering.
 */
#include "cipher/triangle_transposition.h"

#include "cipher/key_order.h"
#include "cipher/table_rules.h"
#include "cipher/triangle_marking.h"

#include <algorithm>

namespace cipher {
namespace {

bool usable(const QString& key, int digitCount, TableHeight height)
{
    return isDigitKey(key) && digitCount >= 0 && fitsTable(digitCount, int(key.size()), height);
}

} // namespace

std::vector<bool> triangleCells(const QString& key, int rows, LaterTriangles later)
{
    const int width = int(key.size());
    std::vector<bool> inside(std::size_t(std::max(rows, 0) * width), false);
    for (const std::vector<MarkedRun>& runs : markTriangles(keyDigits(key), rows, later)) {
        for (const MarkedRun& run : runs) {
            // Runs count rows and columns from 1, cells from 0: in width 5, row 2 and column 3
            // make cell 1 * 5 + 3 - 1 = 7.
            for (int column = run.firstColumn; column <= run.lastColumn; ++column)
                inside[std::size_t((run.row - 1) * width + column - 1)] = true;
        }
    }
    return inside;
}

LaterTriangles laterTrianglesOf(TableHeight height)
{
    return height == TableHeight::Fixed ? LaterTriangles::MarkedInLastRow : LaterTriangles::Dropped;
}

std::vector<int> triangleWriteOrder(const QString& key, int digitCount, TableHeight height)
{
    if (!usable(key, digitCount, height))
        return {};
    // The flags cover the table's full height, even rows the digits do not reach. The check above
    // has made sure the digits fit, so each cell below digitCount has a flag.
    const std::vector<bool> inside =
        triangleCells(key, tableHeight(digitCount, int(key.size()), height), laterTrianglesOf(height));
    std::vector<int> order;
    order.reserve(std::size_t(digitCount));
    // The first sweep takes the cells outside the triangles, the second those inside, so each cell
    // is listed exactly once. Key 21 with 6 digits in a table as tall as needed has cells 1, 4 and
    // 5 inside, which gives 0, 2, 3, 1, 4, 5.
    for (const bool triangles : {false, true}) {
        for (int cell = 0; cell < digitCount; ++cell) {
            if (inside[std::size_t(cell)] == triangles)
                order.push_back(cell);
        }
    }
    return order;
}

std::vector<int> keyColumnReadOrder(const QString& key, int digitCount, TableHeight height)
{
    return sortedColumnReadOrder(key, digitCount, ColumnSort::KeyOrder, height);
}

std::optional<QString> triangleEncipher(const QString& digits, const QString& key, TableHeight height)
{
    const int count = int(digits.size());
    if (!usable(key, count, height))
        return std::nullopt;
    return rearrange(digits, triangleWriteOrder(key, count, height), keyColumnReadOrder(key, count, height));
}

std::optional<QString> triangleDecipher(const QString& digits, const QString& key, TableHeight height)
{
    const int count = int(digits.size());
    if (!usable(key, count, height))
        return std::nullopt;
    return rearrange(digits, keyColumnReadOrder(key, count, height), triangleWriteOrder(key, count, height));
}

} // namespace cipher
