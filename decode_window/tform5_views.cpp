/*
 * Puts finished decoding results into the form's memo, labels, cell views and status bar. The
 * indicator display reads results() and has its five digits marked in the memo, while the key,
 * board, text and table displays take their main data as arguments. Two board types are served by
 * pairs of overloads; the key display picks the right one with std::visit. The working table first
 * fits its scroll area to the row count and then writes ranks, triangle colours and cells.
 * results() must be filled before the indicator or the decoded text is shown.
 */
#include "decode_window/tform5.h"

#include "cell_view/cell_surface.h"
#include "controls/memo.h"
#include "controls/status_bar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <algorithm>

using namespace cells::colours;

namespace {

// A free function has no tr() of its own, so the context TForm5 is named by hand. Any value other
// than Reverse reads as direkt.
QString directionName(cipher::RestDirection direction)
{
    return direction == cipher::RestDirection::Reverse ? QCoreApplication::translate("TForm5", "revers")
                                                       : QCoreApplication::translate("TForm5", "direkt");
}

// QRgb keeps alpha in its top byte: 0xFFFF00 becomes 0xFFFFFF00, an opaque colour.
QColor colourOf(cells::Rgb rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

} // namespace

void TForm5::showIndicator(int groupIndex, int groupCount)
{
    Edit1->setText(results().indicatorGroup);
    // groupIndex counts from 0 and the label from 1: index 2 of 20 groups reads "Gruppe 3 von 20".
    Label5->setText(tr("Gruppe %1 von %2 - Nachricht: %3 Ziffern")
                        .arg(groupIndex + 1)
                        .arg(groupCount)
                        .arg(results().messageDigits.size()));
    highlightGroup(groupIndex);
    StatusBar1->setPanelText(GroupCount, QString::number(groupCount));
    StatusBar1->setPanelText(Indicator, results().indicatorGroup);
    StatusBar1->setPanelText(MessageLength, QString::number(results().messageDigits.size()));
}

// Only the characters 0 to 9 are counted, so spaces and line breaks do not shift the group. With
// the text "12345 67890" and index 1, firstDigit is 5, start becomes 6 and end 11. If the memo
// holds too few digits, the method returns early and an earlier highlight stays.
void TForm5::highlightGroup(int groupIndex)
{
    // The group's first and last digit in the memo, whatever stands between the digits.
    const QString text = Memo1->toPlainText();
    const int firstDigit = 5 * groupIndex;
    int digitNumber = 0;
    int start = -1;
    int end = -1;
    for (int i = 0; i < text.size() && end < 0; ++i) {
        if (text[i] < u'0' || text[i] > u'9')
            continue;
        if (digitNumber == firstDigit)
            start = i;
        // Cursor positions lie between characters, so the end is one past the group's fifth digit.
        if (digitNumber == firstDigit + 4)
            end = i + 1;
        ++digitNumber;
    }
    if (start < 0 || end < 0)
        return;
    QTextEdit::ExtraSelection selection;
    selection.cursor = QTextCursor(Memo1->document());
    selection.cursor.setPosition(start);
    selection.cursor.setPosition(end, QTextCursor::KeepAnchor);
    selection.format.setBackground(colourOf(clYellow));
    selection.format.setForeground(colourOf(clRed));
    // Not by colour alone: the group is underlined too.
    selection.format.setFontUnderline(true);
    // Extra selections are drawn without changing the document, and the new list replaces the old
    // one, so at most one group is marked.
    Memo1->setExtraSelections({selection});
    // Brings the group into view.
    QTextCursor at(Memo1->document());
    // Moved without KeepAnchor, this cursor selects nothing, so no ordinary selection covers the
    // highlight.
    at.setPosition(start);
    Memo1->setTextCursor(at);
}

void TForm5::showKeys(const cipher::KeysAndBoard& derived)
{
    const cipher::KeyDerivation& keys = derived.keys;
    const int blockSize = int(keys.chainBlock.size());
    for (int i = 0; i < BlockCells.size(); ++i) {
        // The block may be shorter than the row of cells: surplus cells get a placeholder and are
        // hidden, and a longer block makes them visible again.
        BlockCells.setText(i, i < blockSize ? keys.chainBlock.mid(i, 1) : QStringLiteral("?"));
        BlockCells.setVisible(i, i < blockSize);
    }
    Label1->setText(keys.key1);
    Label2->setText(keys.key2);
    const QString lengths = QStringLiteral("%1; %2").arg(keys.firstKeyLength).arg(keys.secondKeyLength);
    Label3->setText(lengths);
    StatusBar1->setPanelText(KeyLengths, lengths);
    if (const std::optional<cipher::WidthDigits>& widths = derived.widths) {
        Label7->setText(QStringLiteral("x = %1, y = %2").arg(widths->x, widths->y));
        // One arg() call for all four texts keeps a percent sign in one of them from being read as
        // a place marker.
        Label8->setText(
            QStringLiteral("%1 %2\n%3 %4").arg(keys.leftLetters, keys.rightLetters, keys.leftRanks, keys.rightRanks));
    }
    // The type held in the variant selects the overload, so a further board type needs its own
    // showBoardColumns. The BoardChoice overload replaces the text of Label7.
    std::visit([this](const auto& board) { showBoardColumns(board); }, derived.board);
}

void TForm5::showBoardColumns(const cipher::BoardChoice& choice)
{
    const QString blanks = tr("%1 und %2").arg(choice.blanks.first).arg(choice.blanks.second);
    Label7->setText(choice.computation ? blanks + tr(" (berechnet)") : blanks);
    StatusBar1->setPanelText(BlankColumns, blanks);
    StatusBar1->setPanelText(Direction, directionName(choice.direction));
}

void TForm5::showBoardColumns(const cipher::RussianCheckerboard&)
{
    // The Russian board has neither blank columns nor a rest direction.
    StatusBar1->setPanelText(BlankColumns, QStringLiteral("-"));
    StatusBar1->setPanelText(Direction, QStringLiteral("-"));
}

// The blank columns double as labels of the two lower rows: blanks 3 and 7 label them 3 and 7.
// topRow must have at least BoardTopRow.size() entries.
void TForm5::showBoard(const cipher::BoardChoice& choice)
{
    for (int column = 0; column < BoardTopRow.size(); ++column)
        BoardTopRow.setText(column, choice.board.topRow[std::size_t(column)]);
    BoardRowLabels.setText(0, QString::number(choice.blanks.first));
    BoardRowLabels.setText(1, QString::number(choice.blanks.second));
    for (std::size_t i = 0; i < choice.board.lowerRows.size(); ++i)
        BoardLowerRows.setText(int(i), choice.board.lowerRows[i]);
    Label4->setText(choice.board.keywordLetters);
}

// This board brings its own column heads and row labels; mid() gives an empty text where either
// string is too short.
void TForm5::showBoard(const cipher::RussianCheckerboard& board)
{
    for (int column = 0; column < BoardColumnHeads.size(); ++column) {
        BoardColumnHeads.setText(column, board.header.mid(column, 1));
        BoardTopRow.setText(column, board.topRow[std::size_t(column)]);
    }
    for (int row = 0; row < BoardRowLabels.size(); ++row)
        BoardRowLabels.setText(row, board.rowLabels.mid(row, 1));
    for (std::size_t i = 0; i < board.lowerRows.size(); ++i)
        BoardLowerRows.setText(int(i), board.lowerRows[i]);
    Label4->setText(cipher::kHayhanenKeyword.left(cipher::kRussianTopLetters));
}

void TForm5::showDecodedText(const std::vector<cipher::DecodedSymbol>& symbols)
{
    // As much as the view holds: the longest message of the program's own variant and its fill.
    const int shown = std::min(int(symbols.size()), TextCells.size());
    for (int i = 0; i < shown; ++i) {
        const cipher::DecodedSymbol& symbol = symbols[std::size_t(i)];
        TextCells.setText(i, symbol.symbol);
        // A code longer than one digit belongs to a symbol that is not in the board's top row.
        if (symbol.code.size() > 1)
            TextCells.setBackground(i, clMoneyGreen);
    }
    StatusBar1->setPanelText(TextLength, QString::number(results().decodedText.size()));
}

// The scrolled widget and the surface get the same size; rows sets only the height, the width is
// kept. The view then returns to the top left corner.
void TForm5::fitRows(QScrollArea* scroller, cells::CellSurface* surface, int rows)
{
    QWidget* area = scroller->widget();
    area->resize(area->width(), decode_window::DecodeTable::rowsHeight(rows));
    surface->resize(area->size());
    scroller->ensureVisible(0, 0);
}

void TForm5::showWorkingTable(const decode_window::DecodeTable& view, const cipher::TableWorking& working,
                              QScrollArea* scroller, cells::CellSurface* surface)
{
    const int width = int(working.key.size());
    fitRows(scroller, surface, view.layKey(working.key, int(working.cells.size())));
    // The sequenced key above its digits: the order the columns are taken in.
    for (std::size_t column = 0; column < working.ranks.size() && int(column) < view.columnHeads.size(); ++column)
        view.columnHeads.setText(int(column), QString::number(working.ranks[column]));
    // Cells are numbered row by row: with a width of 14, cell 30 is in row 2, column 2, both from
    // 0. Rows from kRows on are left uncoloured.
    for (std::size_t cell = 0; cell < working.inTriangle.size(); ++cell) {
        if (working.inTriangle[cell] && int(cell) / width < decode_window::DecodeTable::kRows)
            view.cells.setBackground(view.cellIndexOf(int(cell), width), clMoneyGreen);
    }
    // working.cells is already in row order, so the order passed to write is simply 0, 1, 2 and so
    // on.
    std::vector<int> rowByRow(std::size_t(working.cells.size()));
    for (std::size_t i = 0; i < rowByRow.size(); ++i)
        rowByRow[i] = int(i);
    view.write(working.cells, rowByRow, width);
}
