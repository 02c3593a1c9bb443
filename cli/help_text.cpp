/*
 * Holds the help as German source strings and joins them into one text in the language in use.
 * QT_TRANSLATE_NOOP leaves each literal as it is and marks it for the translation tools; the
 * lookup happens later, when helpText runs. A translator must therefore be installed before the
 * call, and main does so before it parses the arguments. The text is shown when parseArguments
 * returns nullopt. The array is constant and helpText keeps nothing between calls, so the result
 * depends on the installed language alone.
 */
#include "cli/command_line.h"

#include <QCoreApplication>

namespace cli {
namespace {

// The help in parts, each translated as a whole: the usage, a paragraph, an option with its
// example, an example call.
constexpr const char* kHelpParts[] = {
    QT_TRANSLATE_NOOP("cliHelp",
                      "vic-cli - der VIC-Code auf der Kommandozeile\n"
                      "\n"
                      "Aufruf:\n"
                      "  vic-cli encode OPTIONEN < klartext.txt\n"
                      "  vic-cli decode OPTIONEN < geheimtext.txt\n"
                      "  vic-cli worksheet OPTIONEN --out blatt.pdf [--solution loesung.pdf] < klartext.txt\n"
                      "\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "encode liest die Nachricht (UTF-8) von der Standardeingabe und bereinigt sie wie das\n"
                      "Hauptfenster: Leerzeichen und Zeilenumbrüche werden \"/\", Ziffern und Umlaute werden\n"
                      "ausgeschrieben, andere Buchstaben mit Akzent verlieren ihn (é wird E), höchstens 625 Zeichen;\n"
                      "ein Zeilenumbruch ganz am Ende zählt nicht, und ohne Buchstaben und Ziffern gibt es nichts zu\n"
                      "verschlüsseln. Ausgegeben wird der fertige Geheimtext in einer Zeile: Fünfergruppen, getrennt\n"
                      "durch je ein Leerzeichen, mit der Kenngruppe an ihrem Platz.\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "decode liest den Geheimtext (Ziffern; Leerzeichen, auch geschützte, Tabulatoren und\n"
                      "Zeilenumbrüche dazwischen werden übergangen) und gibt den bereinigten Klartext aus. Die\n"
                      "letzten ein bis fünf Ziffern der Nachricht sind Füllziffern: was sie ergeben, steht am Ende\n"
                      "des Textes.\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "worksheet liest die Nachricht wie encode und schreibt ein Arbeitsblatt als PDF (A4): die\n"
                      "Eingaben ausgefüllt, jeder Schritt als leeres Raster zum Rechnen von Hand; mit --solution\n"
                      "dazu das Lösungsblatt mit allen Rastern ausgefüllt und der fertigen Nachricht. Mit --count N\n"
                      "entstehen N Arbeitsblätter mit verschiedenen Zufallszahlen (das erste mit --random) in einer\n"
                      "Datei und ihre Lösungen in derselben Reihenfolge, jedes Blatt nummeriert. Arbeitsblätter gibt\n"
                      "es nur für die Variante standard.\n"
                      "\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "Mit --variant 1953 arbeitet vic-cli in der historischen Variante \"Häyhänen 1953\" der\n"
                      "Hollow-Nickel-Nachricht: russischer Kennsatz, festes russisches Checker-Board mit den\n"
                      "Spaltenköpfen aus der letzten Zeile der Schlüsselmatrix, Tabellen mit so vielen Zeilen, wie\n"
                      "die Nachricht braucht. encode liest einen russischen Text: Buchstaben werden groß, Ё wird Е,\n"
                      "Й wird И, Ъ wird Ь; \". , №\" bleiben; jede Zahl steht zwischen zwei н/ц, jede Ziffer dreimal;\n"
                      "alles andere (auch Leerzeichen) entfällt. Das Zeichen н/т markiert den wirklichen Anfang.\n"
                      "decode gibt den lesbaren Text in einer Zeile aus: ab н/т, dann was davor stand, ohne н/ц und\n"
                      "н/т; die übrigen Zeichen wie im Checker-Board (п/л, пвт). Die Füllziffern stehen dort, wo der\n"
                      "Text wieder von vorn beginnt.\n"
                      "\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "Optionen:\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --variant NAME        standard (ohne Angabe) oder 1953.   Beispiel: --variant 1953\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --keyword WORT        Keyword mit mindestens acht verschiedenen Buchstaben A bis Z;\n"
                      "                        kleine Buchstaben werden groß geschrieben. Bei 1953 nur СНЕГОПАД,\n"
                      "                        und ohne Angabe dieses.   Beispiel: --keyword SCHWARZWALD\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --date TT.MM.JJJJ     das Datum; verwendet werden die letzte Ziffer von Tag und Monat\n"
                      "                        und das vierstellige Jahr.   Beispiel: --date 17.11.1989\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --random ZAHL         die fünfstellige Zufallszahl, nur bei encode; sie wird die\n"
                      "                        Kenngruppe.   Beispiel: --random 38275\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --phrase TEXT         der Kennsatz, bereinigt mindestens 20 Buchstaben; bei 1953 russisch\n"
                      "                        (А bis Я und Ё).\n"
                      "                        Beispiel: --phrase \"Die Sonne steht heute am Himmel\"\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --agent ZAHL          die Agenten-Kennzahl, 10 bis 25.   Beispiel: --agent 13\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --blanks A,B          die beiden Fehlstellen im Checker-Board, zwei verschiedene Spalten\n"
                      "                        von 1 bis 9; ohne Angabe 8,9; nicht bei 1953.   Beispiel: --blanks 2,5\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --auto-blanks         die Fehlstellen aus der Schlüsselmatrix berechnen, wie\n"
                      "                        \"Fehlstellen automatisch berechnen?\" im Hauptfenster; nicht bei 1953.\n"
                      "                        Beispiel: --auto-blanks\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --direction RICHTUNG  das Restalphabet direkt oder revers eintragen; ohne Angabe direkt;\n"
                      "                        nicht bei 1953.   Beispiel: --direction revers\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --fill ART            auffüllen auf fünf teilbar mit festen Werten (fixed) oder zehn\n"
                      "                        Zufallsziffern (random), nur bei encode; ohne Angabe fixed.\n"
                      "                        Beispiel: --fill random\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --start N             nur bei 1953 und encode: der Geheimtext beginnt mit dem N-ten Zeichen\n"
                      "                        des Checker-Boards (ab 0 gezählt, н/ц mitgezählt, nicht innerhalb\n"
                      "                        einer Zahl); н/т steht vor dem wirklichen Anfang. Ohne Angabe 0:\n"
                      "                        н/т steht ganz vorn.   Beispiel: --start 40\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --save DATEI          nur bei encode: die ganze Verschlüsselung zusätzlich als Arbeit, die\n"
                      "                        das Programm mit Datei > Öffnen zeigt.   Beispiel: --save brief.vic\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --out DATEI           nur bei worksheet: die PDF-Datei der Arbeitsblätter.\n"
                      "                        Beispiel: --out blatt.pdf\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --solution DATEI      nur bei worksheet: die PDF-Datei der Lösungsblätter.\n"
                      "                        Beispiel: --solution loesung.pdf\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --count N             nur bei worksheet: so viele Arbeitsblätter (1 bis 100), die sich in\n"
                      "                        der Zufallszahl unterscheiden; ohne Angabe 1.   Beispiel: --count 30\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --vary-keys           nur bei worksheet: jedes weitere Blatt bekommt auch eine eigene\n"
                      "                        Agenten-Kennzahl und einen eigenen Tag im selben Jahr.\n"
                      "                        Beispiel: --vary-keys\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  --lang SPRACHE        die Sprache der Meldungen und dieser Hilfe, de oder en; ohne Angabe\n"
                      "                        Englisch, wenn das System englisch eingestellt ist, sonst Deutsch.\n"
                      "                        Beispiel: --lang en\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "  -h, --help            diese Hilfe.   Beispiel: vic-cli --help\n"
                      "\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "Beispiel:\n"
                      "  echo \"Treffen morgen um acht.\" | vic-cli encode --keyword SCHWARZWALD --date 17.11.1989 \\\n"
                      "      --random 38275 --phrase \"Die Sonne steht heute am Himmel\" --agent 13 > geheim.txt\n"
                      "  vic-cli decode --keyword SCHWARZWALD --date 17.11.1989 \\\n"
                      "      --phrase \"Die Sonne steht heute am Himmel\" --agent 13 < geheim.txt\n"
                      "\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "Arbeitsblätter für eine Klasse von 30:\n"
                      "  echo \"Treffen morgen um acht.\" | vic-cli worksheet --keyword SCHWARZWALD --date 17.11.1989 \\\n"
                      "      --random 38275 --phrase \"Die Sonne steht heute am Himmel\" --agent 13 --count 30 \\\n"
                      "      --out blaetter.pdf --solution loesungen.pdf\n"
                      "\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "Die Hollow-Nickel-Nachricht von 1953 lesen (207 Fünfergruppen in nickel.txt):\n"
                      "  vic-cli --variant 1953 decode --date 03.09.1945 --agent 13 \\\n"
                      "      --phrase \"Только слышно на улице где-то одинокая бродит гармонь\" < nickel.txt\n"
                      "\n"),
    QT_TRANSLATE_NOOP("cliHelp",
                      "Rückgabewert: 0 bei Erfolg; 2 bei einem Fehler, dessen Meldung auf der Standardfehlerausgabe\n"
                      "steht.\n"),
};

} // namespace

// The options described here are tied to the parser by nothing but the wording. options()
// registers them without descriptions, so a new option needs its own part in kHelpParts or the
// help will not mention it. Defaults and limits are plain prose as well: the 100 of --count
// repeats kLargestClassSet, and "fixed" and "direkt" repeat the fallbacks in fillOf and
// directionOf, so a change there has to be made here and in the translations too. Option
// descriptions start after 24 characters, and their continuation lines are indented by 24 spaces
// to match.
QString helpText()
{
    // No separator is added between parts: each one brings its own line breaks, a single "\n" to
    // let the next follow directly and "\n\n" to leave an empty line. "Optionen:\n" is thus
    // followed at once by the line for --variant, while the part for --help ends with a blank line
    // before the examples. A translation has to keep these endings, or two parts would run
    // together on one line. The last part ends in "\n" because main appends a line break to the
    // result of carryOut but not to this text.
    QString text;
    // The order of the array is the order on screen, and a part added to it is picked up without a
    // count to adjust. Qt finds a translation by the context "cliHelp" together with the exact
    // source text, so both must equal what the macro marked. Where none is found, translate
    // returns the source, and the part appears in German. Correcting one letter in a part
    // therefore turns that whole part German in the English help until its translation entry is
    // updated, while the other parts stay English.
    for (const char* part : kHelpParts)
        text += QCoreApplication::translate("cliHelp", part);
    // main writes this text to standard output as UTF-8, so the Cyrillic examples and the umlauts
    // need a terminal that reads that encoding. On this path standard input is not read, because
    // main calls standardInput only when there is a request to carry out; "vic-cli --help" does
    // not wait for a message. The program then returns 0, or 2 if the text could not be written.
    return text;
}

} // namespace cli
