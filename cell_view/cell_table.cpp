/*
 * Turns the drawn positions of several grids' visible cells into rows and columns, and finds the
 * cell a focus move leads to. The constructor does the grouping once: it collects the visible
 * cells, sorts their centres into lines on each axis, orders the places and fills two lookup
 * tables with indexes into places_. Lookups and moves only read those. The table is a snapshot, so
 * cells shown or hidden later are not reflected until another one is built.
 */
#include "cell_view/cell_table.h"

#include <algorithm>
#include <cstdlib>
#include <numeric>

namespace cells {
namespace {

// A cell along one axis: twice its centre, so that it stays whole, and its extent.
struct Span {
    int doubledCentre;
    int extent;
};

bool joinsLine(int doubledCentre, int lineDoubledCentre, int lineExtent)
{
    // Both sides are doubled: centres less than half an extent apart have doubled centres less
    // than a whole extent apart. The comparison is strict, so an extent of 0 would reject even an
    // equal centre.
    return std::abs(doubledCentre - lineDoubledCentre) < lineExtent;
}

// Numbers the spans' lines from 0: a span whose centre lies less than half the extent of
// its line's first span from that span's centre joins the line. Returns the line count.
int lines(const std::vector<Span>& spans, std::vector<int>& lineOf)
{
    std::vector<std::size_t> order(spans.size());
    std::iota(order.begin(), order.end(), std::size_t(0));
    // Sorting indexes instead of spans lets lineOf stay parallel to spans. Ascending centres make
    // line numbers rise along the axis.
    std::stable_sort(order.begin(), order.end(),
                     [&spans](std::size_t a, std::size_t b) { return spans[a].doubledCentre < spans[b].doubledCentre; });
    lineOf.assign(spans.size(), 0);
    int line = -1;
    int start = 0;
    int extent = 0;
    for (std::size_t i : order) {
        if (line < 0 || !joinsLine(spans[i].doubledCentre, start, extent)) {
            ++line;
            start = spans[i].doubledCentre;
            extent = spans[i].extent;
        }
        lineOf[i] = line;
    }
    return line + 1;
}

} // namespace

bool CellTable::inLineWith(int start, int extent, int lineStart, int lineExtent)
{
    // The extent is raised to 1 as in the constructor, so both apply the same rule to empty
    // extents.
    return joinsLine(2 * start + extent, 2 * lineStart + lineExtent, std::max(lineExtent, 1));
}

CellTable::CellTable(const std::vector<const CellGrid*>& grids)
{
    std::vector<Span> rows;
    std::vector<Span> columns;
    placeOfCell_.resize(grids.size());
    for (std::size_t g = 0; g < grids.size(); ++g) {
        const CellGrid& grid = *grids[g];
        placeOfCell_[g].assign(std::size_t(grid.size()), -1);
        for (int i = 0; i < grid.size(); ++i) {
            const Cell& cell = grid.at(i);
            if (!cell.visible)
                continue;
            places_.push_back({int(g), i, 0, 0});
            rows.push_back({2 * cell.top + cell.height, std::max(cell.height, 1)});
            columns.push_back({2 * cell.left + cell.width, std::max(cell.width, 1)});
        }
    }
    std::vector<int> rowOf;
    std::vector<int> columnOf;
    rowCount_ = lines(rows, rowOf);
    columnCount_ = lines(columns, columnOf);
    // rowOf and columnOf follow the order of collection, so they must be copied before places_ is
    // sorted.
    for (std::size_t p = 0; p < places_.size(); ++p) {
        places_[p].row = rowOf[p];
        places_[p].column = columnOf[p];
    }
    // Stable: cells on one spot keep the order they are drawn in.
    std::stable_sort(places_.begin(), places_.end(), [](const Place& a, const Place& b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    });
    placeAtSpot_.assign(std::size_t(rowCount_) * std::size_t(columnCount_), -1);
    // Indexes into places_ are final only after the sort. Where cells share a spot, the later one
    // overwrites the earlier in placeAtSpot_, while placeOfCell_ still finds both.
    for (std::size_t p = 0; p < places_.size(); ++p) {
        const Place& place = places_[p];
        placeOfCell_[std::size_t(place.grid)][std::size_t(place.index)] = int(p);
        placeAtSpot_[std::size_t(place.row) * std::size_t(columnCount_) + std::size_t(place.column)] = int(p);
    }
}

int CellTable::placeOf(int grid, int index) const
{
    if (grid < 0 || std::size_t(grid) >= placeOfCell_.size())
        return -1;
    const std::vector<int>& cells = placeOfCell_[std::size_t(grid)];
    return index >= 0 && std::size_t(index) < cells.size() ? cells[std::size_t(index)] : -1;
}

int CellTable::placeAt(int row, int column) const
{
    if (row < 0 || row >= rowCount_ || column < 0 || column >= columnCount_)
        return -1;
    return placeAtSpot_[std::size_t(row) * std::size_t(columnCount_) + std::size_t(column)];
}

int CellTable::moved(int place, Move move) const
{
    if (place < 0 || std::size_t(place) >= places_.size())
        return -1;
    const Place& from = places_[std::size_t(place)];
    // The nearest row up (step -1) or down (+1), at most `reach` rows away, that has a cell in
    // the column; with `farthest` the farthest such row within the reach.
    auto inColumn = [&](int step, int reach, bool farthest) {
        int found = -1;
        for (int distance = 1; distance <= reach; ++distance) {
            // placeAt gives -1 beyond the table, so the reach may run past the first or last row.
            const int at = placeAt(from.row + step * distance, from.column);
            if (at >= 0) {
                found = at;
                if (!farthest)
                    break;
            }
        }
        return found;
    };
    auto inRow = [&](int step) {
        for (int column = from.column + step; column >= 0 && column < columnCount_; column += step) {
            if (const int at = placeAt(from.row, column); at >= 0)
                return at;
        }
        return -1;
    };
    auto rowEnd = [&](int step) {
        int found = -1;
        // Runs on to the table's edge, so the outermost cell wins over nearer ones.
        for (int column = from.column + step; column >= 0 && column < columnCount_; column += step) {
            if (const int at = placeAt(from.row, column); at >= 0)
                found = at;
        }
        return found;
    };
    switch (move) {
    case Move::Left:
        return inRow(-1);
    case Move::Right:
        return inRow(1);
    case Move::Up:
        return inColumn(-1, rowCount_, false);
    case Move::Down:
        return inColumn(1, rowCount_, false);
    case Move::RowStart:
        return rowEnd(-1);
    case Move::RowEnd:
        return rowEnd(1);
    case Move::First:
        // Already being there counts as no move, hence -1.
        return place == 0 ? -1 : 0;
    case Move::Last:
        return place == int(places_.size()) - 1 ? -1 : int(places_.size()) - 1;
    case Move::PageUp:
        return inColumn(-1, kPageRows, true);
    case Move::PageDown:
        // From row 3 this looks at rows 4 to 13 and takes the lowest with a cell in the column, so
        // near the end it moves less than a full page.
        return inColumn(1, kPageRows, true);
    }
    return -1;
}

} // namespace cells
