/*
 * Turns an error code and its arguments into the German sentence shown to the user, or its
 * translation, and wraps that sentence in an exception. The UserError constructor calls errorText,
 * which fetches a pattern from textWithPlaces and puts the arguments into the places %1 to %9.
 * Pattern and arguments are tied by position alone: a code thrown with its arguments in another
 * order still yields a sentence, but a wrong one. No state is kept between calls; the language is
 * that of the translators installed when the text is built.
 */
#include "text_rules/user_error.h"

#include <QCoreApplication>

namespace text_rules {
namespace {

// The text of each error with its arguments' places, %1 to %9.
QString textWithPlaces(ErrorCode code)
{
    // There is no default label, so a compiler that checks switches over enumerations can report
    // an enumerator without a text. Every case returns directly, and control gets past the switch
    // only for a value that no case covers.
    switch (code) {
    case ErrorCode::NotAWholeNumber:
        // The literals stand inside the translate calls so that Qt's lupdate can collect them. The
        // German text is also the lookup key: changing a letter here detaches the existing
        // translations, and the German then appears in every language until they are updated.
        return QCoreApplication::translate("UserError", "'%1' ist kein gültiger Integerwert");
    case ErrorCode::DivisionByZero:
        return QCoreApplication::translate("UserError", "Division durch Null");

    case ErrorCode::KeywordUnusable:
        // The compiler joins the adjacent literals into one string, and the joined string is the
        // lookup key. The blank at the end of a piece is part of the sentence; without it two
        // words would run together.
        return QCoreApplication::translate("UserError", "... das Keyword braucht mindestens acht verschiedene "
                                                        "Buchstaben und darf nur die Buchstaben A bis Z enthalten!");
    case ErrorCode::RussianKeywordOnly:
        // The first argument is the fixed keyword, the second the one that was refused.
        return QCoreApplication::translate("UserError", "Die Variante Häyhänen 1953 hat ein festes Checkerboard aus "
                                                        "dem Keyword %1 - das Keyword '%2' gehört nicht dazu.");
    case ErrorCode::EqualBlanks:
        return QCoreApplication::translate("UserError", "... die Fehlstellenpositionen dürfen nicht gleich sein!");
    case ErrorCode::BlanksOutOfRange:
        return QCoreApplication::translate("UserError",
                                           "Die Fehlstellen müssen Spalten von 1 bis 9 sein, nicht %1 und %2.");
    case ErrorCode::DateNotSixDigits:
        return QCoreApplication::translate("UserError", "Das Datum '%1' besteht nicht aus sechs Ziffern.");
    case ErrorCode::RandomNotFiveDigits:
        return QCoreApplication::translate("UserError", "Die Zufallszahl '%1' besteht nicht aus fünf Ziffern.");
    case ErrorCode::PhraseTooShort:
        // First the number of letters obtained, then the number required. Digits in a phrase count
        // as words: CleanPhrase turns "7" into "SIEBEN", six letters.
        return QCoreApplication::translate("UserError",
                                           "Der Kennsatz ergibt nur %1 Buchstaben - gebraucht werden mindestens %2.");
    case ErrorCode::AgentNumberOutOfRange:
        return QCoreApplication::translate("UserError",
                                           "Die Agenten-Kennzahl '%1' ist keine ganze Zahl von 10 bis 25.");
    case ErrorCode::LastRowOneDigit:
        return QCoreApplication::translate("UserError", "Die letzte Zeile der Schlüsselmatrix (%1) besteht aus zehn "
                                                        "gleichen Ziffern - daraus lassen sich keine zwei "
                                                        "Transpositionsbreiten bestimmen.");

    case ErrorCode::EmptyInput:
        return QCoreApplication::translate("UserError", "Die Eingabeseite darf nicht leer sein!");
    case ErrorCode::NothingToEncipher:
        // Differs from EmptyInput in that the page may hold characters: ". ." cleans to "./.",
        // which is not empty but has no letter or digit.
        return QCoreApplication::translate(
            "UserError", "Der Text enthält weder Buchstaben noch Ziffern - es bliebe nichts zu verschlüsseln.");
    case ErrorCode::TextTooLong:
        // The limit is written into the sentence, whereas FileMessageTooLong receives it as an
        // argument. A changed limit therefore has to be changed here and in the translations by
        // hand.
        return QCoreApplication::translate("UserError", "maximale Zeichenzahl beträgt 625!");
    case ErrorCode::FillPatternTooShort:
        return QCoreApplication::translate("UserError",
                                           "Das Füllmuster '%1' besteht nicht aus mindestens fünf Ziffern.");
    case ErrorCode::NoRussianSymbol:
        return QCoreApplication::translate("UserError", "Der Text enthält kein Zeichen des russischen Checkerboards "
                                                        "(russische Buchstaben, Ziffern, \". , №\").");
    case ErrorCode::UnusableBegin:
        return QCoreApplication::translate("UserError", "Der Geheimtext kann nicht mit Zeichen %1 beginnen - möglich "
                                                        "sind 0 bis %2, nur nicht innerhalb einer Zahl.");
    case ErrorCode::TableOverflow:
        // Seven arguments in this order: digits in total, length of the first key, rows under it,
        // length of the second key, rows under it, rows available in either table, characters to
        // cut. With fewer arguments the later places would stay in the sentence as "%7" and the
        // like.
        return QCoreApplication::translate("UserError",
                                           "Die Nachricht passt nicht in die Tabellen: Codesatz und Füllziffern "
                                           "ergeben %1 Ziffern, das sind unter dem ersten Schlüssel (%2 Ziffern) %3 "
                                           "Zeilen und unter dem zweiten (%4 Ziffern) %5 Zeilen - die Tabelle der "
                                           "ersten Transposition und die Dreiecksmatrix haben je nur %6 Zeilen. Bitte "
                                           "den bereinigten Text um %7 Zeichen kürzen.");
    case ErrorCode::FirstTableTooSmall:
        // Same argument order as for the second table below: digits of the code text, key length,
        // capacity in digits, rows.
        return QCoreApplication::translate("UserError", "Der Codesatz hat %1 Ziffern - die Tabelle der ersten "
                                                        "Transposition fasst unter dem Schlüssel von %2 Ziffern nur "
                                                        "%3 (%4 Zeilen).");
    case ErrorCode::SecondTableTooSmall:
        return QCoreApplication::translate("UserError", "Der Codesatz hat %1 Ziffern - die Tabelle der zweiten "
                                                        "Transposition fasst unter dem Schlüssel von %2 Ziffern nur "
                                                        "%3 (%4 Zeilen).");
    case ErrorCode::KeyNotDigits:
        return QCoreApplication::translate("UserError",
                                           "Der Transpositionsschlüssel enthält andere Zeichen als Ziffern.");

    case ErrorCode::CipherTextCharacter:
        // The second argument is a character from the user's input and may itself be a percent
        // sign. That does no harm, because errorText does not scan inserted text again.
        return QCoreApplication::translate("UserError", "Der Geheimtext enthält an Stelle %1 das Zeichen %2 - erlaubt "
                                                        "sind nur Ziffern, Leerzeichen, Tabulatoren und "
                                                        "Zeilenumbrüche.");
    case ErrorCode::CipherTextNotGroups:
        return QCoreApplication::translate("UserError",
                                           "Der Geheimtext hat %1 Ziffern - das ist kein Vielfaches von fünf.");
    case ErrorCode::CipherTextWithoutDigits:
        return QCoreApplication::translate("UserError", "Der Geheimtext hat keine Ziffer - nötig sind mindestens zwei "
                                                        "Fünfergruppen, die Kenngruppe und eine Gruppe der Nachricht.");
    case ErrorCode::CipherTextOneGroup:
        return QCoreApplication::translate("UserError", "Der Geheimtext hat nur eine Fünfergruppe - nötig sind "
                                                        "mindestens zwei Fünfergruppen, die Kenngruppe und eine "
                                                        "Gruppe der Nachricht.");

    case ErrorCode::OptionWithoutValue:
        // The dashes belong to the pattern, so the caller passes the bare option name; with "--"
        // in the argument the user would read four dashes.
        return QCoreApplication::translate("UserError", "Die Option --%1 braucht einen Wert.");
    case ErrorCode::UnknownVariant:
        return QCoreApplication::translate("UserError", "Die Variante '%1' gibt es nicht - erlaubt sind %2.");
    case ErrorCode::OptionNotInVariant:
        return QCoreApplication::translate("UserError", "Die Option --%1 gibt es bei der Variante %2 nicht.");
    case ErrorCode::BeginNotANumber:
        return QCoreApplication::translate("UserError", "Der Beginn '%1' ist keine ganze Zahl ab 0.");
    case ErrorCode::CommandMissing:
        return QCoreApplication::translate("UserError",
                                           "Es fehlt der Befehl: encode, decode oder worksheet (Hilfe: vic-cli --help).");
    case ErrorCode::SurplusArgument:
        return QCoreApplication::translate("UserError", "Überzähliges Argument '%1' (Hilfe: vic-cli --help).");
    case ErrorCode::UnknownCommand:
        return QCoreApplication::translate("UserError", "Unbekannter Befehl '%1' - erlaubt sind encode, decode und worksheet.");
    case ErrorCode::BlanksBothWays:
        return QCoreApplication::translate("UserError", "--blanks und --auto-blanks schließen einander aus.");
    case ErrorCode::BlanksForm:
        return QCoreApplication::translate(
            "UserError", "Die Fehlstellen '%1' haben nicht die Form A,B mit zwei Spalten von 1 bis 9.");
    case ErrorCode::UnknownDirection:
        return QCoreApplication::translate(
            "UserError", "Die Arbeitsrichtung '%1' gibt es nicht - erlaubt sind direkt und revers.");
    case ErrorCode::UnknownFill:
        return QCoreApplication::translate("UserError",
                                           "Die Füllart '%1' gibt es nicht - erlaubt sind fixed und random.");
    case ErrorCode::InputNotUtf8:
        // The prefix 0x is in the pattern, so the second argument has to be the byte's hexadecimal
        // digits alone.
        return QCoreApplication::translate("UserError", "Die Eingabe ist an Byte %1 (0x%2) kein gültiges UTF-8.");
    case ErrorCode::UnknownOption:
        // Two places directly side by side: the arguments "--" and "foo" give '--foo'. Unlike in
        // the other option texts, the dashes come from the caller here.
        return QCoreApplication::translate("UserError", "Unbekannte Option '%1%2' (Hilfe: vic-cli --help).");
    case ErrorCode::CommandLineFaulty:
        return QCoreApplication::translate("UserError", "Die Befehlszeile ist fehlerhaft (Hilfe: vic-cli --help).");
    case ErrorCode::OptionOnlyForEncode:
        return QCoreApplication::translate("UserError", "Die Option --%1 gibt es nur bei encode.");
    case ErrorCode::OptionMissing:
        return QCoreApplication::translate("UserError", "Die Option --%1 fehlt (Hilfe: vic-cli --help).");
    case ErrorCode::DateForm:
        return QCoreApplication::translate(
            "UserError", "Das Datum '%1' hat nicht die Form TT.MM.JJJJ und ergibt so keine sechs Ziffern.");
    case ErrorCode::OptionOnlyForWorksheet:
        return QCoreApplication::translate("UserError", "Die Option --%1 gibt es nur bei worksheet.");
    case ErrorCode::CountOutOfRange:
        return QCoreApplication::translate("UserError", "Die Anzahl '%1' ist keine ganze Zahl von 1 bis %2.");
    case ErrorCode::WorksheetVariant:
        return QCoreApplication::translate(
            "UserError", "Arbeitsblätter gibt es nur für die Variante standard, nicht für %1.");
    case ErrorCode::WorkFileVariant:
        return QCoreApplication::translate(
            "UserError", "Eine Arbeit für das Programm gibt es nur für die Variante standard, nicht für %1.");
    case ErrorCode::UnknownLanguage:
        return QCoreApplication::translate("UserError", "Die Sprache '%1' gibt es nicht - erlaubt sind de und en.");
    case ErrorCode::FileNotWritable:
        return QCoreApplication::translate("UserError", "Die Datei '%1' lässt sich nicht schreiben.");
    case ErrorCode::FileNotOpened:
        // The second argument is the reason and starts on a line of its own.
        return QCoreApplication::translate("UserError", "Die Datei '%1' lässt sich nicht öffnen:\n%2");
    case ErrorCode::FileNotSaved:
        return QCoreApplication::translate("UserError", "Die Datei '%1' lässt sich nicht speichern:\n%2");
    case ErrorCode::FileTooLarge:
        // "Sie" refers to a file named earlier, so this sentence and the next ones that begin this
        // way need a text before them that names the file, as FileNotOpened does.
        return QCoreApplication::translate("UserError",
                                           "Sie ist %1 Bytes groß - eine Arbeit hat höchstens %2 Bytes.");
    case ErrorCode::FileNotJson:
        return QCoreApplication::translate("UserError",
                                           "Sie ist kein gültiges JSON-Dokument (Fehler an Zeichen %1).");
    case ErrorCode::FileOtherFormat:
        return QCoreApplication::translate("UserError", "Sie ist keine Arbeit der VIC-Werkbank (Format '%1').");
    case ErrorCode::FileNewerVersion:
        return QCoreApplication::translate("UserError", "Sie hat die Formatversion %1 - dieses Programm liest "
                                                        "Arbeiten bis zur Version %2.");
    case ErrorCode::FileFieldMissing:
        return QCoreApplication::translate("UserError", "Das Feld '%1' fehlt.");
    case ErrorCode::FileFieldType:
        // The second argument completes the phrase "muss ... sein", so it is a piece of a sentence
        // and has to fit the language of the pattern.
        return QCoreApplication::translate("UserError", "Das Feld '%1' muss %2 sein.");
    case ErrorCode::FileFieldNotDigits:
        return QCoreApplication::translate("UserError",
                                           "Das Feld '%1' darf nur Ziffern enthalten, nicht '%2'.");
    case ErrorCode::FileFieldTooLong:
        return QCoreApplication::translate("UserError",
                                           "Das Feld '%1' hat %2 Zeichen - erlaubt sind höchstens %3.");
    case ErrorCode::FileFieldOutOfRange:
        // Field name, value found, lowest and highest value allowed, in this order.
        return QCoreApplication::translate("UserError",
                                           "Das Feld '%1' hat den Wert %2 - erlaubt sind %3 bis %4.");
    case ErrorCode::FileFieldUnknown:
        return QCoreApplication::translate("UserError",
                                           "Das Feld '%1' hat den unbekannten Wert '%2' - erlaubt sind %3.");
    case ErrorCode::FileMessageTooLong:
        // The length meant is that of the cleaned text, which can exceed the stored one, since
        // cleaning writes digits as words and umlauts as two letters.
        return QCoreApplication::translate("UserError", "Die Nachricht im Feld '%1' hat bereinigt %2 Zeichen - "
                                                        "die maximale Zeichenzahl beträgt %3.");
    case ErrorCode::FileFieldRefused:
        return QCoreApplication::translate("UserError",
                                           "Das Eingabefeld zu '%1' nimmt den Wert '%2' nicht an.");
    case ErrorCode::FileStepRefused:
        // The places are not in rising order: the arguments are step, window, control name. "3",
        // "A" and "B" give "Schritt 3 ('B' im Fenster 'A')".
        return QCoreApplication::translate("UserError", "Schritt %1 ('%3' im Fenster '%2') lässt sich an dieser "
                                                        "Stelle nicht ausführen.");
    }
    // qFatal ends the program, which is why no return follows in a function that has to deliver a
    // string.
    qFatal("errorText: no text for error code %d", int(code));
}

} // namespace

// Fills the places in a single pass from left to right. Chained QString::arg calls would also
// replace places inside arguments already inserted: for a typed text "%2" followed by a second
// argument, the user's own characters would be overwritten. Here they appear as typed.
QString errorText(ErrorCode code, const QStringList& arguments)
{
    // Looked up anew on every call, so the same code and arguments can give another language after
    // a change of translator.
    const QString text = textWithPlaces(code);
    QString filled;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A place is a percent sign and exactly one digit, so "%10" reads as place 1 followed by a
        // "0". The size check comes first and keeps text[i + 1] inside the string when a percent
        // sign is the last character. digitValue gives -1 for a character that is no digit.
        const int place = i + 1 < text.size() && text[i] == u'%' ? text[i + 1].digitValue() : -1;
        if (place >= 1 && place <= arguments.size()) {
            // Places count from 1, the list from 0. A place beyond the list, such as "%3" with two
            // arguments, does not get here and stays visible in the text; surplus arguments are
            // ignored.
            filled += arguments[place - 1];
            // Skips the digit of the place; together with the loop's own step both characters are
            // consumed.
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

// The base class is initialised before the members, so errorText reads the arguments before they
// are moved into arguments_. what() thus holds the finished sentence as UTF-8 in the language at
// the time of the throw, while code and arguments are kept beside it, enough to build the text
// again with errorText.
UserError::UserError(ErrorCode code, QStringList arguments)
    : std::runtime_error(errorText(code, arguments).toStdString()), code_(code), arguments_(std::move(arguments))
{
}

} // namespace text_rules
