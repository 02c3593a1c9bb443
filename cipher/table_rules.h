#pragma once

#include "cipher/table_geometry.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Rules of the first transposition: filling up, the table and the column sort.
namespace cipher {

// The encoded digits as the main window shows them, without the blanks of the five-group
// view; nullopt when anything other than digits remains.
std::optional<QString> digitsOfCodeView(const QString& shown);

// How many fill digits make a text of this length a multiple of five: 1 to 5, never 0.
inline int fillCount(int length) { return 5 - length % 5; }

// The columns (counted from 1, as they stood before) in the order the swap sort leaves
// them: for each key digit in the order 1, 2, ..., 9, 0, every column from the current
// target onwards that carries it is swapped to the target, which then moves on.
std::vector<int> sortedColumnOrder(const QStringList& keyDigits);

} // namespace cipher
