/*
 * Attaches the learner's explanations to the window's widgets and to the four cell grids. Widgets
 * take a tooltip directly, while the grids get theirs through the surface that draws them. It can
 * run only after createControls() and FormCreate(), which make the widgets and that surface. The
 * texts are looked up at this call, so the language must be installed before the window is built.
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
    // The tooltips of the later steps quote this button's caption and others from createControls()
    // without their ampersands; a caption changed there has to be changed here too.
    BitBtn2->setToolTip(tr("Übernimmt beide Transpositionsschlüssel und ihre Längen aus dem "
                           "Hauptfenster und legt den ersten Schlüssel über die Tabelle. Der erste "
                           "Schritt in diesem Fenster."));
    Edit1->setToolTip(tr("Der erste Transpositionsschlüssel, aus dem Hauptfenster übernommen."));
    Edit2->setToolTip(tr("Der zweite Transpositionsschlüssel, aus dem Hauptfenster übernommen."));
    CheckBox1->setToolTip(tr("Angekreuzt wird mit festen Ziffern aufgefüllt, sonst mit Zufallsziffern."));
    // A count already divisible by 5 is filled up as well: 23 digits get 2 more, 25 get 5.
    BitBtn7->setToolTip(tr("Füllt die codierten Ziffern auf eine durch 5 teilbare Anzahl auf. Zuerst "
                           "\"Transpositions-Keys abholen\" drücken."));
    BitBtn3->setToolTip(tr("Schreibt den aufgefüllten Codesatz Zeile für Zeile unter den ersten "
                           "Schlüssel in die Tabelle. Zuerst \"Auffüllen auf 5 teilbar\" drücken."));
    Edit5->setToolTip(tr("Die Ziffern, aus denen die Auffüllziffern genommen werden."));
    Memo1->setToolTip(tr("Der aufgefüllte Codesatz vor der Transposition."));
    Edit6->setToolTip(tr("Wie viele Ziffern angefügt werden."));
    Edit7->setToolTip(tr("Die angefügten Ziffern."));
    // The digit 0 sorts last: under key 3102 the columns are read in the order 2, 4, 1, 3.
    BitBtn4->setToolTip(tr("Sortiert die Spalten nach den Schlüsselziffern 1, 2, ..., 9, 0 und liest sie "
                           "spaltenweise aus. Zuerst \"Codesatz abholen\" drücken."));
    BitBtn6->setToolTip(tr("Zeigt das Ergebnis der Spaltentransposition in Fünfergruppen oder wieder als "
                           "Block. Zuerst \"Spalten-Transposition\" drücken."));
    BitBtn5->setToolTip(tr("Zeigt das Fenster der zweiten Transposition, auch wieder, nachdem es "
                           "geschlossen wurde. Zuerst \"Spalten-Transposition\" drücken."));
    Memo2->setToolTip(tr("Das Ergebnis der ersten Transposition."));
    BitBtn1->setToolTip(tr("Schließt dieses Fenster; \"Transpositionstabelle erstellen\" im Hauptfenster "
                           "zeigt es wieder."));

    // The cells are no widgets of their own, so the surface is told which grid a hint belongs to.
    tableSurface_->setHint(TransCells, tr("Die Transpositionstabelle: der Codesatz Zeile für Zeile unter "
                                          "dem ersten Schlüssel, nach der Transposition nach den "
                                          "Schlüsselziffern sortiert."));
    tableSurface_->setHint(TransColumnHeads, tr("Die Spaltennummern der Tabelle."));
    tableSurface_->setHint(TransKeyCells, tr("Die Ziffern des ersten Transpositionsschlüssels, eine je "
                                             "Spalte."));
    tableSurface_->setHint(TransRowHeads, tr("Die Zeilennummern der Tabelle."));
}
