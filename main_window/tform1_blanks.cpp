#include "main_window/tform1.h"

#include "cipher/blank_positions.h"
#include "controls/up_down.h"
#include "text_rules/conversion.h"
#include "text_rules/digits.h"
#include "work/work.h"

#include <QCheckBox>

#include <tuple>

namespace {

// The last row of the chain block's first 60 cells.
constexpr int kBaseRowStart = 50;

} // namespace

void TForm1::connectBlankHandlers()
{
    connect(CheckBox1, &QCheckBox::clicked, this, guardedSlot(&TForm1::CheckBox1Click));
}

void TForm1::CheckBox1Click()
{
    controls::FormBase& blankWindow = context().Form4.frame();

    if (!CheckBox1->isChecked()) {
        UpDown1->setEnabled(true);
        UpDown2->setEnabled(true);
        blankWindow.hide();
        const cipher::Blanks handSet = work().handSetBlanks();
        UpDown1->setPosition(handSet.first);
        UpDown2->setPosition(handSet.second);
        showBlankPositions();
        work().recordBlanksByHand();
        return;
    }

    work().recordHandSetBlanks({UpDown1->position(), UpDown2->position()});
    computeAutomaticBlanks();
}

void TForm1::computeAutomaticBlanks()
{
    UpDown1->setEnabled(false);
    UpDown2->setEnabled(false);
    context().Form4.frame().show();

    work::BlankWorking working;
    cipher::BlankComputation& computation = working.computation;
    for (int j = 0; j < cipher::kBaseDigitCount; ++j)
        computation.baseDigits += ChainCells.text(kBaseRowStart + j);
    computation.positionDigits = cipher::positionDigits(computation.baseDigits);
    // Digit by digit, so that a cell without a digit leaves the sums written so far.
    try {
        for (int j = 0; j < cipher::kBaseDigitCount; ++j)
            computation.sums += text_rules::AddDigitsMod10(computation.baseDigits.mid(j, 1),
                                                           computation.positionDigits.mid(j, 1));
    } catch (const text_rules::ConversionError&) {
        work().recordBlankWorking(working);
        throw;
    }
    std::tie(computation.smaller, computation.larger) = cipher::computedBlanks(computation.sums);
    computation.held =
        cipher::heldBlankPositions(text_rules::toInteger(computation.smaller), text_rules::toInteger(computation.larger));
    working.complete = true;
    work().recordBlankWorking(working);

    // The main window shows what the spinners hold, since the board and the encoding use that.
    UpDown1->setPosition(computation.held.first);
    UpDown2->setPosition(computation.held.second);
    showBlankPositions();
}
