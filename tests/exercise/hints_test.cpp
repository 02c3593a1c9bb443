/*
 * Compares the German hint texts built by the functions of exercise::hints with texts written out
 * in full. Each row of one table calls a hint function with fixed numbers, and a single loop then
 * compares the returned string with the expected one. The rows share only two constant lists of
 * ten symbols, which the ranking cases index from 0, so rows can be added or reordered freely.
 * Wording, numbers and punctuation all count, so a change to a hint's phrasing has to be made here
 * too.
 */
#include "exercise/hints.h"

#include <gtest/gtest.h>

namespace hints = exercise::hints;

namespace {

// One row of the table, filled by position. The second and third members have the same type, so
// swapping them still compiles and the comparison still works, but a failure would then print the
// two texts under each other's names.
struct HintCase {
    // Printed only when the row fails. All rows share one comparison, so this label is what tells
    // them apart in the output.
    const char* what;
    // Holds the finished text, not a call to make later: every hint function has already run while
    // the table was being built, before the first comparison.
    QString hint;
    // Written as a literal, with derived numbers included, so that the hint's own arithmetic is
    // tested and not repeated here.
    QString expected;
};

// The rows cover each wording a rule can choose, and the edges between them, such as a sum of
// exactly ten, a rank of ten or a message with fewer groups than the date digit asks for.
TEST(Hints, NameTheOperandsOfEachRule)
{
    // Positions count from 0, so 7 is the second E. One letter (D) sorts before it and one equal E
    // stands to its left, which gives rank 1 + 1 + 1 = 3. Keep single spaces between the symbols:
    // split keeps empty parts, and a double space would shift the positions.
    const QStringList letters = QStringLiteral("D I E S O N N E S T").split(u' ');
    // Position 5 is the second 0. The eight other digits that are not 0 come before it and one
    // equal 0 stands to its left, giving rank 8 + 1 + 1 = 10. If 0 sorted before 1 the rank would
    // be 2, so this row fixes the order of the key digits.
    const QStringList digits = QStringLiteral("0 7 1 7 3 0 5 9 9 2").split(u' ');
    // The braced list lives until the loop ends, so the reference stays valid. Several rows carry
    // numbers that must agree: counting from the end, the 5th of 207 groups is 207 - 5 + 1 = 203,
    // and date digit 0 counts as ten, so 12 - 10 + 1 = 3. A triangle starting at column 4 in row
    // 17 starts at column 5 in row 18. Codes 3 and 6 are both one digit long yet need different
    // wordings, so length alone can't choose between them.
    for (const HintCase& c : {
             // The remark about the dropped carry starts at a sum of ten: 11 leaves 1 and 10
             // leaves 0, while 7 gets no remark. The two differences below both come to 5, so only
             // the wording shows whether ten was added first.
             HintCase{"chain addition with a carry", hints::chainAddition(3, 8),
                      QStringLiteral("Kettenaddition: 3 + 8 = 11, ohne Übertrag 1")},
             HintCase{"chain addition without", hints::chainAddition(3, 4), QStringLiteral("Kettenaddition: 3 + 4 = 7")},
             HintCase{"sum to exactly ten", hints::chainAddition(5, 5),
                      QStringLiteral("Kettenaddition: 5 + 5 = 10, ohne Übertrag 0")},
             HintCase{"difference", hints::differenceWithoutBorrow(8, 3),
                      QStringLiteral("Zufallszahl minus Datum, ohne Borgen: 8 − 3 = 5")},
             HintCase{"difference without borrowing", hints::differenceWithoutBorrow(3, 8),
                      QStringLiteral("Zufallszahl minus Datum, ohne Borgen: 3 − 8 geht nicht, also 3 + 10 − 8 = 5")},
             HintCase{"rank plus digit", hints::rankPlusDigit(9, 6),
                      QStringLiteral("Rang plus erweiterte Ziffer: 9 + 6 = 15, ohne Übertrag 5")},
             // D I E S O N N E S T: D comes first; the second E is the third letter in order.
             HintCase{"first letter in order", hints::rank(letters, 0, hints::RankOrder::Letters),
                      QStringLiteral("Rang von D: 0 der Reihe kommen im Alphabet vor D, 0 gleiche stehen links davon, also Rang 1")},
             HintCase{"an equal letter to the left", hints::rank(letters, 7, hints::RankOrder::Letters),
                      QStringLiteral("Rang von E: 1 der Reihe kommen im Alphabet vor E, 1 gleiche stehen links davon, also Rang 3")},
             HintCase{"the last rank is written 0", hints::rank(letters, 9, hints::RankOrder::Letters),
                      QStringLiteral("Rang von T: 9 der Reihe kommen im Alphabet vor T, 0 gleiche stehen links davon, also Rang 10 (als 0 geschrieben)")},
             // Key digits: 0 counts as ten, after 9.
             HintCase{"zero comes after nine", hints::rank(digits, 5, hints::RankOrder::KeyDigits),
                      QStringLiteral("Rang von 0: 8 der Reihe kommen in der Folge 1, 2, …, 9, 0 vor 0, 1 gleiche stehen links davon, also Rang 10 (als 0 geschrieben)")},
             HintCase{"one comes first", hints::rank(digits, 2, hints::RankOrder::KeyDigits),
                      QStringLiteral("Rang von 1: 0 der Reihe kommen in der Folge 1, 2, …, 9, 0 vor 1, 0 gleiche stehen links davon, also Rang 1")},
             HintCase{"recoding", hints::recoding(4, QStringLiteral("9")),
                      QStringLiteral("Umcodierung: In der rechten Hälfte steht unter der Ziffer 4 der Rang 9")},
             HintCase{"indicator from the end", hints::indicatorDigit(5, 5, 203, 207, 3, QStringLiteral("8")),
                      QStringLiteral("Sechste Datumsziffer 5: die Kenngruppe ist die 5. Gruppe von hinten, Gruppe 203 "
                                     "von 207; ihre 3. Ziffer ist 8")},
             HintCase{"date digit 0 counts ten", hints::indicatorDigit(0, 10, 3, 12, 1, QStringLiteral("4")),
                      QStringLiteral("Sechste Datumsziffer 0, zählt als 10: die Kenngruppe ist die 10. Gruppe von "
                                     "hinten, Gruppe 3 von 12; ihre 1. Ziffer ist 4")},
             HintCase{"fewer groups than the place", hints::indicatorDigit(9, 9, 1, 4, 2, QStringLiteral("0")),
                      QStringLiteral("Sechste Datumsziffer 9: weniger als 9 Gruppen, also ist die erste Gruppe die "
                                     "Kenngruppe; ihre 2. Ziffer ist 0")},
             HintCase{"matrix cell", hints::matrixDigit({5, 2, QStringLiteral("3"), 4, 31, QStringLiteral("7")}),
                      QStringLiteral("Spalte 5 (Schlüsselziffer 3) wird als 2. gefüllt, von oben nach unten: Zeile 4 "
                                     "erhält die 31. Ziffer der Nachricht ohne Kenngruppe, 7")},
             HintCase{"table cell", hints::tableDigit({1, 12, QStringLiteral("0"), 2, 140, QStringLiteral("5")}),
                      QStringLiteral("Spalte 1 (Schlüsselziffer 0) wird als 12. gefüllt, von oben nach unten: Zeile 2 "
                                     "erhält die 140. Ziffer der ersten Auslesung, 5")},
             HintCase{"top-row letter", hints::boardSymbol(QStringLiteral("3"), QStringLiteral("E")),
                      QStringLiteral("Code 3: obere Zeile, Spalte 3 – E")},
             HintCase{"lower-row symbol", hints::boardSymbol(QStringLiteral("82"), QStringLiteral("P")),
                      QStringLiteral("Code 82: Zeile 8, Spalte 2 – P")},
             HintCase{"a digit in number mode", hints::boardSymbol(QStringLiteral("444"), QStringLiteral("4")),
                      QStringLiteral("Code 444: im Ziffernmodus steht jede Ziffer dreimal – die Ziffer 4")},
             HintCase{"a lone row label at the end", hints::boardSymbol(QStringLiteral("6"), QStringLiteral("?")),
                      QStringLiteral("Code 6: eine Zeilenziffer ohne Spalte dahinter, also kein Zeichen – ?")},
             HintCase{"sorted key digit", hints::sortedKeyDigit(4, QStringLiteral("2"), 7),
                      QStringLiteral("Sortiert in der Folge 1, 2, …, 9, 0: an die 4. Stelle kommt die Schlüsselziffer 2 "
                                     "aus Spalte 7, mit ihr die Ziffern ihrer Spalte")},
             HintCase{"read out of the sorted table", hints::sortedColumnReadOut(4, 7, QStringLiteral("2"), 5, QStringLiteral("8")),
                      QStringLiteral("Spaltenweise in der Folge 1, 2, …, 9, 0: als 4. wird die Spalte mit 2 gelesen (unter "
                                     "dem Schlüssel Spalte 7, sortiert Spalte 4), Zeile 5: 8")},
             HintCase{"inside a triangle", hints::insideTriangle(18, 6, 2, QStringLiteral("1"), 4, 17, 5, 15),
                      QStringLiteral("Zeile 18, Spalte 6 liegt im 2. Dreieck: es beginnt unter der Schlüsselziffer 1 "
                                     "(Spalte 4, Rang 2) in Zeile 17, jede Zeile eine Spalte schmaler, und reicht hier von "
                                     "Spalte 5 bis 15")},
             HintCase{"left of a triangle", hints::outsideTriangle(3, 2, 3, 15),
                      QStringLiteral("Zeile 3, Spalte 2 liegt außerhalb: das Dreieck reicht in dieser Zeile von Spalte 3 bis 15")},
             HintCase{"a row without a triangle", hints::rowWithoutTriangle(16),
                      QStringLiteral("Zeile 16 gehört zu keinem Dreieck (eine Trennzeile oder unter dem letzten): alle "
                                     "ihre Zellen liegen außerhalb")},
             HintCase{"written outside", hints::writtenOutside(3, 2, 3, QStringLiteral("9")),
                      QStringLiteral("Zeile 3, Spalte 2 liegt außerhalb der Dreiecke: als 3. Zelle außerhalb, Zeile für "
                                     "Zeile, bekommt sie die 3. Ziffer des Codesatzes: 9")},
             // The cells inside come after all outside: the 12th of them after 430 takes digit 442.
             HintCase{"written in a triangle", hints::writtenInTriangle(4, 12, 430, 12, QStringLiteral("7")),
                      QStringLiteral("Zeile 4, Spalte 12 liegt im Dreieck: die Zelle wird erst nach allen 430 Zellen "
                                     "außerhalb beschrieben; als 12. Dreieckszelle, Zeile für Zeile, bekommt sie die 442. "
                                     "Ziffer des Codesatzes: 7")},
             HintCase{"the indicator group", hints::indicatorGroup(100, QStringLiteral("38275"), 9, 9, false),
                      QStringLiteral("Die 100. Gruppe ist die Kenngruppe 38275, die Zufallszahl: die sechste Ziffer des "
                                     "Datums (9) stellt sie an die 9. Stelle von hinten")},
             HintCase{"the indicator group of a short message", hints::indicatorGroup(1, QStringLiteral("38275"), 0, 10, true),
                      QStringLiteral("Die 1. Gruppe ist die Kenngruppe 38275, die Zufallszahl: die sechste Ziffer des "
                                     "Datums (0) stellt sie an die 10. Stelle von hinten; so viele Gruppen hat die "
                                     "Nachricht nicht, also steht sie vorn")},
         }) {
        // A failed comparison doesn't end the loop, so one run reports every hint that differs.
        // The match is exact: the minus sign and the dashes in the expected texts are not the
        // ASCII hyphen, and typing one in their place makes the row fail.
        EXPECT_EQ(c.hint, c.expected) << c.what;
    }
}

} // namespace
