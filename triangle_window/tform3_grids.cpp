/*
 * Builds the matrix of the triangle window, gives it its starting colours and attaches its four
 * grids to one surface.
 */
#include "triangle_window/tform3.h"

#include "cell_view/cell_surface.h"

#include <QGroupBox>

using namespace cells;
using namespace cells::colours;

void TForm3::FormCreate()
{
    table().build(clMaroon);

    // The main diagonal and everything right of it.
    for (int row = 1; row <= kRows; ++row) {
        // Starting at the row's own number leaves columns 1 and 2 of row 3 uncoloured.
        for (int column = row; column <= kColumns; ++column)
            TriCells.setBackground(cellIndex(row, column), clMoneyGreen);
    }

    matrixSurface_ = new CellSurface(GroupBox1);
    for (CellGrid* grid : {&TriCells, &TriColumnHeads, &TriRowHeads, &TriKeyCells}) {
        registerGrid(*grid);
        matrixSurface_->attach(*grid);
    }
}
