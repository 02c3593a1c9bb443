/*
 * Lists table cells column by column and carries text through a table from one cell order to
 * another. Since a transposition is just a write order and a read order over the same cell
 * numbers, rearrange needs neither key nor width.
 */
#include "cipher/table_geometry.h"

#include <algorithm>

namespace cipher {

std::vector<int> columnwiseCells(const std::vector<int>& columnOrder, int width, int digitCount)
{
    std::vector<int> cells;
    cells.reserve(std::size_t(std::max(digitCount, 0)));
    for (const int column : columnOrder) {
        // Twelve digits in width 5 give cells 1, 6, 11 for column 1 but only 3, 8 for column 3, so
        // a short last row needs no special case. The width must be positive for the loop to end.
        for (int cell = column; cell < digitCount; cell += width)
            cells.push_back(cell);
    }
    return cells;
}

QString rearrange(const QString& text, const std::vector<int>& writeOrder, const std::vector<int>& readOrder)
{
    int cellCount = 0;
    for (const auto* order : {&writeOrder, &readOrder}) {
        if (!order->empty())
            cellCount = std::max(cellCount, *std::max_element(order->begin(), order->end()) + 1);
    }
    QString table(cellCount, QChar());
    for (std::size_t i = 0; i < writeOrder.size() && i < std::size_t(text.size()); ++i)
        table[writeOrder[i]] = text[qsizetype(i)];
    QString read;
    read.reserve(qsizetype(readOrder.size()));
    for (const int cell : readOrder)
        read += table[cell];
    return read;
}

} // namespace cipher
