#pragma once

#include <QString>

#include <utility>

// The two blank columns of the checkerboard: set by hand, or computed from the chain block.
namespace cipher {

inline constexpr int kBaseDigitCount = 10;

// Two columns of the board's top row that stay empty; each labels one of the lower rows.
struct Blanks {
    int first = 8;
    int second = 9;
    bool operator==(const Blanks&) const = default;
};

// The rank of each of the ten base digits in the order 1..9, 0 (zero counts as ten), equal
// digits from left to right, rank 10 written "0". A position that holds no digit keeps "?".
QString positionDigits(const QString& baseDigits);

// The last digit and the nearest digit before it that differs from it; the last digit twice
// when all are equal.
std::pair<QString, QString> lastAndNearestDifferent(const QString& digits);

// The last digit of the modulo sums and the nearest digit before it that differs from it,
// as {smaller, larger} by plain value (0 lowest). Ten sums always hold two different digits.
std::pair<QString, QString> computedBlanks(const QString& sums);

// The whole computation from ten base digits, each value as the blank window shows it.
struct BlankComputation {
    QString baseDigits;
    QString positionDigits;
    QString sums;     // base plus position digit by digit, mod 10
    QString smaller;  // the first computed blank
    QString larger;   // the second computed blank
    Blanks held;      // the computed digits as the blank spinners hold them
};
// The base must be ten digits (a failed conversion otherwise).
BlankComputation computeBlanks(const QString& baseDigits);

// Where the spinners end up for two computed digits: the first holds 1 to 8, the second 2
// to 9, so a computed 0 becomes 1 and a computed 1 as the second becomes 2.
Blanks heldBlankPositions(int smaller, int larger);

} // namespace cipher
