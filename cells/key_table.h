#pragma once

#include "cells/cell_grid.h"

namespace cells {

// The 50 x 50 table that both transposition windows show: the cells under a row of column
// heads and a row of key digits, each row headed on the left. The grids belong to the
// window; this names them together so the two windows share one geometry and one rule for
// laying a key over the table. Rows and columns count from 1.
struct KeyTable {
    CellGrid& cells;
    CellGrid& columnHeads;
    CellGrid& rowHeads;
    CellGrid& keyCells;

    static constexpr int kRows = 50;
    static constexpr int kColumns = 50;
    static int cellIndex(int row, int column) { return (row - 1) * kColumns + (column - 1); }

    // Builds the four grids in their order: the cells row by row (sky blue, "?"), then the
    // column heads, the row heads and the key cells, which start with their column numbers.
    void build(Rgb cellFontColor) const;

    // Whether a key can be laid over the table: it needs a digit and fewer characters than
    // the table has columns.
    enum class KeyFit { Fits, NoDigit, TooLong };
    static KeyFit fit(const QString& key);

    // Writes the key's characters into the key cells and hides every column beyond it.
    void layKey(const QString& key) const;

    // Hides the cells and the head of each row from firstRow to the last.
    void hideRowsFrom(int firstRow) const;
};

} // namespace cells
