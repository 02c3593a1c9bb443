/*
 * Switches the cleaned message and the code digits between five-letter groups and a solid block,
 * and records in the work which view is shown.
 */
#include "main_window/tform1.h"

#include "controls/five_group_toggle.h"
#include "work/work.h"

#include <QPushButton>

void TForm1::connectGroupToggles()
{
    connect(BitBtn4, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn4Click));
    connect(BitBtn8, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn8Click));
}

void TForm1::BitBtn4Click()
{
    const controls::FiveGroupCaptions captions{tr("Fünfer-Gruppen schalten"),
                                               tr("Blocktext schalten")};
    controls::toggleFiveGroups(*BitBtn4, *Memo1, captions, work().cleanedText(), work().cleanedLength());
    // The caption is read after the toggle: once the button offers the block, the groups are on
    // view.
    work().recordGroupedView(work::GroupedView::Message, BitBtn4->text() == captions.showBlock);
}

void TForm1::BitBtn8Click()
{
    const controls::FiveGroupCaptions captions{tr("Fünfer-Gruppen"), tr("Blocktext")};
    // One copy serves display, length and record, so the three agree.
    const QString digits = work().codeDigits();
    controls::toggleFiveGroups(*BitBtn8, *Memo4, captions, digits, int(digits.size()));
    work().recordCodeView(digits);
    work().recordGroupedView(work::GroupedView::Code, BitBtn8->text() == captions.showBlock);
}
