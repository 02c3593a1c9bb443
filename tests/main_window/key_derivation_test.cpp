#include "tests/support/app_fixture.h"
#include "tests/main_window/input_steps.h"

#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QLineEdit>
#include <QPushButton>

using namespace test_support;
using namespace cells::colours;

namespace {

// The worked example used throughout, derived by hand from the rules:
//
// Date 14.07.1776 gives the six-digit date 471776; random number 72401.
// Differences (random - date, mod 10): 7-4=3, 2-7=5, 4-1=3, 0-7=3, 1-7=4 -> 35334.
// Extension (digit five and four places back): 3+5=8, 5+3=8, 3+3=6, 3+4=7, 4+8=2
// -> Edit6 3533488672.
// Phrase "Der Bote kam um acht Uhr nach Haus" -> DERBOTEKAMUMACHTUHRNACHHAUS.
//   Left  D E R B O T E K A M ranks (A1 B2 D3 E4 E5 K6 M7 O8 R9 T10): 3 4 9 2 8 0 5 6 1 7
//   Right U M A C H T U H R N ranks (A1 C2 H3 H4 M5 N6 R7 T8 U9 U10): 9 5 1 2 3 8 0 4 7 6
// Row 3 = left ranks + extended digits: 6 9 2 5 2 8 3 2 8 9.
// Row 4: each digit d replaced by the right rank under label d (1->9 2->5 3->1 4->2 5->3
//   6->8 7->0 8->4 9->7 0->6): 8 7 5 3 5 4 1 5 4 7 (no "0").
// Row 5, ranks of row 4 (1:c6, 3:c3, 4:c5 c8, 5:c2 c4 c7, 7:c1 c9, 8:c0 last):
//   0 8 5 2 6 3 1 7 4 9.
// Chain row 1: 8+7 7+5 5+3 3+5 5+4 4+1 1+5 5+4 4+7, then 7 + first = 5 2 8 8 9 5 6 9 1 2.
// Further digits: the digit ten places back plus the digit nine places back.
const QStringList kChainRows = {
    QStringLiteral("0852631749"), QStringLiteral("5288956912"), QStringLiteral("7067415039"),
    QStringLiteral("7631565326"), QStringLiteral("3946118589"), QStringLiteral("2307293371"),
};
// Agent 17: from cells 48 (8) and 49 (9) on, each digit is the sum of the two before it.
const QStringList kExtendedRows = {
    QStringLiteral("7639213471"), QStringLiteral("8976392134"), QStringLiteral("7189763921"),
    QStringLiteral("3471897639"), QStringLiteral("2134718976"), QStringLiteral("3921347189"),
};
// Agent 16: lengths 16+7=23 and 16+1=17. Columns by rank 1..9,0 are 6 3 5 8 2 4 7 1 9 0,
// five rows each.
const QString kReadOut16 = QStringLiteral("65583" "87167" "51619" "13287" "86340"
                                          "94512" "90353" "20693" "29691" "57732");
// Agent 17: lengths 17+7=24 and 17+6=23, ten rows each.
const QString kReadOut17 = QStringLiteral("6558323787" "8716969141" "5161196914" "1328732378" "8634378732"
                                          "9451237873" "9035419691" "2069691419" "2969141969" "5773787323");

const QString kPhrase = QStringLiteral("Der Bote kam um acht Uhr nach Haus");

class KeyDerivation : public AppFixture {
protected:
    // Sets date 14.07.1776, the random number, the phrase and the agent number as a user
    // does, after cleaning the start message.
    void enterKeyMaterial(const QString& randomNumber, const QString& phrase, int agent)
    {
        click(&form1(), QStringLiteral("BitBtn2"));
        spin(QStringLiteral("UpDown3"), 14 - form1().UpDown3->position());
        spin(QStringLiteral("UpDown4"), 7 - form1().UpDown4->position());
        retype(QStringLiteral("Edit9"), QStringLiteral("1776"));
        retype(QStringLiteral("ComboBox2"), randomNumber);
        retype(QStringLiteral("ComboBox3"), phrase);
        spin(QStringLiteral("UpDown6"), agent - form1().UpDown6->position());
        ASSERT_EQ(form1().Label7->text(), QStringLiteral("471776"));
        ASSERT_EQ(form1().Edit5->text(), QString::number(agent));
    }
    void press() { click(&form1(), QStringLiteral("BitBtn6")); }

    void retype(const QString& controlName, const QString& text) { test_support::retype(&form1(), controlName, text); }
    void spin(const QString& upDownName, int clicks) { test_support::spin(&form1(), upDownName, clicks); }

    QString basis(int row, int firstColumn = 0)
    {
        QString joined;
        for (int column = firstColumn; column < firstColumn + 10; ++column)
            joined += form1().BasisCells.text(TForm1::basisIndex(row, column));
        return joined;
    }
    QString chain(int row)
    {
        QString joined;
        for (int column = 0; column < 10; ++column)
            joined += form1().ChainCells.text(TForm1::chainIndex(row, column));
        return joined;
    }
    QStringList chainRows(int first, int count)
    {
        QStringList rows;
        for (int row = first; row < first + count; ++row)
            rows << chain(row);
        return rows;
    }
    void expectBasisFontColour(int row, int firstColumn, cells::Rgb colour)
    {
        for (int column = firstColumn; column < firstColumn + 10; ++column)
            EXPECT_EQ(form1().BasisCells.at(TForm1::basisIndex(row, column)).fontColor, colour)
                << "row " << row << " column " << column;
    }
    void expectChainFontColour(int firstCell, int lastCell, cells::Rgb colour)
    {
        for (int i = firstCell; i <= lastCell; ++i)
            EXPECT_EQ(form1().ChainCells.at(i).fontColor, colour) << "chain cell " << i;
    }
    QString panel(int index) { return form1().StatusBar1->panelText(index); }
};

TEST_F(KeyDerivation, PressWithAgentSixteenDerivesDigitsBlockAndKeys)
{
    enterKeyMaterial(QStringLiteral("72401"), kPhrase, 16);
    press();
    ASSERT_TRUE(messages().empty());

    EXPECT_EQ(work().cleanedPhrase(), QStringLiteral("DERBOTEKAMUMACHTUHRNACHHAUS"));
    EXPECT_EQ(form1().ComboBox3->currentText(), work().cleanedPhrase());
    EXPECT_EQ(texts(form1().DateDigitCells).join(QString()), QStringLiteral("471776"));
    EXPECT_EQ(texts(form1().RandomDigitCells).join(QString()), QStringLiteral("72401"));
    EXPECT_EQ(texts(form1().DifferenceCells).join(QString()), QStringLiteral("35334"));
    EXPECT_EQ(form1().Edit6->text(), QStringLiteral("3533488672"));

    EXPECT_EQ(basis(0, 0), QStringLiteral("DERBOTEKAM"));
    EXPECT_EQ(basis(0, 11), QStringLiteral("UMACHTUHRN"));
    EXPECT_EQ(basis(1, 0), QStringLiteral("3492805617"));
    EXPECT_EQ(basis(1, 11), QStringLiteral("9512380476"));
    EXPECT_EQ(basis(2, 0), QStringLiteral("3533488672"));
    EXPECT_EQ(basis(2, 11), QStringLiteral("1234567890"));
    EXPECT_EQ(basis(3, 0), QStringLiteral("6925283289"));
    EXPECT_EQ(basis(4, 0), QStringLiteral("8753541547"));
    EXPECT_EQ(basis(5, 0), QStringLiteral("0852631749"));
    for (int row = 3; row <= 5; ++row)
        EXPECT_EQ(basis(row, 11), QString()) << "right half of row " << row << " stays empty";
    for (int row = 0; row <= 5; ++row)
        EXPECT_EQ(form1().BasisCells.text(TForm1::basisIndex(row, 10)), QString()) << "separator row " << row;
    expectBasisFontColour(0, 0, clWhite);
    expectBasisFontColour(1, 0, clRed);
    expectBasisFontColour(1, 11, clRed);
    expectBasisFontColour(2, 0, clYellow);
    expectBasisFontColour(3, 0, clGreen);
    expectBasisFontColour(4, 0, clWhite);
    expectBasisFontColour(5, 0, clRed);

    EXPECT_EQ(chainRows(0, 6), kChainRows);
    expectChainFontColour(0, 9, clGreen);
    expectChainFontColour(10, 19, clBlack);
    expectChainFontColour(20, 59, clRed);
    for (int i = 60; i < 110; ++i)
        EXPECT_EQ(form1().ChainCells.text(i), QStringLiteral("?")) << "chain cell " << i;
    EXPECT_FALSE(form1().ChainCells.at(69).visible);
    EXPECT_FALSE(form1().ChainCells.at(109).visible);

    EXPECT_EQ(form1().Label3->text(), QStringLiteral("16"));
    EXPECT_EQ(form1().Label4->text(), QStringLiteral("23"));
    EXPECT_EQ(form1().Label5->text(), QStringLiteral("17"));
    EXPECT_EQ(form1().Memo2->text(), kReadOut16);
    EXPECT_EQ(form1().Label6->text(), QStringLiteral("65583871675161913287863"));
    EXPECT_EQ(form1().Label8->text(), QStringLiteral("40945129035320693"));
    EXPECT_EQ(panel(5), QStringLiteral("72401"));
    EXPECT_EQ(panel(19), QStringLiteral("23; 17"));
}

TEST_F(KeyDerivation, PressLocksTheBasicDataAndOpensTheNextSteps)
{
    enterKeyMaterial(QStringLiteral("72401"), kPhrase, 16);
    press();

    EXPECT_TRUE(form1().CheckBox1->isEnabled());
    EXPECT_TRUE(form1().Button1->isEnabled());
    for (QWidget* locked : std::initializer_list<QWidget*>{form1().Edit9, form1().UpDown5, form1().UpDown1,
                                                           form1().UpDown2, form1().UpDown6, form1().ComboBox2,
                                                           form1().ComboBox3, form1().BitBtn5, form1().BitBtn6})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    for (QWidget* kept : std::initializer_list<QWidget*>{form1().UpDown3, form1().UpDown4, form1().Edit5,
                                                         form1().ComboBox1, form1().RadioGroup1})
        EXPECT_TRUE(kept->isEnabled()) << kept->objectName().toStdString();
}

TEST_F(KeyDerivation, AgentAboveSixteenExtendsTheBlockAndReadsTenRows)
{
    enterKeyMaterial(QStringLiteral("72401"), kPhrase, 17);
    press();
    ASSERT_TRUE(messages().empty());

    EXPECT_EQ(chainRows(0, 5), kChainRows.mid(0, 5));
    EXPECT_EQ(chainRows(5, 6), kExtendedRows);
    expectChainFontColour(50, 109, clNavy);
    for (int i = 50; i < 110; ++i)
        EXPECT_TRUE(form1().ChainCells.at(i).visible) << "chain cell " << i;

    EXPECT_EQ(form1().Label3->text(), QStringLiteral("17"));
    EXPECT_EQ(form1().Label4->text(), QStringLiteral("24"));
    EXPECT_EQ(form1().Label5->text(), QStringLiteral("23"));
    EXPECT_EQ(form1().Memo2->text(), kReadOut17);
    EXPECT_EQ(form1().Label6->text(), QStringLiteral("655832378787169691415161"));
    EXPECT_EQ(form1().Label8->text(), QStringLiteral("19691413287323788634378"));
    EXPECT_EQ(panel(19), QStringLiteral("24; 23"));
}

TEST_F(KeyDerivation, TypedAgentNumberAboveSixteenAlsoReadsTenRowsPerColumn)
{
    enterKeyMaterial(QStringLiteral("72401"), kPhrase, 16);
    retype(QStringLiteral("Edit5"), QStringLiteral("17"));
    press();

    EXPECT_EQ(form1().Memo2->text(), kReadOut17);
    EXPECT_EQ(form1().Label6->text().size(), 24);
    EXPECT_EQ(form1().Label8->text().size(), 23);
}

struct RecodedRow {
    const char* randomNumber;
    const char* row3;
    const char* row4;
    const char* row5;
};

class RecodedRowRanks : public KeyDerivation, public ::testing::WithParamInterface<RecodedRow> {};

TEST_P(RecodedRowRanks, ZeroCountsAsTenAndEqualDigitsRankFromTheLeft)
{
    const RecodedRow& row = GetParam();
    enterKeyMaterial(QString::fromLatin1(row.randomNumber), kPhrase, 16);
    press();
    ASSERT_TRUE(messages().empty());
    EXPECT_EQ(basis(3), QString::fromLatin1(row.row3));
    EXPECT_EQ(basis(4), QString::fromLatin1(row.row4));
    EXPECT_EQ(basis(5), QString::fromLatin1(row.row5));
    EXPECT_EQ(chain(0), QString::fromLatin1(row.row5));
}

INSTANTIATE_TEST_SUITE_P(
    KeyDerivation, RecodedRowRanks,
    ::testing::Values(
        // No "0" in row 4: its largest digit (8, column 0) takes the last rank, "0".
        RecodedRow{"72401", "6925283289", "8753541547", "0852631749"},
        // Differences 4 3 1 2 5, extended 4312574372: row 3 = 7704379989 has three 7s, which
        // lead to the right rank "0"; those zeros take ranks 8, 9 and "0" from left to right.
        RecodedRow{"80292", "7704379989", "0062107747", "8942105637"}));

TEST_F(KeyDerivation, PhraseUnderTenLettersStopsAtTheSumRow)
{
    enterKeyMaterial(QStringLiteral("72401"), QStringLiteral("Kurz!"), 16);
    press();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("'' ist kein gültiger Integerwert"));
    EXPECT_EQ(form1().ComboBox3->currentText(), QStringLiteral("KURZ"));
    EXPECT_EQ(form1().Edit6->text(), QStringLiteral("3533488672"));
    EXPECT_EQ(basis(0, 0), QStringLiteral("KURZ"));
    EXPECT_EQ(basis(0, 11), QString());
    // K1 R2 U3 Z4; the empty letter cells get no rank.
    EXPECT_EQ(basis(1, 0), QStringLiteral("1324"));
    // 1+3, 3+5, 2+3, 4+3, then the first empty rank stops the press.
    EXPECT_EQ(basis(3, 0), QStringLiteral("4857"));
    EXPECT_EQ(basis(2, 11), QString()) << "the labels come after the stop";
    EXPECT_EQ(chain(0), QStringLiteral("??????????"));
    EXPECT_EQ(form1().Label3->text(), QStringLiteral("??"));
    EXPECT_EQ(form1().Label6->text(), QStringLiteral("???"));
    EXPECT_EQ(form1().Memo2->text(), QString());
}

TEST_F(KeyDerivation, PhraseUnderTwentyLettersStopsAtTheFirstChainRow)
{
    // DERBOTEKAM UMACHT: right ranks U6 M4 A1 C2 H3 T5 and four empty cells.
    enterKeyMaterial(QStringLiteral("72401"), QStringLiteral("Der Bote kam um acht"), 16);
    press();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("'' ist kein gültiger Integerwert"));
    EXPECT_EQ(basis(1, 11), QStringLiteral("641235"));
    EXPECT_EQ(basis(3), QStringLiteral("6925283289"));
    // Labels 7 to 0 lead to empty ranks: 6->5 9->- 2->4 5->3 2->4 8->- 3->1 2->4 8->- 9->-.
    EXPECT_EQ(basis(4), QStringLiteral("543414"));
    EXPECT_EQ(form1().BasisCells.text(TForm1::basisIndex(4, 1)), QString());
    // Ranks 1:c6 2:c3 3:c2 4:c4 5:c7 6:c0, copied into the chain's order row.
    const QStringList order = {QStringLiteral("6"), QString(), QStringLiteral("3"), QStringLiteral("2"),
                               QStringLiteral("4"), QString(), QStringLiteral("1"), QStringLiteral("5"),
                               QString(), QString()};
    EXPECT_EQ(texts(form1().ChainCells).mid(0, 10), order);
    EXPECT_EQ(chain(1), QStringLiteral("??????????"));
    EXPECT_EQ(form1().Label3->text(), QStringLiteral("??"));
}

TEST_F(KeyDerivation, AgentNumberThatIsNoNumberStopsAfterTheChainBlock)
{
    enterKeyMaterial(QStringLiteral("72401"), kPhrase, 16);
    retype(QStringLiteral("Edit5"), QStringLiteral("x"));
    press();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("'x' ist kein gültiger Integerwert"));
    EXPECT_EQ(chainRows(0, 6), kChainRows);
    EXPECT_EQ(form1().Label3->text(), QStringLiteral("??"));
    EXPECT_EQ(form1().Label4->text(), QStringLiteral("??"));
    EXPECT_EQ(form1().Memo2->text(), QString());
    EXPECT_EQ(panel(19), QString());
}

struct UnfinishedDigits {
    const char* year;
    const char* randomNumber;
    const char* dateCells;
    const char* randomCells;
    const char* differences;
};

class DigitCellStillUnset : public KeyDerivation, public ::testing::WithParamInterface<UnfinishedDigits> {};

TEST_P(DigitCellStillUnset, StopsTheSubtractionWithEarlierDifferencesKept)
{
    const UnfinishedDigits& row = GetParam();
    enterKeyMaterial(QStringLiteral("72401"), kPhrase, 16);
    retype(QStringLiteral("Edit9"), QString::fromLatin1(row.year));
    retype(QStringLiteral("ComboBox2"), QString::fromLatin1(row.randomNumber));
    press();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("'?' ist kein gültiger Integerwert"));
    EXPECT_EQ(texts(form1().DateDigitCells).join(QString()), QString::fromLatin1(row.dateCells));
    EXPECT_EQ(texts(form1().RandomDigitCells).join(QString()), QString::fromLatin1(row.randomCells));
    EXPECT_EQ(texts(form1().DifferenceCells).join(QString()), QString::fromLatin1(row.differences));
    EXPECT_EQ(form1().Edit6->text(), QString::fromLatin1(row.differences).remove(u'?'));
    EXPECT_EQ(basis(0, 0), QString()) << "the phrase letters come after the stop";
}

INSTANTIATE_TEST_SUITE_P(KeyDerivation, DigitCellStillUnset,
                         ::testing::Values(
                             // Date 4717: cells 4 and 5 keep "?"; 7-4 2-7 4-1 0-7, then 1-"?".
                             UnfinishedDigits{"17", "72401", "4717??", "72401", "3533?"},
                             // Fifth random character a letter: 7-4 2-7 4-1 0-7, then "?"-7.
                             UnfinishedDigits{"1776", "7240a", "471776", "7240?", "3533?"}));

struct FailedPress {
    const char* field;
    const char* typed;
    const char* message;
    const char* focused;
    const char* mended;
};

class FailedPressLeavesTheChain : public KeyDerivation, public ::testing::WithParamInterface<FailedPress> {};

// A press that meets a text that is no number keeps what it wrote but moves nothing on:
// the inputs stay open, the press stays usable, "Keyword anwenden" stays shut, and the
// focus waits in the field to mend.
TEST_P(FailedPressLeavesTheChain, InputsOpenPressUsableFocusOnTheFaultyField)
{
    const FailedPress& row = GetParam();
    enterKeyMaterial(QStringLiteral("72401"), kPhrase, 16);
    retype(QString::fromLatin1(row.field), QString::fromLatin1(row.typed));
    if (*row.typed == '\0')
        QTest::keyClick(control<QLineEdit>(&form1(), QString::fromLatin1(row.field)), Qt::Key_Backspace);
    clearMessages();
    press();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QString::fromUtf8(row.message));
    EXPECT_TRUE(form1().BitBtn6->isEnabled());
    EXPECT_FALSE(form1().Button1->isEnabled());
    EXPECT_FALSE(form1().CheckBox1->isEnabled());
    for (QWidget* input : std::initializer_list<QWidget*>{form1().Edit9, form1().UpDown5, form1().UpDown1,
                                                          form1().UpDown2, form1().UpDown6, form1().ComboBox2,
                                                          form1().ComboBox3})
        EXPECT_TRUE(input->isEnabled()) << input->objectName().toStdString();
    EXPECT_EQ(form1().focusWidget(), findControl(&form1(), QString::fromLatin1(row.focused)));

    // Mended, the same press goes through.
    retype(QString::fromLatin1(row.field), QString::fromLatin1(row.mended));
    clearMessages();
    press();
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(form1().BitBtn6->isEnabled());
    EXPECT_TRUE(form1().Button1->isEnabled());
    EXPECT_EQ(chainRows(0, 6), kChainRows);
}

INSTANTIATE_TEST_SUITE_P(
    KeyDerivation, FailedPressLeavesTheChain,
    ::testing::Values(FailedPress{"Edit5", "x7", "'x7' ist kein gültiger Integerwert", "Edit5", "16"},
                      // The year is no longer refused while it is typed; the press reports it.
                      FailedPress{"Edit9", "19a9", "'19a9' ist kein gültiger Integerwert", "Edit9", "1776"},
                      FailedPress{"Edit9", "", "'' ist kein gültiger Integerwert", "Edit9", "1776"},
                      // Date 4717: the fifth date cell still shows "?".
                      FailedPress{"Edit9", "17", "'?' ist kein gültiger Integerwert", "Edit9", "1776"},
                      FailedPress{"ComboBox2", "7240a", "'?' ist kein gültiger Integerwert", "ComboBox2", "72401"},
                      FailedPress{"ComboBox3", "Kurz!", "'' ist kein gültiger Integerwert", "ComboBox3",
                                  "Der Bote kam um acht Uhr nach Haus"}));

// The reset takes the extension of the message before away: the block shows only what the
// press of the new message wrote.
TEST_F(KeyDerivation, SecondPressWithAgentSixteenAfterSeventeenAndTheResetShowsNoOldExtension)
{
    std::vector<bool> visibleAtStart;
    for (int i = 0; i < form1().ChainCells.size(); ++i)
        visibleAtStart.push_back(form1().ChainCells.at(i).visible);
    enterKeyMaterial(QStringLiteral("72401"), kPhrase, 17);
    press();
    click(&form1(), QStringLiteral("BitBtn3"));
    form1().Memo1->setFocus();
    type(&form1(), QStringLiteral("Memo1"), QStringLiteral("Noch einmal"));
    enterKeyMaterial(QStringLiteral("72401"), kPhrase, 16);
    press();
    ASSERT_TRUE(messages().empty());

    EXPECT_EQ(chainRows(0, 6), kChainRows);
    expectChainFontColour(50, 59, clRed);
    EXPECT_EQ(chainRows(6, 5), QStringList(5, QStringLiteral("??????????")));
    for (int i = 60; i < 110; ++i)
        EXPECT_EQ(form1().ChainCells.at(i).visible, visibleAtStart[std::size_t(i)]) << "chain cell " << i;
    EXPECT_EQ(form1().Label4->text(), QStringLiteral("23"));
    EXPECT_EQ(form1().Label5->text(), QStringLiteral("17"));
    EXPECT_EQ(form1().Memo2->text(), kReadOut16);
    EXPECT_EQ(form1().Label6->text(), QStringLiteral("65583871675161913287863"));
    EXPECT_EQ(form1().Label8->text(), QStringLiteral("40945129035320693"));
}

} // namespace
