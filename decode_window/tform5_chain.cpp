/*
 * Takes the decoding window back to an earlier step. `captureStepDisplays` must have run once
 * before any clearing, as `clearResultsFrom` restores the stored states; tables, status panels and
 * board texts are reset by hand. `restartChain` clears the recorded results along with the
 * displays.
 */
#include "decode_window/tform5.h"

#include "controls/memo.h"
#include "controls/status_bar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

using namespace cells::colours;

void TForm5::restartChain()
{
    work().restartDecoding();
    // What the steps showed came from the inputs of before.
    clearResultsFrom(2);
}

// Entry i belongs to step i + 2. The board's other three grids are left out because restoring
// whole cells would also bring back which of them show.
void TForm5::captureStepDisplays()
{
    stepDisplaysAtStart_[0].capture({Edit1, Label5}, {});
    stepDisplaysAtStart_[1].capture({Label1, Label2, Label3, Label7, Label8}, {&BlockCells});
    stepDisplaysAtStart_[2].capture({Memo2}, {});
    stepDisplaysAtStart_[3].capture({Memo3}, {});
    stepDisplaysAtStart_[4].capture({Memo4, Label4}, {&BoardColumnHeads, &TextCells});
}

void TForm5::clearResultsFrom(int step)
{
    // What an exercise held back is cleared with the rest.
    withheld_.reset();
    // Clearing from step 4 restores entries 2, 3 and 4; a step below 2 counts as 2, which keeps
    // the index from going negative.
    for (int cleared = std::max(step, 2); cleared <= 6; ++cleared)
        stepDisplaysAtStart_[std::size_t(cleared - 2)].restore();
    const auto clearPanels = [this](std::initializer_list<int> panels) {
        for (int panel : panels)
            StatusBar1->setPanelText(panel, QString());
    };
    if (step <= 2) {
        // Removes the group's marking without changing the text, so no `textChanged` follows.
        Memo1->setExtraSelections({});
        clearPanels({GroupCount, Indicator, MessageLength});
    }
    if (step <= 3)
        clearPanels({KeyLengths, BlankColumns, Direction});
    if (step <= 4) {
        matrix().clear();
        fitRows(ScrollBox1, matrixSurface_, decode_window::DecodeTable::kVisibleRows);
    }
    if (step <= 5) {
        table().clear();
        fitRows(ScrollBox2, tableSurface_, decode_window::DecodeTable::kVisibleRows);
    }
    if (step <= 6) {
        showTranslation(false);
        showVariantNotes();
        // Only the texts: which of the board's cells show is the chosen variant's.
        for (cells::CellGrid* row : {&BoardTopRow, &BoardRowLabels, &BoardLowerRows}) {
            for (int i = 0; i < row->size(); ++i)
                row->setText(i, QStringLiteral("?"));
        }
        clearPanels({TextLength});
    }
}
