#pragma once

#include <QString>
#include <QStringList>

// The texts of "Tipp": each names the rule of one cell with the numbers that make it.
namespace exercise::hints {

// "3 + 8 = 11, ohne Übertrag 1", or "3 + 4 = 7".
QString sumWithoutCarry(int first, int second);
// A digit of a chain addition from the two digits before it.
QString chainAddition(int first, int second);
// A digit of the random number minus the date, without borrowing.
QString differenceWithoutBorrow(int minuend, int subtrahend);
// A rank digit plus an extended digit.
QString rankPlusDigit(int rank, int digit);

// The order a rank follows: letters alphabetically, digits 1, 2, ..., 9, 0.
enum class RankOrder { Letters, KeyDigits };
// The rank of the cell at position within its row: the cells that come before it in the order,
// the equal ones left of it, and the rank that gives (10 written "0").
QString rank(const QStringList& row, int position, RankOrder order);

// A re-coded digit: the sum digit names a column of the right half, whose rank it takes.
QString recoding(int sumDigit, const QString& rank);

// A digit read out of a table column by column in key order: the column, its key digit and the row.
QString columnReadOut(int column, const QString& keyDigit, int pass, int row, const QString& digit);

// A key digit of the key row sorted in the order 1, 2, ..., 9, 0: the place it takes, and the
// column of the key it comes from with its column of digits.
QString sortedKeyDigit(int place, const QString& keyDigit, int column);
// A digit read out of the sorted table: the place of its column in the read-out (its rank), the
// column it stood in under the key, its key digit, the row and the digit.
QString sortedColumnReadOut(int place, int column, const QString& keyDigit, int row, const QString& digit);

// A cell of the triangle marking inside a triangle: the how-many-th triangle it is (the rank of
// its key column), the key digit and column it starts under, its first row and the columns it
// covers in the cell's row.
QString insideTriangle(int row, int column, int number, const QString& keyDigit, int keyColumn, int firstRow,
                       int firstColumn, int lastColumn);
// A cell left of the triangle that crosses its row.
QString outsideTriangle(int row, int column, int firstColumn, int lastColumn);
// A row no triangle crosses: a separator row, or one below the last triangle.
QString rowWithoutTriangle(int row);

// A cell of the write-in outside the triangles: the how-many-th cell outside it is, row by row,
// which is the number of the code digit it takes.
QString writtenOutside(int row, int column, int number, const QString& digit);
// A cell inside a triangle: written only after every cell outside, as the how-many-th triangle cell.
QString writtenInTriangle(int row, int column, int outsideCells, int number, const QString& digit);

// The indicator group in the finished message: the group it makes, the random number, and the
// place from the end the sixth date digit gives it (placed first: the message has too few groups).
QString indicatorGroup(int group, const QString& indicator, int sixthDateDigit, int fromEnd, bool placedFirst);

// A keyword letter of the checkerboard's top row: the how-many-th different letter of the
// keyword it is, and the blank columns it skips.
QString keywordLetter(const QString& letter, int number, const QString& keyword, int firstBlank, int secondBlank);
// A cell of the board's lower rows: the how-many-th of the rest alphabet it holds, in which direction.
QString restSymbol(const QString& symbol, int number, bool reverse);
// A digit of the code digits: the message's character it belongs to and where it stands on the board.
QString codeDigit(const QString& character, int characterNumber, const QString& code, bool inTopRow);
// A digit of the indicator group: the sixth date digit counts the groups from the end (0 as
// ten, place); with fewer groups the first one is the indicator. Groups and digits count from 1.
QString indicatorDigit(int sixthDateDigit, int place, int groupNumber, int groupCount, int digitNumber,
                       const QString& digit);

// A digit written into a column of a transposition table when it is undone: the column comes
// at its turn in the key's order and is filled from the top down with the next digits of the
// text. Columns, turns, rows and digits count from 1.
struct ColumnFill {
    int column = 0;
    int turn = 0;
    QString keyDigit;
    int row = 0;
    int digitNumber = 0;
    QString digit;
};
// From the message digits into the triangle matrix, from the first read-out into the table.
QString matrixDigit(const ColumnFill& fill);
QString tableDigit(const ColumnFill& fill);

// A symbol of the plain text from its code on the board: one digit a top-row letter under it,
// two a lower row's label and column, three equal digits a digit in number mode.
QString boardSymbol(const QString& code, const QString& symbol);

} // namespace exercise::hints
