/*
 * Switches the two checkerboard blanks between positions set by hand and positions computed by
 * work(). Ticking stores the spinner values before the computation overwrites them; unticking
 * hides the blank window and puts the stored values back.
 */
#include "main_window/tform1.h"

#include "cipher/blank_positions.h"
#include "controls/up_down.h"
#include "work/work.h"

#include <QCheckBox>

void TForm1::connectBlankHandlers()
{
    connect(CheckBox1, &QCheckBox::clicked, this, guardedSlot(&TForm1::CheckBox1Click));
}

void TForm1::CheckBox1Click()
{
    controls::FormBase& blankWindow = context().Form4.frame();

    // clicked arrives after the box has changed, so unchecked here means the user has just gone
    // back to manual positions.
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
    // The spinners stay locked while the box is ticked; BitBtn3Click keeps to the same rule.
    UpDown1->setEnabled(false);
    UpDown2->setEnabled(false);
    context().Form4.frame().show();

    const cipher::Blanks held = work().computeBlanks(work().blankBase());

    // The main window shows what the spinners hold, since the board and the encoding use that.
    UpDown1->setPosition(held.first);
    UpDown2->setPosition(held.second);
    showBlankPositions();
}
