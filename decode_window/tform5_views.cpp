#include "decode_window/tform5.h"

#include "cell_view/cell_surface.h"
#include "cipher/triangle_transposition.h"
#include "controls/memo.h"
#include "controls/status_bar.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>

#include <algorithm>

using namespace cells::colours;

namespace {

QString directionName(cipher::RestDirection direction)
{
    return direction == cipher::RestDirection::Reverse ? QStringLiteral("revers") : QStringLiteral("direkt");
}

QColor colourOf(cells::Rgb rgb) { return QColor::fromRgb(QRgb(0xFF000000u | rgb)); }

} // namespace

void TForm5::showIndicator(int groupIndex, int groupCount)
{
    Edit1->setText(IndicatorGroup);
    Label5->setText(QStringLiteral("Gruppe %1 von %2 - Nachricht: %3 Ziffern")
                        .arg(groupIndex + 1)
                        .arg(groupCount)
                        .arg(MessageDigits.size()));
    highlightGroup(groupIndex);
    StatusBar1->setPanelText(GroupCount, QString::number(groupCount));
    StatusBar1->setPanelText(Indicator, IndicatorGroup);
    StatusBar1->setPanelText(MessageLength, QString::number(MessageDigits.size()));
}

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
    Memo1->setExtraSelections({selection});
    // Brings the group into view.
    QTextCursor at(Memo1->document());
    at.setPosition(start);
    Memo1->setTextCursor(at);
}

void TForm5::showKeys(const cipher::KeyDerivation& keys, const cipher::BoardChoice& board,
                      cipher::RestDirection direction)
{
    const int blockSize = int(keys.chainBlock.size());
    for (int i = 0; i < BlockCells.size(); ++i) {
        BlockCells.setText(i, i < blockSize ? keys.chainBlock.mid(i, 1) : QStringLiteral("?"));
        BlockCells.setVisible(i, i < blockSize);
    }
    Label1->setText(keys.key1);
    Label2->setText(keys.key2);
    const QString lengths = QStringLiteral("%1; %2").arg(keys.firstKeyLength).arg(keys.secondKeyLength);
    Label3->setText(lengths);
    const QString blanks = QStringLiteral("%1 und %2").arg(board.blanks.first).arg(board.blanks.second);
    Label7->setText(board.computation ? blanks + QStringLiteral(" (berechnet)") : blanks);

    StatusBar1->setPanelText(KeyLengths, lengths);
    StatusBar1->setPanelText(BlankColumns, blanks);
    StatusBar1->setPanelText(Direction, directionName(direction));
}

void TForm5::showMatrix()
{
    const int width = int(SecondKey.size());
    const int digitCount = int(MessageDigits.size());
    const decode_window::DecodeTable view = matrix();
    fitRows(ScrollBox1, matrixSurface_, view.layKey(SecondKey, digitCount));
    const std::vector<bool> inside = cipher::triangleCells(SecondKey);
    for (std::size_t cell = 0; cell < inside.size(); ++cell) {
        if (inside[cell])
            MatrixCells.setBackground(view.cellIndexOf(int(cell), width), clMoneyGreen);
    }
    view.write(MessageDigits, cipher::keyColumnReadOrder(SecondKey, digitCount), width);
}

void TForm5::showTable()
{
    const int digitCount = int(FirstTranspositionText.size());
    const decode_window::DecodeTable view = table();
    fitRows(ScrollBox2, tableSurface_, view.layKey(FirstKey, digitCount));
    view.write(FirstTranspositionText, cipher::sortedColumnReadOrder(FirstKey, digitCount), int(FirstKey.size()));
}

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

void TForm5::showDecodedText(const std::vector<cipher::DecodedSymbol>& symbols)
{
    // As much as the view holds: the longest message of the program's own variant and its fill.
    const int shown = std::min(int(symbols.size()), TextCells.size());
    for (int i = 0; i < shown; ++i) {
        const cipher::DecodedSymbol& symbol = symbols[std::size_t(i)];
        TextCells.setText(i, symbol.symbol);
        if (symbol.code.size() > 1)
            TextCells.setBackground(i, clMoneyGreen);
    }
    StatusBar1->setPanelText(TextLength, QString::number(DecodedText.size()));
}

void TForm5::fitRows(QScrollArea* scroller, cells::CellSurface* surface, int rows)
{
    QWidget* area = scroller->widget();
    area->resize(area->width(), decode_window::DecodeTable::rowsHeight(rows));
    surface->resize(area->size());
    scroller->ensureVisible(0, 0);
}

void TForm5::showHayhanenKeys(const cipher::HayhanenKeys& keys)
{
    const cipher::KeyDerivation& derivation = keys.derivation;
    for (int i = 0; i < BlockCells.size(); ++i) {
        const bool used = i < derivation.chainBlock.size();
        BlockCells.setText(i, used ? derivation.chainBlock.mid(i, 1) : QStringLiteral("?"));
        BlockCells.setVisible(i, used);
    }
    Label1->setText(derivation.key1);
    Label2->setText(derivation.key2);
    const QString lengths = QStringLiteral("%1; %2").arg(derivation.firstKeyLength).arg(derivation.secondKeyLength);
    Label3->setText(lengths);
    Label7->setText(QStringLiteral("x = %1, y = %2").arg(keys.widthDigitX, keys.widthDigitY));
    Label8->setText(QStringLiteral("%1 %2\n%3 %4")
                        .arg(derivation.leftLetters, derivation.rightLetters, derivation.leftRanks,
                             derivation.rightRanks));

    StatusBar1->setPanelText(KeyLengths, lengths);
    StatusBar1->setPanelText(BlankColumns, QStringLiteral("-"));
    StatusBar1->setPanelText(Direction, QStringLiteral("-"));
}

void TForm5::showWorkingTable(const decode_window::DecodeTable& view, const cipher::TableWorking& working,
                              QScrollArea* scroller, cells::CellSurface* surface)
{
    const int width = int(working.key.size());
    fitRows(scroller, surface, view.layKey(working.key, int(working.cells.size())));
    // The sequenced key above its digits: the order the columns are taken in.
    for (std::size_t column = 0; column < working.ranks.size() && int(column) < view.columnHeads.size(); ++column)
        view.columnHeads.setText(int(column), QString::number(working.ranks[column]));
    for (std::size_t cell = 0; cell < working.inTriangle.size(); ++cell) {
        if (working.inTriangle[cell] && int(cell) / width < decode_window::DecodeTable::kRows)
            view.cells.setBackground(view.cellIndexOf(int(cell), width), clMoneyGreen);
    }
    std::vector<int> rowByRow(std::size_t(working.cells.size()));
    for (std::size_t i = 0; i < rowByRow.size(); ++i)
        rowByRow[i] = int(i);
    view.write(working.cells, rowByRow, width);
}

void TForm5::showRussianBoard(const cipher::RussianCheckerboard& board)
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
