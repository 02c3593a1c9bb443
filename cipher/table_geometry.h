#pragma once

#include <QString>

#include <vector>

// The tables both transpositions write into: a fixed number of rows, or as many as the digits
// need, as many columns as the key has digits, filled row by row from the top left; the last
// row may be short. Cells are numbered row by row from 0: cell = row * width + column.
namespace cipher {

inline constexpr int kTableRows = 50;

// The windows' tables have 50 rows; the 1953 variant's have as many as the message needs.
enum class TableHeight { Fixed, AsNeeded };

// The rows that digitCount digits take in rows of width columns, the last one possibly short.
inline int tableRows(int digitCount, int width) { return (digitCount + width - 1) / width; }

// The rows of the whole table, whether the digits fill them or not.
inline int tableHeight(int digitCount, int width, TableHeight height)
{
    return height == TableHeight::Fixed ? kTableRows : tableRows(digitCount, width);
}

// Whether digitCount digits fit the table's rows under a key of width columns.
inline bool fitsTable(int digitCount, int width, TableHeight height = TableHeight::Fixed)
{
    return width > 0 && (height == TableHeight::AsNeeded || tableRows(digitCount, width) <= kTableRows);
}

// The first digitCount cells of a table of width columns, taken column by column in
// columnOrder (0-based columns), each column from the top down to its last written cell.
std::vector<int> columnwiseCells(const std::vector<int>& columnOrder, int width, int digitCount);

// Writes the text into the cells in writeOrder (character i into cell writeOrder[i]) and
// reads it out in readOrder. Both orders list the same cells; swapping them undoes it.
QString rearrange(const QString& text, const std::vector<int>& writeOrder, const std::vector<int>& readOrder);

} // namespace cipher
