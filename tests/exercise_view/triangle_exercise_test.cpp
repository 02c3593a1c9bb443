// The second transposition done by hand: the triangles marked, the code digits written into the
// matrix in their order, the finished message typed with the indicator group in its place.
#include "tests/exercise_view/encoding_exercise.h"

#include "exercise/hints.h"
#include "tests/whole_procedure/printing.h"

#include <QLineEdit>
#include <QPushButton>

using namespace test_support;
using cells::Exercise;

namespace {

class TriangleExercise : public EncodingExercise {
protected:
    void SetUp() override
    {
        EncodingExercise::SetUp();
        enterInputs(startInputs());
    }
    void showHint(const cells::CellGrid& grid, int row, int column)
    {
        clickCell(&form3(), grid, TForm3::cellIndex(row, column));
        press(&form3(), Qt::Key_F1);
    }
    QString statusLine() { return form3().ExerciseBar1->StatusLine->text(); }
};

TEST_F(TriangleExercise, AWrongMarkHoldsTheWriteInBackUntilItIsMended)
{
    expectHeldBackUntilMended({work::Step::MarkTriangles, false, 17, {QStringLiteral("BitBtn4")}});
}

TEST_F(TriangleExercise, AWrongDigitInTheMatrixHoldsTheReadOutBackUntilItIsMended)
{
    expectHeldBackUntilMended({work::Step::WriteIn, false, 300, {QStringLiteral("BitBtn5")}});
}

TEST_F(TriangleExercise, AWrongDigitInTheFinishedMessageIsMarkedUntilItIsMended)
{
    expectHeldBackUntilMended({work::Step::ReadOut, true, 12, {}});
    EXPECT_EQ(messages().size(), 1u) << "the evaluation, once mended";
}

TEST_F(TriangleExercise, TheMarkingTakesTheRowsTheCodeTextFillsAndOnlyMarks)
{
    openAsExercise(work::Step::MarkTriangles);
    const exercise::StepExercise& exercise = *form3().exerciseDesk()->current();
    // 540 digits under a key of 15 digits fill 36 rows; the rows below are marked as without the mode.
    EXPECT_EQ(exercise.size(), 36 * 15);
    EXPECT_EQ(form3().TriCells.at(TForm3::cellIndex(37, 1)).exercise, Exercise::None);
    EXPECT_EQ(form3().TriCells.at(TForm3::cellIndex(36, 15)).exercise, Exercise::Open);
    EXPECT_FALSE(form3().BitBtn4->isEnabled());
    typeKeys(&form3(), QStringLiteral("5"));
    EXPECT_EQ(form3().exerciseDesk()->focusPosition(), 0);
    EXPECT_EQ(statusLine(), QStringLiteral("Diese Zelle nimmt nur x (markiert) oder - (frei)."));
    // Row 1 lies in the first triangle, all fifteen columns of it.
    typeKeys(&form3(), QStringLiteral("x"));
    EXPECT_EQ(exercise.entry(0), QStringLiteral("X"));
    EXPECT_EQ(form3().exerciseDesk()->focusPosition(), 1);
}

TEST_F(TriangleExercise, ShowingTheWriteInFillsTheNormalRunsDigitsCellByCellOrAll)
{
    const QJsonObject normal = normalRunTo(work::Step::WriteIn);
    openAsExercise(work::Step::WriteIn);
    const exercise::StepExercise& exercise = *form3().exerciseDesk()->current();
    ASSERT_EQ(exercise.size(), 540);
    click(&form3(), QStringLiteral("ShowButton"));
    EXPECT_EQ(exercise.state(0), Exercise::Shown);
    EXPECT_EQ(form3().TriCells.text(exercise.indexAt(0)),
              cellText(normal, QStringLiteral("Form3"), QStringLiteral("TriCells"), exercise.indexAt(0)));
    EXPECT_EQ(form3().exerciseDesk()->focusPosition(), 1);
    press(&form3(), Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_FALSE(form3().exerciseDesk()->isOpen());
    EXPECT_TRUE(form3().BitBtn5->isEnabled());
    expectAsNormalRun(normal);
    EXPECT_EQ(work().exerciseScores(work::Direction::Encoding).back().shown, 540);
}

TEST_F(TriangleExercise, HintsNameTheTriangleTheCodeDigitAndTheColumnReadNext)
{
    const std::map<work::Step, QJsonObject> normal = normalRun(work::Step::MarkTriangles);
    const QString form = QStringLiteral("Form3");
    const QString digits = controlText(normal.at(work::Step::WriteIn), form, QStringLiteral("Memo1")).remove(u'\r').remove(u'\n');
    // Key 2 126163108789892: the 1s in columns 1, 4 and 7 start the triangles 1 to 3. The first
    // covers rows 1 to 15, from columns 1..15 down to 15..15; row 16 separates it from the
    // second, which starts in row 17 under column 4.
    openAsExercise(work::Step::MarkTriangles);
    struct Case {
        int row;
        int column;
        QString hint;
    };
    for (const Case& c : {Case{1, 9, exercise::hints::insideTriangle(1, 9, 1, QStringLiteral("1"), 1, 1, 1, 15)},
                          Case{2, 1, exercise::hints::outsideTriangle(2, 1, 2, 15)},
                          Case{16, 3, exercise::hints::rowWithoutTriangle(16)},
                          Case{18, 6, exercise::hints::insideTriangle(18, 6, 2, QStringLiteral("1"), 4, 17, 5, 15)}}) {
        showHint(form3().TriCells, c.row, c.column);
        EXPECT_EQ(statusLine(), c.hint) << c.row << "," << c.column;
    }
    press(&form3(), Qt::Key_F2, Qt::ShiftModifier);

    // The cells outside, as the normal run coloured them, come first.
    writeIn();
    const QJsonArray marked = normal.at(work::Step::MarkTriangles)[form].toObject()[QStringLiteral("grids")].toObject()
                                  [QStringLiteral("TriCells")]
                                      .toArray();
    int outside = 0;
    for (int cell = 0; cell < 540; ++cell) {
        const int index = TForm3::cellIndex(cell / 15 + 1, cell % 15 + 1);
        outside += marked[index].toObject()[QStringLiteral("background")].toString() != QStringLiteral("#C0DCC0");
    }
    for (const Case& c : {Case{2, 1, exercise::hints::writtenOutside(2, 1, 1, digits.left(1))},
                          // Row 2 has column 1 outside, row 3 columns 1 and 2.
                          Case{3, 2, exercise::hints::writtenOutside(3, 2, 3, digits.mid(2, 1))},
                          Case{1, 1, exercise::hints::writtenInTriangle(1, 1, outside, 1, digits.mid(outside, 1))}}) {
        showHint(form3().TriCells, c.row, c.column);
        EXPECT_EQ(statusLine(), c.hint) << c.row << "," << c.column;
    }
    press(&form3(), Qt::Key_F2, Qt::ShiftModifier);

    // The first group comes from column 1, ranked 1; the indicator 38275 stands where the
    // sixth date digit puts it.
    readOutCipherText();
    const QString finished = controlText(normal.at(work::Step::ReadOut), form, QStringLiteral("Memo2"));
    const QStringList groups = finished.simplified().split(u' ');
    const int indicator = int(groups.indexOf(QStringLiteral("38275")));
    ASSERT_GE(indicator, 0);
    const int sixthDateDigit = work().keyLines().dateDigits.mid(5, 1).toInt();
    const QString firstDigit = cellText(normal.at(work::Step::WriteIn), form, QStringLiteral("TriCells"), 0);
    struct TextCase {
        int characters;
        QString hint;
    };
    for (const TextCase& c :
         {TextCase{0, exercise::hints::columnReadOut(1, QStringLiteral("1"), 1, 1, firstDigit)},
          TextCase{5 * indicator + 2,
                   exercise::hints::indicatorGroup(indicator + 1, QStringLiteral("38275"), sixthDateDigit,
                                                   sixthDateDigit == 0 ? 10 : sixthDateDigit, false)}}) {
        form3().Memo2->setPlainText(groups.join(QString()).left(c.characters));
        form3().Memo2->moveCursor(QTextCursor::End);
        form3().Memo2->setFocus();
        press(&form3(), Qt::Key_F1);
        EXPECT_EQ(statusLine(), c.hint) << c.characters;
    }
    // The column heads keep their numbers until the read order is worked out.
    EXPECT_EQ(form3().TriColumnHeads.text(3), QStringLiteral("4"));
    press(&form3(), Qt::Key_F2, Qt::ShiftModifier);
    EXPECT_EQ(form3().TriColumnHeads.text(3), cellText(normal.at(work::Step::ReadOut), form,
                                                       QStringLiteral("TriColumnHeads"), 3));
}

TEST_F(TriangleExercise, TheEvaluationFollowsTheFinishedMessageOnlyWhereTheModeWasUsed)
{
    pressUpTo(work::Step::ReadOut, work::Step::TakeOver);
    EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
    startAfresh();
    // Switched off during the write-in: the open step is filled in as shown, and the message
    // that follows without the mode still brings the evaluation.
    openAsExercise(work::Step::WriteIn);
    switchExerciseMode(false);
    readOutCipherText();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].caption, QStringLiteral("Auswertung"));
    EXPECT_EQ(messages()[0].text, form3().exerciseDesk()->summary());
    EXPECT_TRUE(messages()[0].text.contains(QStringLiteral("Einschreiben in die Dreiecksmatrix: 0 Fehler, 0 Tipps, 540 gezeigt")))
        << messages()[0].text.toStdString();
}

} // namespace
