#include "decode_window/tform5.h"

#include "cipher/cipher_error.h"
#include "cipher/triangle_transposition.h"
#include "cipher/vic.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/radio_group.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>

using namespace cells::colours;

namespace {

QString directionName(cipher::RestDirection direction)
{
    return direction == cipher::RestDirection::Reverse ? QStringLiteral("revers") : QStringLiteral("direkt");
}

} // namespace

bool TForm5::accepted(const std::function<void()>& compute)
{
    try {
        compute();
        return true;
    } catch (const cipher::CipherError& e) {
        messages().achtung(this, e.message());
        return false;
    }
}

cipher::KeyMaterial TForm5::keyMaterial() const
{
    cipher::KeyMaterial material;
    material.keyword = Edit2->text();
    material.date = Label6->text();
    material.phrase = Edit6->text();
    material.agentNumber = Edit7->text();
    if (!CheckBox1->isChecked())
        material.blanks = cipher::Blanks{UpDown5->position(), UpDown6->position()};
    material.direction = RadioGroup1->itemIndex() == 0 ? cipher::RestDirection::Reverse : cipher::RestDirection::Forward;
    return material;
}

void TForm5::BitBtn2Click()
{
    QString digits;
    QStringList groups;
    cipher::IndicatorSplit split;
    if (!accepted([&] {
            digits = cipher::cipherTextDigits(Memo1->toPlainText());
            groups = cipher::fiveDigitGroups(digits);
            split = cipher::takeOutIndicator(groups, cipher::sixthDateDigit(Label6->text()));
        }))
        return;

    clearResultsFrom(2);
    CipherDigits = digits;
    IndicatorGroup = split.indicator;
    MessageDigits = split.messageGroups.join(QString());
    Edit1->setText(IndicatorGroup);
    Label5->setText(QStringLiteral("Gruppe %1 von %2 - Nachricht: %3 Ziffern")
                        .arg(split.groupIndex + 1)
                        .arg(groups.size())
                        .arg(MessageDigits.size()));
    highlightGroup(split.groupIndex);
    StatusBar1->setPanelText(GroupCount, QString::number(groups.size()));
    StatusBar1->setPanelText(Indicator, IndicatorGroup);
    StatusBar1->setPanelText(MessageLength, QString::number(MessageDigits.size()));

    BitBtn3->setEnabled(true);
}

void TForm5::BitBtn3Click()
{
    const cipher::KeyMaterial material = keyMaterial();
    cipher::KeyDerivation keys;
    cipher::BoardChoice board;
    if (!accepted([&] {
            keys = cipher::deriveKeys(material, IndicatorGroup);
            board = cipher::chooseBoard(material, keys);
        }))
        return;

    BitBtn3->setEnabled(false);
    BitBtn4->setEnabled(true);
    clearResultsFrom(3);
    keys_ = keys;
    FirstKey = keys.key1;
    SecondKey = keys.key2;

    for (int i = 0; i < BlockCells.size(); ++i) {
        BlockCells.setText(i, i < keys.chainBlock.size() ? keys.chainBlock.mid(i, 1) : QStringLiteral("?"));
        BlockCells.setVisible(i, i < keys.chainBlock.size());
    }
    Label1->setText(FirstKey);
    Label2->setText(SecondKey);
    const QString lengths = QStringLiteral("%1; %2").arg(keys.firstKeyLength).arg(keys.secondKeyLength);
    Label3->setText(lengths);
    const QString blanks = QStringLiteral("%1 und %2").arg(board.blanks.first).arg(board.blanks.second);
    Label7->setText(board.computation ? blanks + QStringLiteral(" (berechnet)") : blanks);

    StatusBar1->setPanelText(KeyLengths, lengths);
    StatusBar1->setPanelText(BlankColumns, blanks);
    StatusBar1->setPanelText(Direction, directionName(material.direction));
}

void TForm5::BitBtn4Click()
{
    QString readOut;
    if (!accepted([&] { readOut = cipher::undoSecondTransposition(MessageDigits, SecondKey); }))
        return;

    BitBtn4->setEnabled(false);
    BitBtn5->setEnabled(true);
    clearResultsFrom(4);
    const int width = int(SecondKey.size());
    const int digitCount = int(MessageDigits.size());
    decode_window::DecodeTable matrixTable = matrix();
    matrixTable.layKey(SecondKey, digitCount);
    const std::vector<bool> inside = cipher::triangleCells(SecondKey);
    for (std::size_t cell = 0; cell < inside.size(); ++cell) {
        if (inside[cell])
            MatrixCells.setBackground(matrixTable.cellIndexOf(int(cell), width), clMoneyGreen);
    }
    matrixTable.write(MessageDigits, cipher::keyColumnReadOrder(SecondKey, digitCount), width);

    FirstTranspositionText = readOut;
    Memo2->setText(FirstTranspositionText);
}

void TForm5::BitBtn5Click()
{
    QString readOut;
    if (!accepted([&] { readOut = cipher::undoFirstTransposition(FirstTranspositionText, FirstKey); }))
        return;

    BitBtn5->setEnabled(false);
    BitBtn6->setEnabled(true);
    clearResultsFrom(5);
    const int digitCount = int(FirstTranspositionText.size());
    table().layKey(FirstKey, digitCount);
    table().write(FirstTranspositionText, cipher::sortedColumnReadOrder(FirstKey, digitCount), int(FirstKey.size()));

    CodeDigits = readOut;
    Memo3->setText(CodeDigits);
}

void TForm5::BitBtn6Click()
{
    cipher::BoardChoice board;
    cipher::Desubstitution decoded;
    if (!accepted([&] {
            board = cipher::chooseBoard(keyMaterial(), keys_);
            decoded = cipher::desubstitute(CodeDigits, board.board, board.blanks);
        }))
        return;

    BitBtn6->setEnabled(false);
    clearResultsFrom(6);
    showBoard(board);

    DecodedText = decoded.text;
    Memo4->setText(DecodedText);
    // The text view shows as much as the encoding's view holds, and the fill after it.
    const int shown = std::min(int(decoded.symbols.size()), TextCells.size());
    for (int i = 0; i < shown; ++i) {
        const cipher::DecodedSymbol& symbol = decoded.symbols[std::size_t(i)];
        TextCells.setText(i, symbol.symbol);
        if (symbol.code.size() > 1)
            TextCells.setBackground(i, clMoneyGreen);
    }
    StatusBar1->setPanelText(TextLength, QString::number(DecodedText.size()));
}

void TForm5::showBoard(const cipher::BoardChoice& choice)
{
    for (int column = 0; column < BoardTopRow.size(); ++column)
        BoardTopRow.setText(column, choice.board.topRow[std::size_t(column)]);
    BoardRowLabels.setText(0, QString::number(choice.blanks.first));
    BoardRowLabels.setText(1, QString::number(choice.blanks.second));
    for (int i = 0; i < BoardLowerRows.size(); ++i)
        BoardLowerRows.setText(i, choice.board.lowerRows[std::size_t(i)]);
    Label4->setText(choice.board.keywordLetters);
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
    selection.format.setBackground(QColor::fromRgb(QRgb(0xFF000000u | clYellow)));
    selection.format.setForeground(QColor::fromRgb(QRgb(0xFF000000u | clRed)));
    Memo1->setExtraSelections({selection});
    // Brings the group into view.
    QTextCursor at(Memo1->document());
    at.setPosition(start);
    Memo1->setTextCursor(at);
}
