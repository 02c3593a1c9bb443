<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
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
        <translation>There is no direction &apos;%1&apos; - the directions are direkt (forward) and revers (reverse).</translation>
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
        <translation>  --auto-blanks         work the blank positions out from the key block, as &quot;Fehlstellen
                        automatisch berechnen?&quot; in the main window does; not with 1953.
                        Example: --auto-blanks
</translation>
    </message>
    <message>
        <source>  --direction RICHTUNG  das Restalphabet direkt oder revers eintragen; ohne Angabe direkt;
                        nicht bei 1953.   Beispiel: --direction revers
</source>
        <translation>  --direction DIRECTION write the rest of the alphabet into the checkerboard forward
                        (direkt) or reverse (revers); default direkt; not with 1953.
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
                        shows with Datei &gt; Öffnen (File &gt; Open).   Example: --save letter.vic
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
        <translation>direkt (forward)</translation>
    </message>
    <message>
        <source>revers</source>
        <translation>revers (reverse)</translation>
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
