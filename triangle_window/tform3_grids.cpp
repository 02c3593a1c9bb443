#include "triangle_window/tform3.h"

#include "cells/cell_surface.h"

#include <QGroupBox>

using namespace cells;
using namespace cells::colours;

namespace {

// Every cell of the matrix and its heads is 15 x 15; columns step 16 pixels, rows 15.
constexpr int kCellSize = 15;
int columnLeft(int column) { return 35 + 16 * (column - 1); }
int rowTop(int row) { return 60 + 15 * (row - 1); }

Cell cellAt(int left, int top, Rgb background, Rgb fontColor, const QString& text)
{
    return {left, top, kCellSize, kCellSize, text, background, fontColor, true};
}

} // namespace

void TForm3::FormCreate()
{
    TriCells.reserve(kRows * kColumns);
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column)
            TriCells.add(cellAt(columnLeft(column), rowTop(row), clSkyBlue, clMaroon, QStringLiteral("?")));
    }
    for (int column = 1; column <= kColumns; ++column)
        TriColumnHeads.add(cellAt(columnLeft(column), 20, clNavy, clWhite, QString::number(column)));
    for (int row = 1; row <= kRows; ++row)
        TriRowHeads.add(cellAt(16, rowTop(row), clNavy, clWhite, QString::number(row)));
    for (int column = 1; column <= kColumns; ++column)
        TriKeyCells.add(cellAt(columnLeft(column), 40, clYellow, clRed, QString::number(column)));

    // The main diagonal and everything right of it.
    for (int row = 1; row <= kRows; ++row) {
        for (int column = row; column <= kColumns; ++column)
            TriCells.setBackground(cellIndex(row, column), clMoneyGreen);
    }

    matrixSurface_ = new CellSurface(GroupBox1);
    for (CellGrid* grid : {&TriCells, &TriColumnHeads, &TriRowHeads, &TriKeyCells}) {
        registerGrid(*grid);
        matrixSurface_->attach(*grid);
    }
}
