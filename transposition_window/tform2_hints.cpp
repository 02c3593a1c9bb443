/*
 * Puts the German tooltips on the controls and cell grids of the first transposition window. The
 * widgets take theirs directly, while the four grids get theirs through the surface they are
 * attached to. So createControls and FormCreate must both have run before, the first for the
 * widgets, the second for the surface.
 */
#include "transposition_window/tform2.h"

#include "cell_view/cell_surface.h"
#include "controls/memo.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

// Tooltips for learners: what each step button, input and cell grid does or shows, and on
// a step button which step comes before it.
void TForm2::createHints()
{
    BitBtn2->setToolTip(QStringLiteral("Übernimmt beide Transpositionsschlüssel und ihre Längen aus dem "
                                       "Hauptfenster und legt den ersten Schlüssel über die Tabelle. Der erste "
                                       "Schritt in diesem Fenster."));
    Edit1->setToolTip(QStringLiteral("Der erste Transpositionsschlüssel, aus dem Hauptfenster übernommen."));
    Edit2->setToolTip(QStringLiteral("Der zweite Transpositionsschlüssel, aus dem Hauptfenster übernommen."));
    // BitBtn7Click reads the box only when it is pressed, so a tick set afterwards does not change
    // digits already filled up.
    CheckBox1->setToolTip(QStringLiteral("Angekreuzt wird mit festen Ziffern aufgefüllt, sonst mit Zufallsziffern."));
    // The quoted name is BitBtn2's caption without its ampersand. A caption changed in
    // createControls has to be changed here too.
    BitBtn7->setToolTip(QStringLiteral("Füllt die codierten Ziffern auf eine durch 5 teilbare Anzahl auf. Zuerst "
                                       "\"Transpositions-Keys abholen\" drücken."));
    BitBtn3->setToolTip(QStringLiteral("Schreibt den aufgefüllten Codesatz Zeile für Zeile unter den ersten "
                                       "Schlüssel in die Tabelle. Zuerst \"Auffüllen auf 5 teilbar\" drücken."));
    // Edit5 shows the whole pattern, Edit7 only the digits that were appended from it.
    Edit5->setToolTip(QStringLiteral("Die Ziffern, aus denen die Auffüllziffern genommen werden."));
    Memo1->setToolTip(QStringLiteral("Der aufgefüllte Codesatz vor der Transposition."));
    Edit6->setToolTip(QStringLiteral("Wie viele Ziffern angefügt werden."));
    Edit7->setToolTip(QStringLiteral("Die angefügten Ziffern."));
    // The digit 0 counts as the highest. Under the key 4071 the columns are read in the order 4,
    // 1, 3, 2.
    BitBtn4->setToolTip(QStringLiteral("Sortiert die Spalten nach den Schlüsselziffern 1, 2, ..., 9, 0 und liest sie "
                                       "spaltenweise aus. Zuerst \"Codesatz abholen\" drücken."));
    BitBtn6->setToolTip(QStringLiteral("Zeigt das Ergebnis der Spaltentransposition in Fünfergruppen oder wieder als "
                                       "Block. Zuerst \"Spalten-Transposition\" drücken."));
    BitBtn5->setToolTip(QStringLiteral("Zeigt das Fenster der zweiten Transposition, auch wieder, nachdem es "
                                       "geschlossen wurde. Zuerst \"Spalten-Transposition\" drücken."));
    Memo2->setToolTip(QStringLiteral("Das Ergebnis der ersten Transposition."));
    BitBtn1->setToolTip(QStringLiteral("Schließt dieses Fenster; \"Transpositionstabelle erstellen\" im Hauptfenster "
                                       "zeigt es wieder."));

    // One hint serves both states, because sortColumns moves the texts within the same cells.
    tableSurface_->setHint(TransCells, QStringLiteral("Die Transpositionstabelle: der Codesatz Zeile für Zeile unter "
                                                      "dem ersten Schlüssel, nach der Transposition nach den "
                                                      "Schlüsselziffern sortiert."));
    tableSurface_->setHint(TransColumnHeads, QStringLiteral("Die Spaltennummern der Tabelle."));
    tableSurface_->setHint(TransKeyCells, QStringLiteral("Die Ziffern des ersten Transpositionsschlüssels, eine je "
                                                         "Spalte."));
    tableSurface_->setHint(TransRowHeads, QStringLiteral("Die Zeilennummern der Tabelle."));
}
