#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <utility>

// A compact second implementation of the cipher's rules, written for the whole-procedure
// tests from the rules alone. It shares no code with the program: the tests compare what
// the windows show with what this computes from the same inputs.
namespace vic_reference {

// The message in the cipher alphabet; line breaks as carriage return + line feed.
QString cleanMessage(const QString& message);
// The key phrase in capital letters only.
QString cleanPhrase(const QString& phrase);

// The six-digit date of day, month and year: last digit of day and month, then the year.
QString dateString(int day, int month, const QString& year);

struct KeyMaterial {
    QString date;         // as the six-digit date string
    QString randomNumber; // five digits
    QString phrase;       // as typed; cleans to at least 20 letters
    int agent;            // 10 to 25
};

struct Keys {
    // The chain block's 110 cells as digits, index = row * 10 + column; row 0 holds the
    // column order; cells not written hold "?".
    QString chain;
    QString readOut;
    QString key1;
    QString key2;
};

Keys deriveKeys(const KeyMaterial& material);

// The two blank digits computed from row 5 of the chain block, smaller first (0 lowest).
std::pair<int, int> computedBlanks(const QString& chainRow5);
// Where the blank spinners (first 1..8, second 2..9) end up holding those digits.
std::pair<int, int> blankSpinnerPositions(std::pair<int, int> computed);

struct Board {
    std::array<QString, 10> top;
    std::array<QString, 20> lower;
    int first = 0;
    int second = 0;
};

// The checkerboard of a keyword with at least eight distinct letters A to Z.
Board buildBoard(const QString& keyword, int first, int second, bool revers);

// The codes of the cleaned text, one after the other.
QString encode(const QString& cleaned, const Board& board);

// The fixed fill pattern, and the random one the program's generator gives when it is
// seeded with seed and has filled the text view with letters textViewFills times.
QString fixedFillPattern();
QString randomFillPattern(quint32 seed, int textViewFills);
// The letters the generator gives for the text view, fill by fill.
QString textViewLetters(quint32 seed, int fill);

// The digits with the first 5 - (length mod 5) pattern digits appended.
QString fillUp(const QString& digits, const QString& pattern);

struct Transposed {
    QString sortedKey;
    QString readOut;
};

// Writes the digits row by row under key 1, sorts the columns by key digit with the swap
// rule and reads the table out column by column.
Transposed transposeColumns(const QString& digits, const QString& key1);

// The text in blocks of five separated by single blanks.
QString groupsOfFive(const QString& text);

// The matrix rows of the second transposition: one text per row, one character per key
// column, '#' for a marked cell and '.' for an unmarked one.
QStringList triangleRows(const QString& key2, int rows = 50);

// The second transposition: the digits written into the matrix under key 2 (the unmarked
// cells row by row, then the marked ones), read out column by column in key order. nullopt
// when the digits need more than the matrix's 50 rows.
std::optional<QString> triangleTransposition(const QString& digits, const QString& key2);

// The digits in groups of five with the indicator group as the D-th group from the end
// (D = the sixth date digit, 0 counting as ten), or first where there are fewer groups.
QString withIndicator(const QString& digits, const QString& indicator, int sixthDateDigit);

} // namespace vic_reference
