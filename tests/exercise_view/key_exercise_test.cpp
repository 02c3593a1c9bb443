// The key derivation done by hand: the learner fills the difference, the ranks, the sums, the
// re-coded row and the chain block; the program checks each digit.
#include "tests/exercise_view/exercise_steps.h"

#include "controls/status_bar.h"
#include "exercise/hints.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace test_support;
using cells::Exercise;

namespace {

class KeyExercise : public ExerciseSteps {
protected:
    // Both runs start from a reset, so that the normal one and the exercise start alike.
    void SetUp() override
    {
        ExerciseSteps::SetUp();
        message_ = form1().Memo1->text();
        startAfresh();
    }
    void startAfresh()
    {
        reset();
        form1().Memo1->setText(message_);
        cleanMessage();
    }
    // The state after the derivation done without the mode; the windows then start afresh.
    QJsonObject normalRun()
    {
        deriveKeys();
        const QJsonObject state = tools::windowsState(project());
        startAfresh();
        return state;
    }
    const exercise::StepExercise& openExercise()
    {
        switchExerciseMode(true);
        deriveKeys();
        EXPECT_TRUE(desk1().isOpen());
        return *desk1().current();
    }
    QString message_;
};

TEST_F(KeyExercise, TypingTheRightDigitsGivesExactlyTheNormalRun)
{
    const QJsonObject normal = normalRun();
    const exercise::StepExercise& exercise = openExercise();
    // Difference 5, extension 5, ranks 20, sums, re-coding and order 30, the block 50.
    EXPECT_EQ(exercise.size(), 110);
    EXPECT_EQ(form1().DifferenceCells.text(0), QString());
    EXPECT_EQ(form1().DifferenceCells.at(0).exercise, Exercise::Open);
    // The texts that would give the cells away wait for the solution.
    EXPECT_EQ(form1().Memo2->toPlainText(), QString());
    EXPECT_EQ(form1().Label6->text(), QString());
    EXPECT_EQ(form1().StatusBar1->panelText(TForm1::kKeyLengthsPanel), QString());
    EXPECT_EQ(form1().ChainCells.text(0), QString());
    EXPECT_EQ(form1().BasisCells.text(TForm1::basisIndex(2, 0)), QString());
    // The steps after it wait, in this window and the next.
    EXPECT_FALSE(form1().Button1->isEnabled());
    EXPECT_FALSE(work().isAvailable(work::Step::FetchKeys));

    typeKeys(&form1(), solutionOf(exercise, normal, QStringLiteral("Form1")));
    // The block read out column by column, which the keys are cut from.
    EXPECT_EQ(desk1().openTexts(), std::vector<controls::Memo*>{form1().Memo2});
    tools::typeText(form1().Memo2, controlText(normal, QStringLiteral("Form1"), QStringLiteral("Memo2")));
    EXPECT_TRUE(desk1().isOpen()) << "typed, not yet checked";
    press(&form1(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(desk1().isOpen());
    switchExerciseMode(false);
    expectNormalRun(normal);
    EXPECT_EQ(form1().BasisCells.at(TForm1::basisIndex(1, 0)).exercise, Exercise::Right);
}

TEST_F(KeyExercise, AWrongDigitIsMarkedAndHoldsTheNextStepBackUntilItIsMended)
{
    const QJsonObject normal = normalRun();
    const exercise::StepExercise& exercise = openExercise();
    QString solution = solutionOf(exercise, normal, QStringLiteral("Form1"));
    const QChar right = solution[7];
    solution[7] = right == u'9' ? u'0' : QChar(right.unicode() + 1);
    typeKeys(&form1(), solution);
    tools::typeText(form1().Memo2, controlText(normal, QStringLiteral("Form1"), QStringLiteral("Memo2")));
    click(&form1(), QStringLiteral("CheckButton"));
    ASSERT_TRUE(desk1().isOpen());
    EXPECT_EQ(exercise.state(7), Exercise::Wrong);
    EXPECT_EQ(exercise.state(6), Exercise::Right);
    EXPECT_EQ(form1().ExerciseBar1->StatusLine->text(), QStringLiteral("0 Zellen offen, 1 falsch."));
    EXPECT_EQ(form1().Memo2->property("vicExercise").toString(), QStringLiteral("right"));
    EXPECT_FALSE(form1().Button1->isEnabled());

    // Back to the wrong cell by mouse, the right digit typed over it.
    clickCell(&form1(), exercise.gridAt(7), exercise.indexAt(7));
    EXPECT_EQ(desk1().focusPosition(), 7);
    typeKeys(&form1(), QString(right));
    press(&form1(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(desk1().isOpen());
    EXPECT_TRUE(form1().Button1->isEnabled());
    EXPECT_EQ(work().exerciseScores(work::Direction::Encoding).at(0).mistakes, 1);
}

TEST_F(KeyExercise, ShowingFillsExactlyTheNormalRunsValues)
{
    const QJsonObject normal = normalRun();
    const exercise::StepExercise& exercise = openExercise();
    const QString solution = solutionOf(exercise, normal, QStringLiteral("Form1"));
    press(&form1(), Qt::Key_F2);
    EXPECT_EQ(exercise.state(0), Exercise::Shown);
    EXPECT_EQ(exercise.entry(0), solution.mid(0, 1));
    EXPECT_EQ(desk1().focusPosition(), 1);
    press(&form1(), Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(desk1().isOpen());
    switchExerciseMode(false);
    expectNormalRun(normal);
    // The cells and the fifty digits of the read-out.
    EXPECT_EQ(work().exerciseScores(work::Direction::Encoding).at(0).shown, 160);
}

TEST_F(KeyExercise, SwitchingTheModeOffFillsTheOpenStepAsShown)
{
    const QJsonObject normal = normalRun();
    openExercise();
    switchExerciseMode(false);
    EXPECT_FALSE(desk1().isOpen());
    EXPECT_TRUE(form1().Button1->isEnabled());
    EXPECT_EQ(form1().ChainCells.at(10).exercise, Exercise::Shown);
    expectNormalRun(normal);
}

TEST_F(KeyExercise, ALetterInADigitCellIsRefusedAndChangesNothing)
{
    openExercise();
    typeKeys(&form1(), QStringLiteral("a"));
    EXPECT_EQ(desk1().focusPosition(), 0);
    EXPECT_EQ(form1().DifferenceCells.text(0), QString());
    EXPECT_EQ(form1().ExerciseBar1->StatusLine->text(), QStringLiteral("Diese Zelle nimmt nur eine Ziffer."));
}

// Enter in a cell, as a learner presses it after a digit, must not reach the window, whose
// default button would switch the message's view; only Ctrl+Return checks.
TEST_F(KeyExercise, EnterInACellSaysHowToCheckAndLeavesTheWindowAlone)
{
    const exercise::StepExercise& exercise = openExercise();
    const QString message = form1().Memo1->text();
    const QString groupsCaption = form1().BitBtn4->text();
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    const Case cases[] = {{Qt::Key_Return, {}}, {Qt::Key_Enter, Qt::KeypadModifier}, {Qt::Key_Return, Qt::ShiftModifier}};
    typeKeys(&form1(), QStringLiteral("5"));
    for (const Case& c : cases) {
        press(&form1(), c.key, c.modifiers);
        EXPECT_EQ(form1().Memo1->text(), message) << c.key << " " << c.modifiers;
        EXPECT_EQ(form1().BitBtn4->text(), groupsCaption);
        EXPECT_EQ(form1().ExerciseBar1->StatusLine->text(), QStringLiteral("Strg+Eingabe prüft die Zellen."));
        EXPECT_EQ(exercise.state(0), Exercise::Open) << "Enter alone does not check";
        EXPECT_EQ(desk1().focusPosition(), 1);
    }
}

TEST_F(KeyExercise, HintsNameTheNumbersOfTheFocusedCell)
{
    const QJsonObject normal = normalRun();
    const exercise::StepExercise& exercise = openExercise();
    const auto digit = [&](const QString& grid, int index) { return cellText(normal, QStringLiteral("Form1"), grid, index); };
    const QString basis = QStringLiteral("BasisCells");
    const QString chain = QStringLiteral("ChainCells");
    // The start values: random number 38275, date 711989, phrase "DIESONNEST…". Positions: the
    // difference from 0, its extension from 5, the ranks from 10, the block from 60.
    struct Case {
        int position;
        QString hint;
    };
    const Case cases[] = {
        {0, QStringLiteral("Zufallszahl minus Datum, ohne Borgen: 3 − 7 geht nicht, also 3 + 10 − 7 = 6")},
        {1, QStringLiteral("Zufallszahl minus Datum, ohne Borgen: 8 − 1 = 7")},
        {5, QStringLiteral("Kettenaddition: 6 + 7 = 13, ohne Übertrag 3")},
        {10, QStringLiteral("Rang von D: 0 der Reihe kommen im Alphabet vor D, 0 gleiche stehen links davon, also Rang 1")},
        // The block's first cell sums the first two digits of the re-coded row, a later one the
        // cells ten and nine before it.
        {60, exercise::hints::chainAddition(digit(basis, TForm1::basisIndex(4, 0)).toInt(),
                                            digit(basis, TForm1::basisIndex(4, 1)).toInt())},
        {70, exercise::hints::chainAddition(digit(chain, 10).toInt(), digit(chain, 11).toInt())},
    };
    for (const Case& c : cases) {
        clickCell(&form1(), exercise.gridAt(c.position), exercise.indexAt(c.position));
        press(&form1(), Qt::Key_F1);
        EXPECT_EQ(form1().ExerciseBar1->StatusLine->text(), c.hint) << c.position;
    }
    // In the read-out, the first digit comes from the top of the column ranked 1.
    int firstColumn = 0;
    while (digit(basis, TForm1::basisIndex(5, firstColumn)) != QStringLiteral("1"))
        ++firstColumn;
    form1().Memo2->setFocus();
    press(&form1(), Qt::Key_F1);
    EXPECT_EQ(form1().ExerciseBar1->StatusLine->text(),
              exercise::hints::columnReadOut(firstColumn + 1, QStringLiteral("1"), 1, 1, digit(chain, 10 + firstColumn)));
    EXPECT_EQ(desk1().scoreText().section(u':', 0, 0), QStringLiteral("Schlüsselableitung"));
    EXPECT_TRUE(desk1().scoreText().contains(QStringLiteral("%1 Tipps").arg(std::size(cases) + 1)))
        << desk1().scoreText().toStdString();
}

} // namespace
