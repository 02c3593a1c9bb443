// The main window's steps done by hand one after another: the key derivation, the
// checkerboard and the encoding, each left to the learner and checked.
#include "tests/exercise_view/exercise_steps.h"

#include "exercise/hints.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace test_support;
using cells::Exercise;

namespace {

class MainWindowExercise : public ExerciseSteps {
protected:
    void SetUp() override
    {
        ExerciseSteps::SetUp();
        message_ = QStringLiteral("Treffen morgen um acht am Bahnhof.");
        startAfresh();
    }
    void startAfresh()
    {
        reset();
        form1().Memo1->setText(message_);
        cleanMessage();
    }
    // The state after each of the three steps done without the mode; the windows then start afresh.
    std::vector<QJsonObject> normalRun()
    {
        std::vector<QJsonObject> states;
        deriveKeys();
        states.push_back(tools::windowsState(project()));
        buildBoard();
        states.push_back(tools::windowsState(project()));
        encode();
        states.push_back(tools::windowsState(project()));
        startAfresh();
        return states;
    }
    QString message_;
};

TEST_F(MainWindowExercise, EachStepTypedRightGivesTheNormalRunAndOpensTheNext)
{
    const std::vector<QJsonObject> normal = normalRun();
    switchExerciseMode(true);
    deriveKeys();
    solveByTyping(desk1(), &form1(), normal[0]);
    expectNormalRun(normal[0]);

    buildBoard();
    ASSERT_TRUE(desk1().isOpen());
    // The keyword's eight letters and the twenty of the lower rows; the two blanks stay empty.
    EXPECT_EQ(desk1().current()->size(), 28);
    EXPECT_EQ(form1().Memo3->toPlainText(), QString());
    EXPECT_FALSE(form1().Button2->isEnabled());
    solveByTyping(desk1(), &form1(), normal[1]);
    expectNormalRun(normal[1]);

    encode();
    ASSERT_TRUE(desk1().isOpen());
    EXPECT_EQ(desk1().openTexts(), std::vector<controls::Memo*>{form1().Memo4});
    EXPECT_EQ(form1().Memo4->toPlainText(), QString());
    // The text view shows the letters again until the codes are typed.
    EXPECT_EQ(form1().TextCells.text(0), QStringLiteral("T"));
    EXPECT_FALSE(form1().BitBtn7->isEnabled());
    EXPECT_FALSE(form1().BitBtn8->isEnabled());
    solveByTyping(desk1(), &form1(), normal[2]);
    switchExerciseMode(false);
    expectNormalRun(normal[2]);
    EXPECT_EQ(form1().Memo4->property("vicExercise").toString(), QStringLiteral("right"));
    EXPECT_EQ(work().exerciseScores(work::Direction::Encoding).size(), 3u);
}

TEST_F(MainWindowExercise, TheCodeDigitsAreCheckedDigitByDigitAndShownOneByOne)
{
    const std::vector<QJsonObject> normal = normalRun();
    const QString digits = normal[2][QStringLiteral("Form1")].toObject()[QStringLiteral("texts")].toObject()
                               [QStringLiteral("CodeDigits")]
                                   .toString();
    switchExerciseMode(true);
    deriveKeys();
    press(&form1(), Qt::Key_F2, Qt::ShiftModifier);
    buildBoard();
    press(&form1(), Qt::Key_F2, Qt::ShiftModifier);
    encode();
    ASSERT_TRUE(desk1().isOpen());
    // A letter is refused; a wrong digit is struck at the check; the rest missing stays open.
    QString typed = digits.left(6);
    typed[2] = typed[2] == u'9' ? u'0' : QChar(typed[2].unicode() + 1);
    tools::typeText(form1().Memo4, QStringLiteral("x") + typed);
    EXPECT_EQ(form1().Memo4->toPlainText(), typed);
    EXPECT_EQ(form1().ExerciseBar1->StatusLine->text(), QStringLiteral("Hier gehören nur Ziffern hin."));
    press(&form1(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_TRUE(desk1().isOpen());
    EXPECT_EQ(form1().Memo4->property("vicExercise").toString(), QStringLiteral("wrong"));
    ASSERT_EQ(form1().Memo4->extraSelections().size(), 1);
    EXPECT_EQ(form1().Memo4->extraSelections()[0].cursor.selectionStart(), 2);
    EXPECT_EQ(form1().ExerciseBar1->StatusLine->text(),
              QStringLiteral("%1 Zellen offen, 1 falsch.").arg(digits.size() - 6));
    // F2 mends the first wrong digit, then adds the next one missing.
    press(&form1(), Qt::Key_F2);
    EXPECT_EQ(form1().Memo4->toPlainText(), digits.left(6));
    press(&form1(), Qt::Key_F2);
    EXPECT_EQ(form1().Memo4->toPlainText(), digits.left(7));
    // The hint names the character and its place on the board.
    form1().Memo4->moveCursor(QTextCursor::Start);
    press(&form1(), Qt::Key_F1);
    EXPECT_TRUE(form1().ExerciseBar1->StatusLine->text().startsWith(QStringLiteral("Zeichen 1 (T) steht in der")))
        << form1().ExerciseBar1->StatusLine->text().toStdString();
    form1().Memo4->moveCursor(QTextCursor::End);
    tools::typeText(form1().Memo4, digits.mid(7));
    press(&form1(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(desk1().isOpen());
    EXPECT_TRUE(form1().BitBtn7->isEnabled());
    EXPECT_EQ(form1().Memo4->toPlainText(), digits);
    const work::ExerciseScore score = work().exerciseScores(work::Direction::Encoding).back();
    EXPECT_EQ(score.step, work::Step::Encode);
    EXPECT_EQ(score.mistakes, 1);
    EXPECT_EQ(score.shown, 2);
    EXPECT_EQ(score.hints, 1);
}

TEST_F(MainWindowExercise, BoardHintsNameTheKeywordLetterAndTheRestAlphabet)
{
    switchExerciseMode(true);
    deriveKeys();
    press(&form1(), Qt::Key_F2, Qt::ShiftModifier);
    buildBoard();
    const exercise::StepExercise& exercise = *desk1().current();
    // GEHEIMAGENT gives G E H I M A N T; blanks 8 and 9, the rest right way round ("direkt").
    clickCell(&form1(), form1().BoardTopRow, 1);
    press(&form1(), Qt::Key_F1);
    EXPECT_EQ(form1().ExerciseBar1->StatusLine->text(),
              exercise::hints::keywordLetter(QStringLiteral("E"), 2, QStringLiteral("GEHEIMAGENT"), 8, 9));
    clickCell(&form1(), form1().BoardLowerRows, 0);
    press(&form1(), Qt::Key_F1);
    EXPECT_EQ(form1().ExerciseBar1->StatusLine->text(), exercise::hints::restSymbol(QStringLiteral("B"), 1, false));
    EXPECT_EQ(exercise.solution(exercise.positionOf(form1().BoardLowerRows, 0)), QStringLiteral("B"));
    // A digit does not go into a letter cell.
    typeKeys(&form1(), QStringLiteral("5"));
    EXPECT_EQ(form1().BoardLowerRows.text(0), QString());
    typeKeys(&form1(), QStringLiteral("b"));
    EXPECT_EQ(form1().BoardLowerRows.text(0), QStringLiteral("B"));
}

} // namespace
