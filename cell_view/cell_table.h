#pragma once

#include "cells/cell_grid.h"

#include <vector>

namespace cells {

// The visible cells of a surface's grids as rows and columns, taken from where they are
// drawn: cells whose vertical centres lie within half a cell's height of a row's first
// centre form one row, and alike for the columns. So a grid's head cells make a row or a
// column of the same table as its cells, and two grids side by side share their rows.
class CellTable {
public:
    // One visible cell at its row and column; grid is the grid's place in the list given.
    struct Place {
        int grid;
        int index;
        int row;
        int column;
    };
    // How the focus cell moves.
    enum class Move { Left, Right, Up, Down, RowStart, RowEnd, First, Last, PageUp, PageDown };
    // Rows PageUp and PageDown move by.
    static constexpr int kPageRows = 10;

    CellTable() = default;
    explicit CellTable(const std::vector<const CellGrid*>& grids);

    // The rule rows and columns are made by: whether a span along one axis (its start and
    // extent) lies in the line of another, its centre less than half the other's extent
    // from the other's centre.
    static bool inLineWith(int start, int extent, int lineStart, int lineExtent);

    int rowCount() const { return rowCount_; }
    int columnCount() const { return columnCount_; }
    // Row by row, left to right in a row; cells on one spot in the order they are drawn.
    const std::vector<Place>& places() const { return places_; }
    // The place of a grid's cell, -1 where the cell is hidden.
    int placeOf(int grid, int index) const;
    // The place at a row and column, the cell drawn last where several lie there; -1 where none.
    int placeAt(int row, int column) const;
    // The place a move leads to from a place, or -1 where there is none that way.
    int moved(int place, Move move) const;

private:
    int rowCount_ = 0;
    int columnCount_ = 0;
    std::vector<Place> places_;
    std::vector<std::vector<int>> placeOfCell_;
    std::vector<int> placeAtSpot_;
};

} // namespace cells
