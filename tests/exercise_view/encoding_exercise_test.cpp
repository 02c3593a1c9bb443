// The whole encoding done as exercises, window after window: every step the mode leaves to the
// learner typed in key by key, and after each the windows as a normal run left them.
#include "tests/exercise_view/encoding_exercise.h"

using namespace test_support;

namespace {

class WholeEncodingExercise : public EncodingExercise, public ::testing::WithParamInterface<EncodingInputs> {};

TEST_P(WholeEncodingExercise, EachStepTypedRightGivesTheNormalRunAndTheEvaluationFollowsTheMessage)
{
    enterInputs(GetParam());
    const std::map<work::Step, QJsonObject> normal = normalRun();
    switchExerciseMode(true);
    int exercises = 0;
    for (const Press& p : encodingSteps()) {
        SCOPED_TRACE(exercise_view::ExerciseDesk::stepName(p.step).toStdString());
        p.press();
        if (!p.exercise)
            continue;
        ASSERT_TRUE(deskOf(p.step).isOpen());
        ++exercises;
        if (p.step != work::Step::ReadOut) {
            EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
        }
        solveStep(p.step, normal.at(p.step));
        expectAsNormalRun(normal.at(p.step));
    }
    // Each step done as an exercise with its figures, then the figures together.
    const QString summary = form3().exerciseDesk()->summary();
    EXPECT_EQ(summary.split(u'\n').size(), exercises + 2) << summary.toStdString();
    EXPECT_TRUE(summary.contains(QStringLiteral("Einschreiben in die Dreiecksmatrix: 0 Fehler, 0 Tipps, 0 gezeigt")))
        << summary.toStdString();
    EXPECT_EQ(messages(), (std::vector<controls::ShownMessage>{{QStringLiteral("Auswertung"), summary}}));
    const QMap<QString, QString> texts = form3().unitTexts();
    EXPECT_TRUE(texts[QStringLiteral("ExerciseScore")].startsWith(QStringLiteral("Geheimtext auslesen: 0 Fehler")));
    EXPECT_TRUE(form2().unitTexts()[QStringLiteral("ExerciseScore")].startsWith(QStringLiteral("Spalten-Transposition")));
}

// The message the main window starts with: 540 digits, each typed into the first table's
// read-out, the marking, the matrix and the finished message.
INSTANTIATE_TEST_SUITE_P(Encoding, WholeEncodingExercise,
                         ::testing::Values(startInputs(), drawnInputs(3), drawnInputs(8)),
                         [](const ::testing::TestParamInfo<EncodingInputs>& param) { return param.param.name; });

} // namespace
