#pragma once

#include "cells/cell.h"

#include <QSize>

#include <memory>
#include <vector>

class QPainter;
class QWidget;
class TForm2;

namespace cells {
class CellGrid;
class CellSurface;
} // namespace cells

namespace bench {

// One grid's cells as plain data, copied out of a built window.
struct GridCells {
    cells::CellStyle style;
    std::vector<cells::Cell> cells;
};

// Form2's table and its heads, in the order its surface paints them.
std::vector<GridCells> form2Cells(const TForm2& form);

// The shell of Form2 that holds the table: the window, Panel1 and GroupBox1 at their places.
struct TableShell {
    std::unique_ptr<QWidget> window;
    QWidget* box = nullptr;
};
TableShell makeTableShell(QSize windowSize);

// The same cells as our design builds them: grids of plain data on one painting surface.
struct SurfaceTable {
    std::vector<std::unique_ptr<cells::CellGrid>> grids; // outlive the window's surface
    TableShell shell;
    cells::CellSurface* surface = nullptr;
};
std::unique_ptr<SurfaceTable> buildSurfaceTable(const std::vector<GridCells>& grids, QSize windowSize);

// The naive alternative: one framed label per cell, with the cell's geometry, colours,
// bevel and font, made children of the box.
void addLabelCells(QWidget* box, const std::vector<GridCells>& grids);

// The floor: the same rectangles, bevels and texts drawn straight into the painter.
void paintCellsPlain(QPainter& painter, const std::vector<GridCells>& grids);

} // namespace bench
