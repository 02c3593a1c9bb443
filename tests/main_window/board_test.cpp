/*
 * Builds the checkerboard from a keyword, a direction and two blank positions, and checks the
 * cells, the board recorded in the work and the controls that open or lock afterwards. Each test
 * sets its inputs first and then presses Button1 with the board step open. The press refuses an
 * unusable keyword without changing anything, whereas equal positions are reported but still lock
 * the step. The last tests click the two blank spinners, which keep the first position below the
 * second.
 */
#include "tests/main_window/board_steps.h"

#include "controls/status_bar.h"

#include <QLineEdit>

#include <ostream>

using namespace test_support;

namespace {

// The top row before any board is built: each cell shows its own column number.
const QString kTopRowAtStart = QStringLiteral("0123456789");
const QString kKeywordNeeds = QStringLiteral(
    "... das Keyword braucht mindestens acht verschiedene Buchstaben und darf nur die Buchstaben A bis Z enthalten!");

class Checkerboard : public BoardSteps {
protected:
    // Takes one character per cell, with "_" for an empty one. The lower cells form a single list
    // of twenty, which lowerRow cuts into two rows of ten.
    void expectBoard(const QString& top, const QString& lower0, const QString& lower1)
    {
        EXPECT_EQ(texts(form1().BoardTopRow), cellsOf(top));
        EXPECT_EQ(lowerRow(0), cellsOf(lower0));
        EXPECT_EQ(lowerRow(1), cellsOf(lower1));
    }
};

// GEHEIMAGENT: keyword letters G E H I M A N T; rest letters
// r1..r18 = B C D F J K L O P Q R S U V W X Y Z.
TEST_F(Checkerboard, DirektWritesRestLettersForwardsAndSignsLast)
{
    setBlankPositions(8, 9);
    buildBoard(QStringLiteral("GEHEIMAGENT"), kDirekt);

    // The 26 letters less the eight of the keyword leave 18. With the two signs they fill the
    // twenty lower cells exactly: r1 to r10 above, r11 to r18 and the signs below.
    expectBoard(QStringLiteral("GEHIMANT__"), QStringLiteral("BCDFJKLOPQ"), QStringLiteral("RSUVWXYZ./"));
    EXPECT_EQ(texts(form1().BoardRowLabels), (QStringList{QStringLiteral("8"), QStringLiteral("9")}));
    ASSERT_TRUE(work().board());
    EXPECT_EQ(work().board()->keyword, QStringLiteral("GEHEIMAGENT"));
    EXPECT_EQ(work().board()->board.keywordLetters, QStringLiteral("GEHIMANT"));
    EXPECT_EQ(form1().Edit4->text(), QStringLiteral("GEHIMANT"));
    EXPECT_EQ(work().board()->board.alphabet, QStringLiteral("GEHIMANTBCDFJKLOPQRSUVWXYZ./"));
    EXPECT_EQ(form1().Memo3->text(), work().board()->board.alphabet);
    EXPECT_TRUE(messages().empty());
}

// The rest letters run from Z down to B after the two signs, so eight of them fit in the first
// lower row and ten in the second. The keyword letters in the top row do not depend on the
// direction.
TEST_F(Checkerboard, ReversOpensWithSlashThenDotAndRunsRestLettersBackwards)
{
    setBlankPositions(8, 9);
    buildBoard(QStringLiteral("GEHEIMAGENT"), kRevers);

    expectBoard(QStringLiteral("GEHIMANT__"), QStringLiteral("/.ZYXWVUSR"), QStringLiteral("QPOLKJFDCB"));
    // The alphabet lists "./" while the board shows "/" first.
    ASSERT_TRUE(work().board());
    EXPECT_EQ(work().board()->board.alphabet, QStringLiteral("GEHIMANT./ZYXWVUSRQPOLKJFDCB"));
    EXPECT_EQ(form1().Memo3->text(), work().board()->board.alphabet);
}

TEST_F(Checkerboard, PressLocksKeywordAndDirectionAndOpensEncoding)
{
    // The phrase has to be in place before the press, because that is when panel 17 is filled.
    form1().ComboBox3->setEditText(QStringLiteral("DIESONNESTEHTHEUTEAMHIMMELUEBERDEMSTILLENBERGSEE"));
    buildBoard(QStringLiteral("GEHEIMAGENT"));

    EXPECT_FALSE(form1().Button1->isEnabled());
    EXPECT_FALSE(form1().ComboBox1->isEnabled());
    EXPECT_FALSE(form1().RadioGroup1->isEnabled());
    EXPECT_TRUE(form1().Button2->isEnabled());
    // The cleaned start phrase: its first five words are exactly twenty letters.
    EXPECT_EQ(form1().StatusBar1->panelText(17), QStringLiteral("DIESONNESTEHTHEUTEAM"));
}

// A phrase with fewer than twenty letters is neither padded nor refused.
TEST_F(Checkerboard, ShortPhraseGoesWholeIntoPanel17)
{
    form1().ComboBox3->setEditText(QStringLiteral("KURZ"));
    buildBoard(QStringLiteral("GEHEIMAGENT"));
    EXPECT_EQ(form1().StatusBar1->panelText(17), QStringLiteral("KURZ"));
}

// One keyword and the board it must give. The expected rows assume forward rest letters and the
// blanks 8 and 9.
struct KeywordCase {
    const char* name;
    int listItem; // -1: pasted text
    const char* keyword;
    const char* letters;
    const char* top;
    const char* lower0;
    const char* lower1;
};

void PrintTo(const KeywordCase& c, std::ostream* out) { *out << c.name; }

class KeywordPlacement : public Checkerboard, public ::testing::WithParamInterface<KeywordCase> {};

// Neither direction nor blanks are set here, so the expected rows also depend on the window
// starting with the forward direction and positions 8 and 9.
TEST_P(KeywordPlacement, PlacesFirstEightDistinctLettersAndTheRestAlphabetically)
{
    const KeywordCase& c = GetParam();
    if (c.listItem >= 0) {
        select(&form1(), QStringLiteral("ComboBox1"), c.listItem);
        // Guards the index: if the list were reordered, the case would stop here and not fail
        // later with a puzzling board.
        ASSERT_EQ(form1().ComboBox1->currentText(), QString::fromLatin1(c.keyword));
    } else {
        // Pasted text does not pass the key filter, so the letters reach the press exactly as
        // written.
        setKeyword(QString::fromLatin1(c.keyword));
    }
    openBoardStep();
    click(&form1(), QStringLiteral("Button1"));

    ASSERT_TRUE(work().board());
    EXPECT_EQ(work().board()->board.keywordLetters, QString::fromLatin1(c.letters));
    expectBoard(QString::fromLatin1(c.top), QString::fromLatin1(c.lower0), QString::fromLatin1(c.lower1));
    EXPECT_TRUE(messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Keywords, KeywordPlacement,
    ::testing::Values(
        // Repeated letters are placed once, at their first occurrence.
        KeywordCase{"RepeatedLetters", -1, "AABBAACCDDEEFFGGHH", "ABCDEFGH", "ABCDEFGH__", "IJKLMNOPQR",
                    "STUVWXYZ./"},
        // V E R S C H L U are placed; N and G are rest letters in their alphabetical place.
        KeywordCase{"MoreThanEightLetters", 9, "VERSCHLUESSELUNG", "VERSCHLU", "VERSCHLU__", "ABDFGIJKMN",
                    "OPQTWXYZ./"},
        // J cannot be typed, but a list item brings it; T is its ninth letter and a rest letter.
        KeywordCase{"ListKeywordWithJ", 4, "JAHRESZEIT", "JAHRESZI", "JAHRESZI__", "BCDFGKLMNO", "PQTUVWXY./"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct BlankCase {
    int first;
    int second;
    const char* top;
};

void PrintTo(const BlankCase& c, std::ostream* out) { *out << c.first << " and " << c.second; }

class BlankColumns : public Checkerboard, public ::testing::WithParamInterface<BlankCase> {};

// The eight letters fill the columns from the left and step over the two blanks. For 2 and 5 that
// gives G E, a gap, H I, a gap, then M A N T. The blanks also become the labels of the lower rows,
// while the twenty lower cells do not move.
TEST_P(BlankColumns, TopRowSkipsBothBlankColumnsAndLowerRowsStayTheSame)
{
    const BlankCase& c = GetParam();
    setBlankPositions(c.first, c.second);
    buildBoard(QStringLiteral("GEHEIMAGENT"));

    expectBoard(QString::fromLatin1(c.top), QStringLiteral("BCDFJKLOPQ"), QStringLiteral("RSUVWXYZ./"));
    EXPECT_EQ(texts(form1().BoardRowLabels), (QStringList{QString::number(c.first), QString::number(c.second)}));
}

INSTANTIATE_TEST_SUITE_P(Positions, BlankColumns,
                         ::testing::Values(BlankCase{1, 2, "G__EHIMANT"}, BlankCase{2, 5, "GE_HI_MANT"},
                                           BlankCase{8, 9, "GEHIMANT__"}, BlankCase{4, 9, "GEHI_MANT_"}));

// Every keyword here must leave the window as it was at the start, down to the row labels 10 and
// 11 and the question marks in panel 17. The last three have eight distinct letters or more, so
// the count alone would let them through; they fail on their characters.
TEST_F(Checkerboard, UnusableKeywordIsRefusedBeforeAnythingChanges)
{
    const QStringList refused = {
        QString(),                        // empty
        QStringLiteral("GEHEIM"),         // five letters
        QStringLiteral("MAULWURF"),       // a list item with seven distinct letters
        QStringLiteral("GEHEIM-AGENT"),   // a sign among the letters
        QStringLiteral("geheimagent"),    // pasted lower case
        QStringLiteral("GEHEIMAGENTÄ")};  // an umlaut
    for (const QString& keyword : refused) {
        SCOPED_TRACE(keyword.toStdString());
        // Messages pile up over the loop, so they are cleared to let the count below stand for
        // this keyword alone.
        clearMessages();
        setKeyword(keyword);
        openBoardStep();
        click(&form1(), QStringLiteral("Button1"));

        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0], (controls::ShownMessage{QStringLiteral("Achtung"), kKeywordNeeds}));
        EXPECT_TRUE(form1().Button1->isEnabled());
        EXPECT_TRUE(form1().ComboBox1->isEnabled());
        EXPECT_TRUE(form1().RadioGroup1->isEnabled());
        EXPECT_FALSE(form1().Button2->isEnabled());
        expectBoard(kTopRowAtStart, QStringLiteral("??????????"), QStringLiteral("??????????"));
        EXPECT_EQ(texts(form1().BoardRowLabels), (QStringList{QStringLiteral("10"), QStringLiteral("11")}));
        EXPECT_FALSE(work().board());
        EXPECT_TRUE(form1().Edit4->text().isEmpty());
        EXPECT_TRUE(form1().Memo3->text().isEmpty());
        EXPECT_EQ(form1().StatusBar1->panelText(17), QStringLiteral("???"));
    }

    // The user picks another keyword and goes on.
    clearMessages();
    // The refusals left the step open, so a new choice and a press are enough. SCHWARZWALD has
    // nine distinct letters, and the ninth, D, goes to the rest letters.
    select(&form1(), QStringLiteral("ComboBox1"), 0); // SCHWARZWALD: S C H W A R Z L
    click(&form1(), QStringLiteral("Button1"));
    EXPECT_TRUE(messages().empty());
    ASSERT_TRUE(work().board());
    EXPECT_EQ(work().board()->board.keywordLetters, QStringLiteral("SCHWARZL"));
    EXPECT_TRUE(form1().Button2->isEnabled());
}

TEST_F(Checkerboard, EqualPositionsAreReportedAndKeepThePreviousBoard)
{
    // This first board uses the start positions 8 and 9 and is the one that has to survive.
    buildBoard(QStringLiteral("GEHEIMAGENT"));
    form1().ComboBox3->setEditText(QStringLiteral("ANDERERKENNSATZFUERSPAETER"));
    // Setting both spinners directly produces an equal pair, which clicking cannot do.
    setBlankPositions(5, 5);
    // The first press locked Button1; buildBoard opens the step again before it presses, so this
    // second press gets through.
    buildBoard(QStringLiteral("SCHWARZWALD"));

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], (controls::ShownMessage{QStringLiteral("Achtung"),
                                                     QStringLiteral("... die Felstellenpositionen dürfen nicht gleich sein!")}));
    expectBoard(QStringLiteral("GEHIMANT__"), QStringLiteral("BCDFJKLOPQ"), QStringLiteral("RSUVWXYZ./"));
    ASSERT_TRUE(work().board());
    EXPECT_EQ(work().board()->keyword, QStringLiteral("GEHEIMAGENT"));
    EXPECT_EQ(form1().Memo3->text(), QStringLiteral("GEHIMANTBCDFJKLOPQRSUVWXYZ./"));
    // Unlike a refused keyword, equal positions still lock the step and put the new phrase in
    // panel 17. Encoding stays open with the previous board, still built from GEHEIMAGENT.
    EXPECT_FALSE(form1().Button1->isEnabled());
    EXPECT_TRUE(form1().Button2->isEnabled());
    EXPECT_EQ(form1().StatusBar1->panelText(17), QStringLiteral("ANDERERKENNSATZFUERS"));
}

// A start pair, one click on the named spinner and the pair expected afterwards.
struct SpinCase {
    const char* name;
    int first;
    int second;
    const char* spinner;
    bool up;
    int expectedFirst;
    int expectedSecond;
};

void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.name; }

class BlankSpinners : public BoardSteps, public ::testing::WithParamInterface<SpinCase> {};

// Clicks keep the first position within 1 to 8 and the second within 2 to 9. When a click would
// make them equal, the other spinner is pushed one step the same way.
TEST_P(BlankSpinners, FirstStaysBelowSecondAndBothAreShown)
{
    const SpinCase& c = GetParam();
    setBlankPositions(c.first, c.second);
    if (c.up)
        spinUp(&form1(), QString::fromLatin1(c.spinner));
    else
        spinDown(&form1(), QString::fromLatin1(c.spinner));

    const QString first = QString::number(c.expectedFirst);
    const QString second = QString::number(c.expectedSecond);
    EXPECT_EQ(form1().UpDown1->position(), c.expectedFirst);
    EXPECT_EQ(form1().UpDown2->position(), c.expectedSecond);
    EXPECT_EQ(form1().Edit2->text(), first);
    EXPECT_EQ(form1().Edit3->text(), second);
    EXPECT_EQ(form1().StatusBar1->panelText(9), first);
    EXPECT_EQ(form1().StatusBar1->panelText(11), second);
}

// With 7 and 8, raising the first to 8 meets the second, which moves on to 9. With 8 and 9 the
// first is already at its end, so nothing changes. With 3 and 7 there is room between them and
// only the clicked spinner moves.
INSTANTIATE_TEST_SUITE_P(
    Clicks, BlankSpinners,
    ::testing::Values(SpinCase{"FirstUpPushesSecond", 7, 8, "UpDown1", true, 8, 9},
                      SpinCase{"SecondDownPushesFirst", 2, 3, "UpDown2", false, 1, 2},
                      SpinCase{"FirstUpAtItsEnd", 8, 9, "UpDown1", true, 8, 9},
                      SpinCase{"SecondDownAtItsEnd", 1, 2, "UpDown2", false, 1, 2},
                      SpinCase{"FirstDownAlone", 3, 7, "UpDown1", false, 2, 7},
                      SpinCase{"SecondUpAlone", 3, 7, "UpDown2", true, 3, 8}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Runs as a plain test on the parameterised fixture, so it has no parameter and must not call
// GetParam.
TEST_F(BlankSpinners, UserStepsThroughTheRangeNeverMeet)
{
    // From 8 and 9: the first down to 2, then the second down onto it pushes the first on.
    for (int i = 0; i < 6; ++i)
        spinDown(&form1(), QStringLiteral("UpDown1"));
    // Six clicks take the second from 9 to 3 without touching the first; the seventh lands on 2
    // and pushes the first down to 1.
    for (int i = 0; i < 7; ++i)
        spinDown(&form1(), QStringLiteral("UpDown2"));
    EXPECT_EQ(form1().UpDown1->position(), 1);
    EXPECT_EQ(form1().UpDown2->position(), 2);
    EXPECT_EQ(form1().StatusBar1->panelText(9), QStringLiteral("1"));
    EXPECT_EQ(form1().StatusBar1->panelText(11), QStringLiteral("2"));
}

} // namespace
