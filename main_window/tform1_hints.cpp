/*
 * Gives the form's controls and cell grids their tooltips and its fields their names for screen
 * readers. createHints runs from the constructor once FormCreate has made the surfaces, and calls
 * the naming at its end. The texts repeat button captions, lengths and ranges that other code
 * sets, so a change there has to be carried over here by hand.
 */
#include "main_window/tform1.h"

#include "cell_view/cell_surface.h"
#include "controls/accessible_names.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <utility>

// Tooltips for learners: what each step button, input and cell grid does or shows, and on
// a step button which step comes before it.
void TForm1::createHints()
{
    Memo1->setToolTip(tr("Der Text der Nachricht. Esc leert ihn, Strg+Z hier im Feld holt ihn zurück."));
    BitBtn2->setToolTip(tr("Bringt die Nachricht ins Alphabet des Checkerboards (A bis Z, \"/\" und \".\") "
                           "und legt sie in die Codierungs-Ansicht. Der erste Schritt."));
    // The quoted caption is what the learner looks for on the other button, so it has to match
    // that button's text word for word.
    BitBtn4->setToolTip(tr("Zeigt den bereinigten Text in Fünfergruppen oder wieder als Block. "
                           "Zuerst \"Eingabetext bereinigen\" drücken."));
    BitBtn5->setToolTip(tr("Leert nach einer Rückfrage das Eingabefeld für eine neue Nachricht (auch mit Esc); "
                           "Strg+Z im Eingabefeld holt den Text zurück."));
    Edit2->setToolTip(tr("Die Spalte der ersten Fehlstelle im Checkerboard; mit den Pfeilen daneben "
                         "einstellen."));
    // The spinner gets a copy of its field's tooltip, so the field's text must be set first; the
    // other spinners below follow the same order. A later change to the field's tooltip would not
    // reach the spinner.
    UpDown1->setToolTip(Edit2->toolTip());
    Edit3->setToolTip(tr("Die Spalte der zweiten Fehlstelle im Checkerboard; mit den Pfeilen daneben "
                         "einstellen."));
    UpDown2->setToolTip(Edit3->toolTip());
    CheckBox1->setToolTip(tr("Berechnet die beiden Fehlstellen aus dem Schlüsselblock und zeigt den "
                             "Rechenweg. Zuerst \"alle Basisdaten gültig und richtig?\" drücken."));
    // It speaks of characters, not digits, because ComboBox2Change tests the length alone: five
    // letters turn black too.
    ComboBox2->setToolTip(tr("Die fünfstellige Zufallszahl; rot, solange sie nicht fünf Zeichen hat."));
    // The limits 10 and 25 are written out here, not read from the spinner.
    Edit5->setToolTip(tr("Die Agenten-Kennzahl von 10 bis 25; die Pfeiltasten oder die Pfeile daneben "
                         "ändern sie."));
    UpDown6->setToolTip(Edit5->toolTip());

    // The filtering described is done by keywordLetters: "hallo jo" becomes "HALLOO", losing the
    // space and the J. The filter does not count different letters, so the minimum of eight is not
    // its concern.
    ComboBox1->setToolTip(tr("Das Keyword des Checkerboards: Großbuchstaben ohne J, mindestens acht "
                             "verschiedene. Kleinbuchstaben werden groß, andere Zeichen bleiben draußen."));
    // followTypedDayOrMonth sets the colour: "7" is red because it has one character, while "07"
    // is black if 7 lies in the spinner's range.
    Edit7->setToolTip(tr("Der Tag des historischen Datums, zweistellig; rot, solange er das nicht ist. "
                         "Die Pfeiltasten oder die Pfeile daneben ändern ihn."));
    UpDown3->setToolTip(Edit7->toolTip());
    Edit8->setToolTip(tr("Der Monat des historischen Datums, zweistellig; rot, solange er das nicht ist. "
                         "Die Pfeiltasten oder die Pfeile daneben ändern ihn."));
    UpDown4->setToolTip(Edit8->toolTip());
    // Edit9Change asks for a whole number of four characters, so "195" is red and "1950" black.
    // Unlike day and month, the year is not compared with the spinner's range there.
    Edit9->setToolTip(tr("Das Jahr des historischen Datums, vierstellig; rot, solange es das nicht ist. "
                         "Die Pfeiltasten oder die Pfeile daneben ändern es."));
    UpDown5->setToolTip(Edit9->toolTip());
    ComboBox3->setToolTip(tr("Der Kennsatz: seine ersten 20 Buchstaben ergeben die Grunddaten der "
                             "Schlüssel."));

    BitBtn3->setToolTip(tr("Setzt das Hauptfenster für eine neue Nachricht zurück und schließt die "
                           "anderen Fenster."));
    BitBtn1->setToolTip(tr("Beendet das Programm; steht eine Nachricht im Eingabefeld, erst nach einer Rückfrage."));
    BitBtn6->setToolTip(tr("Berechnet aus Datum, Zufallszahl, Kennsatz und Agenten-Kennzahl den "
                           "Schlüsselblock und beide Transpositionsschlüssel. Zuerst \"Eingabetext "
                           "bereinigen\" drücken."));
    Button1->setToolTip(tr("Baut aus Keyword und Fehlstellen das Checkerboard. Zuerst \"alle Basisdaten "
                           "gültig und richtig?\" drücken."));
    Button2->setToolTip(tr("Ersetzt jedes Zeichen der Nachricht durch seine Ziffern aus dem "
                           "Checkerboard. Zuerst \"Keyword anwenden\" drücken."));
    BitBtn7->setToolTip(tr("Zeigt das Fenster der ersten Transposition, auch wieder, nachdem es "
                           "geschlossen wurde. Zuerst \"ENCODING\" drücken."));
    BitBtn9->setToolTip(tr("Öffnet das Fenster, in dem eine fertige Nachricht Schritt für Schritt "
                           "entschlüsselt wird; es übernimmt die Basisdaten dieses Fensters."));
    RadioGroup1->setToolTip(tr("Ob das Restalphabet im Checkerboard rückwärts (revers) oder vorwärts "
                               "(direkt) hinter dem Keyword steht."));
    BitBtn8->setToolTip(tr("Zeigt die codierten Ziffern in Fünfergruppen oder wieder als Block."));

    Edit1->setToolTip(tr("Die Zahl der Zeichen des bereinigten Textes."));
    Edit4->setToolTip(tr("Die verschiedenen Buchstaben des Keywords, in der Reihenfolge des Keywords."));
    Memo3->setToolTip(tr("Das Alphabet des Checkerboards."));
    Edit6->setToolTip(tr("Die Differenz aus Zufallszahl und Datum, erweitert auf zehn Ziffern."));
    Memo2->setToolTip(tr("Der Schlüsselblock spaltenweise in der Reihenfolge seiner ersten Zeile "
                         "gelesen: daraus stammen beide Transpositionsschlüssel."));
    Memo4->setToolTip(tr("Die codierte Nachricht als Ziffernfolge."));

    // Several grids share one surface, so a hint is set through the surface and names its grid.
    // Each grid must be paired with the surface FormCreate attached it to.
    textSurface_->setHint(TextCells, tr("Die bereinigte Nachricht, ein Zeichen je Feld, \"?\" nach dem "
                                        "Ende; nach ENCODING die Ziffern jedes Zeichens."));
    textSurface_->setHint(TextRowLabels, tr("Die Zeilennummern der Codierungs-Ansicht."));
    textSurface_->setHint(TextColumnHeads, tr("Die Spaltennummern der Codierungs-Ansicht."));
    boardSurface_->setHint(BoardColumnHeads, tr("Die Spaltenziffern 0 bis 9 des Checkerboards."));
    boardSurface_->setHint(BoardTopRow, tr("Die obere Zeile des Checkerboards: diese Buchstaben haben "
                                           "einen einstelligen Code; die Fehlstellen bleiben leer."));
    boardSurface_->setHint(BoardRowLabels, tr("Die Zeilenziffern der beiden unteren Zeilen: die Spalten "
                                              "der beiden Fehlstellen."));
    // With blanks in columns 3 and 7, the lower rows are numbered 3 and 7, and the letter in row
    // 7, column 2 gets the code 72. The top row has no letter at 3 or 7, so a leading 3 or 7 marks
    // a two-digit code.
    boardSurface_->setHint(BoardLowerRows, tr("Die unteren Zeilen des Checkerboards: Zeilenziffer und "
                                              "Spaltenziffer ergeben den zweistelligen Code."));
    digitSurface_->setHint(RandomDigitCells, tr("Die fünf Ziffern der Zufallszahl."));
    digitSurface_->setHint(DateDigitCells, tr("Die sechs Ziffern des bereinigten Datums."));
    // Without a borrow, 3 minus 7 gives 6, and the digit to the left is not changed.
    digitSurface_->setHint(DifferenceCells, tr("Zufallszahl minus Datum, Ziffer für Ziffer ohne "
                                               "Übertrag."));
    // The heads run from 1 to 0 because the tenth column of each half shows 0; the divider between
    // the halves has no number.
    basisSurface_->setHint(BasisHeads, tr("Die Spaltennummern 1 bis 0 der beiden Hälften."));
    basisSurface_->setHint(BasisCells, tr("Die Grunddaten: die Buchstaben des Kennsatzes, ihre "
                                          "Rangfolge, die erweiterte Differenz und daraus die "
                                          "Spaltenfolge des Schlüsselblocks."));
    // Without a carry, 7 and 8 give 5, the last digit of 15.
    chainSurface_->setHint(ChainCells, tr("Der Schlüsselblock: jede Ziffer ist die Summe zweier "
                                          "Ziffern davor, ohne Übertrag."));
    nameFieldsForScreenReaders();
}

// Fields with a caption beside them take their name from that label, so the spoken and visible
// names agree. The others get a text of their own, since a box title is not tied to the field.
void TForm1::nameFieldsForScreenReaders()
{
    // Each pair is the field, then its label. A wrong label would still compile and give the field
    // a misleading name.
    controls::nameByLabels({{Edit1, StaticText6}, {Edit2, StaticText5}, {Edit3, StaticText8}, {ComboBox2, StaticText11},
                            {Edit5, StaticText16}, {ComboBox1, StaticText4}, {Edit6, StaticText21},
                            {Memo2, StaticText25}, {Memo4, StaticText28}});
    // The order is day, month, year, the same as in recordInputs.
    controls::nameDateFields(Edit7, Edit8, Edit9);
    // The fields under a box's title alone.
    controls::nameForScreenReaders(ComboBox3, tr("Kennsatz"));
    // This name is shorter than the tooltip, which also explains the order of the letters.
    controls::nameForScreenReaders(Edit4, tr("Buchstaben des Keywords"));
    controls::nameForScreenReaders(Memo1, tr("Nachricht"));
    controls::nameForScreenReaders(Memo3, tr("Alphabet des Checkerboards"));
}
