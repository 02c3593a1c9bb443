/*
 * Gives screen readers what sighted users get from position and colour. describeCells assigns the
 * head grids to their cells and turns the green backgrounds into spoken meanings, and
 * nameFieldsForScreenReaders ties the input and result fields to their visible captions. Both work
 * on grids, surfaces and controls that must already exist.
 */
#include "decode_window/tform5.h"

#include "cell_view/cell_surface.h"
#include "controls/accessible_names.h"
#include "controls/memo.h"

using cells::GridRole;
using namespace cells::colours;

// What a screen reader says of the heads beside the cells, and the marks that tell the
// triangles' cells and the two-digit codes without their green.
void TForm5::describeCells()
{
    matrixSurface_->setRole(MatrixRowHeads, GridRole::RowHeads);
    tableSurface_->setRole(TableRowHeads, GridRole::RowHeads);
    for (cells::CellGrid* heads : {&MatrixColumnHeads, &MatrixKeyCells})
        matrixHeadSurface_->setRole(*heads, GridRole::ColumnHeads);
    for (cells::CellGrid* heads : {&TableColumnHeads, &TableKeyCells})
        tableHeadSurface_->setRole(*heads, GridRole::ColumnHeads);
    // The column heads stay in their box over the rows that scroll beneath them.
    matrixSurface_->setHeadsFrom(matrixHeadSurface_);
    tableSurface_->setHeadsFrom(tableHeadSurface_);
    boardSurface_->setRole(BoardColumnHeads, GridRole::ColumnHeads);
    boardSurface_->setRole(BoardRowLabels, GridRole::RowHeads);
    // Looks at the cell's colour when it is called, so the answer follows the table shown at that
    // moment. The green is the only sign used: painting the triangles in another colour would lose
    // both the mark and the meaning.
    const auto inTriangle = [this](int index) { return MatrixCells.at(index).background == clMoneyGreen; };
    matrixSurface_->setMarked(MatrixCells, inTriangle);
    matrixSurface_->setMeaning(MatrixCells, [inTriangle](int index) {
        return inTriangle(index) ? tr("im Dreieck") : tr("außerhalb der Dreiecke");
    });

    textSurface_->setRole(TextColumnHeads, GridRole::ColumnHeads);
    textSurface_->setRole(TextRowLabels, GridRole::RowHeads);
    const auto twoDigits = [this](int index) { return TextCells.at(index).background == clMoneyGreen; };
    textSurface_->setMarked(TextCells, twoDigits);
    textSurface_->setMeaning(TextCells, [this, twoDigits](int index) {
        if (twoDigits(index))
            return tr("zweistelliger Code");
        // The background cannot tell a one-digit code from a cell without a character, so the text
        // decides; an empty cell gets no meaning.
        return TextCells.text(index).isEmpty() ? QString() : tr("einstelliger Code");
    });
}

void TForm5::nameFieldsForScreenReaders()
{
    controls::nameByLabels({{Memo1, StaticText7},
                            {ComboBox1, StaticText18},
                            {Edit1, StaticText8},
                            {Edit2, StaticText9},
                            {Edit6, StaticText11},
                            {Edit7, StaticText12},
                            {Edit8, StaticText14},
                            {Edit9, StaticText15},
                            {Memo2, StaticText1},
                            {Memo3, StaticText2},
                            {Memo4, StaticText16},
                            {Memo5, StaticText21}});
    // The three date fields share the one caption "Datum", so they cannot be paired with labels
    // like the fields above.
    controls::nameDateFields(Edit3, Edit4, Edit5);
}
