#pragma once

#include "cells/cell_grid.h"

#include <QString>

#include <vector>

namespace decode_window {

// One of the decoding window's two tables: 50 rows under a row of column heads and a row
// of key digits, each row headed on the left. The cells are smaller than those of the
// encoding windows so that both tables fit beside each other. Rows and columns count from
// 1; a cell's index is its place in the table row by row.
struct DecodeTable {
    cells::CellGrid& cells;
    cells::CellGrid& columnHeads;
    cells::CellGrid& rowHeads;
    cells::CellGrid& keyCells;

    static constexpr int kRows = 50;
    // The longest key the derivation gives: agent number 25 plus a digit 9.
    static constexpr int kColumns = 34;
    static int cellIndex(int row, int column) { return (row - 1) * kColumns + (column - 1); }
    // The table position of cell `index` of a table `width` columns wide (both from 0).
    static int cellIndexOf(int index, int width) { return cellIndex(index / width + 1, index % width + 1); }

    // Builds the four grids: the cells row by row ("?" on sky blue), the column heads, the
    // row heads and the key cells.
    void build(cells::Rgb cellFontColor) const;

    // Back to the start: every cell "?" on sky blue and hidden, the key cells empty.
    void clear() const;

    // Shows the columns of the key with its digits above them and the rows digits need.
    void layKey(const QString& key, int rows) const;

    // Writes text[i] into the cell `cellOrder[i]` (cells counted row by row over a table as
    // wide as the key).
    void write(const QString& text, const std::vector<int>& cellOrder, int width) const;
};

} // namespace decode_window
