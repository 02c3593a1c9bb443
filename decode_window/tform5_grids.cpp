/*
 * Fills the form's cell grids and attaches them to the surfaces that carry them. It runs after the
 * controls are created, because the surfaces take the group boxes and the scroll areas' inner
 * widgets as parents. Cells are added row by row, so other methods can reach a cell by its index
 * alone.
 */
#include "decode_window/tform5.h"

#include "cell_view/cell_surface.h"

#include <QGroupBox>
#include <QScrollArea>

using namespace cells;
using namespace cells::colours;

namespace {

// The text stands before the colours in the cell, but after them among the arguments.
Cell panelCell(int left, int top, int width, int height, Rgb background, Rgb fontColor, const QString& text,
               bool visible = true)
{
    return {left, top, width, height, text, background, fontColor, visible};
}

} // namespace

void TForm5::FormCreate()
{
    matrix().build(clMaroon);
    matrixHeadSurface_ = new CellSurface(GroupBox1);
    matrixSurface_ = new CellSurface(ScrollBox1->widget());
    table().build(clBlack);
    tableHeadSurface_ = new CellSurface(GroupBox2);
    tableSurface_ = new CellSurface(ScrollBox2->widget());
    // Heads and key cells lie on the group box and stay in place; the cells and row heads below
    // lie on the scrolled widget and move together.
    for (CellGrid* grid : {&MatrixColumnHeads, &MatrixKeyCells})
        matrixHeadSurface_->attach(*grid);
    for (CellGrid* grid : {&MatrixCells, &MatrixRowHeads})
        matrixSurface_->attach(*grid);
    for (CellGrid* grid : {&TableColumnHeads, &TableKeyCells})
        tableHeadSurface_->attach(*grid);
    for (CellGrid* grid : {&TableCells, &TableRowHeads})
        tableSurface_->attach(*grid);

    // The fifty-digit block fills five rows; the hundred-digit block all ten.
    blockSurface_ = new CellSurface(GroupBox3);
    BlockCells.reserve(kBlockRows * kBlockColumns);
    // Row 9, column 9 stands at 8 + 135 = 143 and 18 + 99 = 117. Rows 0 to 4 start visible, the
    // others hidden.
    for (int row = 0; row < kBlockRows; ++row) {
        for (int column = 0; column < kBlockColumns; ++column)
            BlockCells.add(panelCell(8 + 15 * column, 18 + 11 * row, 14, 11, clWhite, clBlack, QStringLiteral("?"),
                                     row < kBlockRows / 2));
    }
    blockSurface_->attach(BlockCells);

    boardSurface_ = new CellSurface(GroupBox4);
    // Two lower rows for the program's own board, a third for the 1953 board; its symbols
    // are up to three letters wide.
    for (int i = 0; i < 10; ++i)
        BoardColumnHeads.add(panelCell(40 + 25 * i, 18, 24, 22, clYellow, clRed, QString::number(i)));
    for (int i = 0; i < 10; ++i)
        BoardTopRow.add(panelCell(40 + 25 * i, 42, 24, 22, clNavy, clWhite, QStringLiteral("?")));
    for (int i = 0; i < 3; ++i)
        BoardRowLabels.add(panelCell(12, 66 + 24 * i, 24, 22, clNavy, clWhite, QStringLiteral("?"), i < 2));
    // ComboBox1Change switches the third row by the indices behind the first two rows, so the
    // row-by-row order has to stay.
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 10; ++column)
            BoardLowerRows.add(panelCell(40 + 25 * column, 66 + 24 * row, 24, 22, clSkyBlue, clBlack,
                                         QStringLiteral("?"), row < 2));
    }
    for (CellGrid* grid : {&BoardColumnHeads, &BoardTopRow, &BoardRowLabels, &BoardLowerRows})
        boardSurface_->attach(*grid);

    textSurface_ = new CellSurface(GroupBox7);
    TextCells.reserve(kTextRows * kTextColumns);
    // Cell 30 is row 1, column 5, under the heads "2" and "6", since the heads count from 1. The
    // last row starts at 30 + 12 * 25 = 330 and ends at 341, inside the 346 high box.
    for (int row = 0; row < kTextRows; ++row) {
        for (int column = 0; column < kTextColumns; ++column)
            TextCells.add(panelCell(28 + 16 * column, 30 + 12 * row, 15, 11, clSkyBlue, clBlack, QString()));
    }
    for (int row = 0; row < kTextRows; ++row)
        TextRowLabels.add(panelCell(6, 30 + 12 * row, 18, 11, clNavy, clWhite, QString::number(row + 1)));
    for (int column = 0; column < kTextColumns; ++column)
        TextColumnHeads.add(panelCell(28 + 16 * column, 16, 15, 11, clBlack, clWhite, QString::number(column + 1)));
    for (CellGrid* grid : {&TextCells, &TextRowLabels, &TextColumnHeads})
        textSurface_->attach(*grid);

    // The list names all sixteen grids the class declares; a new grid needs its entry here besides
    // its surface.
    for (CellGrid* grid : {&MatrixCells, &MatrixColumnHeads, &MatrixKeyCells, &MatrixRowHeads, &TableCells,
                                 &TableColumnHeads, &TableKeyCells, &TableRowHeads, &BlockCells, &BoardColumnHeads,
                                 &BoardTopRow, &BoardRowLabels, &BoardLowerRows, &TextCells, &TextRowLabels,
                                 &TextColumnHeads})
        registerGrid(*grid);
}
