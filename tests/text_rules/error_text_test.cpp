/*
 * Checks that an error code and its list of arguments become the exact German sentence a user
 * reads. One test runs a table of codes, sample arguments and expected texts through errorText. A
 * second passes arguments that look like place markers themselves, and a third builds UserError
 * objects and compares their stored code, arguments and message. The tests share no changing state
 * and may run in any order. They set no language, so they rely on German being what errorText and
 * UserError give by default.
 */
#include "text_rules/user_error.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

using namespace text_rules;

namespace {

// One row of the table below: what goes into errorText and what must come out. The rows are
// aggregates filled by position, so the order of the fields here is the order of the values in
// each row.
struct CatalogueCase {
    ErrorCode code;
    // Listed in the order in which the sentence shows them. For TableOverflow these are 1125
    // digits, key width 25 with 45 rows (1125 / 25), width 20 with 57 rows (56.25 rounded up), the
    // limit of 50 rows and the 61 characters to cut. Quotes are part of the argument only where
    // the row has them: CipherTextCharacter passes 'x' with its quotes, while UnknownCommand
    // passes the bare word and the sentence adds them. A sentence without places takes an empty
    // list.
    QStringList arguments;
    // Held as UTF-8 bytes, since the sentences contain umlauts and Cyrillic letters; the test
    // decodes them with fromUtf8, and a Latin-1 conversion would garble them.
    const char* text;
};

// Every code with sample arguments, and the text the user reads.
const CatalogueCase kCatalogue[] = {
    {ErrorCode::NotAWholeNumber, {"?"}, "'?' ist kein gültiger Integerwert"},
    {ErrorCode::DivisionByZero, {}, "Division durch Null"},

    {ErrorCode::KeywordUnusable, {},
     "... das Keyword braucht mindestens acht verschiedene Buchstaben und darf nur die Buchstaben A bis Z enthalten!"},
    {ErrorCode::RussianKeywordOnly, {"СНЕГОПАД", "SCHWARZ"},
     "Die Variante Häyhänen 1953 hat ein festes Checkerboard aus dem Keyword СНЕГОПАД - das Keyword 'SCHWARZ' "
     "gehört nicht dazu."},
    {ErrorCode::EqualBlanks, {}, "... die Fehlstellenpositionen dürfen nicht gleich sein!"},
    {ErrorCode::BlanksOutOfRange, {"0", "12"}, "Die Fehlstellen müssen Spalten von 1 bis 9 sein, nicht 0 und 12."},
    {ErrorCode::DateNotSixDigits, {"1711"}, "Das Datum '1711' besteht nicht aus sechs Ziffern."},
    {ErrorCode::RandomNotFiveDigits, {"3827a"}, "Die Zufallszahl '3827a' besteht nicht aus fünf Ziffern."},
    {ErrorCode::PhraseTooShort, {"7", "20"}, "Der Kennsatz ergibt nur 7 Buchstaben - gebraucht werden mindestens 20."},
    {ErrorCode::AgentNumberOutOfRange, {"9"}, "Die Agenten-Kennzahl '9' ist keine ganze Zahl von 10 bis 25."},
    {ErrorCode::LastRowOneDigit, {"4444444444"},
     "Die letzte Zeile der Schlüsselmatrix (4444444444) besteht aus zehn gleichen Ziffern - daraus lassen sich keine "
     "zwei Transpositionsbreiten bestimmen."},

    {ErrorCode::EmptyInput, {}, "Die Eingabeseite darf nicht leer sein!"},
    {ErrorCode::NothingToEncipher, {},
     "Der Text enthält weder Buchstaben noch Ziffern - es bliebe nichts zu verschlüsseln."},
    {ErrorCode::TextTooLong, {}, "maximale Zeichenzahl beträgt 625!"},
    {ErrorCode::FillPatternTooShort, {"123"}, "Das Füllmuster '123' besteht nicht aus mindestens fünf Ziffern."},
    {ErrorCode::NoRussianSymbol, {},
     "Der Text enthält kein Zeichen des russischen Checkerboards (russische Buchstaben, Ziffern, \". , №\")."},
    {ErrorCode::UnusableBegin, {"4", "2"},
     "Der Geheimtext kann nicht mit Zeichen 4 beginnen - möglich sind 0 bis 2, nur nicht innerhalb einer Zahl."},
    {ErrorCode::TableOverflow, {"1125", "25", "45", "20", "57", "50", "61"},
     "Die Nachricht passt nicht in die Tabellen: Codesatz und Füllziffern ergeben 1125 Ziffern, das sind unter dem "
     "ersten Schlüssel (25 Ziffern) 45 Zeilen und unter dem zweiten (20 Ziffern) 57 Zeilen - die Tabelle der ersten "
     "Transposition und die Dreiecksmatrix haben je nur 50 Zeilen. Bitte den bereinigten Text um 61 Zeichen kürzen."},
    {ErrorCode::FirstTableTooSmall, {"600", "11", "550", "50"},
     "Der Codesatz hat 600 Ziffern - die Tabelle der ersten Transposition fasst unter dem Schlüssel von 11 Ziffern "
     "nur 550 (50 Zeilen)."},
    {ErrorCode::SecondTableTooSmall, {"600", "11", "550", "50"},
     "Der Codesatz hat 600 Ziffern - die Tabelle der zweiten Transposition fasst unter dem Schlüssel von 11 Ziffern "
     "nur 550 (50 Zeilen)."},
    {ErrorCode::KeyNotDigits, {}, "Der Transpositionsschlüssel enthält andere Zeichen als Ziffern."},

    {ErrorCode::CipherTextCharacter, {"7", "'x'"},
     "Der Geheimtext enthält an Stelle 7 das Zeichen 'x' - erlaubt sind nur Ziffern, Leerzeichen, Tabulatoren und "
     "Zeilenumbrüche."},
    {ErrorCode::CipherTextNotGroups, {"12"}, "Der Geheimtext hat 12 Ziffern - das ist kein Vielfaches von fünf."},
    {ErrorCode::CipherTextWithoutDigits, {},
     "Der Geheimtext hat keine Ziffer - nötig sind mindestens zwei Fünfergruppen, die Kenngruppe und eine Gruppe "
     "der Nachricht."},
    {ErrorCode::CipherTextOneGroup, {},
     "Der Geheimtext hat nur eine Fünfergruppe - nötig sind mindestens zwei Fünfergruppen, die Kenngruppe und eine "
     "Gruppe der Nachricht."},

    {ErrorCode::OptionWithoutValue, {"date"}, "Die Option --date braucht einen Wert."},
    {ErrorCode::UnknownVariant, {"1957", "standard und 1953"},
     "Die Variante '1957' gibt es nicht - erlaubt sind standard und 1953."},
    {ErrorCode::OptionNotInVariant, {"blanks", "Häyhänen 1953"},
     "Die Option --blanks gibt es bei der Variante Häyhänen 1953 nicht."},
    {ErrorCode::BeginNotANumber, {"-1"}, "Der Beginn '-1' ist keine ganze Zahl ab 0."},
    {ErrorCode::CommandMissing, {}, "Es fehlt der Befehl: encode, decode oder worksheet (Hilfe: vic-cli --help)."},
    {ErrorCode::SurplusArgument, {"x"}, "Überzähliges Argument 'x' (Hilfe: vic-cli --help)."},
    {ErrorCode::UnknownCommand, {"code"}, "Unbekannter Befehl 'code' - erlaubt sind encode, decode und worksheet."},
    {ErrorCode::BlanksBothWays, {}, "--blanks und --auto-blanks schließen einander aus."},
    {ErrorCode::BlanksForm, {"3;7"}, "Die Fehlstellen '3;7' haben nicht die Form A,B mit zwei Spalten von 1 bis 9."},
    {ErrorCode::UnknownDirection, {"links"},
     "Die Arbeitsrichtung 'links' gibt es nicht - erlaubt sind direkt und revers."},
    {ErrorCode::UnknownFill, {"zero"}, "Die Füllart 'zero' gibt es nicht - erlaubt sind fixed und random."},
    {ErrorCode::InputNotUtf8, {"5", "FF"}, "Die Eingabe ist an Byte 5 (0xFF) kein gültiges UTF-8."},
    {ErrorCode::UnknownOption, {"--", "key"}, "Unbekannte Option '--key' (Hilfe: vic-cli --help)."},
    {ErrorCode::CommandLineFaulty, {}, "Die Befehlszeile ist fehlerhaft (Hilfe: vic-cli --help)."},
    {ErrorCode::OptionOnlyForEncode, {"fill"}, "Die Option --fill gibt es nur bei encode."},
    {ErrorCode::OptionMissing, {"agent"}, "Die Option --agent fehlt (Hilfe: vic-cli --help)."},
    {ErrorCode::DateForm, {"17.11.89"},
     "Das Datum '17.11.89' hat nicht die Form TT.MM.JJJJ und ergibt so keine sechs Ziffern."},
    {ErrorCode::OptionOnlyForWorksheet, {"count"}, "Die Option --count gibt es nur bei worksheet."},
    {ErrorCode::CountOutOfRange, {"0", "100"}, "Die Anzahl '0' ist keine ganze Zahl von 1 bis 100."},
    {ErrorCode::WorksheetVariant, {"1953"}, "Arbeitsblätter gibt es nur für die Variante standard, nicht für 1953."},
    {ErrorCode::FileNotWritable, {"/x/a.pdf"}, "Die Datei '/x/a.pdf' lässt sich nicht schreiben."},
    {ErrorCode::UnknownLanguage, {"fr"}, "Die Sprache 'fr' gibt es nicht - erlaubt sind de und en."},
};

TEST(ErrorCatalogue, EachCodeGivesItsTextWithTheArgumentsInPlace)
{
    // Only listed codes are compared, so a new code is covered here once it has a row of its own.
    for (const CatalogueCase& c : kCatalogue) {
        // Adds the expected sentence to a failure inside this pass of the loop; without it each
        // failure would point at the same line.
        SCOPED_TRACE(c.text);
        // EXPECT rather than ASSERT, so that one wrong sentence does not hide the rows after it.
        EXPECT_EQ(errorText(c.code, c.arguments), QString::fromUtf8(c.text));
    }
}

// A text the user typed may hold a place marker of its own; it is shown as typed.
TEST(ErrorCatalogue, ArgumentsArePutInInOnePass)
{
    // The inserted text equals the marker it replaces, so a routine that went on replacing until
    // no marker was left would never finish.
    EXPECT_EQ(errorText(ErrorCode::UnknownCommand, {QStringLiteral("%1")}),
              QStringLiteral("Unbekannter Befehl '%1' - erlaubt sind encode, decode und worksheet."));
    // Filling the places one after the other would go wrong here: the first step puts %2 after the
    // dashes, and the second would then replace both, giving "--Häyhänen 1953".
    EXPECT_EQ(errorText(ErrorCode::OptionNotInVariant, {QStringLiteral("%2"), QStringLiteral("Häyhänen 1953")}),
              QStringLiteral("Die Option --%2 gibt es bei der Variante Häyhänen 1953 nicht."));
    // Each argument holds the other's marker, so step-by-step filling fails in either order: first
    // to last ends with '%1' in both places, last to first with %2 in both.
    EXPECT_EQ(errorText(ErrorCode::CipherTextCharacter, {QStringLiteral("%2"), QStringLiteral("'%1'")}),
              QStringLiteral("Der Geheimtext enthält an Stelle %2 das Zeichen '%1' - erlaubt sind nur Ziffern, "
                             "Leerzeichen, Tabulatoren und Zeilenumbrüche."));
}

TEST(UserErrors, CarryTheirCodeAndArgumentsWithNumbersAsShown)
{
    // The two numbers differ in type, qsizetype and int, and the constructor must accept such a
    // mix in one call.
    const UserError error(ErrorCode::PhraseTooShort, qsizetype(7), 20);
    EXPECT_EQ(error.code(), ErrorCode::PhraseTooShort);
    // Numbers are kept as decimal text. The extra parentheses are needed because the macro would
    // otherwise split its arguments at the comma inside the braces.
    EXPECT_EQ(error.arguments(), (QStringList{QStringLiteral("7"), QStringLiteral("20")}));
    EXPECT_EQ(error.message(),
              QStringLiteral("Der Kennsatz ergibt nur 7 Buchstaben - gebraucht werden mindestens 20."));
    // Compares characters, not pointers. The temporary std::string lives until the comparison is
    // done, so its c_str() stays valid for the call.
    EXPECT_STREQ(error.what(), error.message().toStdString().c_str());

    // An error without places is built from its code alone and must leave the list empty.
    const UserError withoutArguments(ErrorCode::DivisionByZero);
    EXPECT_TRUE(withoutArguments.arguments().isEmpty());
    EXPECT_EQ(withoutArguments.message(), QStringLiteral("Division durch Null"));
}

} // namespace
