/*
 * Builds the German sentences that explain how one exercise cell gets its value. Nearly all
 * functions only insert the caller's numbers into a translated pattern, so positions, turns and
 * counts must arrive ready made and agree with each other. The exceptions do a little arithmetic
 * of their own: sums and differences without carry, the rank within a row, and the digit number of
 * a triangle cell. Nothing is stored between calls, so the order of calls does not matter.
 */
#include "exercise/hints.h"

#include "text_rules/digits.h"

#include <QCoreApplication>

namespace exercise::hints {
namespace {

// The functions here belong to no QObject class, so this helper supplies the translation context;
// catalogue entries have to stand under exactly this name.
QString tr(const char* text) { return QCoreApplication::translate("exercise::hints", text); }

// The place of a cell's text in the order of the rank; -1 where it has none.
int placeInOrder(const QString& text, RankOrder order)
{
    // Empty cells and longer texts have no place, and rank() leaves them out of its count.
    if (text.size() != 1)
        return -1;
    if (order == RankOrder::Letters)
        return int(text_rules::kLatinCapitals.indexOf(text[0]));
    if (!text[0].isDigit())
        return -1;
    const int digit = text[0].digitValue();
    // In the key order 0 comes after 9, so it counts as 10.
    return digit == 0 ? 10 : digit;
}

} // namespace

// The remainder by 10 drops the carry: 7 + 8 = 15 gives 5. Below 10 the text holds no words and so
// needs no translation.
QString sumWithoutCarry(int first, int second)
{
    const int sum = first + second;
    if (sum < 10)
        return QStringLiteral("%1 + %2 = %3").arg(first).arg(second).arg(sum);
    return tr("%1 + %2 = %3, ohne Übertrag %4").arg(first).arg(second).arg(sum).arg(sum % 10);
}

QString chainAddition(int first, int second) { return tr("Kettenaddition: %1").arg(sumWithoutCarry(first, second)); }

// For 3 minus 7 the sentence adds ten to the minuend alone, 3 + 10 − 7 = 6, and takes nothing from
// a neighbouring digit. With single digits the result stays within 0 to 9.
QString differenceWithoutBorrow(int minuend, int subtrahend)
{
    if (minuend >= subtrahend)
        return tr("Zufallszahl minus Datum, ohne Borgen: %1 − %2 = %3").arg(minuend).arg(subtrahend).arg(minuend - subtrahend);
    return tr("Zufallszahl minus Datum, ohne Borgen: %1 − %2 geht nicht, also %1 + 10 − %2 = %3")
        .arg(minuend)
        .arg(subtrahend)
        .arg(minuend + 10 - subtrahend);
}

QString rankPlusDigit(int rank, int digit)
{
    return tr("Rang plus erweiterte Ziffer: %1").arg(sumWithoutCarry(rank, digit));
}

// Equal cells are ranked from left to right. In the row 3, 1, 0, 3 the last 3 has one cell before
// it in the order (the 1) and one equal cell to its left, so its rank is 1 + 1 + 1 = 3; the 0
// counts as 10 and gets rank 4. position must be a valid index of a cell that has a place in the
// order.
QString rank(const QStringList& row, int position, RankOrder order)
{
    const QString& text = row.at(position);
    const int place = placeInOrder(text, order);
    int before = 0;
    int equalLeft = 0;
    for (int i = 0; i < row.size(); ++i) {
        const int other = placeInOrder(row[i], order);
        if (other < 0)
            continue;
        if (other < place)
            ++before;
        else if (other == place && i < position)
            ++equalLeft;
    }
    const int rankValue = before + equalLeft + 1;
    const QString orderText =
        order == RankOrder::Letters ? tr("im Alphabet") : tr("in der Folge 1, 2, …, 9, 0");
    QString hint = tr("Rang von %1: %2 der Reihe kommen %3 vor %1, %4 gleiche stehen links davon, also Rang %5")
                       .arg(text)
                       .arg(before)
                       .arg(orderText)
                       .arg(equalLeft)
                       .arg(rankValue);
    if (rankValue == 10)
        hint += tr(" (als 0 geschrieben)");
    return hint;
}

QString recoding(int sumDigit, const QString& rank)
{
    return tr("Umcodierung: In der rechten Hälfte steht unter der Ziffer %1 der Rang %2").arg(sumDigit).arg(rank);
}

// pass is the column's turn in key order, not its position: under the key 3, 1, 2 the second
// column is read first.
QString columnReadOut(int column, const QString& keyDigit, int pass, int row, const QString& digit)
{
    return tr("Spaltenweise in der Folge 1, 2, …, 9, 0: Spalte %1 mit %2 wird als %3. gelesen, Zeile %4: %5")
        .arg(column)
        .arg(keyDigit)
        .arg(pass)
        .arg(row)
        .arg(digit);
}

// With the key 3, 1, 2, place 1 goes to the key digit 1 from column 2.
QString sortedKeyDigit(int place, const QString& keyDigit, int column)
{
    return tr("Sortiert in der Folge 1, 2, …, 9, 0: an die %1. Stelle kommt die Schlüsselziffer %2 aus Spalte %3, "
              "mit ihr die Ziffern ihrer Spalte")
        .arg(place)
        .arg(keyDigit)
        .arg(column);
}

// The markers follow the sentence, not the parameter list: keyDigit fills %2 and column fills %3.
// place fills %1 twice, because the turn in the read-out is also the column's number in the sorted
// table.
QString sortedColumnReadOut(int place, int column, const QString& keyDigit, int row, const QString& digit)
{
    return tr("Spaltenweise in der Folge 1, 2, …, 9, 0: als %1. wird die Spalte mit %2 gelesen (unter dem Schlüssel "
              "Spalte %3, sortiert Spalte %1), Zeile %4: %5")
        .arg(place)
        .arg(keyDigit)
        .arg(column)
        .arg(row)
        .arg(digit);
}

// number fills both %3 markers, as a triangle's number equals the rank of its key column. The
// triangle loses a column on its left with each row: one that covers columns 5 to 10 in its first
// row covers 6 to 10 in the next.
QString insideTriangle(int row, int column, int number, const QString& keyDigit, int keyColumn, int firstRow,
                       int firstColumn, int lastColumn)
{
    return tr("Zeile %1, Spalte %2 liegt im %3. Dreieck: es beginnt unter der Schlüsselziffer %4 (Spalte %5, Rang %3) "
              "in Zeile %6, jede Zeile eine Spalte schmaler, und reicht hier von Spalte %7 bis %8")
        .arg(row)
        .arg(column)
        .arg(number)
        .arg(keyDigit)
        .arg(keyColumn)
        .arg(firstRow)
        .arg(firstColumn)
        .arg(lastColumn);
}

// Meant for a row that a triangle crosses, since it names the columns covered there; other rows
// take rowWithoutTriangle.
QString outsideTriangle(int row, int column, int firstColumn, int lastColumn)
{
    return tr("Zeile %1, Spalte %2 liegt außerhalb: das Dreieck reicht in dieser Zeile von Spalte %3 bis %4")
        .arg(row)
        .arg(column)
        .arg(firstColumn)
        .arg(lastColumn);
}

QString rowWithoutTriangle(int row)
{
    return tr("Zeile %1 gehört zu keinem Dreieck (eine Trennzeile oder unter dem letzten): alle ihre Zellen liegen "
              "außerhalb")
        .arg(row);
}

// Outside cells are filled first, so a cell's number among them is also the number of its digit,
// and one argument serves both places.
QString writtenOutside(int row, int column, int number, const QString& digit)
{
    return tr("Zeile %1, Spalte %2 liegt außerhalb der Dreiecke: als %3. Zelle außerhalb, Zeile für Zeile, bekommt sie "
              "die %3. Ziffer des Codesatzes: %4")
        .arg(row)
        .arg(column)
        .arg(number)
        .arg(digit);
}

// Triangle cells continue the count after the outside ones: with 60 cells outside, the 5th
// triangle cell takes digit 65.
QString writtenInTriangle(int row, int column, int outsideCells, int number, const QString& digit)
{
    return tr("Zeile %1, Spalte %2 liegt im Dreieck: die Zelle wird erst nach allen %3 Zellen außerhalb beschrieben; "
              "als %4. Dreieckszelle, Zeile für Zeile, bekommt sie die %5. Ziffer des Codesatzes: %6")
        .arg(row)
        .arg(column)
        .arg(outsideCells)
        .arg(number)
        .arg(outsideCells + number)
        .arg(digit);
}

// placedFirst alone selects the sentence; group and fromEnd are not compared here, so the caller
// has to pass values that match it.
QString indicatorGroup(int group, const QString& indicator, int sixthDateDigit, int fromEnd, bool placedFirst)
{
    if (placedFirst)
        return tr("Die %1. Gruppe ist die Kenngruppe %2, die Zufallszahl: die sechste Ziffer des Datums (%3) stellt sie "
                  "an die %4. Stelle von hinten; so viele Gruppen hat die Nachricht nicht, also steht sie vorn")
            .arg(group)
            .arg(indicator)
            .arg(sixthDateDigit)
            .arg(fromEnd);
    return tr("Die %1. Gruppe ist die Kenngruppe %2, die Zufallszahl: die sechste Ziffer des Datums (%3) stellt sie an "
              "die %4. Stelle von hinten")
        .arg(group)
        .arg(indicator)
        .arg(sixthDateDigit)
        .arg(fromEnd);
}

// number counts different letters only: in KELLER the R is number 4, after K, E and L.
QString keywordLetter(const QString& letter, int number, const QString& keyword, int firstBlank, int secondBlank)
{
    return tr("Obere Zeile: %1 ist der %2. verschiedene Buchstabe des Keywords %3; die Spalten %4 und %5 bleiben als "
              "Fehlstellen frei")
        .arg(letter)
        .arg(number)
        .arg(keyword)
        .arg(firstBlank)
        .arg(secondBlank);
}

// The two directions run through the same symbols in opposite order: with 19 letters left over and
// the two signs, / is number 1 in reverse and number 21 in direct order.
QString restSymbol(const QString& symbol, int number, bool reverse)
{
    if (reverse)
        return tr("Untere Zeilen, revers: erst / und ., dann die übrigen Buchstaben von Z rückwärts, ohne die des "
                  "Keywords: %1 ist das %2. Zeichen")
            .arg(symbol)
            .arg(number);
    return tr("Untere Zeilen, direkt: die übrigen Buchstaben von A an, ohne die des Keywords, am Ende . und /: %1 ist "
              "das %2. Zeichen")
        .arg(symbol)
        .arg(number);
}

// A top-row code is the column digit itself. Otherwise the first digit is the row label and the
// rest the column: 74 means row 7, column 4.
QString codeDigit(const QString& character, int characterNumber, const QString& code, bool inTopRow)
{
    if (inTopRow)
        return tr("Zeichen %1 (%2) steht in der oberen Zeile, Spalte %3: Code %3").arg(characterNumber).arg(character, code);
    return tr("Zeichen %1 (%2) steht in der Zeile %3, Spalte %4: Code %5")
        .arg(characterNumber)
        .arg(character, code.left(1), code.mid(1), code);
}

// A date digit of 0 goes with place 10: of 12 groups, the tenth from the end is group 12 − 10 + 1
// = 3. With only 9 groups the first one is the indicator, and groupNumber does not appear in the
// text.
QString indicatorDigit(int sixthDateDigit, int place, int groupNumber, int groupCount, int digitNumber,
                       const QString& digit)
{
    const QString counted = sixthDateDigit == 0 ? tr("Sechste Datumsziffer 0, zählt als 10")
                                                : tr("Sechste Datumsziffer %1").arg(sixthDateDigit);
    const QString group = groupCount >= place
                              ? tr("die Kenngruppe ist die %1. Gruppe von hinten, Gruppe %2 von %3")
                                    .arg(place)
                                    .arg(groupNumber)
                                    .arg(groupCount)
                              : tr("weniger als %1 Gruppen, also ist die erste Gruppe die Kenngruppe").arg(place);
    return tr("%1: %2; ihre %3. Ziffer ist %4").arg(counted, group).arg(digitNumber).arg(digit);
}

namespace {

// One sentence serves both transposition steps; source says which text the digits come from and
// must already be translated.
QString columnFill(const ColumnFill& fill, const QString& source)
{
    return tr("Spalte %1 (Schlüsselziffer %2) wird als %3. gefüllt, von oben nach unten: Zeile %4 erhält die "
              "%5. Ziffer %6, %7")
        .arg(fill.column)
        .arg(fill.keyDigit)
        .arg(fill.turn)
        .arg(fill.row)
        .arg(fill.digitNumber)
        .arg(source, fill.digit);
}

} // namespace

QString matrixDigit(const ColumnFill& fill) { return columnFill(fill, tr("der Nachricht ohne Kenngruppe")); }

QString tableDigit(const ColumnFill& fill) { return columnFill(fill, tr("der ersten Auslesung")); }

QString boardSymbol(const QString& code, const QString& symbol)
{
    // Tested before the length, because a lone row digit would otherwise be explained as a top-row
    // column.
    if (symbol == QStringLiteral("?"))
        return tr("Code %1: eine Zeilenziffer ohne Spalte dahinter, also kein Zeichen – ?").arg(code);
    if (code.size() == 1)
        return tr("Code %1: obere Zeile, Spalte %1 – %2").arg(code, symbol);
    if (code.size() == 2)
        return tr("Code %1: Zeile %2, Spalte %3 – %4").arg(code, code.left(1), code.mid(1), symbol);
    // What remains is taken as number mode, where 555 stands for the digit 5.
    return tr("Code %1: im Ziffernmodus steht jede Ziffer dreimal – die Ziffer %2").arg(code, symbol);
}

} // namespace exercise::hints
