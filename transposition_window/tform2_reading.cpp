#include "transposition_window/tform2.h"

#include "cell_view/cell_surface.h"
#include "controls/accessible_names.h"
#include "controls/memo.h"

using cells::GridRole;

// What a screen reader says of the table's cells: the heads over the columns and beside the
// rows, and what each kind of cell holds.
void TForm2::describeCells()
{
    tableSurface_->setRole(TransColumnHeads, GridRole::ColumnHeads);
    tableSurface_->setRole(TransKeyCells, GridRole::ColumnHeads);
    tableSurface_->setRole(TransRowHeads, GridRole::RowHeads);
    tableSurface_->setMeaning(TransCells, [](int) { return tr("Ziffer der Transpositionstabelle"); });
    tableSurface_->setMeaning(TransColumnHeads, [](int) { return tr("Spaltennummer"); });
    tableSurface_->setMeaning(TransKeyCells, [](int) { return tr("Schlüsselziffer der Spalte"); });
    tableSurface_->setMeaning(TransRowHeads, [](int) { return tr("Zeilennummer"); });
}

void TForm2::nameFieldsForScreenReaders()
{
    controls::nameByLabels({{Edit1, StaticText1}, {Edit2, StaticText2}, {Memo1, StaticText3}, {Edit5, StaticText9},
                            {Edit6, StaticText10}, {Edit7, StaticText11}});
}
