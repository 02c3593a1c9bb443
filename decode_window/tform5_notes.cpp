/*
 * Supplies the explanatory texts of the window and the translation of the 1953 message.
 * showVariantNotes sets captions and tooltips from the chosen rules alone, before there is any
 * result; explainPlainText then refines them once a plain text has been read. The translation is a
 * text resource per interface language, and showTranslation shares the width of the box between it
 * and the plain text.
 */
#include "decode_window/tform5.h"

#include "controls/memo.h"
#include "translations/language.h"

#include <QFile>
#include <QGroupBox>
#include <QLabel>

// Resources of a static library are registered by name, outside any namespace, once.
static void registerTranslationResource()
{
    // The initialiser of a local static runs on the first call only, so later calls cost nothing.
    // Without the registration the ":/" path below could not be found.
    static const bool registered = [] {
        Q_INIT_RESOURCE(hollow_nickel_translations);
        return true;
    }();
    (void)registered;
}

namespace {

// The program's own translation of the 1953 message, in the language the interface speaks.
QString hollowNickelTranslation()
{
    registerTranslationResource();
    QFile file(QStringLiteral(":/decode_window/hollow_nickel_%1.txt")
                   .arg(translations::codeOf(translations::installedLanguage())));
    // With no resource for the language the translation is empty, not an error.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).trimmed();
}

} // namespace

QString TForm5::fillDigitNote()
{
    return tr("Klartext - die letzten 1 bis 5 Ziffern des Codesatzes sind Füllziffern:");
}

void TForm5::showVariantNotes()
{
    const cipher::Rules chosen = rules();
    const bool russianBoard = chosen.board == cipher::BoardKind::Russian;
    // Asked separately from the board, because the caption of the digits depends on the key
    // schedule. An example of the rule in the tooltip: a last row ending in 7 2 2 gives x = 2 and
    // y = 7, so agent number 10 makes 17 columns for the first table and 12 for the second.
    const bool widthDigits = chosen.keys == cipher::KeySchedule::LastRowWidths;
    StaticText16->setText(russianBoard ? tr("Klartext ab н/т (Textanfang); was davor stand, am Ende:")
                                       : fillDigitNote());
    StaticText17->setText(widthDigits ? tr("Breitenziffern:") : tr("Fehlstellen:"));
    const QString digitsHint =
        widthDigits
            ? tr("Die Breitenziffern bestimmen, wie breit die beiden Tabellen sind: x ist die letzte Ziffer der "
                 "letzten Zeile des Schlüsselblocks, y die nächste Ziffer links davon, die sich von x "
                 "unterscheidet. Die erste Transposition hat Agenten-Kennzahl + y Spalten, die zweite "
                 "Agenten-Kennzahl + x.")
            : tr("Die beiden Fehlstellen: die Spalten des Checkerboards, deren obere Zeile leer bleibt und "
                 "deren Ziffern die beiden unteren Zeilen einleiten.");
    StaticText17->setToolTip(digitsHint);
    Label7->setToolTip(digitsHint);
    StaticText19->setVisible(russianBoard);
    StaticText19->setToolTip(
        tr("Die Sonderzeichen des Checkerboards von 1953:\n"
           "н/ц schaltet zwischen Buchstaben und Ziffern um; dazwischen steht jede Ziffer dreimal.\n"
           "н/т markiert den Textanfang: Der Absender begann mitten im Text, setzte н/т vor den wirklichen "
           "Anfang und hängte an, was davor stand.\n"
           "пвт steht für „повтор“, Wiederholung; in der Nachricht von 1953 steht es in der Adresse „В пвт В“."));
    StaticText20->setText(
        russianBoard ? tr("Die Ansicht zeigt die Zeichen in der Reihenfolge, in der sie verschlüsselt wurden: Der "
                          "Absender begann mitten im Text. Wo н/т steht, beginnt die Nachricht wirklich; der "
                          "Klartext unten links beginnt dort.")
                     : tr("Die Ansicht zeigt den Klartext Zeichen für Zeichen; die letzten Zeichen stammen aus den "
                          "Füllziffern."));
}

void TForm5::explainPlainText(const cipher::PlainText& plain)
{
    // Tests whether there is a marker, not its value, so one at index 0 counts and is reported as
    // row 1, column 1. Without a marker the note stays as it was.
    if (const std::optional<int> index = plain.startMarker) {
        StaticText20->setText(tr("Die Ansicht zeigt die Zeichen in der Reihenfolge, in der sie verschlüsselt wurden: "
                                 "Der Absender begann mitten im Text. н/т in Zeile %1, Spalte %2 markiert den "
                                 "wirklichen Anfang; dort beginnt der Klartext unten links.")
                                  .arg(*index / kTextColumns + 1)
                                  .arg(*index % kTextColumns + 1));
    }
    // Reads the recorded text, so the result has to be recorded before this call. Any other
    // message hides a translation left from before.
    showTranslation(cipher::isHollowNickelText(results().decodedText));
}

void TForm5::showTranslation(bool shown)
{
    Memo5->setPlainText(shown ? hollowNickelTranslation() : QString());
    StaticText21->setVisible(shown);
    Memo5->setVisible(shown);
    // Only the width changes here; the height belongs to fitPlainTextToBar and is passed through.
    // With the translation at 384 and the plain text at 8, 384 - 8 - 8 = 368 is left.
    Memo4->resize(shown ? Memo5->x() - 8 - Memo4->x() : kPlainTextWidth, Memo4->height());
}
