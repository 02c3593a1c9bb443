#include "transposition_window/tform2.h"

#include "cell_view/cell_surface.h"
#include "cipher/key_order.h"
#include "cipher/table_rules.h"
#include "controls/memo.h"
#include "exercise/hints.h"
#include "exercise_view/exercise_desk.h"
#include "work/work.h"

#include <QGroupBox>

#include <algorithm>

using exercise::Part;
using exercise::Takes;
namespace hints = exercise::hints;

void TForm2::createExercise()
{
    // Right of the table: the derivation cuts no key of more than 34 digits, whose columns end
    // left of it.
    ExerciseBar1 = new exercise_view::ExerciseBar(GroupBox1, "ExerciseBar1", {592, 24, 255, 240});
    exerciseDesk_ = new exercise_view::ExerciseDesk(*this, work(), work::Direction::Encoding, ExerciseBar1);
    exerciseDesk_->addSurface(tableSurface_, {&TransCells, &TransColumnHeads, &TransRowHeads, &TransKeyCells});
}

// The sorted key row and the read-out are the learner's; the columns moved under the key are
// a copy of the table and stay as the sort left them.
void TForm2::openTransposeExercise(const QString& key, const QString& readOut)
{
    const QStringList keyDigits = cipher::keyDigits(key);
    // The columns as they stood under the key (from 1), in the order the sort leaves them.
    const std::vector<int> order = cipher::sortedColumnOrder(keyDigits);
    const int width = int(keyDigits.size());
    QList<int> keyRow;
    for (int column = 0; column < width; ++column)
        keyRow << column;
    const auto keyHint = [order, keyDigits](int index) {
        const int from = order[std::size_t(index)];
        return hints::sortedKeyDigit(index + 1, keyDigits[from - 1], from);
    };
    const std::vector<int> readCells = cipher::sortedColumnReadOrder(key, int(readOut.size()));
    const auto readHint = [order, keyDigits, readCells, readOut, width](int i) {
        if (i >= int(readCells.size()))
            return QString();
        const int cell = readCells[std::size_t(i)];
        const int column = cell % width + 1;
        const int place = int(std::find(order.begin(), order.end(), column) - order.begin()) + 1;
        return hints::sortedColumnReadOut(place, column, keyDigits[column - 1], cell / width + 1, readOut.mid(i, 1));
    };
    exerciseDesk_->openStep(work::Step::Transpose, {Part{&TransKeyCells, keyRow, Takes::Digit, keyHint}},
                            {exercise_view::TextPart{Memo2, readOut, Takes::Digit, readHint}});
}
