#pragma once

#include "cells/cell_grid.h"

#include <QString>

#include <vector>

namespace decode_window {

// One of the decoding window's two tables: up to 80 rows under a row of column heads and a
// row of key digits, each row headed on the left. The heads lie in the table's box; the rows
// and their heads lie in a scrolled area below them (at kRowsLeft, kRowsTop in the box). The
// cells are smaller than those of the encoding windows so that both tables and the controls
// beside them fit the width of a 1366-pixel screen. Rows and columns count from 1; a cell's
// index is its place in the table row by row.
struct DecodeTable {
    cells::CellGrid& cells;
    cells::CellGrid& columnHeads;
    cells::CellGrid& rowHeads;
    cells::CellGrid& keyCells;

    // The program's own variant needs 50 rows at most, the 1953 message 74.
    static constexpr int kRows = 80;
    static constexpr int kRowsLeft = 4;
    static constexpr int kRowsTop = 44;
    static constexpr int kRowHeight = 11;
    // The rows a cleared table shows, the scrolled area's width and its visible height (27
    // rows, so that the plain text and its translation fit below the tables).
    static constexpr int kVisibleRows = 50;
    static constexpr int kRowsWidth = 410;
    static constexpr int kRowsVisibleHeight = 301;
    // The height of the rows area when `rows` rows are in use.
    static int rowsHeight(int rows) { return kRowHeight * rows + 2; }
    // The longest key the derivation gives: agent number 25 plus a digit 9.
    static constexpr int kColumns = 34;
    static int cellIndex(int row, int column) { return (row - 1) * kColumns + (column - 1); }
    // The table position of cell `index` of a table `width` columns wide (both from 0).
    static int cellIndexOf(int index, int width) { return cellIndex(index / width + 1, index % width + 1); }

    // Builds the four grids: the cells row by row ("?" on sky blue), the column heads, the
    // row heads and the key cells.
    void build(cells::Rgb cellFontColor) const;

    // Back to the start: every cell "?" on sky blue and hidden, out of any exercise, the key
    // cells empty.
    void clear() const;

    // Shows the columns of the key with its digits above them and the rows the digits need;
    // returns the number of rows.
    int layKey(const QString& key, int digitCount) const;

    // Writes text[i] into the cell `cellOrder[i]` (cells counted row by row over a table as
    // wide as the key).
    void write(const QString& text, const std::vector<int>& cellOrder, int width) const;
};

} // namespace decode_window
