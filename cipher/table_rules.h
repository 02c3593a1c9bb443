#pragma once

#include "cipher/table_geometry.h"
#include "text_rules/user_error.h"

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

// The fill pattern of "mit festen Werten auffüllen"; the other one is ten random digits.
inline constexpr int kRandomFillLength = 10;
QString fixedFillPattern();

// The digits followed by the first fillCount(length) digits of the pattern.
QString fillUp(const QString& digits, const QString& pattern);

// How a message's codes, filled up, lie in the two tables of the transpositions: the first
// table under key 1 and the triangle matrix under key 2, each of kTableRows rows.
struct TableFit {
    int firstWidth = 0;   // digits of key 1
    int secondWidth = 0;  // digits of key 2
    int filledDigits = 0; // the code digits and their fill
    int firstRows = 0;    // rows they take under key 1
    int secondRows = 0;   // rows they take under key 2
    // Characters to take from the end of the cleaned text so that both tables hold it: the
    // fewest that do, 0 when it fits as it is.
    int shortenBy = 0;
    bool fits() const { return shortenBy == 0; }
};

// The fit of one code per character of the cleaned text (one or two digits; a character
// without a code stands for itself) under keys of at least one digit each.
TableFit tableFit(const QStringList& codes, int firstWidth, int secondWidth);

// Why a message that does not fit is refused, with its figures and the shortening it needs.
text_rules::UserError tableOverflow(const TableFit& fit);

enum class Table { First, Second };

// Why digitCount digits cannot be written into the table of a transposition (the columnar
// table or the triangle matrix) under a key of width digits.
text_rules::UserError tableTooSmall(int digitCount, int width, Table table);

// The columns (counted from 1, as they stood before) in the order the swap sort leaves
// them: for each key digit in the order 1, 2, ..., 9, 0, every column from the current
// target onwards that carries it is swapped to the target, which then moves on.
std::vector<int> sortedColumnOrder(const QStringList& keyDigits);

// How the first transposition orders the columns: as the window's swap sort leaves them, or
// strictly in key order with equal digits from left to right (the 1953 variant's sequenced key).
enum class ColumnSort { Swaps, KeyOrder };

// The first digitCount cells of the table under key 1 (row by row, 0-based), column by
// column in the sorted order, each from the top down over its written cells. Empty when the
// key is no digit key or the digits need more than a fixed table's rows.
std::vector<int> sortedColumnReadOrder(const QString& key, int digitCount, ColumnSort sort = ColumnSort::Swaps,
                                       TableHeight height = TableHeight::Fixed);

// The first transposition: written row by row under the key, read in sortedColumnReadOrder.
// nullopt when the key is no digit key or the text needs more than a fixed table's rows.
std::optional<QString> columnarEncipher(const QString& digits, const QString& key, ColumnSort sort = ColumnSort::Swaps,
                                        TableHeight height = TableHeight::Fixed);

// The inverse: written column by column in that order, read row by row.
std::optional<QString> columnarDecipher(const QString& digits, const QString& key, ColumnSort sort = ColumnSort::Swaps,
                                        TableHeight height = TableHeight::Fixed);

} // namespace cipher
