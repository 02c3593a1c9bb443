#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// The order in which every transposition takes the columns under its key.
namespace cipher {

// The key's characters as one-character texts, the way the key cells hold them.
QStringList keyDigits(const QString& key);

// Whether the key can head a table: at least one character, and digits only.
bool isDigitKey(const QString& key);

// The key order: for each position its rank 1, 2, ... when the digits are taken in the
// order 1, 2, ..., 9, 0 (zero counts as ten), equal digits from left to right. A character
// that is no digit gets 0. This is text_rules::keyOrderRanks over the key's characters.
std::vector<int> keyOrderRanks(const QString& key);

// The columns (0-based) in key order: the column ranked 1 first. Columns without a digit
// are left out.
std::vector<int> keyOrderColumns(const QString& key);

} // namespace cipher
