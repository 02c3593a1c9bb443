#include "main_window/tform1.h"

#include "cell_view/cell_surface.h"

#include <QLabel>
#include <QLineEdit>

using cells::GridRole;
using namespace cells::colours;

// What a screen reader says of the cells and their heads, and the mark that tells the two-digit
// codes (green) from the one-digit ones of the top row (maroon) without their colours.
void TForm1::describeCells()
{
    textSurface_->setRole(TextColumnHeads, GridRole::ColumnHeads);
    textSurface_->setRole(TextRowLabels, GridRole::RowHeads);
    const auto twoDigits = [this](int index) { return TextCells.at(index).background == clGreen; };
    textSurface_->setMarked(TextCells, twoDigits);
    textSurface_->setMeaning(TextCells, [this, twoDigits](int index) {
        if (twoDigits(index))
            return tr("zweistelliger Code");
        if (TextCells.at(index).background == clMaroon)
            return tr("einstelliger Code, obere Zeile");
        return tr("Zeichen der Nachricht");
    });
    textSurface_->setMeaning(TextColumnHeads, [](int) { return tr("Spaltennummer"); });
    textSurface_->setMeaning(TextRowLabels, [](int) { return tr("Zeilennummer"); });
    boardSurface_->setRole(BoardColumnHeads, GridRole::ColumnHeads);
    boardSurface_->setRole(BoardRowLabels, GridRole::RowHeads);
    basisSurface_->setRole(BasisHeads, GridRole::ColumnHeads);
}
