/*
 * Sets tooltips on the five fields that followWork fills; it dereferences them, so the constructor
 * calls it after createControls.
 */
#include "blank_window/tform4.h"

#include <QLabel>
#include <QLineEdit>

// Tooltips for learners: what each field of the working shows.
void TForm4::createHints()
{
    Edit1->setToolTip(QStringLiteral("Die letzten zehn Ziffern des Schlüsselblocks: der erste Summand."));
    Edit2->setToolTip(QStringLiteral("Die Rangfolge dieser Ziffern: der zweite Summand."));
    Edit3->setToolTip(QStringLiteral("Die Summe beider, Ziffer für Ziffer ohne Übertrag."));
    Panel2->setToolTip(QStringLiteral("Die kleinere der beiden berechneten Fehlstellen."));
    Panel3->setToolTip(QStringLiteral("Die größere der beiden berechneten Fehlstellen."));
}
