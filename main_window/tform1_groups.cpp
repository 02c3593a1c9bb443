#include "main_window/tform1.h"

#include "controls/five_group_toggle.h"

#include <QPushButton>

void TForm1::connectGroupToggles()
{
    connect(BitBtn4, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn4Click));
    connect(BitBtn8, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn8Click));
}

void TForm1::BitBtn4Click()
{
    controls::toggleFiveGroups(*BitBtn4, *Memo1,
                               {QStringLiteral("Fünfer-Gruppen schalten"), QStringLiteral("Blocktext schalten")},
                               CleanedText, TextLength);
}

void TForm1::BitBtn8Click()
{
    controls::toggleFiveGroups(*BitBtn8, *Memo4, {QStringLiteral("Fünfer-Gruppen"), QStringLiteral("Blocktext")},
                               CodeDigits, int(CodeDigits.size()));
}
