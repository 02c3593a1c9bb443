<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>AccessibleNames</name>
    <message>
        <source>Tag des Datums</source>
        <translation>Day of the date</translation>
    </message>
    <message>
        <source>Monat des Datums</source>
        <translation>Month of the date</translation>
    </message>
    <message>
        <source>Jahr des Datums</source>
        <translation>Year of the date</translation>
    </message>
</context>
<context>
    <name>Buttons</name>
    <message>
        <source>&amp;Wiederholen</source>
        <translation>&amp;Start over</translation>
    </message>
    <message>
        <source>S&amp;chließen</source>
        <translation>&amp;Close</translation>
    </message>
</context>
<context>
    <name>Language</name>
    <message>
        <source>SPRACHE</source>
        <translation>LANGUAGE</translation>
    </message>
    <message>
        <source>Ab dem nächsten Start ist die Oberfläche englisch.</source>
        <translation>From the next start on, the interface is in English.</translation>
    </message>
    <message>
        <source>Ab dem nächsten Start ist die Oberfläche deutsch.</source>
        <translation>From the next start on, the interface is in German.</translation>
    </message>
    <message>
        <source>&amp;Sprache (Language)</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>Sprache</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Sprache der Oberfläche: de oder en (ohne Angabe die im Menü gewählte, sonst die des Systems).</source>
        <translation>Language of the interface: de or en (by default the one chosen in the menu, else the system&apos;s).</translation>
    </message>
</context>
<context>
    <name>MessageSink</name>
    <message>
        <source>Rückfrage</source>
        <translation>Question</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Verwerfen</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>Abbrechen</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Achtung</source>
        <translation>Attention</translation>
    </message>
    <message>
        <source>Fehler</source>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>Project1</name>
    <message>
        <source>VIC-Arbeiten (*.vic)</source>
        <translation>VIC works (*.vic)</translation>
    </message>
    <message>
        <source>Die Arbeit</source>
        <translation>The work</translation>
    </message>
    <message>
        <source>Die Arbeit &apos;%1&apos;</source>
        <translation>The work &apos;%1&apos;</translation>
    </message>
    <message>
        <source>%1 hat ungespeicherte Änderungen.
Vor dem Schließen speichern?</source>
        <translation>%1 has unsaved changes.
Save them before closing?</translation>
    </message>
    <message>
        <source>Arbeit öffnen</source>
        <translation>Open work</translation>
    </message>
    <message>
        <source>Arbeit speichern</source>
        <translation>Save work</translation>
    </message>
    <message>
        <source>(keine)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>Über die VIC-Werkbank</source>
        <translation>About the VIC Workbench</translation>
    </message>
    <message>
        <source>VIC-Werkbank %1

Der VIC-Code Schritt für Schritt: verschlüsseln, entschlüsseln, nachvollziehen.

Lizenz: %2</source>
        <translation>VIC Workbench %1

The VIC cipher step by step: encipher, decipher, follow every step.

The procedure and its texts are German: the checkerboard, and digits and umlauts spelled out in German when the message is cleaned.

Licence: %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Das Programm beenden?
Die Nachricht und alle Zwischenergebnisse gehen verloren.</source>
        <translation>Quit the program?
The message and all intermediate results will be lost.</translation>
    </message>
    <message>
        <source>... die Felstellenpositionen dürfen nicht gleich sein!</source>
        <translation>... the two blank positions must not be the same!</translation>
    </message>
    <message>
        <source>Die Fehlstellen sind nicht mehr die, mit denen das Checkerboard angelegt wurde - bitte &quot;Keyword anwenden&quot; erneut drücken.</source>
        <translation>The blank positions are no longer the ones the checkerboard was laid out with - please press &quot;Apply keyword&quot; again.</translation>
    </message>
    <message>
        <source>Passt in beide Tabellen: %1 Ziffern, %2 und %3 von %4 Zeilen unter Schlüssel 1 und 2.</source>
        <translation>Fits both tables: %1 digits, %2 and %3 of %4 rows under keys 1 and 2.</translation>
    </message>
    <message>
        <source>Passt nicht: %1 Ziffern, %2 und %3 von %4 Zeilen unter Schlüssel 1 und 2 - %5 Zeichen zu lang.</source>
        <translation>Does not fit: %1 digits, %2 and %3 of %4 rows under keys 1 and 2 - %5 characters too long.</translation>
    </message>
    <message numerus="yes">
        <source>%1 (%n entfernt)</source>
        <translation>
            <numerusform>%1 (%n removed)</numerusform>
            <numerusform>%1 (%n removed)</numerusform>
        </translation>
    </message>
    <message>
        <source>Den Eingabetext löschen?
Strg+Z im Eingabefeld holt ihn zurück.</source>
        <translation>Clear the message?
Ctrl+Z in the text field brings it back.</translation>
    </message>
    <message>
        <source>Übungsmodus</source>
        <translation>Exercise mode</translation>
    </message>
    <message>
        <source>Üben: Die Schritte lassen ihre Ergebnisse frei, Sie füllen sie von Hand aus und lassen jede Ziffer prüfen. Ausgeschaltet füllt das Programm einen offenen Schritt aus.</source>
        <translation>Practice: the steps leave their results blank, you work them out by hand and have every digit checked. Switched off, the program fills in an open step itself.</translation>
    </message>
    <message>
        <source>DER VIC-Code - Encoding</source>
        <translation>THE VIC cipher - Encoding</translation>
    </message>
    <message>
        <source>Fünfer-Gruppen schalten</source>
        <translation>Show groups of five</translation>
    </message>
    <message>
        <source>Blocktext schalten</source>
        <translation>Show as one block</translation>
    </message>
    <message>
        <source>Fünfer-Gruppen</source>
        <translation>Five-figure groups</translation>
    </message>
    <message>
        <source>Blocktext</source>
        <translation>One block</translation>
    </message>
    <message>
        <source>Der Text der Nachricht. Esc leert ihn, Strg+Z hier im Feld holt ihn zurück.</source>
        <translation>The text of the message. Esc clears it, Ctrl+Z in this field brings it back.</translation>
    </message>
    <message>
        <source>Bringt die Nachricht ins Alphabet des Checkerboards (A bis Z, &quot;/&quot; und &quot;.&quot;) und legt sie in die Codierungs-Ansicht. Der erste Schritt.</source>
        <translation>Reduces the message to the alphabet of the checkerboard (A to Z, &quot;/&quot; and &quot;.&quot;) and lays it out in the encoding view. The first step. Digits and umlauts are spelled out in German: 7 becomes SIEBEN, Ä becomes AE.</translation>
    </message>
    <message>
        <source>Zeigt den bereinigten Text in Fünfergruppen oder wieder als Block. Zuerst &quot;Eingabetext bereinigen&quot; drücken.</source>
        <translation>Shows the cleaned text in groups of five letters or again as one block. Press &quot;Clean up text&quot; first.</translation>
    </message>
    <message>
        <source>Leert nach einer Rückfrage das Eingabefeld für eine neue Nachricht (auch mit Esc); Strg+Z im Eingabefeld holt den Text zurück.</source>
        <translation>After asking, empties the text field for a new message (Esc does too); Ctrl+Z in the text field brings the text back.</translation>
    </message>
    <message>
        <source>Die Spalte der ersten Fehlstelle im Checkerboard; mit den Pfeilen daneben einstellen.</source>
        <translation>The column of the first blank position in the checkerboard; set it with the arrows beside it.</translation>
    </message>
    <message>
        <source>Die Spalte der zweiten Fehlstelle im Checkerboard; mit den Pfeilen daneben einstellen.</source>
        <translation>The column of the second blank position in the checkerboard; set it with the arrows beside it.</translation>
    </message>
    <message>
        <source>Berechnet die beiden Fehlstellen aus dem Schlüsselblock und zeigt den Rechenweg. Zuerst &quot;alle Basisdaten gültig und richtig?&quot; drücken.</source>
        <translation>Works out both blank positions from the key block and shows the working. Press &quot;All key data valid and correct?&quot; first.</translation>
    </message>
    <message>
        <source>Die fünfstellige Zufallszahl; rot, solange sie nicht fünf Zeichen hat.</source>
        <translation>The five-digit random number (the indicator group); red while it does not have five characters.</translation>
    </message>
    <message>
        <source>Die Agenten-Kennzahl von 10 bis 25; die Pfeiltasten oder die Pfeile daneben ändern sie.</source>
        <translation>The agent number, 10 to 25; the arrow keys or the arrows beside it change it.</translation>
    </message>
    <message>
        <source>Das Keyword des Checkerboards: Großbuchstaben ohne J, mindestens acht verschiedene. Kleinbuchstaben werden groß, andere Zeichen bleiben draußen.</source>
        <translation>The keyword of the checkerboard: capital letters without J, at least eight different ones. Small letters become capitals, other characters are left out.</translation>
    </message>
    <message>
        <source>Der Tag des historischen Datums, zweistellig; rot, solange er das nicht ist. Die Pfeiltasten oder die Pfeile daneben ändern ihn.</source>
        <translation>The day of the historic date, two digits; red while it is not. The arrow keys or the arrows beside it change it.</translation>
    </message>
    <message>
        <source>Der Monat des historischen Datums, zweistellig; rot, solange er das nicht ist. Die Pfeiltasten oder die Pfeile daneben ändern ihn.</source>
        <translation>The month of the historic date, two digits; red while it is not. The arrow keys or the arrows beside it change it.</translation>
    </message>
    <message>
        <source>Das Jahr des historischen Datums, vierstellig; rot, solange es das nicht ist. Die Pfeiltasten oder die Pfeile daneben ändern es.</source>
        <translation>The year of the historic date, four digits; red while it is not. The arrow keys or the arrows beside it change it.</translation>
    </message>
    <message>
        <source>Der Kennsatz: seine ersten 20 Buchstaben ergeben die Grunddaten der Schlüssel.</source>
        <translation>The key phrase: its first 20 letters give the basic data of the keys.</translation>
    </message>
    <message>
        <source>Setzt das Hauptfenster für eine neue Nachricht zurück und schließt die anderen Fenster.</source>
        <translation>Resets the main window for a new message and closes the other windows.</translation>
    </message>
    <message>
        <source>Beendet das Programm; steht eine Nachricht im Eingabefeld, erst nach einer Rückfrage.</source>
        <translation>Quits the program; asks first if there is a message in the text field.</translation>
    </message>
    <message>
        <source>Berechnet aus Datum, Zufallszahl, Kennsatz und Agenten-Kennzahl den Schlüsselblock und beide Transpositionsschlüssel. Zuerst &quot;Eingabetext bereinigen&quot; drücken.</source>
        <translation>Derives the key block and both transposition keys from the date, random number, key phrase and agent number. Press &quot;Clean up text&quot; first.</translation>
    </message>
    <message>
        <source>Baut aus Keyword und Fehlstellen das Checkerboard. Zuerst &quot;alle Basisdaten gültig und richtig?&quot; drücken.</source>
        <translation>Lays out the straddling checkerboard from the keyword and the blank positions. Press &quot;All key data valid and correct?&quot; first.</translation>
    </message>
    <message>
        <source>Ersetzt jedes Zeichen der Nachricht durch seine Ziffern aus dem Checkerboard. Zuerst &quot;Keyword anwenden&quot; drücken.</source>
        <translation>Replaces every character of the message by its digits from the checkerboard. Press &quot;Apply keyword&quot; first.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster der ersten Transposition, auch wieder, nachdem es geschlossen wurde. Zuerst &quot;ENCODING&quot; drücken.</source>
        <translation>Shows the window of the first (columnar) transposition, again too after it was closed. Press &quot;ENCODE&quot; first.</translation>
    </message>
    <message>
        <source>Öffnet das Fenster, in dem eine fertige Nachricht Schritt für Schritt entschlüsselt wird; es übernimmt die Basisdaten dieses Fensters.</source>
        <translation>Opens the window in which a finished message is decoded step by step; it takes over the key data of this window.</translation>
    </message>
    <message>
        <source>Ob das Restalphabet im Checkerboard rückwärts (revers) oder vorwärts (direkt) hinter dem Keyword steht.</source>
        <translation>Whether the rest of the alphabet follows the keyword in the checkerboard in order (from A) or reversed (from Z).</translation>
    </message>
    <message>
        <source>Zeigt die codierten Ziffern in Fünfergruppen oder wieder als Block.</source>
        <translation>Shows the encoded digits in five-figure groups or again as one block.</translation>
    </message>
    <message>
        <source>Die Zahl der Zeichen des bereinigten Textes.</source>
        <translation>The number of characters of the cleaned text.</translation>
    </message>
    <message>
        <source>Die verschiedenen Buchstaben des Keywords, in der Reihenfolge des Keywords.</source>
        <translation>The different letters of the keyword, in the order of the keyword.</translation>
    </message>
    <message>
        <source>Das Alphabet des Checkerboards.</source>
        <translation>The alphabet of the checkerboard.</translation>
    </message>
    <message>
        <source>Die Differenz aus Zufallszahl und Datum, erweitert auf zehn Ziffern.</source>
        <translation>The difference of random number and date, extended to ten digits.</translation>
    </message>
    <message>
        <source>Der Schlüsselblock spaltenweise in der Reihenfolge seiner ersten Zeile gelesen: daraus stammen beide Transpositionsschlüssel.</source>
        <translation>The key block read out column by column in the order of its first row: both transposition keys come from it.</translation>
    </message>
    <message>
        <source>Die codierte Nachricht als Ziffernfolge.</source>
        <translation>The encoded message as a string of digits.</translation>
    </message>
    <message>
        <source>Die bereinigte Nachricht, ein Zeichen je Feld, &quot;?&quot; nach dem Ende; nach ENCODING die Ziffern jedes Zeichens.</source>
        <translation>The cleaned message, one character per cell, &quot;?&quot; after its end; after ENCODE the digits of each character.</translation>
    </message>
    <message>
        <source>Die Zeilennummern der Codierungs-Ansicht.</source>
        <translation>The row numbers of the encoding view.</translation>
    </message>
    <message>
        <source>Die Spaltennummern der Codierungs-Ansicht.</source>
        <translation>The column numbers of the encoding view.</translation>
    </message>
    <message>
        <source>Die Spaltenziffern 0 bis 9 des Checkerboards.</source>
        <translation>The column digits 0 to 9 of the checkerboard.</translation>
    </message>
    <message>
        <source>Die obere Zeile des Checkerboards: diese Buchstaben haben einen einstelligen Code; die Fehlstellen bleiben leer.</source>
        <translation>The top row of the checkerboard: these letters have a one-digit code; the blank positions stay empty.</translation>
    </message>
    <message>
        <source>Die Zeilenziffern der beiden unteren Zeilen: die Spalten der beiden Fehlstellen.</source>
        <translation>The row digits of the two lower rows: the columns of the two blank positions.</translation>
    </message>
    <message>
        <source>Die unteren Zeilen des Checkerboards: Zeilenziffer und Spaltenziffer ergeben den zweistelligen Code.</source>
        <translation>The lower rows of the checkerboard: row digit and column digit make the two-digit code.</translation>
    </message>
    <message>
        <source>Die fünf Ziffern der Zufallszahl.</source>
        <translation>The five digits of the random number.</translation>
    </message>
    <message>
        <source>Die sechs Ziffern des bereinigten Datums.</source>
        <translation>The six digits of the date.</translation>
    </message>
    <message>
        <source>Zufallszahl minus Datum, Ziffer für Ziffer ohne Übertrag.</source>
        <translation>Random number minus date, digit by digit without borrowing.</translation>
    </message>
    <message>
        <source>Die Spaltennummern 1 bis 0 der beiden Hälften.</source>
        <translation>The column numbers 1 to 0 of the two halves.</translation>
    </message>
    <message>
        <source>Die Grunddaten: die Buchstaben des Kennsatzes, ihre Rangfolge, die erweiterte Differenz und daraus die Spaltenfolge des Schlüsselblocks.</source>
        <translation>The basic data: the letters of the key phrase, their ranking, the extended difference and from these the column order of the key block.</translation>
    </message>
    <message>
        <source>Der Schlüsselblock: jede Ziffer ist die Summe zweier Ziffern davor, ohne Übertrag.</source>
        <translation>The key block by chain addition: every digit is the sum of two digits before it, without carrying.</translation>
    </message>
    <message>
        <source>revers</source>
        <translation>reversed</translation>
    </message>
    <message>
        <source>direkt</source>
        <translation>in order</translation>
    </message>
    <message>
        <source>Codierungs-Asnsicht des Eingabetextes</source>
        <translation>Encoding view of the message</translation>
    </message>
    <message>
        <source>E&amp;ntschlüsseln …</source>
        <translation>&amp;Decode …</translation>
    </message>
    <message>
        <source>VIC-Code/Chiffre</source>
        <translation>VIC code/cipher</translation>
    </message>
    <message>
        <source>... begonnen:</source>
        <translation>... started:</translation>
    </message>
    <message>
        <source>... letzter Arbeitsstand:</source>
        <translation>... last revised:</translation>
    </message>
    <message>
        <source>2. Fehlstelle</source>
        <translation>2nd blank</translation>
    </message>
    <message>
        <source>zweiter Transpositionsschlüssel:</source>
        <translation>second transposition key:</translation>
    </message>
    <message>
        <source>Eingabe-Texlänge:</source>
        <translation>Text length:</translation>
    </message>
    <message>
        <source>Historisches Datum:</source>
        <translation>Historic date:</translation>
    </message>
    <message>
        <source>Zufallszahl:</source>
        <translation>Random no.:</translation>
    </message>
    <message>
        <source>Keyword:</source>
        <translation>Keyword:</translation>
    </message>
    <message>
        <source>1. Fehlstelle:</source>
        <translation>1st blank:</translation>
    </message>
    <message>
        <source>2. Fehlstelle:</source>
        <translation>2nd blank:</translation>
    </message>
    <message>
        <source>Restalphabet:</source>
        <translation>Alphabet rest:</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Kennsatz-Verbleib</source>
        <translation>Key phrase</translation>
    </message>
    <message>
        <source>Transpositionen</source>
        <translation>Transpositions</translation>
    </message>
    <message>
        <source>Eingabeseite</source>
        <translation>Input</translation>
    </message>
    <message>
        <source>Eingabetext &amp;bereinigen</source>
        <translation>Clean &amp;up text</translation>
    </message>
    <message>
        <source>Eingabetext löschen</source>
        <translation>Clear text</translation>
    </message>
    <message>
        <source>Aktuelle Zeichenzahl</source>
        <translation>Current length</translation>
    </message>
    <message>
        <source>1. Fehlstelle</source>
        <translation>1st blank</translation>
    </message>
    <message>
        <source>Fehlstellen automatisch berechnen?</source>
        <translation>Work out the blanks automatically?</translation>
    </message>
    <message>
        <source>... fünstellige Zufallszahl:</source>
        <translation>... five-digit random number:</translation>
    </message>
    <message>
        <source>Nummer:</source>
        <translation>No.:</translation>
    </message>
    <message>
        <source>... Agenten-Kennzahl:</source>
        <translation>... agent number:</translation>
    </message>
    <message>
        <source>Ablaufsteuerung</source>
        <translation>Procedure</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>Auswahlnummer 1. Keyword</source>
        <translation>Keyword no. in the list</translation>
    </message>
    <message>
        <source>sechstelliges Datum</source>
        <translation>six-digit date</translation>
    </message>
    <message>
        <source>die Grunddaten mit allen Keyelementen bereit zur Verarbeitung</source>
        <translation>the basic data with all key elements, ready for use</translation>
    </message>
    <message>
        <source>Bedienkonsole</source>
        <translation>Control panel</translation>
    </message>
    <message>
        <source>&amp;alle Basisdaten gültig und richtig?</source>
        <translation>&amp;All key data valid and correct?</translation>
    </message>
    <message>
        <source>&amp;Keyword anwenden</source>
        <translation>Apply &amp;keyword</translation>
    </message>
    <message>
        <source>&amp;ENCODING</source>
        <translation>&amp;ENCODE</translation>
    </message>
    <message>
        <source>&amp;Transpositionstabelle erstellen</source>
        <translation>Build &amp;transposition table</translation>
    </message>
    <message>
        <source>Arbeitsrichtung</source>
        <translation>Rest of the alphabet</translation>
    </message>
    <message>
        <source>Restalphabet Keyword revers eintragen</source>
        <translation>after the keyword, reversed</translation>
    </message>
    <message>
        <source>Restalphabet Keyword direkt eintragen</source>
        <translation>after the keyword, in order</translation>
    </message>
    <message>
        <source>resultierende VIC-Code-Tabelle</source>
        <translation>resulting checkerboard</translation>
    </message>
    <message>
        <source>Mathematische Grundwerte</source>
        <translation>Arithmetic basics</translation>
    </message>
    <message>
        <source>Zufallszahl</source>
        <translation>Random number</translation>
    </message>
    <message>
        <source>... bereinigtes Datum</source>
        <translation>... date digits</translation>
    </message>
    <message>
        <source>Modulo-Differenz</source>
        <translation>Difference mod 10</translation>
    </message>
    <message>
        <source>... erweitert auf 10 Stellen</source>
        <translation>... extended to 10 digits</translation>
    </message>
    <message>
        <source>Ausgabeseite</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Abschließende Codegruppe Zahlenschlüssel</source>
        <translation>Final code group, numeric key</translation>
    </message>
    <message>
        <source>... spaltenweise sortiert ausgelesene Ziffernfolge (0 = 10)</source>
        <translation>... digits read out column by column in key order (0 = 10)</translation>
    </message>
    <message>
        <source>Eingabetext codiert</source>
        <translation>Message encoded</translation>
    </message>
    <message>
        <source>Agentenkennzahl</source>
        <translation>Agent number</translation>
    </message>
    <message>
        <source>1. Transpositionslänge:</source>
        <translation>1st key length:</translation>
    </message>
    <message>
        <source>2. Transpositionslänge:</source>
        <translation>2nd key length:</translation>
    </message>
    <message>
        <source>erster Transpositionsschlüssel:</source>
        <translation>first transposition key:</translation>
    </message>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Neu</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>Ö&amp;ffnen …</source>
        <translation>&amp;Open …</translation>
    </message>
    <message>
        <source>&amp;Zuletzt geöffnet</source>
        <translation>Open &amp;recent</translation>
    </message>
    <message>
        <source>&amp;Speichern</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Speichern &amp;unter …</source>
        <translation>Save &amp;as …</translation>
    </message>
    <message>
        <source>&amp;Drucken …</source>
        <translation>&amp;Print …</translation>
    </message>
    <message>
        <source>Als &amp;PDF exportieren …</source>
        <translation>Export as P&amp;DF …</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Hilfe</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Anleitung</source>
        <translation>&amp;Guide</translation>
    </message>
    <message>
        <source>Ü&amp;ber</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>zweistelliger Code</source>
        <translation>two-digit code</translation>
    </message>
    <message>
        <source>einstelliger Code, obere Zeile</source>
        <translation>one-digit code, top row</translation>
    </message>
    <message>
        <source>Zeichen der Nachricht</source>
        <translation>character of the message</translation>
    </message>
    <message>
        <source>Spaltennummer</source>
        <translation>column number</translation>
    </message>
    <message>
        <source>Zeilennummer</source>
        <translation>row number</translation>
    </message>
    <message>
        <source>Kennsatz</source>
        <translation>Key phrase</translation>
    </message>
    <message>
        <source>Buchstaben des Keywords</source>
        <translation>Letters of the keyword</translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Alphabet des Checkerboards</source>
        <translation>Checkerboard alphabet</translation>
    </message>
</context>
<context>
    <name>TForm2</name>
    <message>
        <source>hier nichts eintragen</source>
        <translation>do not type here</translation>
    </message>
    <message>
        <source>Fünfer-Gruppen erste Transposition</source>
        <translation>Show five-figure groups</translation>
    </message>
    <message>
        <source>Blocktext erste Transposition</source>
        <translation>Show as one block</translation>
    </message>
    <message>
        <source>Der erste Transpositions-Key enthält keine Ziffer - die Tabelle kann nicht angelegt werden.</source>
        <translation>The first transposition key holds no digit - the table cannot be laid out.</translation>
    </message>
    <message>
        <source>Der erste Transpositions-Key hat %1 Ziffern - die Tabelle fasst höchstens %2 Spalten.</source>
        <translation>The first transposition key has %1 digits - the table holds %2 columns at most.</translation>
    </message>
    <message>
        <source>Spaltentranspositions-Tabelle - erste Transposition</source>
        <translation>Columnar transposition table - first transposition</translation>
    </message>
    <message>
        <source>Übernimmt beide Transpositionsschlüssel und ihre Längen aus dem Hauptfenster und legt den ersten Schlüssel über die Tabelle. Der erste Schritt in diesem Fenster.</source>
        <translation>Takes both transposition keys and their lengths from the main window and puts the first key over the table. The first step in this window.</translation>
    </message>
    <message>
        <source>Der erste Transpositionsschlüssel, aus dem Hauptfenster übernommen.</source>
        <translation>The first transposition key, taken from the main window.</translation>
    </message>
    <message>
        <source>Der zweite Transpositionsschlüssel, aus dem Hauptfenster übernommen.</source>
        <translation>The second transposition key, taken from the main window.</translation>
    </message>
    <message>
        <source>Angekreuzt wird mit festen Ziffern aufgefüllt, sonst mit Zufallsziffern.</source>
        <translation>Ticked, the padding uses fixed digits, otherwise random digits.</translation>
    </message>
    <message>
        <source>Füllt die codierten Ziffern auf eine durch 5 teilbare Anzahl auf. Zuerst &quot;Transpositions-Keys abholen&quot; drücken.</source>
        <translation>Pads the encoded digits to a multiple of 5. Press &quot;Fetch transposition keys&quot; first.</translation>
    </message>
    <message>
        <source>Schreibt den aufgefüllten Codesatz Zeile für Zeile unter den ersten Schlüssel in die Tabelle. Zuerst &quot;Auffüllen auf 5 teilbar&quot; drücken.</source>
        <translation>Writes the padded code sequence row by row into the table under the first key. Press &quot;Pad to a multiple of 5&quot; first.</translation>
    </message>
    <message>
        <source>Die Ziffern, aus denen die Auffüllziffern genommen werden.</source>
        <translation>The digits the padding is taken from.</translation>
    </message>
    <message>
        <source>Der aufgefüllte Codesatz vor der Transposition.</source>
        <translation>The padded code sequence before the transposition.</translation>
    </message>
    <message>
        <source>Wie viele Ziffern angefügt werden.</source>
        <translation>How many digits are added.</translation>
    </message>
    <message>
        <source>Die angefügten Ziffern.</source>
        <translation>The digits added.</translation>
    </message>
    <message>
        <source>Sortiert die Spalten nach den Schlüsselziffern 1, 2, ..., 9, 0 und liest sie spaltenweise aus. Zuerst &quot;Codesatz abholen&quot; drücken.</source>
        <translation>Sorts the columns by their key digits 1, 2, ..., 9, 0 and reads them out column by column. Press &quot;Fetch code sequence&quot; first.</translation>
    </message>
    <message>
        <source>Zeigt das Ergebnis der Spaltentransposition in Fünfergruppen oder wieder als Block. Zuerst &quot;Spalten-Transposition&quot; drücken.</source>
        <translation>Shows the result of the columnar transposition in five-figure groups or again as one block. Press &quot;Columnar transposition&quot; first.</translation>
    </message>
    <message>
        <source>Zeigt das Fenster der zweiten Transposition, auch wieder, nachdem es geschlossen wurde. Zuerst &quot;Spalten-Transposition&quot; drücken.</source>
        <translation>Shows the window of the second (disrupted) transposition, again too after it was closed. Press &quot;Columnar transposition&quot; first.</translation>
    </message>
    <message>
        <source>Das Ergebnis der ersten Transposition.</source>
        <translation>The result of the first transposition.</translation>
    </message>
    <message>
        <source>Schließt dieses Fenster; &quot;Transpositionstabelle erstellen&quot; im Hauptfenster zeigt es wieder.</source>
        <translation>Closes this window; &quot;Build transposition table&quot; in the main window shows it again.</translation>
    </message>
    <message>
        <source>Die Transpositionstabelle: der Codesatz Zeile für Zeile unter dem ersten Schlüssel, nach der Transposition nach den Schlüsselziffern sortiert.</source>
        <translation>The transposition table: the code sequence row by row under the first key; after the transposition sorted by the key digits.</translation>
    </message>
    <message>
        <source>Die Spaltennummern der Tabelle.</source>
        <translation>The column numbers of the table.</translation>
    </message>
    <message>
        <source>Die Ziffern des ersten Transpositionsschlüssels, eine je Spalte.</source>
        <translation>The digits of the first transposition key, one per column.</translation>
    </message>
    <message>
        <source>Die Zeilennummern der Tabelle.</source>
        <translation>The row numbers of the table.</translation>
    </message>
    <message>
        <source>Transpositios-Chiffrierung mit einer Ziffernanzahl, welche durch 5 teilbar ist - bedingt durch die Fünfergruppenbildung</source>
        <translation>Transposition of a number of digits divisible by 5 - as the five-figure groups need it</translation>
    </message>
    <message>
        <source>Steuerbox</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Transpositions-&amp;Keys abholen</source>
        <translation>Fetch transposition &amp;keys</translation>
    </message>
    <message>
        <source>... erster Transpositions-Key:</source>
        <translation>... first key:</translation>
    </message>
    <message>
        <source>... zweiter Transpositions-Key:</source>
        <translation>... second key:</translation>
    </message>
    <message>
        <source>Zeichenzahl Codesatz vor Transposition:</source>
        <translation>Digits before transposition:</translation>
    </message>
    <message>
        <source>... mit festen Werten auffüllen?</source>
        <translation>... pad with fixed digits?</translation>
    </message>
    <message>
        <source>Zeichenzahl Codesatz nach Transposition:</source>
        <translation>Digits after transposition:</translation>
    </message>
    <message>
        <source>&amp;Auffüllen auf 5 teilbar</source>
        <translation>&amp;Pad to a multiple of 5</translation>
    </message>
    <message>
        <source>C&amp;odesatz abholen</source>
        <translation>Fetch c&amp;ode sequence</translation>
    </message>
    <message>
        <source>... Zeilenzahl erster Transpositions-Key:</source>
        <translation>... rows under the first key:</translation>
    </message>
    <message>
        <source>Auffüllmuster</source>
        <translation>Padding pattern</translation>
    </message>
    <message>
        <source>Basis-Codesatz</source>
        <translation>Code sequence</translation>
    </message>
    <message>
        <source>Anzahl der Auffüllkombination</source>
        <translation>Number of padding digits</translation>
    </message>
    <message>
        <source>angefügt werden</source>
        <translation>to be added</translation>
    </message>
    <message>
        <source>&amp;Spalten-Transposition</source>
        <translation>Columnar &amp;transposition</translation>
    </message>
    <message>
        <source>&amp;Dreiecks-Spaltentausch</source>
        <translation>&amp;Disrupted transposition</translation>
    </message>
    <message>
        <source>Zeichenzahl Codesatz vor Tausch 2:</source>
        <translation>Digits before transposition 2:</translation>
    </message>
    <message>
        <source>Transpositions-Chiffre - Spaltentransposition</source>
        <translation>Transposition cipher - columnar transposition</translation>
    </message>
    <message>
        <source>1. Transpositions-Key:</source>
        <translation>First key:</translation>
    </message>
    <message>
        <source>1. Key Länge:</source>
        <translation>Its length:</translation>
    </message>
    <message>
        <source>2. Transpositions-Key:</source>
        <translation>Second key:</translation>
    </message>
    <message>
        <source>2. Key Länge:</source>
        <translation>Its length:</translation>
    </message>
    <message>
        <source>Anzahl Codeziffern:</source>
        <translation>Code digits:</translation>
    </message>
    <message>
        <source>Der codierte Eingabetext im Hauptfenster enthält Zeichen, die keine Ziffern sind - so kann nicht aufgefüllt werden.</source>
        <translation>The encoded message in the main window holds characters that are not digits - it cannot be padded like that.</translation>
    </message>
    <message>
        <source>Die Transpositions-Keys im Hauptfenster sind nicht mehr die, die hier abgeholt wurden - bitte im Hauptfenster mit &quot;Wiederholen&quot; neu beginnen.</source>
        <translation>The transposition keys in the main window are no longer the ones fetched here - please start again with &quot;Start over&quot; in the main window.</translation>
    </message>
    <message>
        <source>Der codierte Eingabetext im Hauptfenster ist nicht mehr der, der hier aufgefüllt wurde - bitte im Hauptfenster mit &quot;Wiederholen&quot; neu beginnen.</source>
        <translation>The encoded message in the main window is no longer the one padded here - please start again with &quot;Start over&quot; in the main window.</translation>
    </message>
    <message>
        <source>Ziffer der Transpositionstabelle</source>
        <translation>digit of the transposition table</translation>
    </message>
    <message>
        <source>Spaltennummer</source>
        <translation>column number</translation>
    </message>
    <message>
        <source>Schlüsselziffer der Spalte</source>
        <translation>the column&apos;s key digit</translation>
    </message>
    <message>
        <source>Zeilennummer</source>
        <translation>row number</translation>
    </message>
</context>
<context>
    <name>TForm3</name>
    <message>
        <source>Dreieckstransposition - zweite Transposition</source>
        <translation>Disrupted (triangular) transposition - second transposition</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Der zweite Transpositionsschlüssel ist leer - die erste Transposition hat keinen zweiten Schlüssel.</source>
        <translation>The second transposition key is empty - the first transposition has no second key.</translation>
    </message>
    <message>
        <source>Der zweite Transpositionsschlüssel &quot;%1&quot; enthält keine Ziffer.</source>
        <translation>The second transposition key &quot;%1&quot; holds no digit.</translation>
    </message>
    <message>
        <source>Der zweite Transpositionsschlüssel hat %1 Zeichen - die Matrix nimmt höchstens %2 Ziffern.</source>
        <translation>The second transposition key has %1 characters - the table takes %2 digits at most.</translation>
    </message>
    <message>
        <source>Der zweite Transpositionsschlüssel, aus der ersten Transposition übernommen.</source>
        <translation>The second transposition key, taken from the first transposition.</translation>
    </message>
    <message>
        <source>Erst die Zahl der Durchgänge beim Markieren, dann die Zahl der vollen Zeilen.</source>
        <translation>First the number of passes while marking, then the number of full rows.</translation>
    </message>
    <message>
        <source>Der Codesatz aus der ersten Transposition; beim Einschreiben ihr ausgelesener Codesatz, der in die Matrix geht.</source>
        <translation>The code sequence from the first transposition; when writing in, its read-out that goes into the table.</translation>
    </message>
    <message>
        <source>Die fertige Nachricht: Fünfergruppen mit der Kenngruppe (der Zufallszahl) an der Stelle, die die sechste Ziffer des Datums angibt.</source>
        <translation>The finished message: five-figure groups with the indicator group (the random number) at the place the sixth digit of the date gives.</translation>
    </message>
    <message>
        <source>Übernimmt den zweiten Schlüssel und den Codesatz aus der ersten Transposition und legt den Schlüssel über die Matrix. Der erste Schritt in diesem Fenster.</source>
        <translation>Takes the second key and the code sequence from the first transposition and puts the key over the table. The first step in this window.</translation>
    </message>
    <message>
        <source>Markiert für jede Schlüsselspalte ein Dreieck, in der Reihenfolge der Schlüsselziffern. Zuerst &quot;Codesatz aus erster Transposition abholen&quot; drücken.</source>
        <translation>Marks a triangle for every key column, in the order of the key digits. Press &quot;Fetch the first transposition&quot; first.</translation>
    </message>
    <message>
        <source>Schreibt den Codesatz der ersten Transposition in die Matrix: erst in die blauen Felder, dann in die grünen Dreiecke, jeweils Zeile für Zeile. Zuerst &quot;Transpositions-Matrix generieren&quot; drücken.</source>
        <translation>Writes the code sequence of the first transposition into the table: first into the blue cells, then into the green triangles, each row by row. Press &quot;Mark the triangles&quot; first.</translation>
    </message>
    <message>
        <source>Liest die Matrix spaltenweise in der Reihenfolge der Schlüsselziffern 1, 2, ..., 9, 0 aus und fügt die Kenngruppe ein. Zuerst &quot;Basiscodesatz in die Dreiecksmatreix einschreiben&quot; drücken.</source>
        <translation>Reads the table out column by column in the order of the key digits 1, 2, ..., 9, 0 and inserts the indicator group. Press &quot;Write into the triangle table&quot; first.</translation>
    </message>
    <message>
        <source>Schließt dieses Fenster; &quot;Dreiecks-Spaltentausch&quot; in der ersten Transposition zeigt es wieder.</source>
        <translation>Closes this window; &quot;Disrupted transposition&quot; in the first transposition shows it again.</translation>
    </message>
    <message>
        <source>Die Matrix der zweiten Transposition; grün sind die Felder der Dreiecke.</source>
        <translation>The table of the second transposition; the cells of the triangles are green.</translation>
    </message>
    <message>
        <source>Die Spaltennummern der Matrix; nach dem Auslesen grün mit der Reihenfolge, in der die Spalten gelesen wurden.</source>
        <translation>The column numbers of the table; after the read-out green, with the order in which the columns were read.</translation>
    </message>
    <message>
        <source>Die Ziffern des zweiten Transpositionsschlüssels, eine je Spalte.</source>
        <translation>The digits of the second transposition key, one per column.</translation>
    </message>
    <message>
        <source>Die Zeilennummern der Matrix.</source>
        <translation>The row numbers of the table.</translation>
    </message>
    <message>
        <source>Transpsitionsmatrix</source>
        <translation>Transposition table</translation>
    </message>
    <message>
        <source>Parameterverwaltung</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>... Schlüsselsatz</source>
        <translation>... key</translation>
    </message>
    <message>
        <source>... Schlüssellänge:</source>
        <translation>... key length:</translation>
    </message>
    <message>
        <source>... übernommene Zeichananzahl:</source>
        <translation>... digits taken over:</translation>
    </message>
    <message>
        <source>Codesatz aus erster Transposition &amp;abholen</source>
        <translation>&amp;Fetch the first transposition</translation>
    </message>
    <message>
        <source>Transpositions-&amp;Matrix generieren</source>
        <translation>&amp;Mark the triangles</translation>
    </message>
    <message>
        <source>Basiscodesatz in die Dreiecksmatreix &amp;einschreiben</source>
        <translation>&amp;Write into the triangle table</translation>
    </message>
    <message>
        <source>&amp;Geheimtext auslesen</source>
        <translation>&amp;Read out the cipher text</translation>
    </message>
    <message>
        <source>Transpositionsschlüssel:</source>
        <translation>Transposition key:</translation>
    </message>
    <message>
        <source>Aktuelle Schlüssellänge</source>
        <translation>Current key length</translation>
    </message>
    <message>
        <source>Die erste Transposition hat noch keinen Codesatz ausgelesen, oder ihr ausgelesener Codesatz enthält Zeichen, die keine Ziffern sind - so kann nichts eingeschrieben werden.</source>
        <translation>The first transposition has not read out a code sequence yet, or its read-out holds characters that are not digits - nothing can be written in like that.</translation>
    </message>
    <message>
        <source>Der Schlüssel im Feld &quot;Schlüsselsatz&quot; ist nicht mehr der, mit dem die Dreiecke markiert wurden - bitte den Schlüssel %1 wieder eintragen.</source>
        <translation>The key in the field &quot;key&quot; is no longer the one the triangles were marked with - please enter the key %1 again.</translation>
    </message>
    <message>
        <source>Der Schlüssel %1 enthält Zeichen, die keine Ziffern sind - so kann nichts eingeschrieben werden.</source>
        <translation>The key %1 holds characters that are not digits - nothing can be written in like that.</translation>
    </message>
    <message>
        <source>Die Zufallszahl oder das Datum im Hauptfenster ist nicht vollständig - ohne sie kann die Kenngruppe nicht eingefügt werden. Bitte zuerst die Basisdaten bestätigen.</source>
        <translation>The random number or the date in the main window is incomplete - without them the indicator group cannot be inserted. Please confirm the key data first.</translation>
    </message>
    <message>
        <source>Die Basisdaten im Hauptfenster sind nicht mehr die, mit denen die erste Transposition gearbeitet hat - bitte im Hauptfenster mit &quot;Wiederholen&quot; neu beginnen.</source>
        <translation>The key data in the main window are no longer the ones the first transposition worked with - please start again with &quot;Start over&quot; in the main window.</translation>
    </message>
    <message>
        <source>Der codierte Eingabetext im Hauptfenster ist nicht mehr der, der in der ersten Transposition aufgefüllt wurde - bitte im Hauptfenster mit &quot;Wiederholen&quot; neu beginnen.</source>
        <translation>The encoded message in the main window is no longer the one padded in the first transposition - please start again with &quot;Start over&quot; in the main window.</translation>
    </message>
    <message>
        <source>im Dreieck</source>
        <translation>in a triangle</translation>
    </message>
    <message>
        <source>außerhalb der Dreiecke</source>
        <translation>outside the triangles</translation>
    </message>
    <message>
        <source>Spaltennummer, Stelle beim Auslesen</source>
        <translation>column number, its turn in the read-out</translation>
    </message>
    <message>
        <source>Spaltennummer</source>
        <translation>column number</translation>
    </message>
    <message>
        <source>Schlüsselziffer der Spalte</source>
        <translation>the column&apos;s key digit</translation>
    </message>
    <message>
        <source>Zeilennummer</source>
        <translation>row number</translation>
    </message>
    <message>
        <source>Durchgänge und volle Zeilen</source>
        <translation>Marking passes and full rows</translation>
    </message>
    <message>
        <source>übernommener Codesatz</source>
        <translation>Digits taken over</translation>
    </message>
    <message>
        <source>fertige Nachricht</source>
        <translation>Finished message</translation>
    </message>
</context>
<context>
    <name>TForm4</name>
    <message>
        <source>Berechnung der Fehlstellen</source>
        <translation>Working out the blank positions</translation>
    </message>
    <message>
        <source>Die letzten zehn Ziffern des Schlüsselblocks: der erste Summand.</source>
        <translation>The last ten digits of the key block: the first addend.</translation>
    </message>
    <message>
        <source>Die Rangfolge dieser Ziffern: der zweite Summand.</source>
        <translation>The ranking of these digits: the second addend.</translation>
    </message>
    <message>
        <source>Die Summe beider, Ziffer für Ziffer ohne Übertrag.</source>
        <translation>Their sum, digit by digit without carrying.</translation>
    </message>
    <message>
        <source>Die kleinere der beiden berechneten Fehlstellen.</source>
        <translation>The smaller of the two blank positions worked out.</translation>
    </message>
    <message>
        <source>Die größere der beiden berechneten Fehlstellen.</source>
        <translation>The larger of the two blank positions worked out.</translation>
    </message>
    <message>
        <source>Fehlstellen-Berechnung für das Straddling Checker-Board</source>
        <translation>Blank positions of the straddling checkerboard</translation>
    </message>
    <message>
        <source>Bassisrechnung für die Fehlstellen im Board</source>
        <translation>The sum the blank positions come from</translation>
    </message>
    <message>
        <source>... das sind die letzten 10 Ziffern der 60er-Matrix</source>
        <translation>... the last 10 digits of the 60-digit block</translation>
    </message>
    <message>
        <source>... das sind die auf Platz sortierten Ziffern der Basiszahl</source>
        <translation>... the ranking of these digits by place</translation>
    </message>
    <message>
        <source>... Ergebnis der MODULO-Addition</source>
        <translation>... their sum mod 10</translation>
    </message>
    <message>
        <source>erste berechnete Fehlstelle</source>
        <translation>first blank position</translation>
    </message>
    <message>
        <source>zweite berechnete Fehlstelle</source>
        <translation>second blank position</translation>
    </message>
    <message>
        <source>gesucht werden die letzten voneinander verschieden Ziffern der MODULO-Summe</source>
        <translation>wanted: the last two different digits of the sum mod 10</translation>
    </message>
    <message>
        <source>letzte Zeile Matrix 60</source>
        <translation>Last row of block</translation>
    </message>
    <message>
        <source>Platzorientierte Ziffernfolge</source>
        <translation>Ranking by place</translation>
    </message>
    <message>
        <source>MODULO-Summe</source>
        <translation>Sum mod 10</translation>
    </message>
    <message>
        <source>Fehlstelllen</source>
        <translation>Blanks</translation>
    </message>
    <message>
        <source>Hintergrundinfos</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>der erste Summand wird aus den letzten</source>
        <translation>the first addend is made of the last</translation>
    </message>
    <message>
        <source>zehn Ziffern der 60er-Matrix gebildet</source>
        <translation>ten digits of the 60-digit block</translation>
    </message>
    <message>
        <source>der zweite Summand ermittelt die aufsteigende Position</source>
        <translation>the second addend ranks the digits of the</translation>
    </message>
    <message>
        <source>des erste Summanden - ergibt jede Ziffer einmal</source>
        <translation>first addend - every digit once</translation>
    </message>
    <message>
        <source>0 entspricht dabei immer der 10</source>
        <translation>0 always counts as 10</translation>
    </message>
    <message>
        <source>MODULO-Summe ermitteln</source>
        <translation>add both mod 10</translation>
    </message>
    <message>
        <source>die letzten beiden voneinaner verschiedenen Ziffern</source>
        <translation>the last two digits that differ</translation>
    </message>
    <message>
        <source>bilden die Fehlstellen</source>
        <translation>are the blank positions</translation>
    </message>
</context>
<context>
    <name>TForm5</name>
    <message>
        <source>DER VIC-Code - Decoding</source>
        <translation>THE VIC cipher - Decoding</translation>
    </message>
    <message>
        <source>Übungsmodus</source>
        <translation>Exercise mode</translation>
    </message>
    <message>
        <source>Üben: Die Schritte der Entschlüsselung lassen ihre Ergebnisse frei, Sie füllen sie von Hand aus und lassen sie prüfen. Ausgeschaltet füllt das Programm einen offenen Schritt aus.</source>
        <translation>Practice: the decoding steps leave their results blank, you work them out by hand and have them checked. Switched off, the program fills in an open step itself.</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Gruppen:</source>
        <translation>Groups:</translation>
    </message>
    <message>
        <source>Kenngruppe:</source>
        <translation>Indicator:</translation>
    </message>
    <message>
        <source>Nachricht (Ziffern):</source>
        <translation>Message (digits):</translation>
    </message>
    <message>
        <source>Transpositionen:</source>
        <translation>Transpositions:</translation>
    </message>
    <message>
        <source>Fehlstellen:</source>
        <translation>Blanks:</translation>
    </message>
    <message>
        <source>Restalphabet:</source>
        <translation>Alphabet rest:</translation>
    </message>
    <message>
        <source>Klartext (Zeichen):</source>
        <translation>Plain text (chars):</translation>
    </message>
    <message>
        <source>Dreiecksmatrix - zweite Transposition rückgängig</source>
        <translation>Triangle table - undoing the second transposition</translation>
    </message>
    <message>
        <source>... spaltenweise eingeschrieben, in Einschreib-Reihenfolge ausgelesen:</source>
        <translation>... written in by columns, read out in the order of writing:</translation>
    </message>
    <message>
        <source>Spaltentabelle - erste Transposition rückgängig</source>
        <translation>Column table - undoing the first transposition</translation>
    </message>
    <message>
        <source>... spaltenweise in Sortier-Reihenfolge eingeschrieben, zeilenweise ausgelesen:</source>
        <translation>... written in by columns in sorted order, read out by rows:</translation>
    </message>
    <message>
        <source>Schlüsselblock und Schlüssel</source>
        <translation>Key block and keys</translation>
    </message>
    <message>
        <source>1. Transpositionsschlüssel:</source>
        <translation>First transposition key:</translation>
    </message>
    <message>
        <source>2. Transpositionsschlüssel:</source>
        <translation>Second transposition key:</translation>
    </message>
    <message>
        <source>Transpositionslängen:</source>
        <translation>Key lengths:</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Straddling checkerboard</translation>
    </message>
    <message>
        <source>Keyword-Buchstaben:</source>
        <translation>Keyword letters:</translation>
    </message>
    <message>
        <source>н/ц  Ziffern an/aus
н/т  Textanfang
пвт  Wiederholung</source>
        <translation>н/ц  figures on/off
н/т  start of text
пвт  repeat</translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <source>Deutsche Übersetzung:</source>
        <translation>English translation:</translation>
    </message>
    <message>
        <source>Parameterverwaltung</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>Geheimtext in Fünfergruppen (Blanks, Tabs und Zeilenwechsel zählen nicht):</source>
        <translation>Cipher text in five-figure groups (spaces, tabs and line breaks do not count):</translation>
    </message>
    <message>
        <source>Variante:</source>
        <translation>Variant:</translation>
    </message>
    <message>
        <source>&amp;Hollow-Nickel-Nachricht (1953) laden</source>
        <translation>Load the &amp;Hollow Nickel message (1953)</translation>
    </message>
    <message>
        <source>&amp;Kenngruppe herauslösen</source>
        <translation>Split off the &amp;indicator group</translation>
    </message>
    <message>
        <source>&amp;Schlüssel ableiten</source>
        <translation>Derive the &amp;keys</translation>
    </message>
    <message>
        <source>&amp;Zweite Transposition rückgängig</source>
        <translation>Undo the &amp;second transposition</translation>
    </message>
    <message>
        <source>&amp;Erste Transposition rückgängig</source>
        <translation>Undo the &amp;first transposition</translation>
    </message>
    <message>
        <source>K&amp;lartext</source>
        <translation>&amp;Plain text</translation>
    </message>
    <message>
        <source>Klartext-Ansicht (grün: Zeichen mit zweistelligem Code)</source>
        <translation>Plain text view (green: characters with a two-digit code)</translation>
    </message>
    <message>
        <source>Schlüsselmaterial</source>
        <translation>Key material</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Kennsatz</source>
        <translation>Phrase</translation>
    </message>
    <message>
        <source>Agenten-Kennzahl</source>
        <translation>Agent number</translation>
    </message>
    <message>
        <source>sechsstelliges Datum:</source>
        <translation>six-digit date:</translation>
    </message>
    <message>
        <source>1. Fehlstelle</source>
        <translation>1st blank</translation>
    </message>
    <message>
        <source>2. Fehlstelle</source>
        <translation>2nd blank</translation>
    </message>
    <message>
        <source>automatisch berechnen</source>
        <translation>work out automatically</translation>
    </message>
    <message>
        <source>Arbeitsrichtung</source>
        <translation>Rest of the alphabet</translation>
    </message>
    <message>
        <source>Restalphabet revers</source>
        <translation>reversed</translation>
    </message>
    <message>
        <source>Restalphabet direkt</source>
        <translation>in order</translation>
    </message>
    <message>
        <source>&amp;aus dem Hauptfenster übernehmen</source>
        <translation>T&amp;ake from main window</translation>
    </message>
    <message>
        <source>Klartext - die letzten 1 bis 5 Ziffern des Codesatzes sind Füllziffern:</source>
        <translation>Plain text - the last 1 to 5 digits of the code sequence are padding:</translation>
    </message>
    <message>
        <source>Klartext ab н/т (Textanfang); was davor stand, am Ende:</source>
        <translation>Plain text from н/т (start of text); what stood before it, at the end:</translation>
    </message>
    <message>
        <source>Breitenziffern:</source>
        <translation>Width digits:</translation>
    </message>
    <message>
        <source>Die Breitenziffern bestimmen, wie breit die beiden Tabellen sind: x ist die letzte Ziffer der letzten Zeile des Schlüsselblocks, y die nächste Ziffer links davon, die sich von x unterscheidet. Die erste Transposition hat Agenten-Kennzahl + y Spalten, die zweite Agenten-Kennzahl + x.</source>
        <translation>The width digits decide how wide the two tables are: x is the last digit of the last row of the key block, y the next digit to its left that differs from x. The first transposition has agent number + y columns, the second agent number + x.</translation>
    </message>
    <message>
        <source>Die beiden Fehlstellen: die Spalten des Checkerboards, deren obere Zeile leer bleibt und deren Ziffern die beiden unteren Zeilen einleiten.</source>
        <translation>The two blank positions: the columns of the checkerboard whose top row stays empty and whose digits start the two lower rows.</translation>
    </message>
    <message>
        <source>Die Sonderzeichen des Checkerboards von 1953:
н/ц schaltet zwischen Buchstaben und Ziffern um; dazwischen steht jede Ziffer dreimal.
н/т markiert den Textanfang: Der Absender begann mitten im Text, setzte н/т vor den wirklichen Anfang und hängte an, was davor stand.
пвт steht für „повтор“, Wiederholung; in der Nachricht von 1953 steht es in der Adresse „В пвт В“.</source>
        <translation>The special signs of the 1953 checkerboard (its letters are Russian):
н/ц switches between letters and figures; in between, every digit is written three times.
н/т marks the start of the text: the sender began in the middle of the text, put н/т before the real start and appended what stood before it.
пвт stands for “повтор”, repeat; in the 1953 message it is in the address “В пвт В”.</translation>
    </message>
    <message>
        <source>Die Ansicht zeigt die Zeichen in der Reihenfolge, in der sie verschlüsselt wurden: Der Absender begann mitten im Text. Wo н/т steht, beginnt die Nachricht wirklich; der Klartext unten links beginnt dort.</source>
        <translation>The view shows the characters in the order they were enciphered: the sender began in the middle of the text. Where н/т stands, the message really begins; the plain text below left starts there.</translation>
    </message>
    <message>
        <source>Die Ansicht zeigt den Klartext Zeichen für Zeichen; die letzten Zeichen stammen aus den Füllziffern.</source>
        <translation>The view shows the plain text character by character; the last characters come from the padding digits.</translation>
    </message>
    <message>
        <source>Die Ansicht zeigt die Zeichen in der Reihenfolge, in der sie verschlüsselt wurden: Der Absender begann mitten im Text. н/т in Zeile %1, Spalte %2 markiert den wirklichen Anfang; dort beginnt der Klartext unten links.</source>
        <translation>The view shows the characters in the order they were enciphered: the sender began in the middle of the text. н/т in row %1, column %2 marks the real start; the plain text below left begins there.</translation>
    </message>
    <message>
        <source>revers</source>
        <translation>reversed</translation>
    </message>
    <message>
        <source>direkt</source>
        <translation>in order</translation>
    </message>
    <message>
        <source>Gruppe %1 von %2 - Nachricht: %3 Ziffern</source>
        <translation>Group %1 of %2 - message: %3 digits</translation>
    </message>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source> (berechnet)</source>
        <translation> (worked out)</translation>
    </message>
    <message>
        <source>Standard (Werkbank)</source>
        <translation>Standard (workbench)</translation>
    </message>
    <message>
        <source>im Dreieck</source>
        <translation>in a triangle</translation>
    </message>
    <message>
        <source>außerhalb der Dreiecke</source>
        <translation>outside the triangles</translation>
    </message>
    <message>
        <source>zweistelliger Code</source>
        <translation>two-digit code</translation>
    </message>
    <message>
        <source>einstelliger Code</source>
        <translation>one-digit code</translation>
    </message>
</context>
<context>
    <name>UserError</name>
    <message>
        <source>&apos;%1&apos; ist kein gültiger Integerwert</source>
        <translation>&apos;%1&apos; is not a valid integer</translation>
    </message>
    <message>
        <source>Division durch Null</source>
        <translation>Division by zero</translation>
    </message>
    <message>
        <source>... das Keyword braucht mindestens acht verschiedene Buchstaben und darf nur die Buchstaben A bis Z enthalten!</source>
        <translation>... the keyword needs at least eight different letters and may contain only the letters A to Z!</translation>
    </message>
    <message>
        <source>Die Variante Häyhänen 1953 hat ein festes Checkerboard aus dem Keyword %1 - das Keyword &apos;%2&apos; gehört nicht dazu.</source>
        <translation>The Häyhänen 1953 variant has a fixed checkerboard built from the keyword %1 - the keyword &apos;%2&apos; does not belong to it.</translation>
    </message>
    <message>
        <source>... die Fehlstellenpositionen dürfen nicht gleich sein!</source>
        <translation>... the two blank positions must not be the same!</translation>
    </message>
    <message>
        <source>Die Fehlstellen müssen Spalten von 1 bis 9 sein, nicht %1 und %2.</source>
        <translation>The blank positions must be columns 1 to 9, not %1 and %2.</translation>
    </message>
    <message>
        <source>Das Datum &apos;%1&apos; besteht nicht aus sechs Ziffern.</source>
        <translation>The date &apos;%1&apos; does not consist of six digits.</translation>
    </message>
    <message>
        <source>Die Zufallszahl &apos;%1&apos; besteht nicht aus fünf Ziffern.</source>
        <translation>The random number &apos;%1&apos; does not consist of five digits.</translation>
    </message>
    <message>
        <source>Der Kennsatz ergibt nur %1 Buchstaben - gebraucht werden mindestens %2.</source>
        <translation>The key phrase gives only %1 letters - at least %2 are needed.</translation>
    </message>
    <message>
        <source>Die Agenten-Kennzahl &apos;%1&apos; ist keine ganze Zahl von 10 bis 25.</source>
        <translation>The agent number &apos;%1&apos; is not a whole number from 10 to 25.</translation>
    </message>
    <message>
        <source>Die letzte Zeile der Schlüsselmatrix (%1) besteht aus zehn gleichen Ziffern - daraus lassen sich keine zwei Transpositionsbreiten bestimmen.</source>
        <translation>The last row of the key block (%1) is ten times the same digit - it cannot give the widths of the two transpositions.</translation>
    </message>
    <message>
        <source>Die Eingabeseite darf nicht leer sein!</source>
        <translation>The message must not be empty!</translation>
    </message>
    <message>
        <source>Der Text enthält weder Buchstaben noch Ziffern - es bliebe nichts zu verschlüsseln.</source>
        <translation>The text contains neither letters nor digits - there would be nothing left to encipher.</translation>
    </message>
    <message>
        <source>maximale Zeichenzahl beträgt 625!</source>
        <translation>at most 625 characters are allowed!</translation>
    </message>
    <message>
        <source>Das Füllmuster &apos;%1&apos; besteht nicht aus mindestens fünf Ziffern.</source>
        <translation>The fill pattern &apos;%1&apos; does not consist of at least five digits.</translation>
    </message>
    <message>
        <source>Der Text enthält kein Zeichen des russischen Checkerboards (russische Buchstaben, Ziffern, &quot;. , №&quot;).</source>
        <translation>The text contains no character of the Russian checkerboard (Russian letters, digits, &quot;. , №&quot;).</translation>
    </message>
    <message>
        <source>Der Geheimtext kann nicht mit Zeichen %1 beginnen - möglich sind 0 bis %2, nur nicht innerhalb einer Zahl.</source>
        <translation>The cipher text cannot begin at character %1 - it can begin at 0 to %2, but not inside a number.</translation>
    </message>
    <message>
        <source>Die Nachricht passt nicht in die Tabellen: Codesatz und Füllziffern ergeben %1 Ziffern, das sind unter dem ersten Schlüssel (%2 Ziffern) %3 Zeilen und unter dem zweiten (%4 Ziffern) %5 Zeilen - die Tabelle der ersten Transposition und die Dreiecksmatrix haben je nur %6 Zeilen. Bitte den bereinigten Text um %7 Zeichen kürzen.</source>
        <translation>The message does not fit the tables: the code digits and the fill make %1 digits, which is %3 rows under the first key (%2 digits) and %5 rows under the second (%4 digits) - the table of the first transposition and the triangle table have only %6 rows each. Please shorten the cleaned text by %7 characters.</translation>
    </message>
    <message>
        <source>Der Codesatz hat %1 Ziffern - die Tabelle der ersten Transposition fasst unter dem Schlüssel von %2 Ziffern nur %3 (%4 Zeilen).</source>
        <translation>The code digits are %1 - under the key of %2 digits the table of the first transposition holds only %3 (%4 rows).</translation>
    </message>
    <message>
        <source>Der Codesatz hat %1 Ziffern - die Tabelle der zweiten Transposition fasst unter dem Schlüssel von %2 Ziffern nur %3 (%4 Zeilen).</source>
        <translation>The code digits are %1 - under the key of %2 digits the table of the second transposition holds only %3 (%4 rows).</translation>
    </message>
    <message>
        <source>Der Transpositionsschlüssel enthält andere Zeichen als Ziffern.</source>
        <translation>The transposition key contains characters other than digits.</translation>
    </message>
    <message>
        <source>Der Geheimtext enthält an Stelle %1 das Zeichen %2 - erlaubt sind nur Ziffern, Leerzeichen, Tabulatoren und Zeilenumbrüche.</source>
        <translation>The cipher text has the character %2 at position %1 - only digits, spaces, tabs and line breaks are allowed.</translation>
    </message>
    <message>
        <source>Der Geheimtext hat %1 Ziffern - das ist kein Vielfaches von fünf.</source>
        <translation>The cipher text has %1 digits - that is not a multiple of five.</translation>
    </message>
    <message>
        <source>Der Geheimtext hat keine Ziffer - nötig sind mindestens zwei Fünfergruppen, die Kenngruppe und eine Gruppe der Nachricht.</source>
        <translation>The cipher text has no digit - it needs at least two groups of five: the indicator group and one group of the message.</translation>
    </message>
    <message>
        <source>Der Geheimtext hat nur eine Fünfergruppe - nötig sind mindestens zwei Fünfergruppen, die Kenngruppe und eine Gruppe der Nachricht.</source>
        <translation>The cipher text has only one group of five - it needs at least two: the indicator group and one group of the message.</translation>
    </message>
    <message>
        <source>Die Option --%1 braucht einen Wert.</source>
        <translation>The option --%1 needs a value.</translation>
    </message>
    <message>
        <source>Die Variante &apos;%1&apos; gibt es nicht - erlaubt sind %2.</source>
        <translation>There is no variant &apos;%1&apos; - the variants are %2.</translation>
    </message>
    <message>
        <source>Die Option --%1 gibt es bei der Variante %2 nicht.</source>
        <translation>The variant %2 has no option --%1.</translation>
    </message>
    <message>
        <source>Der Beginn &apos;%1&apos; ist keine ganze Zahl ab 0.</source>
        <translation>The start &apos;%1&apos; is not a whole number of 0 or more.</translation>
    </message>
    <message>
        <source>Es fehlt der Befehl: encode, decode oder worksheet (Hilfe: vic-cli --help).</source>
        <translation>The command is missing: encode, decode or worksheet (help: vic-cli --help).</translation>
    </message>
    <message>
        <source>Überzähliges Argument &apos;%1&apos; (Hilfe: vic-cli --help).</source>
        <translation>Surplus argument &apos;%1&apos; (help: vic-cli --help).</translation>
    </message>
    <message>
        <source>Unbekannter Befehl &apos;%1&apos; - erlaubt sind encode, decode und worksheet.</source>
        <translation>Unknown command &apos;%1&apos; - the commands are encode, decode and worksheet.</translation>
    </message>
    <message>
        <source>--blanks und --auto-blanks schließen einander aus.</source>
        <translation>--blanks and --auto-blanks cannot be used together.</translation>
    </message>
    <message>
        <source>Die Fehlstellen &apos;%1&apos; haben nicht die Form A,B mit zwei Spalten von 1 bis 9.</source>
        <translation>The blank positions &apos;%1&apos; are not of the form A,B with two columns from 1 to 9.</translation>
    </message>
    <message>
        <source>Die Arbeitsrichtung &apos;%1&apos; gibt es nicht - erlaubt sind direkt und revers.</source>
        <translation>There is no direction &apos;%1&apos; - the directions are direkt (in order) and revers (reversed).</translation>
    </message>
    <message>
        <source>Die Füllart &apos;%1&apos; gibt es nicht - erlaubt sind fixed und random.</source>
        <translation>There is no fill &apos;%1&apos; - the fills are fixed and random.</translation>
    </message>
    <message>
        <source>Die Eingabe ist an Byte %1 (0x%2) kein gültiges UTF-8.</source>
        <translation>The input is not valid UTF-8 at byte %1 (0x%2).</translation>
    </message>
    <message>
        <source>Unbekannte Option &apos;%1%2&apos; (Hilfe: vic-cli --help).</source>
        <translation>Unknown option &apos;%1%2&apos; (help: vic-cli --help).</translation>
    </message>
    <message>
        <source>Die Befehlszeile ist fehlerhaft (Hilfe: vic-cli --help).</source>
        <translation>The command line is faulty (help: vic-cli --help).</translation>
    </message>
    <message>
        <source>Die Option --%1 gibt es nur bei encode.</source>
        <translation>The option --%1 is for encode only.</translation>
    </message>
    <message>
        <source>Die Option --%1 fehlt (Hilfe: vic-cli --help).</source>
        <translation>The option --%1 is missing (help: vic-cli --help).</translation>
    </message>
    <message>
        <source>Das Datum &apos;%1&apos; hat nicht die Form TT.MM.JJJJ und ergibt so keine sechs Ziffern.</source>
        <translation>The date &apos;%1&apos; is not of the form DD.MM.YYYY and so gives no six digits.</translation>
    </message>
    <message>
        <source>Die Option --%1 gibt es nur bei worksheet.</source>
        <translation>The option --%1 is for worksheet only.</translation>
    </message>
    <message>
        <source>Die Anzahl &apos;%1&apos; ist keine ganze Zahl von 1 bis %2.</source>
        <translation>The count of sheets &apos;%1&apos; is not a whole number from 1 to %2.</translation>
    </message>
    <message>
        <source>Arbeitsblätter gibt es nur für die Variante standard, nicht für %1.</source>
        <translation>Worksheets are made only for the variant standard, not for %1.</translation>
    </message>
    <message>
        <source>Eine Arbeit für das Programm gibt es nur für die Variante standard, nicht für %1.</source>
        <translation>A work for the program can be saved only for the variant standard, not for %1.</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; lässt sich nicht schreiben.</source>
        <translation>The file &apos;%1&apos; cannot be written.</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; lässt sich nicht öffnen:
%2</source>
        <translation>The file &apos;%1&apos; cannot be opened:
%2</translation>
    </message>
    <message>
        <source>Die Datei &apos;%1&apos; lässt sich nicht speichern:
%2</source>
        <translation>The file &apos;%1&apos; cannot be saved:
%2</translation>
    </message>
    <message>
        <source>Sie ist %1 Bytes groß - eine Arbeit hat höchstens %2 Bytes.</source>
        <translation>It is %1 bytes long - a work has at most %2 bytes.</translation>
    </message>
    <message>
        <source>Sie ist kein gültiges JSON-Dokument (Fehler an Zeichen %1).</source>
        <translation>It is not a valid JSON document (error at character %1).</translation>
    </message>
    <message>
        <source>Sie ist keine Arbeit der VIC-Werkbank (Format &apos;%1&apos;).</source>
        <translation>It is not a work of the VIC Workbench (format &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Sie hat die Formatversion %1 - dieses Programm liest Arbeiten bis zur Version %2.</source>
        <translation>It has format version %1 - this program reads works up to version %2.</translation>
    </message>
    <message>
        <source>Das Feld &apos;%1&apos; fehlt.</source>
        <translation>The field &apos;%1&apos; is missing.</translation>
    </message>
    <message>
        <source>Das Feld &apos;%1&apos; muss %2 sein.</source>
        <translation>The field &apos;%1&apos; must be %2.</translation>
    </message>
    <message>
        <source>Das Feld &apos;%1&apos; darf nur Ziffern enthalten, nicht &apos;%2&apos;.</source>
        <translation>The field &apos;%1&apos; may contain only digits, not &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Das Feld &apos;%1&apos; hat %2 Zeichen - erlaubt sind höchstens %3.</source>
        <translation>The field &apos;%1&apos; has %2 characters - at most %3 are allowed.</translation>
    </message>
    <message>
        <source>Das Feld &apos;%1&apos; hat den Wert %2 - erlaubt sind %3 bis %4.</source>
        <translation>The field &apos;%1&apos; has the value %2 - allowed are %3 to %4.</translation>
    </message>
    <message>
        <source>Das Feld &apos;%1&apos; hat den unbekannten Wert &apos;%2&apos; - erlaubt sind %3.</source>
        <translation>The field &apos;%1&apos; has the unknown value &apos;%2&apos; - allowed are %3.</translation>
    </message>
    <message>
        <source>Die Nachricht im Feld &apos;%1&apos; hat bereinigt %2 Zeichen - die maximale Zeichenzahl beträgt %3.</source>
        <translation>The message in the field &apos;%1&apos; has %2 characters once cleaned - at most %3 are allowed.</translation>
    </message>
    <message>
        <source>Das Eingabefeld zu &apos;%1&apos; nimmt den Wert &apos;%2&apos; nicht an.</source>
        <translation>The input field for &apos;%1&apos; does not take the value &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Schritt %1 (&apos;%3&apos; im Fenster &apos;%2&apos;) lässt sich an dieser Stelle nicht ausführen.</source>
        <translation>Step %1 (&apos;%3&apos; in the window &apos;%2&apos;) cannot be carried out at this point.</translation>
    </message>
    <message>
        <source>Die Sprache &apos;%1&apos; gibt es nicht - erlaubt sind de und en.</source>
        <translation>There is no language &apos;%1&apos; - choose de or en.</translation>
    </message>
</context>
<context>
    <name>WorkFile</name>
    <message>
        <source>Keine Schreibberechtigung für den Ordner.</source>
        <translation>No permission to write to the folder.</translation>
    </message>
    <message>
        <source>Sie wurde nicht vollständig geschrieben - ist der Datenträger voll?</source>
        <translation>It was not written completely - is the disk full?</translation>
    </message>
    <message>
        <source>Keine Schreibberechtigung für die Datei oder ihren Ordner.</source>
        <translation>No permission to write the file or its folder.</translation>
    </message>
    <message>
        <source>Auf dem Datenträger ist kein Platz mehr.</source>
        <translation>There is no space left on the disk.</translation>
    </message>
    <message>
        <source>Die Datei lässt sich nicht anlegen (%1).</source>
        <translation>The file cannot be created (%1).</translation>
    </message>
    <message>
        <source>Beim Schreiben ging etwas schief (%1).</source>
        <translation>Something went wrong while writing (%1).</translation>
    </message>
    <message>
        <source>ein Objekt</source>
        <translation>an object</translation>
    </message>
    <message>
        <source>eine Liste</source>
        <translation>a list</translation>
    </message>
    <message>
        <source>ein Text</source>
        <translation>a text</translation>
    </message>
    <message>
        <source>wahr oder falsch (true/false)</source>
        <translation>true or false</translation>
    </message>
    <message>
        <source>eine ganze Zahl</source>
        <translation>a whole number</translation>
    </message>
</context>
<context>
    <name>cells::CellSurface</name>
    <message>
        <source>offen</source>
        <translation>open</translation>
    </message>
    <message>
        <source>richtig</source>
        <translation>right</translation>
    </message>
    <message>
        <source>falsch</source>
        <translation>wrong</translation>
    </message>
    <message>
        <source>gezeigt</source>
        <translation>shown</translation>
    </message>
</context>
<context>
    <name>cli</name>
    <message>
        <source>kein Platz mehr auf dem Datenträger</source>
        <translation>no space left on the disk</translation>
    </message>
    <message>
        <source>die Standardausgabe ist geschlossen</source>
        <translation>the standard output is closed</translation>
    </message>
    <message>
        <source>der Empfänger hat die Ausgabe geschlossen</source>
        <translation>the receiver closed the output</translation>
    </message>
    <message>
        <source>Systemfehler %1 (%2)</source>
        <translation>system error %1 (%2)</translation>
    </message>
    <message>
        <source>Das Ergebnis ließ sich nicht schreiben: %1.</source>
        <translation>The result could not be written: %1.</translation>
    </message>
    <message>
        <source>Arbeitsblatt in %1</source>
        <translation>Worksheet in %1</translation>
    </message>
    <message>
        <source>%1 Arbeitsblätter in %2</source>
        <translation>%1 worksheets in %2</translation>
    </message>
    <message>
        <source>, die Lösungen in %1</source>
        <translation>, the answer keys in %1</translation>
    </message>
    <message>
        <source> und </source>
        <translation> and </translation>
    </message>
</context>
<context>
    <name>cliHelp</name>
    <message>
        <source>vic-cli - der VIC-Code auf der Kommandozeile

Aufruf:
  vic-cli encode OPTIONEN &lt; klartext.txt
  vic-cli decode OPTIONEN &lt; geheimtext.txt
  vic-cli worksheet OPTIONEN --out blatt.pdf [--solution loesung.pdf] &lt; klartext.txt

</source>
        <translation>vic-cli - the VIC cipher on the command line

Usage:
  vic-cli encode OPTIONS &lt; plaintext.txt
  vic-cli decode OPTIONS &lt; ciphertext.txt
  vic-cli worksheet OPTIONS --out sheet.pdf [--solution answers.pdf] &lt; plaintext.txt

</translation>
    </message>
    <message>
        <source>encode liest die Nachricht (UTF-8) von der Standardeingabe und bereinigt sie wie das
Hauptfenster: Leerzeichen und Zeilenumbrüche werden &quot;/&quot;, Ziffern und Umlaute werden
ausgeschrieben, andere Buchstaben mit Akzent verlieren ihn (é wird E), höchstens 625 Zeichen;
ein Zeilenumbruch ganz am Ende zählt nicht, und ohne Buchstaben und Ziffern gibt es nichts zu
verschlüsseln. Ausgegeben wird der fertige Geheimtext in einer Zeile: Fünfergruppen, getrennt
durch je ein Leerzeichen, mit der Kenngruppe an ihrem Platz.
</source>
        <translation>encode reads the message (UTF-8) from standard input and cleans it as the main window does:
spaces and line breaks become &quot;/&quot;, digits and umlauts are spelled out in German, as the
procedure here defines (7 becomes SIEBEN, Ä becomes AE), other accented letters lose their
accent (é becomes E); at most 625 characters. A line break at the very end does not count,
and a text without letters or digits leaves nothing to encipher. The output is the finished
cipher text on one line: groups of five, one space apart, the indicator group in its place.
</translation>
    </message>
    <message>
        <source>decode liest den Geheimtext (Ziffern; Leerzeichen, auch geschützte, Tabulatoren und
Zeilenumbrüche dazwischen werden übergangen) und gibt den bereinigten Klartext aus. Die
letzten ein bis fünf Ziffern der Nachricht sind Füllziffern: was sie ergeben, steht am Ende
des Textes.
</source>
        <translation>decode reads the cipher text (digits; spaces, non-breaking ones too, tabs and line breaks
between them are skipped) and prints the cleaned plain text. The last one to five digits of
the message are fill digits: what they give stands at the end of the text.
</translation>
    </message>
    <message>
        <source>worksheet liest die Nachricht wie encode und schreibt ein Arbeitsblatt als PDF (A4): die
Eingaben ausgefüllt, jeder Schritt als leeres Raster zum Rechnen von Hand; mit --solution
dazu das Lösungsblatt mit allen Rastern ausgefüllt und der fertigen Nachricht. Mit --count N
entstehen N Arbeitsblätter mit verschiedenen Zufallszahlen (das erste mit --random) in einer
Datei und ihre Lösungen in derselben Reihenfolge, jedes Blatt nummeriert. Arbeitsblätter gibt
es nur für die Variante standard.

</source>
        <translation>worksheet reads the message as encode does and writes a worksheet as PDF (A4): the inputs
filled in, every step as an empty grid to work out by hand; with --solution also the answer
key with every grid filled in and the finished message. With --count N it makes N worksheets
with different random numbers (the first with --random) in one file, and their answer keys
in the same order, each sheet numbered. Worksheets exist only for the variant standard.

</translation>
    </message>
    <message>
        <source>Mit --variant 1953 arbeitet vic-cli in der historischen Variante &quot;Häyhänen 1953&quot; der
Hollow-Nickel-Nachricht: russischer Kennsatz, festes russisches Checker-Board mit den
Spaltenköpfen aus der letzten Zeile der Schlüsselmatrix, Tabellen mit so vielen Zeilen, wie
die Nachricht braucht. encode liest einen russischen Text: Buchstaben werden groß, Ё wird Е,
Й wird И, Ъ wird Ь; &quot;. , №&quot; bleiben; jede Zahl steht zwischen zwei н/ц, jede Ziffer dreimal;
alles andere (auch Leerzeichen) entfällt. Das Zeichen н/т markiert den wirklichen Anfang.
decode gibt den lesbaren Text in einer Zeile aus: ab н/т, dann was davor stand, ohne н/ц und
н/т; die übrigen Zeichen wie im Checker-Board (п/л, пвт). Die Füllziffern stehen dort, wo der
Text wieder von vorn beginnt.

</source>
        <translation>With --variant 1953 vic-cli works in the historical variant &quot;Häyhänen 1953&quot; of the Hollow
Nickel message: a Russian key phrase, a fixed Russian checkerboard whose column heads come
from the last row of the key block, tables with as many rows as the message needs. encode
reads a Russian text: letters become capitals, Ё becomes Е, Й becomes И, Ъ becomes Ь;
&quot;. , №&quot; stay; every number stands between two н/ц, every digit three times; everything else
(spaces too) is dropped. The sign н/т marks the real beginning. decode prints the readable
text on one line: from н/т on, then what stood before it, without н/ц and н/т; the other
signs as on the checkerboard (п/л, пвт). The fill digits stand where the text starts again
from the beginning.

</translation>
    </message>
    <message>
        <source>Optionen:
</source>
        <translation>Options:
</translation>
    </message>
    <message>
        <source>  --variant NAME        standard (ohne Angabe) oder 1953.   Beispiel: --variant 1953
</source>
        <translation>  --variant NAME        standard (the default) or 1953.   Example: --variant 1953
</translation>
    </message>
    <message>
        <source>  --keyword WORT        Keyword mit mindestens acht verschiedenen Buchstaben A bis Z;
                        kleine Buchstaben werden groß geschrieben. Bei 1953 nur СНЕГОПАД,
                        und ohne Angabe dieses.   Beispiel: --keyword SCHWARZWALD
</source>
        <translation>  --keyword WORD        keyword with at least eight different letters A to Z; small letters
                        are written as capitals. With 1953 only СНЕГОПАД, which is also the
                        default there.   Example: --keyword SCHWARZWALD
</translation>
    </message>
    <message>
        <source>  --date TT.MM.JJJJ     das Datum; verwendet werden die letzte Ziffer von Tag und Monat
                        und das vierstellige Jahr.   Beispiel: --date 17.11.1989
</source>
        <translation>  --date DD.MM.YYYY     the date; the last digit of the day and of the month and the
                        four-digit year are used.   Example: --date 17.11.1989
</translation>
    </message>
    <message>
        <source>  --random ZAHL         die fünfstellige Zufallszahl, nur bei encode; sie wird die
                        Kenngruppe.   Beispiel: --random 38275
</source>
        <translation>  --random NUMBER       the five-digit random number, encode only; it becomes the
                        indicator group.   Example: --random 38275
</translation>
    </message>
    <message>
        <source>  --phrase TEXT         der Kennsatz, bereinigt mindestens 20 Buchstaben; bei 1953 russisch
                        (А bis Я und Ё).
                        Beispiel: --phrase &quot;Die Sonne steht heute am Himmel&quot;
</source>
        <translation>  --phrase TEXT         the key phrase, at least 20 letters once cleaned; with 1953 in
                        Russian (А to Я and Ё).
                        Example: --phrase &quot;Die Sonne steht heute am Himmel&quot;
</translation>
    </message>
    <message>
        <source>  --agent ZAHL          die Agenten-Kennzahl, 10 bis 25.   Beispiel: --agent 13
</source>
        <translation>  --agent NUMBER        the agent number, 10 to 25.   Example: --agent 13
</translation>
    </message>
    <message>
        <source>  --blanks A,B          die beiden Fehlstellen im Checker-Board, zwei verschiedene Spalten
                        von 1 bis 9; ohne Angabe 8,9; nicht bei 1953.   Beispiel: --blanks 2,5
</source>
        <translation>  --blanks A,B          the two blank positions of the checkerboard, two different columns
                        from 1 to 9; default 8,9; not with 1953.   Example: --blanks 2,5
</translation>
    </message>
    <message>
        <source>  --auto-blanks         die Fehlstellen aus der Schlüsselmatrix berechnen, wie
                        &quot;Fehlstellen automatisch berechnen?&quot; im Hauptfenster; nicht bei 1953.
                        Beispiel: --auto-blanks
</source>
        <translation>  --auto-blanks         work the blank positions out from the key block, as &quot;Work out the
                        blanks automatically?&quot; in the main window does; not with 1953.
                        Example: --auto-blanks
</translation>
    </message>
    <message>
        <source>  --direction RICHTUNG  das Restalphabet direkt oder revers eintragen; ohne Angabe direkt;
                        nicht bei 1953.   Beispiel: --direction revers
</source>
        <translation>  --direction DIRECTION the rest of the alphabet after the keyword: direkt (in order)
                        or revers (reversed); default direkt; not with 1953.
                        Example: --direction revers
</translation>
    </message>
    <message>
        <source>  --fill ART            auffüllen auf fünf teilbar mit festen Werten (fixed) oder zehn
                        Zufallsziffern (random), nur bei encode; ohne Angabe fixed.
                        Beispiel: --fill random
</source>
        <translation>  --fill KIND           fill up to a multiple of five with fixed digits (fixed) or ten
                        random digits (random), encode only; default fixed.
                        Example: --fill random
</translation>
    </message>
    <message>
        <source>  --start N             nur bei 1953 und encode: der Geheimtext beginnt mit dem N-ten Zeichen
                        des Checker-Boards (ab 0 gezählt, н/ц mitgezählt, nicht innerhalb
                        einer Zahl); н/т steht vor dem wirklichen Anfang. Ohne Angabe 0:
                        н/т steht ganz vorn.   Beispiel: --start 40
</source>
        <translation>  --start N             1953 and encode only: the cipher text begins with the N-th sign of
                        the checkerboard (counted from 0, н/ц counted too, not inside a
                        number); н/т stands before the real beginning. Default 0: н/т
                        stands at the very front.   Example: --start 40
</translation>
    </message>
    <message>
        <source>  --save DATEI          nur bei encode: die ganze Verschlüsselung zusätzlich als Arbeit, die
                        das Programm mit Datei &gt; Öffnen zeigt.   Beispiel: --save brief.vic
</source>
        <translation>  --save FILE           encode only: the whole encoding also as a work that the program
                        shows with File &gt; Open.   Example: --save letter.vic
</translation>
    </message>
    <message>
        <source>  --out DATEI           nur bei worksheet: die PDF-Datei der Arbeitsblätter.
                        Beispiel: --out blatt.pdf
</source>
        <translation>  --out FILE            worksheet only: the PDF file of the worksheets.
                        Example: --out sheet.pdf
</translation>
    </message>
    <message>
        <source>  --solution DATEI      nur bei worksheet: die PDF-Datei der Lösungsblätter.
                        Beispiel: --solution loesung.pdf
</source>
        <translation>  --solution FILE       worksheet only: the PDF file of the answer keys.
                        Example: --solution answers.pdf
</translation>
    </message>
    <message>
        <source>  --count N             nur bei worksheet: so viele Arbeitsblätter (1 bis 100), die sich in
                        der Zufallszahl unterscheiden; ohne Angabe 1.   Beispiel: --count 30
</source>
        <translation>  --count N             worksheet only: this many worksheets (1 to 100), differing in the
                        random number; default 1.   Example: --count 30
</translation>
    </message>
    <message>
        <source>  --vary-keys           nur bei worksheet: jedes weitere Blatt bekommt auch eine eigene
                        Agenten-Kennzahl und einen eigenen Tag im selben Jahr.
                        Beispiel: --vary-keys
</source>
        <translation>  --vary-keys           worksheet only: every further sheet also gets an agent number of
                        its own and a day of its own in the same year.
                        Example: --vary-keys
</translation>
    </message>
    <message>
        <source>  --lang SPRACHE        die Sprache der Meldungen und dieser Hilfe, de oder en; ohne Angabe
                        Englisch, wenn das System englisch eingestellt ist, sonst Deutsch.
                        Beispiel: --lang en
</source>
        <translation>  --lang LANGUAGE       the language of the messages and of this help, de or en; by default
                        English when the system is set to English, German otherwise.
                        Example: --lang en
</translation>
    </message>
    <message>
        <source>  -h, --help            diese Hilfe.   Beispiel: vic-cli --help

</source>
        <translation>  -h, --help            this help.   Example: vic-cli --help

</translation>
    </message>
    <message>
        <source>Beispiel:
  echo &quot;Treffen morgen um acht.&quot; | vic-cli encode --keyword SCHWARZWALD --date 17.11.1989 \
      --random 38275 --phrase &quot;Die Sonne steht heute am Himmel&quot; --agent 13 &gt; geheim.txt
  vic-cli decode --keyword SCHWARZWALD --date 17.11.1989 \
      --phrase &quot;Die Sonne steht heute am Himmel&quot; --agent 13 &lt; geheim.txt

</source>
        <translation>Example:
  echo &quot;Meet tomorrow at eight.&quot; | vic-cli encode --keyword SCHWARZWALD --date 17.11.1989 \
      --random 38275 --phrase &quot;Die Sonne steht heute am Himmel&quot; --agent 13 &gt; secret.txt
  vic-cli decode --keyword SCHWARZWALD --date 17.11.1989 \
      --phrase &quot;Die Sonne steht heute am Himmel&quot; --agent 13 &lt; secret.txt

</translation>
    </message>
    <message>
        <source>Arbeitsblätter für eine Klasse von 30:
  echo &quot;Treffen morgen um acht.&quot; | vic-cli worksheet --keyword SCHWARZWALD --date 17.11.1989 \
      --random 38275 --phrase &quot;Die Sonne steht heute am Himmel&quot; --agent 13 --count 30 \
      --out blaetter.pdf --solution loesungen.pdf

</source>
        <translation>Worksheets for a class of 30:
  echo &quot;Meet tomorrow at eight.&quot; | vic-cli worksheet --keyword SCHWARZWALD --date 17.11.1989 \
      --random 38275 --phrase &quot;Die Sonne steht heute am Himmel&quot; --agent 13 --count 30 \
      --out sheets.pdf --solution answers.pdf

</translation>
    </message>
    <message>
        <source>Die Hollow-Nickel-Nachricht von 1953 lesen (207 Fünfergruppen in nickel.txt):
  vic-cli --variant 1953 decode --date 03.09.1945 --agent 13 \
      --phrase &quot;Только слышно на улице где-то одинокая бродит гармонь&quot; &lt; nickel.txt

</source>
        <translation>Reading the Hollow Nickel message of 1953 (207 groups of five in nickel.txt):
  vic-cli --variant 1953 decode --date 03.09.1945 --agent 13 \
      --phrase &quot;Только слышно на улице где-то одинокая бродит гармонь&quot; &lt; nickel.txt

</translation>
    </message>
    <message>
        <source>Rückgabewert: 0 bei Erfolg; 2 bei einem Fehler, dessen Meldung auf der Standardfehlerausgabe
steht.
</source>
        <translation>Exit status: 0 on success; 2 on an error, whose message is on standard error.
</translation>
    </message>
</context>
<context>
    <name>exercise::hints</name>
    <message>
        <source>%1 + %2 = %3, ohne Übertrag %4</source>
        <translation>%1 + %2 = %3, without carrying %4</translation>
    </message>
    <message>
        <source>Kettenaddition: %1</source>
        <translation>Chain addition: %1</translation>
    </message>
    <message>
        <source>Zufallszahl minus Datum, ohne Borgen: %1 − %2 = %3</source>
        <translation>Random number minus date, without borrowing: %1 − %2 = %3</translation>
    </message>
    <message>
        <source>Zufallszahl minus Datum, ohne Borgen: %1 − %2 geht nicht, also %1 + 10 − %2 = %3</source>
        <translation>Random number minus date, without borrowing: %1 − %2 does not go, so %1 + 10 − %2 = %3</translation>
    </message>
    <message>
        <source>Rang plus erweiterte Ziffer: %1</source>
        <translation>Rank plus extended digit: %1</translation>
    </message>
    <message>
        <source>im Alphabet</source>
        <translation>in the alphabet</translation>
    </message>
    <message>
        <source>in der Folge 1, 2, …, 9, 0</source>
        <translation>in the order 1, 2, …, 9, 0</translation>
    </message>
    <message>
        <source>Rang von %1: %2 der Reihe kommen %3 vor %1, %4 gleiche stehen links davon, also Rang %5</source>
        <translation>Rank of %1: %2 of the row come before %1 %3, %4 equal ones stand to its left, so rank %5</translation>
    </message>
    <message>
        <source> (als 0 geschrieben)</source>
        <translation> (written as 0)</translation>
    </message>
    <message>
        <source>Umcodierung: In der rechten Hälfte steht unter der Ziffer %1 der Rang %2</source>
        <translation>Recoding: in the right half, the rank under digit %1 is %2</translation>
    </message>
    <message>
        <source>Spaltenweise in der Folge 1, 2, …, 9, 0: Spalte %1 mit %2 wird als %3. gelesen, Zeile %4: %5</source>
        <translation>Column by column in the order 1, 2, …, 9, 0: column %1 with %2 is read out as no. %3, row %4: %5</translation>
    </message>
    <message>
        <source>Sortiert in der Folge 1, 2, …, 9, 0: an die %1. Stelle kommt die Schlüsselziffer %2 aus Spalte %3, mit ihr die Ziffern ihrer Spalte</source>
        <translation>Sorted in the order 1, 2, …, 9, 0: place %1 takes the key digit %2 from column %3, and with it the digits of its column</translation>
    </message>
    <message>
        <source>Spaltenweise in der Folge 1, 2, …, 9, 0: als %1. wird die Spalte mit %2 gelesen (unter dem Schlüssel Spalte %3, sortiert Spalte %1), Zeile %4: %5</source>
        <translation>Column by column in the order 1, 2, …, 9, 0: the column with %2 is read out as no. %1 (column %3 under the key, column %1 sorted), row %4: %5</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 liegt im %3. Dreieck: es beginnt unter der Schlüsselziffer %4 (Spalte %5, Rang %3) in Zeile %6, jede Zeile eine Spalte schmaler, und reicht hier von Spalte %7 bis %8</source>
        <translation>Row %1, column %2 lies in triangle %3: it starts under the key digit %4 (column %5, rank %3) in row %6, one column narrower in every row, and here runs from column %7 to %8</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 liegt außerhalb: das Dreieck reicht in dieser Zeile von Spalte %3 bis %4</source>
        <translation>Row %1, column %2 lies outside: in this row the triangle runs from column %3 to %4</translation>
    </message>
    <message>
        <source>Zeile %1 gehört zu keinem Dreieck (eine Trennzeile oder unter dem letzten): alle ihre Zellen liegen außerhalb</source>
        <translation>Row %1 belongs to no triangle (a gap row, or below the last one): all its cells lie outside</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 liegt außerhalb der Dreiecke: als %3. Zelle außerhalb, Zeile für Zeile, bekommt sie die %3. Ziffer des Codesatzes: %4</source>
        <translation>Row %1, column %2 lies outside the triangles: as outside cell no. %3, row by row, it gets digit no. %3 of the code sequence: %4</translation>
    </message>
    <message>
        <source>Zeile %1, Spalte %2 liegt im Dreieck: die Zelle wird erst nach allen %3 Zellen außerhalb beschrieben; als %4. Dreieckszelle, Zeile für Zeile, bekommt sie die %5. Ziffer des Codesatzes: %6</source>
        <translation>Row %1, column %2 lies in a triangle: the cell is filled only after all %3 cells outside; as triangle cell no. %4, row by row, it gets digit no. %5 of the code sequence: %6</translation>
    </message>
    <message>
        <source>Die %1. Gruppe ist die Kenngruppe %2, die Zufallszahl: die sechste Ziffer des Datums (%3) stellt sie an die %4. Stelle von hinten; so viele Gruppen hat die Nachricht nicht, also steht sie vorn</source>
        <translation>Group %1 is the indicator group %2, the random number: the sixth digit of the date (%3) puts it in place %4 from the end; the message has fewer groups than that, so it goes first</translation>
    </message>
    <message>
        <source>Die %1. Gruppe ist die Kenngruppe %2, die Zufallszahl: die sechste Ziffer des Datums (%3) stellt sie an die %4. Stelle von hinten</source>
        <translation>Group %1 is the indicator group %2, the random number: the sixth digit of the date (%3) puts it in place %4 from the end</translation>
    </message>
    <message>
        <source>Obere Zeile: %1 ist der %2. verschiedene Buchstabe des Keywords %3; die Spalten %4 und %5 bleiben als Fehlstellen frei</source>
        <translation>Top row: %1 is different letter no. %2 of the keyword %3; columns %4 and %5 stay empty as blank positions</translation>
    </message>
    <message>
        <source>Untere Zeilen, revers: erst / und ., dann die übrigen Buchstaben von Z rückwärts, ohne die des Keywords: %1 ist das %2. Zeichen</source>
        <translation>Lower rows, reversed: first / and ., then the remaining letters backwards from Z, without those of the keyword: %1 is character no. %2</translation>
    </message>
    <message>
        <source>Untere Zeilen, direkt: die übrigen Buchstaben von A an, ohne die des Keywords, am Ende . und /: %1 ist das %2. Zeichen</source>
        <translation>Lower rows, in order: the remaining letters from A on, without those of the keyword, . and / at the end: %1 is character no. %2</translation>
    </message>
    <message>
        <source>Zeichen %1 (%2) steht in der oberen Zeile, Spalte %3: Code %3</source>
        <translation>Character %1 (%2) is in the top row, column %3: code %3</translation>
    </message>
    <message>
        <source>Zeichen %1 (%2) steht in der Zeile %3, Spalte %4: Code %5</source>
        <translation>Character %1 (%2) is in row %3, column %4: code %5</translation>
    </message>
    <message>
        <source>Sechste Datumsziffer 0, zählt als 10</source>
        <translation>Sixth digit of the date 0, counts as 10</translation>
    </message>
    <message>
        <source>Sechste Datumsziffer %1</source>
        <translation>Sixth digit of the date %1</translation>
    </message>
    <message>
        <source>die Kenngruppe ist die %1. Gruppe von hinten, Gruppe %2 von %3</source>
        <translation>the indicator group is group %1 from the end, group %2 of %3</translation>
    </message>
    <message>
        <source>weniger als %1 Gruppen, also ist die erste Gruppe die Kenngruppe</source>
        <translation>fewer than %1 groups, so the first group is the indicator group</translation>
    </message>
    <message>
        <source>%1: %2; ihre %3. Ziffer ist %4</source>
        <translation>%1: %2; its digit no. %3 is %4</translation>
    </message>
    <message>
        <source>Spalte %1 (Schlüsselziffer %2) wird als %3. gefüllt, von oben nach unten: Zeile %4 erhält die %5. Ziffer %6, %7</source>
        <translation>Column %1 (key digit %2) is filled as no. %3, from top to bottom: row %4 gets digit no. %5 %6, %7</translation>
    </message>
    <message>
        <source>der Nachricht ohne Kenngruppe</source>
        <translation>of the message without the indicator group</translation>
    </message>
    <message>
        <source>der ersten Auslesung</source>
        <translation>of the first read-out</translation>
    </message>
    <message>
        <source>Code %1: eine Zeilenziffer ohne Spalte dahinter, also kein Zeichen – ?</source>
        <translation>Code %1: a row digit with no column after it, so no character – ?</translation>
    </message>
    <message>
        <source>Code %1: obere Zeile, Spalte %1 – %2</source>
        <translation>Code %1: top row, column %1 – %2</translation>
    </message>
    <message>
        <source>Code %1: Zeile %2, Spalte %3 – %4</source>
        <translation>Code %1: row %2, column %3 – %4</translation>
    </message>
    <message>
        <source>Code %1: im Ziffernmodus steht jede Ziffer dreimal – die Ziffer %2</source>
        <translation>Code %1: in figure mode every digit is written three times – the digit %2</translation>
    </message>
</context>
<context>
    <name>exercise_view::ExerciseBar</name>
    <message>
        <source>sofort prüfen</source>
        <translation>check at once</translation>
    </message>
    <message>
        <source>Prüfen</source>
        <translation>Check</translation>
    </message>
    <message>
        <source>Tipp</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Lösung zeigen</source>
        <translation>Show solution</translation>
    </message>
    <message>
        <source>Jede Zelle gleich beim Eintippen prüfen</source>
        <translation>Check every cell as soon as it is typed</translation>
    </message>
    <message>
        <source>Jede ausgefüllte Zelle prüfen (Strg+Eingabe)</source>
        <translation>Check every filled-in cell (Ctrl+Return)</translation>
    </message>
    <message>
        <source>Die Regel der gewählten Zelle mit ihren Zahlen (F1 in der Zelle)</source>
        <translation>The rule of the chosen cell with its figures (F1 in the cell)</translation>
    </message>
    <message>
        <source>Die gewählte Zelle ausfüllen (F2); mit Umschalt den ganzen Schritt (Umschalt+F2)</source>
        <translation>Fill in the chosen cell (F2); with Shift the whole step (Shift+F2)</translation>
    </message>
    <message>
        <source>Übung</source>
        <translation>Exercise</translation>
    </message>
</context>
<context>
    <name>exercise_view::ExerciseDesk</name>
    <message>
        <source>Diese Zelle nimmt nur eine Ziffer.</source>
        <translation>This cell takes a digit only.</translation>
    </message>
    <message>
        <source>Diese Zelle nimmt nur x (markiert) oder - (frei).</source>
        <translation>This cell takes only x (marked) or - (free).</translation>
    </message>
    <message>
        <source>Diese Zelle nimmt nur einen Buchstaben.</source>
        <translation>This cell takes a letter only.</translation>
    </message>
    <message>
        <source>Für dieses Zeichen gibt es keinen Tipp.</source>
        <translation>There is no hint for this character.</translation>
    </message>
    <message>
        <source>Hier gehören nur Ziffern hin.</source>
        <translation>Only digits belong here.</translation>
    </message>
    <message>
        <source>Hier gehören nur Buchstaben hin.</source>
        <translation>Only letters belong here.</translation>
    </message>
    <message>
        <source>Strg+Eingabe prüft die Zellen.</source>
        <translation>Ctrl+Return checks the cells.</translation>
    </message>
    <message>
        <source>Diese Zelle wurde gezeigt.</source>
        <translation>This cell was shown.</translation>
    </message>
    <message>
        <source>Kein Schritt ist offen.</source>
        <translation>No step is open.</translation>
    </message>
    <message>
        <source>Für diese Zelle gibt es keinen Tipp.</source>
        <translation>There is no hint for this cell.</translation>
    </message>
    <message>
        <source>%1 Zellen offen, %2 falsch.</source>
        <translation>%1 cells open, %2 wrong.</translation>
    </message>
    <message>
        <source>Gelöst: %1.</source>
        <translation>Solved: %1.</translation>
    </message>
    <message>
        <source>%1 Fehler, %2 Tipps, %3 gezeigt, %4 s</source>
        <translation>%1 mistakes, %2 hints, %3 shown, %4 s</translation>
    </message>
    <message>
        <source>Auswertung</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Zusammen: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Schlüsselableitung</source>
        <translation>Key derivation</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Checkerboard</translation>
    </message>
    <message>
        <source>Codierung</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Codesatz abholen</source>
        <translation>Taking the code sequence</translation>
    </message>
    <message>
        <source>Spalten-Transposition</source>
        <translation>Columnar transposition</translation>
    </message>
    <message>
        <source>Transpositions-Matrix</source>
        <translation>Marking the triangles</translation>
    </message>
    <message>
        <source>Einschreiben in die Dreiecksmatrix</source>
        <translation>Writing into the triangle table</translation>
    </message>
    <message>
        <source>Geheimtext auslesen</source>
        <translation>Reading out the cipher text</translation>
    </message>
    <message>
        <source>Kenngruppe</source>
        <translation>Indicator group</translation>
    </message>
    <message>
        <source>Schlüssel der Entschlüsselung</source>
        <translation>Keys for decoding</translation>
    </message>
    <message>
        <source>Zweite Transposition rückgängig</source>
        <translation>Undoing the second transposition</translation>
    </message>
    <message>
        <source>Erste Transposition rückgängig</source>
        <translation>Undoing the first transposition</translation>
    </message>
    <message>
        <source>Klartext</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <source>Schritt</source>
        <translation>Step</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>VIC-Werkbank: eine Nachricht Schritt für Schritt mit dem VIC-Code verschlüsseln.</source>
        <translation>VIC Workbench: encipher a message with the VIC cipher, step by step.</translation>
    </message>
    <message>
        <source>DATEI.vic</source>
        <translation>FILE.vic</translation>
    </message>
    <message>
        <source>Eine gespeicherte Arbeit, die beim Start geöffnet wird.</source>
        <translation>A saved work to open at the start.</translation>
    </message>
</context>
<context>
    <name>sheets::SheetDialogTexts</name>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Lösungsblatt</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>Arbeitsblatt und Lösungsblatt</source>
        <translation>Worksheet and answer key</translation>
    </message>
    <message>
        <source>arbeitsblatt.pdf</source>
        <translation>worksheet.pdf</translation>
    </message>
    <message>
        <source>loesungsblatt.pdf</source>
        <translation>answer-key.pdf</translation>
    </message>
    <message>
        <source>arbeitsblatt-und-loesung.pdf</source>
        <translation>worksheet-and-answer-key.pdf</translation>
    </message>
    <message>
        <source>Drucken – Arbeitsblatt und Lösungsblatt</source>
        <translation>Print – worksheet and answer key</translation>
    </message>
    <message>
        <source>Als PDF exportieren</source>
        <translation>Export as PDF</translation>
    </message>
    <message>
        <source>Welche Blätter?</source>
        <translation>Which sheets?</translation>
    </message>
    <message>
        <source>PDF-Dateien (*.pdf)</source>
        <translation>PDF files (*.pdf)</translation>
    </message>
</context>
<context>
    <name>sheets::SheetTexts</name>
    <message>
        <source>%1 und %2</source>
        <translation>%1 and %2</translation>
    </message>
    <message>
        <source>automatisch berechnen</source>
        <translation>worked out from the key block</translation>
    </message>
    <message>
        <source>direkt</source>
        <translation>in order</translation>
    </message>
    <message>
        <source>revers</source>
        <translation>reversed</translation>
    </message>
    <message>
        <source>mit festen Werten (%1)</source>
        <translation>with fixed digits (%1)</translation>
    </message>
    <message>
        <source>mit den Zufallsziffern %1</source>
        <translation>with the random digits %1</translation>
    </message>
    <message>
        <source>Eingaben</source>
        <translation>Inputs</translation>
    </message>
    <message>
        <source>Nachricht</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Keyword</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>Datum</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Zufallszahl</source>
        <translation>Random number</translation>
    </message>
    <message>
        <source>Kennsatz</source>
        <translation>Key phrase</translation>
    </message>
    <message>
        <source>Agenten-Kennzahl</source>
        <translation>Agent number</translation>
    </message>
    <message>
        <source>Fehlstellen</source>
        <translation>Blank positions</translation>
    </message>
    <message>
        <source>Restalphabet</source>
        <translation>Rest of the alphabet</translation>
    </message>
    <message>
        <source>Auffüllen</source>
        <translation>Fill</translation>
    </message>
    <message>
        <source>Bereinigte Nachricht</source>
        <translation>Cleaned message</translation>
    </message>
    <message>
        <source>bereinigtes Datum</source>
        <translation>cleaned date</translation>
    </message>
    <message>
        <source>Modulo-Differenz</source>
        <translation>difference mod 10</translation>
    </message>
    <message>
        <source>erweitert auf 10 Stellen</source>
        <translation>extended to 10 digits</translation>
    </message>
    <message>
        <source>Mathematische Grundwerte</source>
        <translation>The first numbers</translation>
    </message>
    <message>
        <source>Datumsziffern</source>
        <translation>date digits</translation>
    </message>
    <message>
        <source>Rangfolge</source>
        <translation>ranks</translation>
    </message>
    <message>
        <source>erweiterte Differenz</source>
        <translation>extended difference</translation>
    </message>
    <message>
        <source>Summe mod 10</source>
        <translation>sum mod 10</translation>
    </message>
    <message>
        <source>umcodiert</source>
        <translation>re-coded</translation>
    </message>
    <message>
        <source>Spaltenfolge</source>
        <translation>column order</translation>
    </message>
    <message>
        <source>Kennsatz und Rangfolgen</source>
        <translation>Key phrase and its ranks</translation>
    </message>
    <message>
        <source>Zeile %1</source>
        <translation>row %1</translation>
    </message>
    <message>
        <source>Schlüsselmatrix (Kettenaddition)</source>
        <translation>Key block (chain addition)</translation>
    </message>
    <message>
        <source>spaltenweise ausgelesen</source>
        <translation>read out by columns</translation>
    </message>
    <message>
        <source>1. Transpositionslänge</source>
        <translation>1st transposition width</translation>
    </message>
    <message>
        <source>2. Transpositionslänge</source>
        <translation>2nd transposition width</translation>
    </message>
    <message>
        <source>erster Transpositionsschlüssel</source>
        <translation>first transposition key</translation>
    </message>
    <message>
        <source>zweiter Transpositionsschlüssel</source>
        <translation>second transposition key</translation>
    </message>
    <message>
        <source>Zeile 5 der Matrix</source>
        <translation>row 5 of the block</translation>
    </message>
    <message>
        <source>Positionsziffern</source>
        <translation>position digits</translation>
    </message>
    <message>
        <source>Fehlstellen berechnen</source>
        <translation>Working out the blank positions</translation>
    </message>
    <message>
        <source>Checkerboard</source>
        <translation>Checkerboard</translation>
    </message>
    <message>
        <source>Codeziffern</source>
        <translation>code digits</translation>
    </message>
    <message>
        <source>Füllziffern</source>
        <translation>fill digits</translation>
    </message>
    <message>
        <source>Codeziffern mit Füllziffern</source>
        <translation>code digits with the fill</translation>
    </message>
    <message>
        <source>Spalte</source>
        <translation>column</translation>
    </message>
    <message>
        <source>Schlüssel</source>
        <translation>key</translation>
    </message>
    <message>
        <source>Reihenfolge</source>
        <translation>order</translation>
    </message>
    <message>
        <source>Erste Transposition</source>
        <translation>First transposition (columnar)</translation>
    </message>
    <message>
        <source>Zweite Transposition (Dreiecke)</source>
        <translation>Second transposition (triangles)</translation>
    </message>
    <message>
        <source>Fertige Nachricht</source>
        <translation>Finished message</translation>
    </message>
    <message>
        <source>Kenngruppe an Stelle</source>
        <translation>indicator group at position</translation>
    </message>
    <message>
        <source>Fünfergruppen</source>
        <translation>groups of five</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>Arbeitsblatt</source>
        <translation>Worksheet</translation>
    </message>
    <message>
        <source>Lösungsblatt</source>
        <translation>Answer key</translation>
    </message>
    <message>
        <source>%1 Nr. %2</source>
        <translation>%1 no. %2</translation>
    </message>
    <message>
        <source>VIC-Verfahren: Nachricht vom %1</source>
        <translation>The VIC procedure: message of %1</translation>
    </message>
    <message>
        <source>Name: ______________________</source>
        <translation>Name: ______________________</translation>
    </message>
    <message>
        <source>%1 – Nachricht vom %2</source>
        <translation>%1 – message of %2</translation>
    </message>
    <message>
        <source>Seite %1 von %2</source>
        <translation>Page %1 of %2</translation>
    </message>
    <message>
        <source>Blatt %1, %2</source>
        <translation>Sheet %1, %2</translation>
    </message>
    <message>
        <source>VIC-Werkbank</source>
        <translation>VIC Workbench</translation>
    </message>
</context>
</TS>
