/*
 * Turns the results of three steps, key derivation, board and encoding, into exercises the learner
 * fills in by hand. createExercise() builds the switch, the bar and the desk once and registers
 * the cell surfaces. Each open function then describes its step to the desk: which cells or memo
 * to fill, a hint function for each, and what else on the window would reveal the answer. The desk
 * is told what to conceal after openStep(), since that belongs to the step just opened. Hints are
 * asked for long after these functions return, so the lambdas hold copies of the working.
 */
#include "main_window/tform1.h"

#include "cipher/checkerboard.h"
#include "cipher/key_derivation.h"
#include "controls/builders.h"
#include "controls/fonts.h"
#include "controls/memo.h"
#include "controls/status_bar.h"
#include "exercise/hints.h"
#include "exercise_view/exercise_desk.h"
#include "text_rules/digits.h"
#include "work/work.h"

#include <algorithm>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>

using exercise::Part;
using exercise::Takes;
namespace hints = exercise::hints;

namespace {

// Yields 0 for a position past the end or a character that is no number, because toInt() returns 0
// when it fails.
int digitOf(const QString& text, qsizetype i) { return text.mid(i, 1).toInt(); }

QStringList cellsOf(const QString& line)
{
    QStringList list;
    for (QChar c : line)
        list << QString(c);
    return list;
}

// Cell indexes of count neighbouring columns in one row of BasisCells: row 2 from column 5 with
// count 5 gives 47 to 51.
QList<int> basisRow(int row, int firstColumn, int count)
{
    QList<int> indexes;
    for (int column = firstColumn; column < firstColumn + count; ++column)
        indexes << TForm1::basisIndex(row, column);
    return indexes;
}

// The digit a chain cell holds in the working: the column-order row, then the block.
int chainDigit(const cipher::KeyWorking& keys, int cell)
{
    // Cell 23 is past the ten head cells, so it reads character 13 of the block.
    return cell < 10 ? keys.chainHead.value(cell).toInt() : digitOf(keys.chainBlock, cell - 10);
}

// Finds the two digits added to make a chain cell. For a sum that does not come from the recoded
// row, both positions are chain cells. Otherwise the first is a column of the recoded row, and so
// is the second unless the sum wraps, when it is a chain cell again.
QString chainHint(const cipher::KeyWorking& keys, int cell)
{
    const cipher::ChainSum sum = cipher::chainSumOf(cell, keys.extendedBlock);
    if (!sum.fromRecodedRow)
        return hints::chainAddition(chainDigit(keys, sum.cells.first), chainDigit(keys, sum.cells.second));
    const int second = sum.wraps ? chainDigit(keys, sum.cells.second) : keys.recodedCells.value(sum.cells.second).toInt();
    return hints::chainAddition(keys.recodedCells.value(sum.cells.first).toInt(), second);
}

} // namespace

void TForm1::createExercise()
{
    // Narrower than its place in the layout, so that the switch fits beside it.
    BitBtn9->resize(90, BitBtn9->height());
    // The offset of 94 is the button's new width of 90 plus a gap of 4.
    CheckBox2 = controls::makeCheckBox(this, "CheckBox2", {BitBtn9->x() + 94, BitBtn9->y() + 4, 97, 17},
                                       tr("Übungsmodus"), controls::windowFont());
    CheckBox2->setToolTip(tr("Üben: Die Schritte lassen ihre Ergebnisse frei, Sie füllen sie von Hand aus und "
                             "lassen jede Ziffer prüfen. Ausgeschaltet füllt das Programm einen offenen Schritt aus."));
    // In the menu bar's row, right of the menus.
    ExerciseBar1 = new exercise_view::ExerciseBar(this, "ExerciseBar1", {120, 0, 1000, MenuBar->height()});
    ExerciseBar1->raise();
    exerciseDesk_ = new exercise_view::ExerciseDesk(*this, work(), work::Direction::Encoding, ExerciseBar1);
    // A grid has to be listed with the surface that draws it before a step can open its cells.
    // TextCells is not listed: the encoding step opens a memo and only conceals those cells.
    exerciseDesk_->addSurface(digitSurface_, {&DateDigitCells, &RandomDigitCells, &DifferenceCells});
    exerciseDesk_->addSurface(basisSurface_, {&BasisHeads, &BasisCells});
    exerciseDesk_->addSurface(chainSurface_, {&ChainCells});
    exerciseDesk_->addSurface(boardSurface_, {&BoardColumnHeads, &BoardTopRow, &BoardRowLabels, &BoardLowerRows});
    connect(CheckBox2, &QCheckBox::toggled, exerciseDesk_, &exercise_view::ExerciseDesk::setMode);
    // Undoes the lock that openEncodingExercise() puts on BitBtn8; the other steps leave the
    // button alone.
    connect(exerciseDesk_, &exercise_view::ExerciseDesk::stepSolved, this, [this](work::Step step) {
        if (step == work::Step::Encode)
            BitBtn8->setEnabled(true);
    });
}

void TForm1::openKeyExercise(const cipher::KeyWorking& keys)
{
    // The desk passes the grid's cell index, so the row's first index is taken off to get a
    // column: cell 47 minus 42 is column 5.
    const auto extension = [keys](int index) {
        const cipher::DigitSum sum = cipher::extensionSumOf(index - basisIndex(2, 0));
        return hints::chainAddition(digitOf(keys.extendedDigits, sum.first), digitOf(keys.extendedDigits, sum.second));
    };
    // Serves both halves of the letter row. The right half starts at column 11, so its first cell,
    // 32, becomes place 0 and letters are ranked within their own half only.
    const auto ranks = [](const QString& letters, int firstColumn) {
        return [row = cellsOf(letters), firstColumn](int index) {
            return hints::rank(row, index - basisIndex(1, firstColumn), hints::RankOrder::Letters);
        };
    };
    const auto sum = [keys](int index) {
        const int column = index - basisIndex(3, 0);
        return hints::rankPlusDigit(digitOf(keys.leftRanks, column), digitOf(keys.extendedDigits, column));
    };
    const auto recoding = [keys](int index) {
        const int column = index - basisIndex(4, 0);
        return hints::recoding(digitOf(keys.sumRow, column), keys.recodedCells.value(column));
    };
    const auto order = [keys](int index) {
        return hints::rank(keys.recodedCells, index - basisIndex(5, 0), hints::RankOrder::KeyDigits);
    };
    // Subtracts the date digit from the random digit without borrowing, so 3 minus 7 gives 6. The
    // grid starts at 0, so the index needs no shift.
    const auto difference = [keys](int index) {
        return hints::differenceWithoutBorrow(digitOf(keys.randomDigits, index), digitOf(keys.dateDigits, index));
    };
    QList<int> block;
    for (int cell = 10; cell < 10 + keys.chainBlock.size(); ++cell)
        block << cell;

    // The block read column by column in the order of the column-order row; the keys are cut from it.
    const int rowsPerColumn = keys.extendedBlock ? 10 : 5;
    // Traces a digit of the read-out back to its place in the block. With 5 rows, index 23 is pass
    // 5 and row 3 counted from 0; the column is where the order row holds the fifth key digit, and
    // the digit is character 30 plus that column. With 10 rows the same index falls in pass 3.
    const auto readOut = [keys, rowsPerColumn](int index) {
        const int pass = index / rowsPerColumn + 1;
        const QString keyDigit = QString(QChar(text_rules::keyOrderDigit(pass)));
        const int column = int(keys.columnOrder.indexOf(keyDigit));
        const int row = index % rowsPerColumn;
        return hints::columnReadOut(column + 1, keyDigit, pass, row + 1, keys.chainBlock.mid(row * 10 + column, 1));
    };
    // The parts follow the working, in which later values build on earlier ones. Those on
    // BasisCells must not overlap, and column 10 of the letter row, between the halves, is left
    // out.
    exerciseDesk_->openStep(work::Step::DeriveKeys,
                            {Part{&DifferenceCells, {0, 1, 2, 3, 4}, Takes::Digit, difference},
                             Part{&BasisCells, basisRow(2, 5, 5), Takes::Digit, extension},
                             Part{&BasisCells, basisRow(1, 0, 10), Takes::Digit, ranks(keys.leftLetters, 0)},
                             Part{&BasisCells, basisRow(1, 11, 10), Takes::Digit, ranks(keys.rightLetters, 11)},
                             Part{&BasisCells, basisRow(3, 0, 10), Takes::Digit, sum},
                             Part{&BasisCells, basisRow(4, 0, 10), Takes::Digit, recoding},
                             Part{&BasisCells, basisRow(5, 0, 10), Takes::Digit, order},
                             Part{&ChainCells, block, Takes::Digit,
                                  [keys](int cell) { return chainHint(keys, cell); }}},
                            {exercise_view::TextPart{Memo2, keys.readOut, Takes::Digit, readOut}});
    // The extended digits and the keys cut from the read-out would give the cells away.
    exerciseDesk_->concealUntilSolved({Edit6, Label4, Label5, Label6, Label8});
    // The status bar repeats the two transposition lengths.
    exerciseDesk_->concealUntilSolved(*StatusBar1, kKeyLengthsPanel);
    // The difference again, as the first half of the extended row, and the column order again,
    // heading the block.
    exerciseDesk_->concealUntilSolved(BasisCells, basisRow(2, 0, 5));
    exerciseDesk_->concealUntilSolved(ChainCells, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
}

void TForm1::openBoardExercise(const work::Board& laid, bool reverse)
{
    const cipher::Checkerboard& board = laid.board;
    // The blank columns stay empty: nothing to fill there.
    QList<int> keywordCells;
    // Only filled cells are collected, as an empty one would have no solution to type.
    for (int column = 0; column < cipher::kBoardColumns; ++column) {
        if (!board.topRow[std::size_t(column)].isEmpty())
            keywordCells << column;
    }
    QList<int> restCells;
    for (int k = 0; k < cipher::kLowerCells; ++k) {
        if (!board.lowerRows[std::size_t(k)].isEmpty())
            restCells << k;
    }
    // The letter's place in keywordLetters is counted from 0, the hint from 1, so a letter at
    // offset 2 is named as the third.
    const auto keywordHint = [board, laid](int column) {
        const QString letter = board.topRow[std::size_t(column)];
        return hints::keywordLetter(letter, int(board.keywordLetters.indexOf(letter)) + 1, laid.keyword,
                                    laid.blanks.first, laid.blanks.second);
    };
    // k + 1 counts cells over both lower rows, empty ones included.
    const auto restHint = [board, reverse](int k) {
        return hints::restSymbol(board.lowerRows[std::size_t(k)], k + 1, reverse);
    };
    exerciseDesk_->openStep(work::Step::LayBoard, {Part{&BoardTopRow, keywordCells, Takes::Letter, keywordHint},
                                                   Part{&BoardLowerRows, restCells, Takes::Letter, restHint}});
    // The keyword's letters and the board's alphabet are the cells read in order.
    exerciseDesk_->concealUntilSolved({Edit4, Memo3});
}

void TForm1::openEncodingExercise(const work::Encoding& encoding, const QStringList& letters)
{
    // A character that stands for itself leaves no digits to check.
    const bool allDigits = std::all_of(encoding.codeDigits.begin(), encoding.codeDigits.end(),
                                       [](QChar c) { return c >= u'0' && c <= u'9'; });
    // all_of() is true for an empty text, so that case needs its own test. Returning here leaves
    // the finished codes on view and opens no exercise.
    if (!allDigits || encoding.codeDigits.isEmpty())
        return;
    // Each digit's character and code, in the order of the digits.
    struct Origin {
        QString character;
        // Counted from 1, for the hint.
        int number;
        cipher::SymbolCode code;
    };
    // Holds one entry per digit, not per character, so a digit's index finds its origin directly.
    // A one-digit code followed by a two-digit code gives entries for characters 1, 2 and 2. This
    // relies on codeDigits joining the codes in the same order.
    std::vector<Origin> origins;
    for (int n = 0; n < int(encoding.codes.size()); ++n) {
        const std::optional<cipher::SymbolCode>& code = encoding.codes[std::size_t(n)];
        if (!code)
            continue;
        for (qsizetype d = 0; d < code->digits.size(); ++d)
            origins.push_back({letters.value(n), n + 1, *code});
    }
    // An index outside the digits gets an empty hint.
    const auto hint = [origins](int index) {
        if (index < 0 || index >= int(origins.size()))
            return QString();
        const Origin& origin = origins[std::size_t(index)];
        return hints::codeDigit(origin.character, origin.number, origin.code.digits, origin.code.inTopRow);
    };
    // No cells are opened, only the memo with the joined digits.
    exerciseDesk_->openStep(work::Step::Encode, {},
                            {exercise_view::TextPart{Memo4, encoding.codeDigits, Takes::Digit, hint}});
    // The text view shows the message's characters again until the codes are typed.
    QList<int> coded;
    // Cells without a code were never overwritten, so they need no concealing.
    for (int n = 0; n < int(encoding.codes.size()); ++n) {
        if (encoding.codes[std::size_t(n)])
            coded << n;
    }
    // letters covers the whole grid and is looked up by cell index, not by place in coded. With
    // the exercise mode off no step is open, and BitBtn8 is left as it is.
    exerciseDesk_->concealUntilSolved(TextCells, coded, letters);
    // Switching the view to groups would write the digits over the learner's.
    if (exerciseDesk_->isOpen())
        BitBtn8->setEnabled(false);
}
