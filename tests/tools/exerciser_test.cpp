/*
 * Tests the exerciser, which works the program's windows with actions drawn from a seed, and the
 * checks it applies. A check returns its breaches as a list, so an empty list means that it
 * passed. Some checks look at the live windows of the fixture's project, while others are plain
 * functions of texts and key material and need no window. Whole runs go through run(), which gives
 * back a finding or nothing, and are judged by the recorded actions and figures. The tests near
 * the end count paint events to show that repaints can be held back without being lost.
 */
#include "tests/support/app_fixture.h"

#include "tools/exerciser/checks.h"
#include "tools/exerciser/exerciser.h"
#include "tools/exerciser/hand_over.h"
#include "tools/exerciser/held_repaints.h"

#include "cipher/vic.h"

#include <QDialog>
#include <QMessageBox>
#include <QPaintEvent>
#include <QTest>

#include <functional>

using namespace test_support;

namespace {

// Turns a row written as one string into cell texts, one for a character, so that boards can be
// written compactly: "K_" gives "K" and an empty text.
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
    // The callback has to be in place before run() starts, or the first actions would be missing
    // from the list.
    exerciser.onAction([&actions](long long, const QString& description) { actions << description; });
    const auto finding = exerciser.run(count);
    // GoogleTest evaluates the streamed part only when the expectation fails, so the empty
    // optional of a run without a finding is not dereferenced.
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
    // Index 7 and the length of "123" must both come back in the report. Comparing the whole list
    // also shows that no other cell is reported.
    form2().TransCells.setText(7, QStringLiteral("123"));
    EXPECT_EQ(exerciser::cellTextBreaches(project()),
              QStringList{QStringLiteral("cell TransCells[7] shows \"123\" (3 characters)")});
}

TEST_F(ExerciserChecks, AnOpenBoxIsReportedUntilItIsClosed)
{
    // show() returns at once, where exec() would wait for the user, so the box can be examined
    // while it stands open. A QMessageBox is modal from its construction, which is why one box
    // gives two breaches.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Achtung"), QStringLiteral("offen"), QMessageBox::Ok);
    box.show();
    EXPECT_EQ(exerciser::openBoxBreaches(),
              (QStringList{QStringLiteral("a modal window is open: QMessageBox \"Achtung\""),
                           QStringLiteral("a box is left open: QMessageBox \"Achtung\"")}));
    // The box has to be gone before the dialog below is shown, or its two breaches would mix with
    // the dialog's.
    box.close();
    EXPECT_EQ(exerciser::openBoxBreaches(), QStringList());

    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Fehler"));
    dialog.show();
    // A plain QDialog opened with show() is not modal, so the first of the two breaches is absent.
    EXPECT_EQ(exerciser::openBoxBreaches(), QStringList{QStringLiteral("a box is left open: QDialog \"Fehler\"")});
}

// Digits and "?" may repeat, as the board at start shows; letters and signs may not. "letter
// twice" puts K in the place of Z and so still fills 28 cells: the total is right and the repeated
// K alone is reported. With A and B in place of the two blanks, 30 cells are filled, and both
// letters and the total are reported, in that order.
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

// No message at all passes, since nothing has been finished yet. Otherwise at least two groups of
// exactly five digits are needed, with one blank between neighbours and none at the end.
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

// Gives the tests below a common starting point, returned by value so that a test can change one
// field of its own copy. The values are matched to the fields by position and must follow the
// order in which KeyMaterial declares them.
cipher::KeyMaterial sampleMaterial()
{
    return {QStringLiteral("SCHWARZWALD"), QStringLiteral("711989"), QStringLiteral("38275"),
            QStringLiteral("Die Sonne steht heute am Himmel"), QStringLiteral("13"), cipher::Blanks{2, 5},
            cipher::RestDirection::Forward};
}

TEST(ExerciserRoundTripCheck, AFinishedMessageMustDecodeToItsCleanedMessage)
{
    const cipher::KeyMaterial material = sampleMaterial();
    const cipher::Encoding encoding =
        cipher::encode(cipher::Rules{}, material, QStringLiteral("Treffen morgen um acht."));
    const QString& finished = encoding.finishedMessage;
    cipher::KeyMaterial otherAgent = material;
    otherAgent.agentNumber = QStringLiteral("14");
    cipher::KeyMaterial otherBlanks = material;
    otherBlanks.blanks = cipher::Blanks{2, 6};
    // Each group is five digits and a blank.
    QString changedIndicator = finished;
    // With five digits and a blank, group n starts at position n * 6, and + 1 picks its second
    // digit: for index 3 that is position 19. Writing through the reference detaches this string
    // from the one it was copied from, so the finished message stays as encoded.
    QChar& indicatorDigit = changedIndicator[encoding.indicatorIndex * 6 + 1];
    // Any digit becomes a different digit, so the groups keep their form and the change can show
    // only in the decoding.
    indicatorDigit = indicatorDigit == u'0' ? u'1' : u'0';
    struct Case {
        const char* name;
        QString finished;
        cipher::KeyMaterial material;
        QString cleaned;
        bool passes;
    };
    // Apart from the first, the cases spoil one input and leave the others as encoded. "TREFFEN"
    // is merely the start of the message: the rest of the decoded text must be accounted for by
    // the fill, so agreeing at the beginning is not enough here.
    const Case cases[] = {
        {"as encoded", finished, material, encoding.cleanedText, true},
        {"another message", finished, material, QStringLiteral("TREFFEN/HEUTE/UM/ACHT."), false},
        {"a message the fill digits do not explain", finished, material, QStringLiteral("TREFFEN"), false},
        {"another agent number", finished, otherAgent, encoding.cleanedText, false},
        {"other blank positions", finished, otherBlanks, encoding.cleanedText, false},
        {"a digit of the indicator changed", changedIndicator, material, encoding.cleanedText, false},
        {"no cipher text", QStringLiteral("abc"), material, encoding.cleanedText, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exerciser::roundTripBreaches(c.finished, c.material, c.cleaned).isEmpty(), c.passes) << c.name;
}

TEST(ExerciserPlainTextCheck, ThePlainTextBeginsWithTheMessage)
{
    // Letters after the message are accepted, here "XQ". One character too few is a breach, even
    // if it is just the closing full stop.
    EXPECT_EQ(exerciser::plainTextBreaches(QStringLiteral("ANKUNFT/FREITAG.XQ"), QStringLiteral("ANKUNFT/FREITAG.")),
              QStringList());
    EXPECT_EQ(exerciser::plainTextBreaches(QStringLiteral("ANKUNFT/FREITAG"), QStringLiteral("ANKUNFT/FREITAG.")),
              QStringList{QStringLiteral("the decoding window's plain text \"ANKUNFT/FREITAG\" does not begin with the "
                                         "message's \"ANKUNFT/FREITAG.\"")});
}

// Key material matches when it decodes the same digits alike: computed blank positions
// match the set ones they come to, and the cipher text may be laid out anew.
TEST(ExerciserHandOver, KeyMaterialMatchesWhenItDecodesTheDigitsAlike)
{
    exerciser::MessageToDecode message;
    message.material = sampleMaterial();
    // Without set blanks the encoding works out the positions itself, which is the case the
    // comparison has to cope with.
    message.material.blanks.reset();
    const cipher::Rules standard;
    message.cipherText = cipher::encode(standard, message.material, QStringLiteral("Ankunft Freitag")).finishedMessage;
    const cipher::Board board = cipher::decode(standard, message.material, message.cipherText).board;
    // Decoding is used to learn which positions were computed. std::get throws if the board is of
    // another kind, which fails the test.
    const cipher::Blanks computed = std::get<cipher::BoardChoice>(board).blanks;
    // Guaranteed to differ from the computed positions: {1, 2} serves unless it is the computed
    // pair, and then {3, 4} does.
    const cipher::Blanks other = computed == cipher::Blanks{1, 2} ? cipher::Blanks{3, 4} : cipher::Blanks{1, 2};

    // Starts from inputs equal to the message and applies one change, so that a case differs from
    // "as sent" in a single respect.
    const auto changed = [&message](const std::function<void(exerciser::DecodeInputs&)>& change) {
        exerciser::DecodeInputs inputs{cipher::Variant::Workbench, message.material, message.cipherText};
        change(inputs);
        return inputs;
    };
    struct Case {
        const char* name;
        exerciser::DecodeInputs inputs;
        bool matches;
    };
    const Case cases[] = {
        {"as sent", changed([](auto&) {}), true},
        {"the computed blanks set", changed([&](auto& in) { in.material.blanks = computed; }), true},
        {"other blanks set", changed([&](auto& in) { in.material.blanks = other; }), false},
        {"groups on lines of their own", changed([](auto& in) { in.cipherText.replace(u' ', u'\n'); }), true},
        {"another agent number", changed([](auto& in) { in.material.agentNumber = QStringLiteral("25"); }), false},
        {"the other direction", changed([](auto& in) { in.material.direction = cipher::RestDirection::Reverse; }),
         false},
        {"a digit changed", changed([](auto& in) { in.cipherText[0] = in.cipherText[0] == u'0' ? u'1' : u'0'; }),
         false},
        {"the 1953 variant", changed([](auto& in) { in.variant = cipher::Variant::Hayhanen1953; }), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(exerciser::matches(c.inputs, message), c.matches) << c.name;
}

// Biased toward the next open step, a few thousand actions take a run through to the
// finished message, which the core decodes back, and through the reset of the secondary
// windows; messages handed to the decoding window get through to their plain text.
TEST(Exerciser, ARunOfFiveThousandActionsReachesTheFinishedMessage)
{
    // Seed 1's only finished message had its key 2 edited on the way, which no decoding
    // survives; seed 5 makes one the core can decode (the seed's actions follow the controls
    // the windows have: the decoding window's exercise controls moved seed 2 off its message).
    exerciser::Exerciser run(5);
    // A finding ends the test here, since the figures of a run that went wrong would say little.
    ASSERT_FALSE(run.run(5000).has_value());
    const exerciser::RunFigures& figures = run.figures();
    // A run that got nowhere would also end without a finding. These counts show that the late
    // steps were reached; value() gives 0 for a use that was not recorded.
    EXPECT_GT(figures.uses.value(QStringLiteral("click Form3.BitBtn5")), 0);
    EXPECT_GT(figures.uses.value(QStringLiteral("click Form1.BitBtn3")), 0);
    EXPECT_GT(figures.finishedDecoded, 0);
    EXPECT_GT(figures.decodingStepsDone.value(QStringLiteral("Form5.BitBtn6")), 0);
    EXPECT_GT(figures.plainTextsChecked, 0);
}

TEST(Exerciser, TheSameSeedRepeatsTheSameActions)
{
    const QStringList first = actionsOf(11, 300);
    // Two empty lists would compare equal, so the length is settled first: one description for an
    // action, 300 in all.
    ASSERT_EQ(first.size(), 300);
    EXPECT_EQ(actionsOf(11, 300), first);
    // Shows that the seed really steers the choice; a fixed sequence would pass the comparison
    // above.
    EXPECT_NE(actionsOf(12, 300), first);
}

namespace {

// Draws nothing and counts the paint events that reach it, whether they come from update() or
// repaint().
class PaintCounter : public QWidget {
public:
    using QWidget::QWidget;
    int paints = 0;

protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// Counts the paints of the cell surfaces of the main window.
class CellPaints : public QObject {
public:
    // Installed on the application, the filter sees events before their receivers do, so the
    // surfaces need not be known one by one. Qt drops the filter when this object is destroyed.
    explicit CellPaints(QWidget* window) : window_(window) { QCoreApplication::instance()->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The order of the tests matters: objects that are no widgets get events too, and the cast
        // is valid only once the class name has matched. The name is compared as text, so the
        // class need not be included.
        if (event->type() == QEvent::Paint && watched->inherits("cells::CellSurface") &&
            static_cast<QWidget*>(watched)->window() == window_)
            ++paints;
        // Passes the event on, so that counting does not suppress the painting.
        return false;
    }

private:
    // Not owned, just compared with the window of a surface.
    QWidget* window_;
};

} // namespace

// Held back, the changes of a window paint in one go when asked, and painting goes on as
// usual once the hold ends.
TEST(ExerciserHeldRepaints, AWindowPaintsItsChangesWhenAsked)
{
    QWidget window;
    window.resize(120, 80);
    auto* part = new PaintCounter(&window);
    part->setGeometry(10, 10, 50, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Lets the paints caused by showing the window finish, so that the count taken next is a
    // steady base.
    QCoreApplication::processEvents();
    const int shown = part->paints;
    ASSERT_GT(shown, 0);
    {
        exerciser::HeldRepaints held;
        // update() asks for a paint later and repaint() for one at once. Both are held back, and
        // the two requests come to a single paint when paint() is called; the second call finds
        // nothing left to do.
        part->update();
        QCoreApplication::processEvents();
        part->repaint();
        EXPECT_EQ(part->paints, shown);
        held.paint();
        EXPECT_EQ(part->paints, shown + 1);
        held.paint();
        EXPECT_EQ(part->paints, shown + 1);
        // Left held when the hold ends.
        part->update();
        QCoreApplication::processEvents();
        EXPECT_EQ(part->paints, shown + 1);
    }
    // No events are processed between the end of the block and this line, so the paint comes from
    // the end of the hold itself.
    EXPECT_EQ(part->paints, shown + 2);
    part->update();
    QCoreApplication::processEvents();
    EXPECT_EQ(part->paints, shown + 3);
}

// The exerciser still paints what its actions change, so that a fault in painting shows.
TEST(Exerciser, ARunPaintsTheWindowsItWorksIn)
{
    exerciser::Exerciser run(2);
    // Created after the exerciser, whose window it needs, and before run(), so that the paints of
    // the 25 actions are counted.
    CellPaints cells(&run.project().form1());
    ASSERT_FALSE(run.run(25).has_value());
    EXPECT_GT(cells.paints, 0);
}
