// The first transposition's "Spalten-Transposition" done by hand: the key digits in the order
// the columns are sorted to, and the table read out column by column.
#include "tests/exercise_view/encoding_exercise.h"

#include "exercise/hints.h"

#include <QPushButton>

using namespace test_support;
using cells::Exercise;

namespace {

class TranspositionExercise : public EncodingExercise {
protected:
    void SetUp() override
    {
        EncodingExercise::SetUp();
        enterInputs(startInputs());
    }
};

TEST_F(TranspositionExercise, OpensTheSortedKeyRowAndTheReadOutWhileTheTableIsSortedAsWithoutTheMode)
{
    const QJsonObject normal = normalRunTo(work::Step::Transpose);
    openAsExercise(work::Step::Transpose);
    exercise_view::ExerciseDesk& desk = *form2().exerciseDesk();
    ASSERT_TRUE(desk.isOpen());
    EXPECT_TRUE(form2().ExerciseBar1->isVisible());
    // The twenty key cells; the table's columns are sorted already.
    EXPECT_EQ(desk.current()->size(), 20);
    EXPECT_EQ(form2().TransKeyCells.text(0), QString());
    EXPECT_EQ(form2().TransKeyCells.at(0).exercise, Exercise::Open);
    EXPECT_EQ(form2().TransCells.text(0), cellText(normal, QStringLiteral("Form2"), QStringLiteral("TransCells"), 0));
    EXPECT_EQ(desk.openTexts(), std::vector<controls::Memo*>{form2().Memo2});
    EXPECT_EQ(form2().Memo2->toPlainText(), QString());
    // Writing the code digits row by row is a copy: the table step before opened nothing.
    EXPECT_EQ(work().exerciseScores(work::Direction::Encoding).size(), 0u);
    EXPECT_FALSE(form2().BitBtn5->isEnabled());
    EXPECT_FALSE(form2().BitBtn6->isEnabled());
}

TEST_F(TranspositionExercise, AWrongKeyDigitHoldsTheTriangleWindowBackUntilItIsMended)
{
    expectHeldBackUntilMended({work::Step::Transpose, false, 4, {QStringLiteral("BitBtn5"), QStringLiteral("BitBtn6")}});
}

TEST_F(TranspositionExercise, AWrongDigitInTheReadOutHoldsTheTriangleWindowBackUntilItIsMended)
{
    expectHeldBackUntilMended({work::Step::Transpose, true, 33, {QStringLiteral("BitBtn5")}});
}

TEST_F(TranspositionExercise, HintsNameTheColumnItsKeyDigitAndRankAndTheRow)
{
    const QJsonObject normal = normalRunTo(work::Step::Transpose);
    openAsExercise(work::Step::Transpose);
    // Key 1 08228013901455300143 holds the 1 in columns 7, 11 and 18, which the sort takes
    // first in that order; the table has 27 full rows.
    const QString code = controlText(normal, QStringLiteral("Form2"), QStringLiteral("Memo1")).remove(u'\r').remove(u'\n');
    struct Case {
        int position;
        QString hint;
    };
    for (const Case& c : {Case{0, exercise::hints::sortedKeyDigit(1, QStringLiteral("1"), 7)},
                          Case{2, exercise::hints::sortedKeyDigit(3, QStringLiteral("1"), 18)}}) {
        clickCell(&form2(), form2().TransKeyCells, c.position);
        press(&form2(), Qt::Key_F1);
        EXPECT_EQ(form2().ExerciseBar1->StatusLine->text(), c.hint) << c.position;
    }
    // In the read-out: the first character is row 1 of column 7; the 29th row 2 of column 11.
    for (const Case& c : {Case{0, exercise::hints::sortedColumnReadOut(1, 7, QStringLiteral("1"), 1, code.mid(6, 1))},
                          Case{28, exercise::hints::sortedColumnReadOut(2, 11, QStringLiteral("1"), 2, code.mid(30, 1))}}) {
        form2().Memo2->setPlainText(code.left(c.position));
        form2().Memo2->moveCursor(QTextCursor::End);
        form2().Memo2->setFocus();
        press(&form2(), Qt::Key_F1);
        EXPECT_EQ(form2().ExerciseBar1->StatusLine->text(), c.hint) << c.position;
    }
}

} // namespace
