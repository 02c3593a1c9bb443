/*
 * Gives the matrix and its heads their roles and spoken meanings, and names the input fields for
 * screen readers. The meanings of the matrix cells and column heads are derived from the
 * background colours that the marking and the read-out paint, so those colours carry state and
 * cannot be changed on one side alone.
 */
#include "triangle_window/tform3.h"

#include "cell_view/cell_surface.h"
#include "controls/accessible_names.h"
#include "controls/memo.h"

using cells::GridRole;
using namespace cells::colours;

// What a screen reader says of the matrix's cells, and the mark that tells the triangles'
// cells apart without their green.
void TForm3::describeCells()
{
    matrixSurface_->setRole(TriColumnHeads, GridRole::ColumnHeads);
    matrixSurface_->setRole(TriKeyCells, GridRole::ColumnHeads);
    matrixSurface_->setRole(TriRowHeads, GridRole::RowHeads);
    // The colour is looked up at each call, so this can be registered in the constructor, before
    // any triangle is marked.
    const auto inTriangle = [this](int index) { return TriCells.at(index).background == clMoneyGreen; };
    matrixSurface_->setMarked(TriCells, inTriangle);
    matrixSurface_->setMeaning(TriCells, [inTriangle](int index) {
        return inTriangle(index) ? tr("im Dreieck") : tr("außerhalb der Dreiecke");
    });
    // clGreen is set by markReadOrder and is a different colour from the clMoneyGreen of the
    // triangles.
    matrixSurface_->setMeaning(TriColumnHeads, [this](int index) {
        return TriColumnHeads.at(index).background == clGreen ? tr("Spaltennummer, Stelle beim Auslesen")
                                                              : tr("Spaltennummer");
    });
    matrixSurface_->setMeaning(TriKeyCells, [](int) { return tr("Schlüsselziffer der Spalte"); });
    matrixSurface_->setMeaning(TriRowHeads, [](int) { return tr("Zeilennummer"); });
}

void TForm3::nameFieldsForScreenReaders()
{
    controls::nameByLabels({{Edit1, StaticText1}});
    // No label stands beside these.
    controls::nameForScreenReaders(Edit2, tr("Durchgänge und volle Zeilen"));
    controls::nameForScreenReaders(Memo1, tr("übernommener Codesatz"));
    controls::nameForScreenReaders(Memo2, tr("fertige Nachricht"));
}
