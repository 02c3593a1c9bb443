/*
 * Gives the inputs, step buttons, result fields and cell grids of the main window their German
 * tooltips. Widgets take theirs through setToolTip; a cell grid gets its hint through the
 * CellSurface it is attached to. The constructor calls this after FormCreate, because the surfaces
 * must exist by then. The texts restate rules kept in the handlers, such as lengths, colours and
 * the order of steps, so a change to such a rule has to be repeated here.
 */
#include "main_window/tform1.h"

#include "cell_view/cell_surface.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

// Tooltips for learners: what each step button, input and cell grid does or shows, and on
// a step button which step comes before it.
void TForm1::createHints()
{
    Memo1->setToolTip(QStringLiteral("Der Text der Nachricht. Esc leert ihn, Strg+Z hier im Feld holt ihn zurück."));
    // The alphabet named here has 28 characters, as many as the board has places: eight in the top
    // row beside the two blanks and twenty in the lower rows.
    BitBtn2->setToolTip(QStringLiteral("Bringt die Nachricht ins Alphabet des Checkerboards (A bis Z, \"/\" und \".\") "
                                       "und legt sie in die Codierungs-Ansicht. Der erste Schritt."));
    // BitBtn2Click enables this button and BitBtn3Click disables it again, hence the pointer to
    // the cleaning.
    BitBtn4->setToolTip(QStringLiteral("Zeigt den bereinigten Text in Fünfergruppen oder wieder als Block. "
                                       "Zuerst \"Eingabetext bereinigen\" drücken."));
    // The question comes from messageMayGo in BitBtn5Click, whose text makes the same promise
    // about Strg+Z; the two should stay in agreement.
    BitBtn5->setToolTip(tr("Leert nach einer Rückfrage das Eingabefeld für eine neue Nachricht (auch mit Esc); "
                           "Strg+Z im Eingabefeld holt den Text zurück."));
    Edit2->setToolTip(QStringLiteral("Die Spalte der ersten Fehlstelle im Checkerboard; mit den Pfeilen daneben "
                                     "einstellen."));
    // Copied from the edit so that field and spinner explain themselves alike. The edit's hint has
    // to be set first, and the same holds for the other pairs below.
    UpDown1->setToolTip(Edit2->toolTip());
    Edit3->setToolTip(QStringLiteral("Die Spalte der zweiten Fehlstelle im Checkerboard; mit den Pfeilen daneben "
                                     "einstellen."));
    UpDown2->setToolTip(Edit3->toolTip());
    // followWork opens the box only when work() reports the ComputeBlanks step as available, so
    // the hint names the button to press before it.
    CheckBox1->setToolTip(QStringLiteral("Berechnet die beiden Fehlstellen aus dem Schlüsselblock und zeigt den "
                                         "Rechenweg. Zuerst \"alle Basisdaten gültig und richtig?\" drücken."));
    // The colour rule is that of ComboBox2Change: four characters show red, five show black.
    ComboBox2->setToolTip(QStringLiteral("Die fünfstellige Zufallszahl; rot, solange sie nicht fünf Zeichen hat."));
    Edit5->setToolTip(QStringLiteral("Die Agenten-Kennzahl von 10 bis 25; die Pfeiltasten oder die Pfeile daneben "
                                     "ändern sie."));
    UpDown6->setToolTip(Edit5->toolTip());

    // The filtering is done by keywordLetters: "Jäger 7" becomes "GER", as J, the umlaut, the
    // space and the digit drop out. The minimum of eight is checked only when Button1Click asks
    // isUsableKeyword.
    ComboBox1->setToolTip(QStringLiteral("Das Keyword des Checkerboards: Großbuchstaben ohne J, mindestens acht "
                                         "verschiedene. Kleinbuchstaben werden groß, andere Zeichen bleiben draußen."));
    // followTypedDayOrMonth sets the colour: "7" is red and "07" black. A number outside the
    // spinner's range is red as well.
    Edit7->setToolTip(tr("Der Tag des historischen Datums, zweistellig; rot, solange er das nicht ist. "
                         "Die Pfeiltasten oder die Pfeile daneben ändern ihn."));
    UpDown3->setToolTip(Edit7->toolTip());
    Edit8->setToolTip(tr("Der Monat des historischen Datums, zweistellig; rot, solange er das nicht ist. "
                         "Die Pfeiltasten oder die Pfeile daneben ändern ihn."));
    UpDown4->setToolTip(Edit8->toolTip());
    // Edit9Change sets the colour by length once the text is a number: "198" is red, "1980" black.
    Edit9->setToolTip(QStringLiteral("Das Jahr des historischen Datums, vierstellig; rot, solange es das nicht ist. "
                                     "Die Pfeiltasten oder die Pfeile daneben ändern es."));
    UpDown5->setToolTip(Edit9->toolTip());
    // The 20 matches the letter columns of BasisCells, two halves of ten, and the length
    // kPhrasePanelLength allows in the status bar.
    ComboBox3->setToolTip(QStringLiteral("Der Kennsatz: seine ersten 20 Buchstaben ergeben die Grunddaten der "
                                         "Schlüssel."));

    BitBtn3->setToolTip(QStringLiteral("Setzt das Hauptfenster für eine neue Nachricht zurück und schließt die "
                                       "anderen Fenster."));
    BitBtn1->setToolTip(tr("Beendet das Programm; steht eine Nachricht im Eingabefeld, erst nach einer Rückfrage."));
    BitBtn6->setToolTip(QStringLiteral("Berechnet aus Datum, Zufallszahl, Kennsatz und Agenten-Kennzahl den "
                                       "Schlüsselblock und beide Transpositionsschlüssel. Zuerst \"Eingabetext "
                                       "bereinigen\" drücken."));
    Button1->setToolTip(QStringLiteral("Baut aus Keyword und Fehlstellen das Checkerboard. Zuerst \"alle Basisdaten "
                                       "gültig und richtig?\" drücken."));
    // Button2Click asks for the keyword button once more if the blanks have changed since the
    // board was laid.
    Button2->setToolTip(QStringLiteral("Ersetzt jedes Zeichen der Nachricht durch seine Ziffern aus dem "
                                       "Checkerboard. Zuerst \"Keyword anwenden\" drücken."));
    BitBtn7->setToolTip(QStringLiteral("Zeigt das Fenster der ersten Transposition, auch wieder, nachdem es "
                                       "geschlossen wurde. Zuerst \"ENCODING\" drücken."));
    // No earlier step is named, because followWork does not govern this button and BitBtn9Click
    // merely brings the window to the front.
    BitBtn9->setToolTip(QStringLiteral("Öffnet das Fenster, in dem eine fertige Nachricht Schritt für Schritt "
                                       "entschlüsselt wird; es übernimmt die Basisdaten dieses Fensters."));
    // Item 0 is "revers" and the other choice "direkt", as Button1Click, recordInputs and
    // RadioGroup1Click read it.
    RadioGroup1->setToolTip(QStringLiteral("Ob das Restalphabet im Checkerboard rückwärts (revers) oder vorwärts "
                                           "(direkt) hinter dem Keyword steht."));
    BitBtn8->setToolTip(QStringLiteral("Zeigt die codierten Ziffern in Fünfergruppen oder wieder als Block."));

    Edit1->setToolTip(QStringLiteral("Die Zahl der Zeichen des bereinigten Textes."));
    Edit4->setToolTip(QStringLiteral("Die verschiedenen Buchstaben des Keywords, in der Reihenfolge des Keywords."));
    Memo3->setToolTip(QStringLiteral("Das Alphabet des Checkerboards."));
    Edit6->setToolTip(QStringLiteral("Die Differenz aus Zufallszahl und Datum, erweitert auf zehn Ziffern."));
    Memo2->setToolTip(QStringLiteral("Der Schlüsselblock spaltenweise in der Reihenfolge seiner ersten Zeile "
                                     "gelesen: daraus stammen beide Transpositionsschlüssel."));
    Memo4->setToolTip(QStringLiteral("Die codierte Nachricht als Ziffernfolge."));

    // One hint has to cover both uses of these cells: BitBtn2Click writes letters and question
    // marks, Button2Click later puts digits over the letters.
    textSurface_->setHint(TextCells, QStringLiteral("Die bereinigte Nachricht, ein Zeichen je Feld, \"?\" nach dem "
                                                    "Ende; nach ENCODING die Ziffern jedes Zeichens."));
    textSurface_->setHint(TextRowLabels, QStringLiteral("Die Zeilennummern der Codierungs-Ansicht."));
    textSurface_->setHint(TextColumnHeads, QStringLiteral("Die Spaltennummern der Codierungs-Ansicht."));
    boardSurface_->setHint(BoardColumnHeads, QStringLiteral("Die Spaltenziffern 0 bis 9 des Checkerboards."));
    // The blanks stay empty because their column digits open the two-digit codes. With blanks at 3
    // and 7, a code that begins with 3 or 7 has a second digit and any other is complete after
    // one.
    boardSurface_->setHint(BoardTopRow, QStringLiteral("Die obere Zeile des Checkerboards: diese Buchstaben haben "
                                                       "einen einstelligen Code; die Fehlstellen bleiben leer."));
    boardSurface_->setHint(BoardRowLabels, QStringLiteral("Die Zeilenziffern der beiden unteren Zeilen: die Spalten "
                                                          "der beiden Fehlstellen."));
    // The row digit comes first: row 3 and column 5 give 35.
    boardSurface_->setHint(BoardLowerRows, QStringLiteral("Die unteren Zeilen des Checkerboards: Zeilenziffer und "
                                                          "Spaltenziffer ergeben den zweistelligen Code."));
    digitSurface_->setHint(RandomDigitCells, QStringLiteral("Die fünf Ziffern der Zufallszahl."));
    digitSurface_->setHint(DateDigitCells, QStringLiteral("Die sechs Ziffern des bereinigten Datums."));
    // Without a borrow each place is taken modulo ten, so 2 minus 7 gives 5 and the neighbouring
    // digit stays as it is.
    digitSurface_->setHint(DifferenceCells, QStringLiteral("Zufallszahl minus Datum, Ziffer für Ziffer ohne "
                                                           "Übertrag."));
    basisSurface_->setHint(BasisHeads, QStringLiteral("Die Spaltennummern 1 bis 0 der beiden Hälften."));
    // setHint takes a whole grid, so this one text has to explain all six rows.
    basisSurface_->setHint(BasisCells, QStringLiteral("Die Grunddaten: die Buchstaben des Kennsatzes, ihre "
                                                      "Rangfolge, die erweiterte Differenz und daraus die "
                                                      "Spaltenfolge des Schlüsselblocks."));
    // Without a carry only the last digit of a sum is kept: 7 and 8 give 5.
    chainSurface_->setHint(ChainCells, QStringLiteral("Der Schlüsselblock: jede Ziffer ist die Summe zweier "
                                                      "Ziffern davor, ohne Übertrag."));
}
