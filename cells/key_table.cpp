/*
 * Lays out a table of cells with its heads and key digits in four grids, then narrows it to a key
 * and a number of rows by hiding cells. build() has to run first, on empty grids, because the
 * other methods find their cells by position. fit() tells beforehand whether layKey() can take a
 * key.
 */
#include "cells/key_table.h"

#include <algorithm>

namespace cells {
namespace {

// Every cell is 15 x 15; columns step 16 pixels (one pixel apart), rows 15.
constexpr int kCellSize = 15;
// Column 1 starts at 35 and column 50 at 35 + 16 * 49 = 819.
int columnLeft(int column) { return 35 + 16 * (column - 1); }
int rowTop(int row) { return 60 + 15 * (row - 1); }

Cell tableCell(int left, int top, Rgb background, Rgb fontColor, const QString& text)
{
    return {left, top, kCellSize, kCellSize, text, background, fontColor, true};
}

} // namespace

void KeyTable::build(Rgb cellFontColor) const
{
    using namespace colours;
    cells.reserve(kRows * kColumns);
    // Row by row, so that the order of adding agrees with cellIndex(): row 2, column 1 is index
    // 50.
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column)
            cells.add(tableCell(columnLeft(column), rowTop(row), clSkyBlue, cellFontColor, QStringLiteral("?")));
    }
    for (int column = 1; column <= kColumns; ++column)
        columnHeads.add(tableCell(columnLeft(column), 20, clNavy, clWhite, QString::number(column)));
    for (int row = 1; row <= kRows; ++row)
        rowHeads.add(tableCell(16, rowTop(row), clNavy, clWhite, QString::number(row)));
    for (int column = 1; column <= kColumns; ++column)
        keyCells.add(tableCell(columnLeft(column), 40, clYellow, clRed, QString::number(column)));
}

KeyTable::KeyFit KeyTable::fit(const QString& key)
{
    // Tested before the length, so a long key without a digit gives NoDigit. One digit among other
    // characters is enough.
    if (!std::any_of(key.begin(), key.end(), [](QChar c) { return c.isDigit(); }))
        return KeyFit::NoDigit;
    // The longest key that fits has 49 characters, which leaves at least one column to hide.
    return key.size() >= kColumns ? KeyFit::TooLong : KeyFit::Fits;
}

void KeyTable::layKey(const QString& key) const
{
    // A key of 5 characters fills key cells 0 to 4 and hides columns 6 to 50. More than 50
    // characters would index past the key cells and stop the program, so ask fit() first. Columns
    // are only hidden here: one hidden for an earlier, shorter key stays hidden.
    const int keyLength = int(key.size());
    for (int column = 1; column <= keyLength; ++column)
        keyCells.setText(column - 1, key.mid(column - 1, 1));
    for (int row = 1; row <= kRows; ++row) {
        for (int column = keyLength + 1; column <= kColumns; ++column)
            cells.setVisible(cellIndex(row, column), false);
    }
    for (int column = keyLength + 1; column <= kColumns; ++column) {
        columnHeads.setVisible(column - 1, false);
        keyCells.setVisible(column - 1, false);
    }
}

void KeyTable::hideRowsFrom(int firstRow) const
{
    // The lower bound keeps the indexes valid: 0 or less hides every row, while 51 hides none.
    for (int row = std::max(firstRow, 1); row <= kRows; ++row) {
        rowHeads.setVisible(row - 1, false);
        for (int column = 1; column <= kColumns; ++column)
            cells.setVisible(cellIndex(row, column), false);
    }
}

} // namespace cells
