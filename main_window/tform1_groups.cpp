#include "main_window/tform1.h"

#include "controls/memo.h"
#include "text_rules/cleaning.h"

#include <QPushButton>

namespace {

// The caption names what the next press shows; it is the toggle's only state. The
// string itself is never changed, only what the display shows of it.
void toggleFiveGroups(QPushButton* button, controls::Memo* display, const QString& blockCaption,
                      const QString& groupsCaption, const QString& text, int startCount)
{
    if (button->text() == blockCaption) {
        button->setText(groupsCaption);
        display->setText(text_rules::GroupInFives(text, startCount));
    } else {
        button->setText(blockCaption);
        display->setText(text);
    }
}

} // namespace

void TForm1::connectGroupToggles()
{
    connect(BitBtn4, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn4Click));
    connect(BitBtn8, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn8Click));
}

void TForm1::BitBtn4Click()
{
    toggleFiveGroups(BitBtn4, Memo1, QStringLiteral("Fünfer-Gruppen schalten"), QStringLiteral("Blocktext schalten"),
                     CleanedText, TextLength);
}

void TForm1::BitBtn8Click()
{
    toggleFiveGroups(BitBtn8, Memo4, QStringLiteral("Fünfer-Gruppen"), QStringLiteral("Blocktext"), CodeDigits,
                     int(CodeDigits.size()));
}
