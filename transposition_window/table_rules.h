#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// Pure rules of the first transposition, beside the window that uses them.
namespace transposition_window {

// Why key 1 cannot be laid over the table, or an empty text when it can.
QString keyProblem(const QString& key);

// The encoded digits as the main window shows them, without the blanks of the five-group
// view; nullopt when anything other than digits remains.
std::optional<QString> digitsOfCodeView(const QString& shown);

// How many fill digits make a text of this length a multiple of five: 1 to 5, never 0.
inline int fillCount(int length) { return 5 - length % 5; }

// The rows that digitCount digits take in rows of width columns, the last one possibly short.
inline int tableRows(int digitCount, int width) { return (digitCount + width - 1) / width; }

// The columns (counted from 1, as they stood before) in the order the swap sort leaves
// them: for each key digit in the order 1, 2, ..., 9, 0, every column from the current
// target onwards that carries it is swapped to the target, which then moves on.
std::vector<int> sortedColumnOrder(const QStringList& keyDigits);

} // namespace transposition_window
