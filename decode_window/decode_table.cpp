/*
 * Lays out, fills and clears one table of the decoding window, held as four cell grids. `build`
 * must run first and only once: it appends cells in the row-by-row order `cellIndex` counts on,
 * and the other methods find cells by that index. `layKey` then shows just the part a key and a
 * digit count need, `write` puts digits there, and `clear` undoes both. The methods can be const
 * because the struct holds references; what changes is the grids.
 */
#include "decode_window/decode_table.h"

#include <algorithm>

namespace decode_window {
namespace {

using namespace cells::colours;

// Cells are 10 x 11; columns step 11 pixels (one pixel apart), rows 11. Cells and row heads
// are placed in the scrolled rows area, the column heads and key cells in the box.
constexpr int kCellWidth = 10;
constexpr int kCellHeight = 11;
// Column 1 starts at 18, past the 16-pixel row heads; column 34 starts at 18 + 11 * 33 = 381 and
// ends at 391, inside the 410-pixel rows area.
int columnLeft(int column) { return 18 + 11 * (column - 1); }
int rowTop(int row) { return 2 + DecodeTable::kRowHeight * (row - 1); }
int headLeft(int column) { return DecodeTable::kRowsLeft + columnLeft(column); }
constexpr int kColumnHeadTop = 18;
constexpr int kKeyCellTop = 31;
constexpr int kRowHeadLeft = 0;
constexpr int kRowHeadWidth = 16;

cells::Cell tableCell(int left, int top, int width, cells::Rgb background, cells::Rgb fontColor, const QString& text)
{
    return {left, top, width, kCellHeight, text, background, fontColor, true};
}

} // namespace

void DecodeTable::build(cells::Rgb cellFontColor) const
{
    cells.reserve(kRows * kColumns);
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column)
            cells.add(tableCell(columnLeft(column), rowTop(row), kCellWidth, clSkyBlue, cellFontColor, QStringLiteral("?")));
    }
    for (int column = 1; column <= kColumns; ++column)
        columnHeads.add(tableCell(headLeft(column), kColumnHeadTop, kCellWidth, clNavy, clWhite, QString::number(column)));
    for (int row = 1; row <= kRows; ++row)
        rowHeads.add(tableCell(kRowHeadLeft, rowTop(row), kRowHeadWidth, clNavy, clWhite, QString::number(row)));
    for (int column = 1; column <= kColumns; ++column)
        keyCells.add(tableCell(headLeft(column), kKeyCellTop, kCellWidth, clYellow, clRed, QString::number(column)));
}

void DecodeTable::clear() const
{
    for (int i = 0; i < cells.size(); ++i) {
        cells.setText(i, QStringLiteral("?"));
        cells.setBackground(i, clSkyBlue);
        cells.setVisible(i, true);
        cells.setExercise(i, cells::Exercise::None);
    }
    // `layKey` hides unused heads and key cells, so all of them are shown again here.
    for (cells::CellGrid* heads : {&columnHeads, &rowHeads, &keyCells}) {
        for (int i = 0; i < heads->size(); ++i)
            heads->setVisible(i, true);
    }
    for (int column = 1; column <= kColumns; ++column) {
        columnHeads.setText(column - 1, QString::number(column));
        keyCells.setText(column - 1, QString::number(column));
        keyCells.setBackground(column - 1, clYellow);
    }
}

// A row is in use when its first digit exists: a 10-digit key with 23 digits gives first indexes
// 0, 10 and 20, so three rows show and the third stops after column 3. Key digits beyond kColumns
// are dropped.
int DecodeTable::layKey(const QString& key, int digitCount) const
{
    const int width = std::min(int(key.size()), kColumns);
    for (int column = 1; column <= kColumns; ++column) {
        const bool used = column <= width;
        keyCells.setText(column - 1, used ? key.mid(column - 1, 1) : QString());
        keyCells.setVisible(column - 1, used);
        columnHeads.setVisible(column - 1, used);
    }
    int rowsUsed = 0;
    for (int row = 1; row <= kRows; ++row) {
        const int firstIndex = (row - 1) * width;
        rowHeads.setVisible(row - 1, firstIndex < digitCount);
        if (firstIndex < digitCount)
            rowsUsed = row;
        for (int column = 1; column <= kColumns; ++column)
            cells.setVisible(cellIndex(row, column), column <= width && firstIndex + column - 1 < digitCount);
    }
    return rowsUsed;
}

void DecodeTable::write(const QString& text, const std::vector<int>& cellOrder, int width) const
{
    // Keeps a zero width out of the division in `cellIndexOf`, and a wider one from running into
    // the next grid row.
    if (width <= 0 || width > kColumns)
        return;
    const std::size_t count = std::min(cellOrder.size(), std::size_t(text.size()));
    for (std::size_t i = 0; i < count; ++i) {
        if (cellOrder[i] < 0 || cellOrder[i] >= kRows * width)
            continue;
        // The grid stays 34 wide whatever the key: with width 10, order value 12 is row 2, column
        // 3, grid index 34 + 2 = 36.
        cells.setText(cellIndexOf(cellOrder[i], width), text.mid(qsizetype(i), 1));
    }
}

} // namespace decode_window
