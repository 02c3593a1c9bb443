#include "tests/support/app_fixture.h"

#include "tools/exerciser/checks.h"
#include "tools/exerciser/exerciser.h"

#include <QDialog>
#include <QMessageBox>

using namespace test_support;

namespace {

QStringList texts(const QString& letters)
{
    QStringList result;
    for (const QChar c : letters)
        result << (c == u'_' ? QString() : QString(c));
    return result;
}

QStringList actionsOf(std::uint64_t seed, int count)
{
    exerciser::Exerciser exerciser(seed);
    QStringList actions;
    exerciser.onAction([&actions](long long, const QString& description) { actions << description; });
    const auto finding = exerciser.run(count);
    EXPECT_FALSE(finding) << finding->breaches.join(u'\n').toStdString();
    return actions;
}

} // namespace

class ExerciserChecks : public AppFixture {};

TEST_F(ExerciserChecks, TheProgramAsStartedBreachesNothing)
{
    EXPECT_EQ(exerciser::invariantBreaches(project()), QStringList());
}

TEST_F(ExerciserChecks, ACellOfThreeCharactersIsReportedWithItsGridAndIndex)
{
    form2().TransCells.setText(7, QStringLiteral("123"));
    EXPECT_EQ(exerciser::cellTextBreaches(project()),
              QStringList{QStringLiteral("cell TransCells[7] shows \"123\" (3 characters)")});
}

TEST_F(ExerciserChecks, AnOpenBoxIsReportedUntilItIsClosed)
{
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Achtung"), QStringLiteral("offen"), QMessageBox::Ok);
    box.show();
    EXPECT_EQ(exerciser::openBoxBreaches(),
              (QStringList{QStringLiteral("a modal window is open: QMessageBox \"Achtung\""),
                           QStringLiteral("a box is left open: QMessageBox \"Achtung\"")}));
    box.close();
    EXPECT_EQ(exerciser::openBoxBreaches(), QStringList());

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Fehler"));
    dialog.show();
    EXPECT_EQ(exerciser::openBoxBreaches(), QStringList{QStringLiteral("a box is left open: QDialog \"Fehler\"")});
}

TEST(ExerciserBoardCheck, EachOfThe28SymbolsMayStandOnceAtMost)
{
    struct Case {
        const char* name;
        QString topRow;
        QString lowerRows;
        QStringList breaches;
    };
    // "_" is an empty cell. A full board: eight keyword letters, two blanks, the other
    // eighteen letters and the two signs below.
    const Case cases[] = {
        {"full board", QStringLiteral("KEYWORDS__"), QStringLiteral("ABCFGHIJLMNPQTUVXZ./"), {}},
        {"board at start", QStringLiteral("0123456789"), QStringLiteral("????????????????????"), {}},
        {"letter twice", QStringLiteral("KEYWORDS__"), QStringLiteral("ABCFGHIJLMNPQTUVXK./"),
         {QStringLiteral("the board holds \"K\" 2 times")}},
        {"all thirty cells hold symbols", QStringLiteral("KEYWORDSAB"), QStringLiteral("ABCFGHIJLMNPQTUVXZ./"),
         {QStringLiteral("the board holds \"A\" 2 times"), QStringLiteral("the board holds \"B\" 2 times"),
          QStringLiteral("the board holds 30 symbols, more than its 28")}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exerciser::boardBreaches(texts(c.topRow), texts(c.lowerRows)), c.breaches) << c.name;
}

TEST(ExerciserFinishedMessageCheck, OnlyFiveDigitGroupsPass)
{
    struct Case {
        QString finished;
        bool passes;
    };
    const Case cases[] = {
        {QString(), true},
        {QStringLiteral("38275 12345"), true},
        {QStringLiteral("38275"), false},          // the indicator alone
        {QStringLiteral("38275 1234"), false},     // a short group
        {QStringLiteral("38275  12345"), false},   // two blanks
        {QStringLiteral("38275 12a45"), false},
        {QStringLiteral("38275 12345 "), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exerciser::finishedMessageBreaches(c.finished).isEmpty(), c.passes) << c.finished.toStdString();
}

// Biased toward the next open step, a few thousand actions take a run through to the
// finished message and through the reset of the secondary windows.
TEST(Exerciser, ARunOfFiveThousandActionsReachesTheFinishedMessage)
{
    exerciser::Exerciser run(1);
    ASSERT_FALSE(run.run(5000).has_value());
    EXPECT_GT(run.figures().uses.value(QStringLiteral("click Form3.BitBtn5")), 0);
    EXPECT_GT(run.figures().uses.value(QStringLiteral("click Form1.BitBtn3")), 0);
}

TEST(Exerciser, TheSameSeedRepeatsTheSameActions)
{
    const QStringList first = actionsOf(11, 300);
    ASSERT_EQ(first.size(), 300);
    EXPECT_EQ(actionsOf(11, 300), first);
    EXPECT_NE(actionsOf(12, 300), first);
}
