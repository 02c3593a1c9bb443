#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace text_rules {

// Sum of two one-digit texts modulo 10, as a one-digit text. A text that is no number fails
// as toInteger does (the user typed it); a number other than 0 to 9 is a fault of the caller and
// ends the program with a message.
QString AddDigitsMod10(const QString& first, const QString& second);

// Difference of two one-digit texts modulo 10, as a one-digit text; operands as above.
QString SubtractDigitsMod10(const QString& minuend, const QString& subtrahend);

// A day or a month as the date fields show it: two digits, with a leading zero.
inline QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

// A rank 1..10 as shown everywhere in the program: 10 is written "0".
QString rankText(int rank);

// The letters the main window ranks, in their order.
inline const QString kLatinCapitals = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ");

// Ranks of a row of letter texts: for each letter of the alphabet in its order, cells equal
// to it are numbered from left to right. Cells that are not one letter of the alphabet get
// no rank (nullopt).
std::vector<std::optional<QString>> rankLetters(const QStringList& row, const QString& alphabet = kLatinCapitals);

// The key order: ranks 1, 2, ... of a row of digit texts in the order 1..9, then 0 (zero
// counts as ten), equal digits from left to right. A cell that is not one digit gets 0 and
// takes no rank. Every rule that ranks or sorts key digits goes through this one.
std::vector<int> keyOrderRanks(const QStringList& row);

// The same ranks as shown in the cells: rank 10 written "0", no rank as nullopt.
std::vector<std::optional<QString>> rankDigits(const QStringList& row);

// Position of digit d in the key order 1, 2, ..., 9, 0: "1" -> 1, "0" -> 10.
inline constexpr char keyOrderDigit(int pass) { return pass == 10 ? '0' : char('0' + pass); }

} // namespace text_rules
