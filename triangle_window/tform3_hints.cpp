/*
 * Gives the controls and the four cell grids of the window their German tooltips. Widgets take
 * theirs directly, while the grids take them through matrixSurface_, so both the controls and the
 * surface must exist before this runs. The texts describe what the step handlers do, so a change
 * to a handler's order or output has to be carried over here.
 */
#include "triangle_window/tform3.h"

#include "cell_view/cell_surface.h"
#include "controls/memo.h"

#include <QLineEdit>
#include <QPushButton>

// Tooltips for learners: what each step button, input and cell grid does or shows, and on
// a step button which step comes before it.
void TForm3::createHints()
{
    Edit1->setToolTip(tr("Der zweite Transpositionsschlüssel, aus der ersten Transposition übernommen."));
    // Edit2 serves two steps: BitBtn3Click counts the passes in it, and BitBtn4Click then
    // overwrites it with the number of digits divided by the key length.
    Edit2->setToolTip(tr("Erst die Zahl der Durchgänge beim Markieren, dann die Zahl der vollen Zeilen."));
    // BitBtn2Click fills Memo1 with the digits written into the first table; BitBtn4Click replaces
    // them with the digits read out of it.
    Memo1->setToolTip(tr("Der Codesatz aus der ersten Transposition; beim Einschreiben ihr "
                         "ausgelesener Codesatz, der in die Matrix geht."));
    Memo2->setToolTip(tr("Die fertige Nachricht: Fünfergruppen mit der Kenngruppe (der Zufallszahl) an "
                         "der Stelle, die die sechste Ziffer des Datums angibt."));
    BitBtn2->setToolTip(tr("Übernimmt den zweiten Schlüssel und den Codesatz aus der ersten Transposition "
                           "und legt den Schlüssel über die Matrix. Der erste Schritt in diesem "
                           "Fenster."));
    BitBtn3->setToolTip(tr("Markiert für jede Schlüsselspalte ein Dreieck, in der Reihenfolge der "
                           "Schlüsselziffern. Zuerst \"Codesatz aus erster Transposition abholen\" "
                           "drücken."));
    BitBtn4->setToolTip(tr("Schreibt den Codesatz der ersten Transposition in die Matrix: erst in die "
                           "blauen Felder, dann in die grünen Dreiecke, jeweils Zeile für Zeile. "
                           "Zuerst \"Transpositions-Matrix generieren\" drücken."));
    BitBtn5->setToolTip(tr("Liest die Matrix spaltenweise in der Reihenfolge der Schlüsselziffern "
                           "1, 2, ..., 9, 0 aus und fügt die Kenngruppe ein. Zuerst \"Basiscodesatz in "
                           "die Dreiecksmatreix einschreiben\" drücken."));
    BitBtn1->setToolTip(tr("Schließt dieses Fenster; \"Dreiecks-Spaltentausch\" in der ersten "
                           "Transposition zeigt es wieder."));

    matrixSurface_->setHint(TriCells, tr("Die Matrix der zweiten Transposition; grün sind die Felder "
                                         "der Dreiecke."));
    // Both states are named because markReadOrder overwrites the plain column numbers with the
    // places in the read-out.
    matrixSurface_->setHint(TriColumnHeads, tr("Die Spaltennummern der Matrix; nach dem Auslesen grün "
                                               "mit der Reihenfolge, in der die Spalten gelesen wurden."));
    matrixSurface_->setHint(TriKeyCells, tr("Die Ziffern des zweiten Transpositionsschlüssels, eine je "
                                            "Spalte."));
    matrixSurface_->setHint(TriRowHeads, tr("Die Zeilennummern der Matrix."));
}
