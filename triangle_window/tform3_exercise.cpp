#include "triangle_window/tform3.h"

#include "cell_view/cell_surface.h"
#include "cipher/key_order.h"
#include "cipher/message_ends.h"
#include "cipher/table_rules.h"
#include "cipher/triangle_marking.h"
#include "cipher/triangle_transposition.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "exercise/hints.h"
#include "exercise_view/exercise_desk.h"
#include "work/work.h"

#include <QGroupBox>

#include <algorithm>

using exercise::Part;
using exercise::Takes;
namespace hints = exercise::hints;

void TForm3::createExercise()
{
    // Right of the matrix: the derivation cuts no key of more than 34 digits, whose columns
    // end left of it.
    ExerciseBar1 = new exercise_view::ExerciseBar(GroupBox1, "ExerciseBar1", {590, 24, 251, 240});
    exerciseDesk_ = new exercise_view::ExerciseDesk(*this, work(), work::Direction::Encoding, ExerciseBar1);
    exerciseDesk_->addSurface(matrixSurface_, {&TriCells, &TriColumnHeads, &TriRowHeads, &TriKeyCells});
    connect(exerciseDesk_, &exercise_view::ExerciseDesk::stepSolved, this, [this](work::Step step) {
        if (step == work::Step::ReadOut)
            showSummary();
    });
}

void TForm3::showSummary()
{
    if (!work().exerciseScores(work::Direction::Encoding).empty())
        messages().show(this, tr("Auswertung"), exerciseDesk_->summary());
}

// The learner marks the cells of the rows the code text will take: x inside a triangle, -
// outside. The rows below are marked as without the mode.
void TForm3::openMarkingExercise(const QStringList& keyDigits)
{
    const int keyLength = int(keyDigits.size());
    const std::optional<QString> digits = work().firstReadOutDigits();
    const int rows = digits && keyLength > 0 ? std::min(cipher::tableRows(int(digits->size()), keyLength), kRows) : kRows;
    QList<int> cells;
    QStringList marks;
    for (int row = 1; row <= rows; ++row) {
        for (int column = 1; column <= keyLength; ++column) {
            const int index = cellIndex(row, column);
            if (!TriCells.at(index).visible)
                continue;
            cells << index;
            marks << (TriCells.at(index).background == cells::colours::clMoneyGreen ? QStringLiteral("X")
                                                                                     : QStringLiteral("-"));
        }
    }
    const auto hint = [keyDigits](int index) {
        const int row = index / kColumns + 1;
        const int column = index % kColumns + 1;
        const std::vector<cipher::TriangleInRow> triangles = cipher::trianglesInRow(keyDigits, kRows, row);
        if (triangles.empty())
            return hints::rowWithoutTriangle(row);
        for (const cipher::TriangleInRow& t : triangles) {
            if (column >= t.run.firstColumn && column <= t.run.lastColumn)
                return hints::insideTriangle(row, column, t.number, keyDigits[t.keyColumn - 1], t.keyColumn,
                                             t.firstRow, t.run.firstColumn, t.run.lastColumn);
        }
        return hints::outsideTriangle(row, column, triangles.front().run.firstColumn, triangles.front().run.lastColumn);
    };
    exerciseDesk_->openStep(work::Step::MarkTriangles, {Part{&TriCells, cells, Takes::Mark, hint, marks}});
}

// The digits typed into the matrix in the order they are written: every cell outside the
// triangles row by row, then the cells inside.
void TForm3::openWriteInExercise(const QString& key, const QString& digits)
{
    const int keyLength = int(key.size());
    const std::vector<int> order = cipher::triangleWriteOrder(key, int(digits.size()));
    const std::vector<bool> inside = cipher::triangleCells(key);
    // The place in the write-in of each matrix cell (row by row over the key's columns).
    std::vector<int> placeOf(inside.size(), -1);
    QList<int> cells;
    int outside = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        placeOf[std::size_t(order[i])] = int(i);
        cells << cellIndex(order[i] / keyLength + 1, order[i] % keyLength + 1);
        if (!inside[std::size_t(order[i])])
            ++outside;
    }
    const auto hint = [placeOf, outside, digits, keyLength](int index) {
        const int row = index / kColumns + 1;
        const int column = index % kColumns + 1;
        const int place = placeOf[std::size_t((row - 1) * keyLength + column - 1)];
        const QString digit = digits.mid(place, 1);
        if (place < outside)
            return hints::writtenOutside(row, column, place + 1, digit);
        return hints::writtenInTriangle(row, column, outside, place - outside + 1, digit);
    };
    exerciseDesk_->openStep(work::Step::WriteIn, {Part{&TriCells, cells, Takes::Digit, hint}});
}

// The finished message typed whole: the matrix read column by column in key order, in groups,
// with the indicator group in its place.
void TForm3::openReadOutExercise(const work::Indicator& indicator)
{
    const QString key = work().triangles().writtenKey.value_or(QString());
    const QString& written = work().triangles().writtenDigits;
    const QString readOut = cipher::triangleEncipher(written, key).value_or(QString());
    const cipher::FinishedGroups finished = cipher::finishMessage(readOut, indicator.group, indicator.sixthDateDigit);
    const std::vector<int> readCells = cipher::keyColumnReadOrder(key, int(written.size()));
    const std::vector<int> columns = cipher::keyOrderColumns(key);
    const int keyLength = int(key.size());
    const int fromEnd = cipher::indicatorPlace(indicator.sixthDateDigit);
    const auto hint = [finished, indicator, fromEnd, readCells, columns, keyLength, key, readOut](int i) {
        const int group = i / 5;
        if (group == finished.indicatorIndex)
            return hints::indicatorGroup(group + 1, indicator.group, indicator.sixthDateDigit, fromEnd,
                                         int(finished.groups.size()) - group != fromEnd);
        const int digit = group > finished.indicatorIndex ? i - 5 : i;
        if (digit >= int(readCells.size()))
            return QString();
        const int cell = readCells[std::size_t(digit)];
        const int column = cell % keyLength;
        const int pass = int(std::find(columns.begin(), columns.end(), column) - columns.begin()) + 1;
        return hints::columnReadOut(column + 1, key.mid(column, 1), pass, cell / keyLength + 1, readOut.mid(digit, 1));
    };
    exerciseDesk_->openStep(work::Step::ReadOut, {},
                            {exercise_view::TextPart{Memo2, finished.finishedMessage, Takes::Digit, hint}});
    // The column heads number the columns as read: the order the learner works out.
    QList<int> heads;
    QStringList numbers;
    for (int column = 0; column < kColumns; ++column)
        numbers << QString::number(column + 1);
    for (int column : columns)
        heads << column;
    exerciseDesk_->concealUntilSolved(TriColumnHeads, heads, numbers);
}
