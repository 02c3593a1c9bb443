#include "exercise/step_exercise.h"

#include <gtest/gtest.h>

using namespace cells::colours;
using cells::Exercise;
using exercise::StepExercise;
using exercise::Takes;

namespace {

// A row of digit cells as a step left them: "3", "8", "1" in red on sky blue, and two letter
// cells on yellow.
struct Sheet {
    cells::CellGrid digits{QStringLiteral("Digits"), {QStringLiteral("Arial"), 11, true, true}};
    cells::CellGrid letters{QStringLiteral("Letters"), {QStringLiteral("Arial"), 11, true, true}};
    Sheet()
    {
        for (int i = 0; i < 4; ++i)
            digits.add({20 * i, 0, 15, 15, QStringLiteral("?"), clSkyBlue, clBlack, true});
        digits.setText(1, QStringLiteral("3"));
        digits.setText(2, QStringLiteral("8"));
        digits.setText(3, QStringLiteral("1"));
        for (int i = 1; i < 4; ++i)
            digits.setFontColor(i, clRed);
        letters.add({0, 20, 15, 15, QStringLiteral("E"), clYellow, clNavy, true});
        letters.add({20, 20, 15, 15, QStringLiteral("Ä"), clYellow, clNavy, true});
    }
    std::vector<exercise::Part> parts()
    {
        return {{&digits, {3, 1, 2}, Takes::Digit, [](int index) { return QStringLiteral("Zelle %1").arg(index); }},
                {&letters, {0, 1}, Takes::Letter, {}}};
    }
};

TEST(StepExercise, OpensTheCellsEmptyAndLeavesTheOthersAsTheStepWroteThem)
{
    Sheet sheet;
    StepExercise exercise(sheet.parts());
    ASSERT_EQ(exercise.size(), 5);
    // Positions go through the parts in their order: the fill order, not the grid order.
    EXPECT_EQ(exercise.positionOf(sheet.digits, 3), 0);
    EXPECT_EQ(exercise.positionOf(sheet.digits, 1), 1);
    EXPECT_EQ(exercise.positionOf(sheet.letters, 1), 4);
    EXPECT_EQ(exercise.positionOf(sheet.digits, 0), -1);
    for (int index : {1, 2, 3}) {
        EXPECT_EQ(sheet.digits.text(index), QString());
        EXPECT_EQ(sheet.digits.at(index).exercise, Exercise::Open);
    }
    EXPECT_EQ(sheet.digits.text(0), QStringLiteral("?"));
    EXPECT_EQ(sheet.digits.at(0).exercise, Exercise::None);
    EXPECT_EQ(exercise.tally(), (exercise::Tally{5, 0}));
    EXPECT_FALSE(exercise.solved());
}

TEST(StepExercise, RightEntriesCheckedGiveExactlyTheCellsOfTheStep)
{
    Sheet sheet;
    StepExercise exercise(sheet.parts());
    for (int position = 0; position < exercise.size(); ++position)
        EXPECT_TRUE(exercise.enter(position, exercise.solution(position).at(0).toLower(), false));
    // Typed but not checked: still open, with the entries shown.
    EXPECT_EQ(sheet.digits.text(3), QStringLiteral("1"));
    EXPECT_EQ(sheet.digits.at(3).exercise, Exercise::Open);
    EXPECT_FALSE(exercise.solved());
    EXPECT_EQ(exercise.check(), (exercise::Tally{0, 0}));
    EXPECT_TRUE(exercise.solved());
    EXPECT_EQ(sheet.digits.text(1), QStringLiteral("3"));
    EXPECT_EQ(sheet.digits.at(1).fontColor, clRed);
    EXPECT_EQ(sheet.digits.at(1).background, clSkyBlue);
    EXPECT_EQ(sheet.digits.at(1).exercise, Exercise::Right);
    // Lower case is taken as the capital the step wrote.
    EXPECT_EQ(sheet.letters.text(0), QStringLiteral("E"));
    EXPECT_EQ(sheet.letters.text(1), QStringLiteral("Ä"));
    EXPECT_EQ(exercise.score().mistakes, 0);
}

TEST(StepExercise, AWrongEntryIsAMistakeUntilItIsMended)
{
    Sheet sheet;
    StepExercise exercise(sheet.parts());
    exercise.enter(0, u'7', false);
    exercise.enter(1, u'3', false);
    EXPECT_EQ(exercise.check(), (exercise::Tally{3, 1}));
    EXPECT_EQ(sheet.digits.at(3).exercise, Exercise::Wrong);
    EXPECT_EQ(sheet.digits.text(3), QStringLiteral("7"));
    EXPECT_EQ(sheet.digits.at(1).exercise, Exercise::Right);
    // A second check of the same wrong cell counts again: the learner checked without mending.
    exercise.check();
    EXPECT_EQ(exercise.score().mistakes, 2);
    exercise.enter(0, u'1', true);
    EXPECT_EQ(sheet.digits.at(3).exercise, Exercise::Right);
    EXPECT_EQ(exercise.tally(), (exercise::Tally{3, 0}));
    exercise.erase(0);
    EXPECT_EQ(sheet.digits.at(3).exercise, Exercise::Open);
    EXPECT_EQ(sheet.digits.text(3), QString());
}

TEST(StepExercise, RefusesWhatACellCannotTake)
{
    Sheet sheet;
    StepExercise exercise(sheet.parts());
    struct Case {
        int position;
        QChar character;
        bool taken;
    };
    for (const Case& c : {Case{0, u'a', false}, Case{0, u' ', false}, Case{0, u'0', true}, Case{3, u'5', false},
                          Case{3, u'ä', true}, Case{3, u'/', true}, Case{4, u' ', false}}) {
        SCOPED_TRACE(QString(c.character).toStdString());
        const QString before = exercise.entry(c.position);
        EXPECT_EQ(exercise.enter(c.position, c.character, false), c.taken);
        if (!c.taken) {
            EXPECT_EQ(exercise.entry(c.position), before);
        }
    }
}

TEST(StepExercise, ShownCellsCountAndSolveWithTheSolution)
{
    Sheet sheet;
    StepExercise exercise(sheet.parts());
    exercise.enter(1, u'3', true);
    exercise.show(0);
    EXPECT_EQ(sheet.digits.text(3), QStringLiteral("1"));
    EXPECT_EQ(sheet.digits.at(3).exercise, Exercise::Shown);
    EXPECT_EQ(sheet.digits.at(3).fontColor, clRed);
    // A shown cell takes no entry and stays shown.
    EXPECT_FALSE(exercise.enter(0, u'2', false));
    exercise.erase(0);
    EXPECT_EQ(sheet.digits.text(3), QStringLiteral("1"));
    // Showing the whole step leaves the right cell right and counts the others.
    exercise.showAll();
    EXPECT_EQ(sheet.digits.at(1).exercise, Exercise::Right);
    EXPECT_TRUE(exercise.solved());
    EXPECT_EQ(exercise.score().shown, 4);
}

TEST(StepExercise, HintsNameTheCellAndCount)
{
    Sheet sheet;
    StepExercise exercise(sheet.parts());
    EXPECT_EQ(exercise.hint(0), QStringLiteral("Zelle 3"));
    EXPECT_EQ(exercise.hint(2), QStringLiteral("Zelle 2"));
    // A part without hints gives an empty text, still counted as asked.
    EXPECT_EQ(exercise.hint(3), QString());
    EXPECT_EQ(exercise.score().hints, 3);
}

} // namespace

namespace {

// Cells a step coloured rather than wrote: the learner marks each x (green) or - (blue); right,
// they show the step's text and colour again.
TEST(StepExercise, MarkedCellsAreCheckedByTheirMarkAndShowTheStepsCellsOnceRight)
{
    cells::CellGrid grid{QStringLiteral("Marks"), {QStringLiteral("Arial"), 9, true, true}};
    grid.add({0, 0, 15, 15, QStringLiteral("?"), clMoneyGreen, clMaroon, true});
    grid.add({20, 0, 15, 15, QStringLiteral("?"), clSkyBlue, clMaroon, true});
    StepExercise exercise({{&grid, {0, 1}, Takes::Mark, {}, {QStringLiteral("X"), QStringLiteral("-")}}});
    EXPECT_EQ(exercise.solution(0), QStringLiteral("X"));
    EXPECT_FALSE(exercise.enter(0, u'1', true));
    EXPECT_FALSE(exercise.enter(0, u'a', true));
    EXPECT_TRUE(exercise.enter(0, u'x', true));
    EXPECT_EQ(exercise.entry(0), QStringLiteral("X"));
    EXPECT_TRUE(exercise.enter(1, u'x', true));
    EXPECT_EQ(exercise.state(1), Exercise::Wrong);
    EXPECT_EQ(grid.text(1), QStringLiteral("X"));
    EXPECT_TRUE(exercise.enter(1, u'-', true));
    EXPECT_TRUE(exercise.solved());
    for (int index : {0, 1}) {
        EXPECT_EQ(grid.text(index), QStringLiteral("?"));
        EXPECT_EQ(grid.at(index).fontColor, clMaroon);
    }
    EXPECT_EQ(grid.at(0).background, clMoneyGreen);
    EXPECT_EQ(grid.at(1).background, clSkyBlue);
}

} // namespace
