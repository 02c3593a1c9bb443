/*
 * Fills messages up, measures them against both tables and carries out the first transposition.
 * The key gives a column order, either by swaps or strictly by key digit, and columnwiseCells
 * turns that into a cell order. Enciphering and deciphering hand this order and the plain row
 * order to rearrange, differing only in which one writes and which one reads.
 */
#include "cipher/table_rules.h"

#include "cipher/key_order.h"
#include "text_rules/digits.h"

#include <algorithm>
#include <numeric>
#include <utility>

namespace cipher {

using text_rules::ErrorCode;
using text_rules::UserError;

std::optional<QString> digitsOfCodeView(const QString& shown)
{
    QString digits = shown;
    // Only spaces are taken out, so a character that stands for itself among the codes makes the
    // whole view nullopt. An empty view gives an empty text, not nullopt.
    digits.remove(u' ');
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return digits;
}

QString fixedFillPattern()
{
    return QStringLiteral("5279143976438");
}

QString fillUp(const QString& digits, const QString& pattern)
{
    // Twelve digits get 3 more and fifteen get 5. The pattern needs at least five digits, because
    // left returns no more than there are.
    return digits + pattern.left(fillCount(int(digits.size())));
}

namespace {

int filledLength(int digitCount) { return digitCount + fillCount(digitCount); }

bool fitsBoth(int filledDigits, int firstWidth, int secondWidth)
{
    return fitsTable(filledDigits, firstWidth) && fitsTable(filledDigits, secondWidth);
}

} // namespace

TableFit tableFit(const QStringList& codes, int firstWidth, int secondWidth)
{
    TableFit fit;
    fit.firstWidth = firstWidth;
    fit.secondWidth = secondWidth;
    int digits = 0;
    for (const QString& code : codes)
        digits += int(code.size());
    // These figures describe the whole message. They are taken before the loop below lowers the
    // digit count, so a refusal can name the size that did not fit.
    fit.filledDigits = filledLength(digits);
    fit.firstRows = tableRows(fit.filledDigits, firstWidth);
    fit.secondRows = tableRows(fit.filledDigits, secondWidth);
    // Dropping characters from the end, one at a time, until the rest fits: a code of two
    // digits may take a shorter text over a multiple of five, and the fill changes with it.
    for (qsizetype kept = codes.size(); !fitsBoth(filledLength(digits), firstWidth, secondWidth) && kept > 0; --kept) {
        // Under a key of width 5 a table holds 250 digits. A message of 250 fills up to 255 and
        // needs 51 rows; without a last one-digit code, 249 fill up to 250 and fit, so shortenBy
        // is 1.
        digits -= int(codes[kept - 1].size());
        ++fit.shortenBy;
    }
    return fit;
}

UserError tableOverflow(const TableFit& fit)
{
    return UserError(ErrorCode::TableOverflow, fit.filledDigits, fit.firstWidth, fit.firstRows, fit.secondWidth,
                     fit.secondRows, kTableRows, fit.shortenBy);
}

UserError tableTooSmall(int digitCount, int width, Table table)
{
    return UserError(table == Table::First ? ErrorCode::FirstTableTooSmall : ErrorCode::SecondTableTooSmall,
                     digitCount, width, width * kTableRows, kTableRows);
}

std::vector<int> sortedColumnOrder(const QStringList& keyDigits)
{
    const int width = int(keyDigits.size());
    QStringList keys = keyDigits;
    std::vector<int> order(static_cast<std::size_t>(width));
    std::iota(order.begin(), order.end(), 1);

    int target = 0;
    for (int pass = 1; pass <= 10; ++pass) {
        const QString digit(QChar::fromLatin1(text_rules::keyOrderDigit(pass)));
        // The pass starts where the previous one stopped; columns swapped away to the right
        // during the pass are met again further on.
        for (int column = target; column < width; ++column) {
            if (keys[column] != digit)
                continue;
            // The swap can carry a column past others with the same digit, so equal digits need
            // not stay in left-to-right order. Key 221 becomes 122 when columns 1 and 3 change
            // places, and the result is 3, 2, 1, where strict key order would give 3, 1, 2.
            std::swap(keys[target], keys[column]);
            std::swap(order[std::size_t(target)], order[std::size_t(column)]);
            ++target;
        }
    }
    return order;
}

namespace {

std::vector<int> rowOrder(int digitCount)
{
    std::vector<int> cells(std::size_t(std::max(digitCount, 0)));
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

} // namespace

std::vector<int> sortedColumnReadOrder(const QString& key, int digitCount, ColumnSort sort, TableHeight height)
{
    const int width = int(key.size());
    if (!isDigitKey(key) || digitCount < 0 || !fitsTable(digitCount, width, height))
        return {};
    if (sort == ColumnSort::KeyOrder)
        return columnwiseCells(keyOrderColumns(key), width, digitCount);
    std::vector<int> columns = sortedColumnOrder(keyDigits(key));
    // sortedColumnOrder counts columns from 1, while columnwiseCells takes them from 0.
    for (int& column : columns)
        --column;
    return columnwiseCells(columns, width, digitCount);
}

std::optional<QString> columnarEncipher(const QString& digits, const QString& key, ColumnSort sort, TableHeight height)
{
    const int count = int(digits.size());
    // Tested here as well because sortedColumnReadOrder answers an unusable key with an empty
    // order, and reading by that would give an empty text instead of a failure.
    if (!isDigitKey(key) || !fitsTable(count, int(key.size()), height))
        return std::nullopt;
    // Under key 21 the digits 12345 fill rows 12, 34, 5. Column 1 is read before column 0, so the
    // cells 1, 3, 0, 2, 4 give 24135.
    return rearrange(digits, rowOrder(count), sortedColumnReadOrder(key, count, sort, height));
}

std::optional<QString> columnarDecipher(const QString& digits, const QString& key, ColumnSort sort, TableHeight height)
{
    const int count = int(digits.size());
    if (!isDigitKey(key) || !fitsTable(count, int(key.size()), height))
        return std::nullopt;
    // The same orders with their roles exchanged: 24135 goes into cells 1, 3, 0, 2, 4 and row
    // order reads 12345 again.
    return rearrange(digits, sortedColumnReadOrder(key, count, sort, height), rowOrder(count));
}

} // namespace cipher
