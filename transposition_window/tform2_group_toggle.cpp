/*
 * Switches the first read-out in Memo2 between groups of five and one block, and records in the
 * work which of the two views is showing.
 */
#include "transposition_window/form2_texts.h"
#include "transposition_window/tform2.h"

#include "controls/five_group_toggle.h"
#include "controls/memo.h"
#include "work/work.h"

#include <QPushButton>

using transposition_window::showBlockCaption;
using transposition_window::showGroupsCaption;

void TForm2::connectGroupToggle()
{
    connect(BitBtn6, &QPushButton::clicked, this, guardedSlot(&TForm2::BitBtn6Click));
}

void TForm2::BitBtn6Click()
{
    // Counted from what the memo shows now, typed changes included.
    const int startCount = int(Memo2->text().length());
    controls::toggleFiveGroups(*BitBtn6, *Memo2, {showGroupsCaption(), showBlockCaption()},
                               work().transposition().readOut.value_or(QString()), startCount);
    // Read after the toggle: the caption names the next switch, so the block caption means that
    // groups are showing now.
    work().recordGroupedView(work::GroupedView::FirstReadOut, BitBtn6->text() == showBlockCaption());
}
