#pragma once

#include <QString>

#include <utility>

namespace cipher {

inline constexpr int kBaseDigitCount = 10;

// The rank of each of the ten base digits in the order 1..9, 0 (zero counts as ten), equal
// digits from left to right, rank 10 written "0". A position that holds no digit keeps "?".
QString positionDigits(const QString& baseDigits);

// The last digit of the modulo sums and the nearest digit before it that differs from it,
// as {smaller, larger} by plain value (0 lowest). Ten sums always hold two different digits.
std::pair<QString, QString> computedBlanks(const QString& sums);

} // namespace cipher
