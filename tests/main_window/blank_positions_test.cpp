/*
 * Drives the main window's box for automatic blanks and checks what it works out from row 5 of the
 * key derivation's chain block. A test records row 5 in the work, opens the blank box and ticks
 * it. The tick then shows the working in the blank window and moves the main window's two
 * spinners, and a second click gives the earlier positions back. The fixture writes the row
 * itself, so no derivation runs here. A row with a cell that is no digit ends in a message and
 * leaves the positions as they were.
 */
#include "tests/main_window/board_steps.h"

#include "controls/status_bar.h"

#include <QLabel>
#include <QLineEdit>

#include <ostream>

using namespace test_support;

namespace {

class AutomaticBlanks : public BoardSteps {
protected:
    // One click toggles the box, so a second call in the same test clears it again.
    void tick() { click(&form1(), QStringLiteral("CheckBox1")); }
    // Each position is shown in three places: the spinner, its edit field and a status panel, 9
    // for the first and 11 for the second. Comparing them together catches a spinner that moved
    // without its displays following.
    void expectShownPositions(int first, int second)
    {
        EXPECT_EQ(form1().UpDown1->position(), first);
        EXPECT_EQ(form1().UpDown2->position(), second);
        EXPECT_EQ(form1().Edit2->text(), QString::number(first));
        EXPECT_EQ(form1().Edit3->text(), QString::number(second));
        EXPECT_EQ(form1().StatusBar1->panelText(9), QString::number(first));
        EXPECT_EQ(form1().StatusBar1->panelText(11), QString::number(second));
    }
};

// One row 5 with its expected working. Digits and spinner values are separate fields because they
// part when a digit is outside a spinner's range: the computed 0 and 1 end up as positions 1 and
// 2.
struct BlankExample {
    const char* name;
    const char* base;
    const char* positions;
    const char* sums;
    const char* firstDigit;
    const char* secondDigit;
    int firstSpinner;
    int secondSpinner;
};

// googletest finds this through the argument's namespace, so it has to stay beside the struct;
// without it a failing case would be printed as raw bytes.
void PrintTo(const BlankExample& c, std::ostream* out) { *out << c.name; }

class BlankComputation : public AutomaticBlanks, public ::testing::WithParamInterface<BlankExample> {};

TEST_P(BlankComputation, ShowsTheWorkingAndSetsTheSpinners)
{
    const BlankExample& e = GetParam();
    setChainRow5(QString::fromLatin1(e.base));
    openBlankBox();
    tick();

    TForm4& window = form4();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Edit1->text(), QString::fromLatin1(e.base));
    EXPECT_EQ(window.Edit2->text(), QString::fromLatin1(e.positions));
    EXPECT_EQ(window.Edit3->text(), QString::fromLatin1(e.sums));
    // The window keeps the computed digits; the main window shows what the spinners hold.
    EXPECT_EQ(window.Panel2->text(), QString::fromLatin1(e.firstDigit));
    EXPECT_EQ(window.Panel3->text(), QString::fromLatin1(e.secondDigit));
    expectShownPositions(e.firstSpinner, e.secondSpinner);
    // The spinners are locked while the box is ticked, so clicks cannot move the computed
    // positions.
    EXPECT_FALSE(form1().UpDown1->isEnabled());
    EXPECT_FALSE(form1().UpDown2->isEnabled());

    // Panels 1, 3 and 5 repeat the three rows, but the two digits stand side by side in 7 and 8,
    // which leaves 9 empty.
    const QStringList status = window.StatusBar1->panelTexts();
    EXPECT_EQ(status[1], QString::fromLatin1(e.base));
    EXPECT_EQ(status[3], QString::fromLatin1(e.positions));
    EXPECT_EQ(status[5], QString::fromLatin1(e.sums));
    EXPECT_EQ(status[7], QString::fromLatin1(e.firstDigit));
    EXPECT_EQ(status[8], QString::fromLatin1(e.secondDigit));
    EXPECT_EQ(status[9], QString());
    EXPECT_TRUE(messages().empty());
}

// Worked by hand: the ranks go 1..9 over the digits 1..9, equal digits left to right, and
// the 0 takes rank 10, written "0"; S adds B and P digit by digit modulo 10; the blanks are
// the last sum and the nearest earlier one that differs, smaller first.
INSTANTIATE_TEST_SUITE_P(
    Examples, BlankComputation,
    ::testing::Values(
        BlankExample{"Worked", "3717029446", "3718029456", "6425048892", "2", "9", 2, 9},
        // 1 and 0: the first spinner cannot hold 0 and stays at 1, the second holds 2.
        BlankExample{"AllOnes", "1111111111", "1234567890", "2345678901", "0", "1", 1, 2},
        BlankExample{"AllDigitsOnce", "0123456789", "0123456789", "0246802468", "6", "8", 6, 8},
        // 0 and 8 are exchanged: 0 is the smaller by plain value.
        BlankExample{"NinesAndZero", "9999999990", "1234567890", "0123456780", "0", "8", 1, 8}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(AutomaticBlanks, ClearingRestoresThePositionsOfBeforeTheTick)
{
    // From the start positions 8 and 9 this leads to 6 and 8. The pair differs from the start and
    // from the computed 2 and 9, so a reset to the start could not pass for a restore.
    spinDown(&form1(), QStringLiteral("UpDown1"));
    spinDown(&form1(), QStringLiteral("UpDown1"));
    spinDown(&form1(), QStringLiteral("UpDown2"));
    expectShownPositions(6, 8);
    setChainRow5(QStringLiteral("3717029446"));
    openBlankBox();
    tick();
    expectShownPositions(2, 9);

    tick();
    EXPECT_FALSE(form1().CheckBox1->isChecked());
    expectShownPositions(6, 8);
    EXPECT_TRUE(form1().UpDown1->isEnabled());
    EXPECT_TRUE(form1().UpDown2->isEnabled());
    EXPECT_FALSE(form4().isVisible());
    // Clearing empties panels 1 and 3, while the sums, the two digits and the field with row 5
    // keep the last working.
    const QStringList status = form4().StatusBar1->panelTexts();
    EXPECT_EQ(status[1], QString());
    EXPECT_EQ(status[3], QString());
    EXPECT_EQ(status[5], QStringLiteral("6425048892"));
    EXPECT_EQ(status[7], QStringLiteral("2"));
    EXPECT_EQ(status[8], QStringLiteral("9"));
    EXPECT_EQ(form4().Edit1->text(), QStringLiteral("3717029446"));
}

// Without a derivation row 5 holds question marks. The positions can still be written, as question
// marks too, but the addition needs numbers and stops with one message. The spinners are locked
// all the same and stay at 8 and 9.
TEST_F(AutomaticBlanks, TickBeforeAnyKeyDerivationReportsTheQuestionMark)
{
    openBlankBox();
    tick();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], (controls::ShownMessage{QStringLiteral("Fehler"),
                                                     QStringLiteral("'?' ist kein gültiger Integerwert")}));
    TForm4& window = form4();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.Edit1->text(), QStringLiteral("??????????"));
    EXPECT_EQ(window.Edit2->text(), QStringLiteral("??????????"));
    EXPECT_EQ(window.Edit3->text(), QString());
    EXPECT_EQ(window.Panel2->text(), QStringLiteral("?"));
    EXPECT_EQ(window.Panel3->text(), QStringLiteral("?"));
    EXPECT_EQ(window.StatusBar1->panelText(1), QString());
    EXPECT_FALSE(form1().UpDown1->isEnabled());
    EXPECT_FALSE(form1().UpDown2->isEnabled());
    expectShownPositions(8, 9);

    // Clearing after a stopped working unlocks the spinners and reports nothing further.
    tick();
    EXPECT_TRUE(form1().UpDown1->isEnabled());
    EXPECT_FALSE(window.isVisible());
    expectShownPositions(8, 9);
    EXPECT_EQ(messages().size(), 1u);
}

// The block's row 5 is all digits or, before any derivation, none; one cell without a digit
// stops the working after the positions all the same.
TEST_F(AutomaticBlanks, CellWithoutDigitStopsTheWorkingAfterThePositions)
{
    // Ranks of the nine digits present: 1->1, 3->2, 4->3, 4->4, 6->5, 7->6, 7->7, 9->8, 0->9.
    setChainRow5(QStringLiteral("37170?9446"));
    openBlankBox();
    tick();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("'?' ist kein gültiger Integerwert"));
    // The cell without a digit is left out of the ranking and keeps its "?", so the 0 gets 9 here
    // and not 10.
    EXPECT_EQ(form4().Edit2->text(), QStringLiteral("26179?8345"));
    EXPECT_EQ(form4().Edit3->text(), QString());
    EXPECT_EQ(form4().Panel2->text(), QStringLiteral("?"));
    expectShownPositions(8, 9);
}

TEST_F(AutomaticBlanks, ComputedPositionsBuildTheBoard)
{
    setChainRow5(QStringLiteral("3717029446"));
    openBlankBox();
    tick();
    // The box is still ticked at this point. Blanks 2 and 9 send the eight letters to columns 0, 1
    // and 3 to 8.
    buildBoard(QStringLiteral("GEHEIMAGENT"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(texts(form1().BoardTopRow), cellsOf(QStringLiteral("GE_HIMANT_")));
    EXPECT_EQ(texts(form1().BoardRowLabels), (QStringList{QStringLiteral("2"), QStringLiteral("9")}));
}

} // namespace
