/*
 * Attaches tooltips to the five widgets that followWork fills; they must exist by then, so the
 * constructor calls this after createControls.
 */
#include "blank_window/tform4.h"

#include <QLabel>
#include <QLineEdit>

// Tooltips for learners: what each field of the working shows.
void TForm4::createHints()
{
    Edit1->setToolTip(tr("Die letzten zehn Ziffern des Schlüsselblocks: der erste Summand."));
    Edit2->setToolTip(tr("Die Rangfolge dieser Ziffern: der zweite Summand."));
    // Without a carry, 7 and 5 give 2, not 12.
    Edit3->setToolTip(tr("Die Summe beider, Ziffer für Ziffer ohne Übertrag."));
    Panel2->setToolTip(tr("Die kleinere der beiden berechneten Fehlstellen."));
    Panel3->setToolTip(tr("Die größere der beiden berechneten Fehlstellen."));
}
