/*
 * Checks how the transposition window fills the encoded digits up to a multiple of five and writes
 * them row by row into the table of the first transposition. The tests record keys and digits in
 * the work, press the buttons in their working order (fetch the keys, fill up, write the table)
 * and read back fields, button states and cells. Most inputs come from countingDigits, where a
 * digit's value tells its position modulo ten. Refused steps are covered too: they give one
 * message and leave fields and buttons as they were.
 */
#include "tests/transposition_window/form2_fixture.h"

#include "controls/random_source.h"

using namespace test_support;

namespace {

// The length of key 1 sets the number of table columns, so these two keys give tables ten and
// twelve columns wide.
const QString kTenDigitKey = QStringLiteral("3920148576");
const QString kTwelveDigitKey = QStringLiteral("392014857612");
const QString kKey2 = QStringLiteral("4071852936123");

class FillUp : public Form2Fixture {
protected:
    void fetchTenDigitKey()
    {
        // The keys have to be recorded first, because the fetch takes over what the work holds at
        // that moment.
        setMainKeys(kTenDigitKey, kKey2);
        fetchKeys();
    }
};

TEST_F(FillUp, NinetyEightDigitsGetTwoDigitsOfTheFixedPattern)
{
    fetchTenDigitKey();
    setEncodedDigits(countingDigits(98));
    fillUp(true);

    // 98 mod 5 = 3, so 5 - 3 = 2 digits: "52" from "5279143976438".
    EXPECT_EQ(form2().Edit6->text(), QStringLiteral("2"));
    EXPECT_EQ(form2().Edit5->text(), QStringLiteral("5279143976438"));
    EXPECT_EQ(form2().Edit7->text(), QStringLiteral("52"));
    EXPECT_EQ(work().codeDigits(), countingDigits(98) + QStringLiteral("52"));
    // The buttons lead through the steps: a fill that succeeded cannot be repeated, and writing
    // the table becomes possible.
    EXPECT_FALSE(enabled("BitBtn7"));
    EXPECT_TRUE(enabled("BitBtn3"));
}

// The number of digits before the fill and the digits it should add. The expected count is taken
// from the length of appended, so the two cannot disagree.
struct FillCase {
    int digits;
    QString appended;
};

class FillCount : public FillUp, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillCount, IsOneToFiveNeverZero)
{
    const FillCase& c = GetParam();
    fetchTenDigitKey();
    setEncodedDigits(countingDigits(c.digits));
    fillUp(true);
    // The count is 5 minus the length modulo 5. For 96 digits that is 5 - 1 = 4, hence "5279"; for
    // 99 it is 5 - 4 = 1, hence "5".
    EXPECT_EQ(form2().Edit6->text(), QString::number(c.appended.length()));
    EXPECT_EQ(form2().Edit7->text(), c.appended);
    EXPECT_EQ(work().codeDigits(), countingDigits(c.digits) + c.appended);
}

// A length already divisible by five still gets five digits.
INSTANTIATE_TEST_SUITE_P(Lengths, FillCount,
                         ::testing::Values(FillCase{100, QStringLiteral("52791")}, FillCase{0, QStringLiteral("52791")},
                                           FillCase{99, QStringLiteral("5")}, FillCase{96, QStringLiteral("5279")}));

TEST_F(FillUp, RandomPatternIsTenFreshDigits)
{
    fetchTenDigitKey();
    setEncodedDigits(countingDigits(98));
    fillUp(false);

    const QString pattern = form2().Edit5->text();
    ASSERT_EQ(pattern.length(), 10);
    for (const QChar c : pattern)
        EXPECT_TRUE(c >= u'0' && c <= u'9') << pattern.toStdString();
    // Of the ten digits only as many as needed are used, taken from the front: two for 98 digits.
    EXPECT_EQ(form2().Edit7->text(), pattern.left(2));
    EXPECT_EQ(work().codeDigits(), countingDigits(98) + pattern.left(2));

    // Another run with another seed draws other digits.
    controls::MessageRecorder otherMessages;
    Project1 otherRun(otherMessages, 2);
    otherRun.form1().Label6->setText(kTenDigitKey);
    otherRun.form2().BitBtn2Click();
    otherRun.form1().Memo4->setText(countingDigits(98));
    otherRun.form2().BitBtn7Click();
    EXPECT_NE(otherRun.form2().Edit5->text(), pattern);
}

TEST_F(FillUp, RandomDigitsAreDrawnAlsoForTheFixedPattern)
{
    // Two runs from the same seed, one with each pattern, leave the generator in the same place.
    fetchTenDigitKey();
    setEncodedDigits(countingDigits(98));
    fillUp(true);

    controls::MessageRecorder otherMessages;
    // The same seed as the fixture's run, so both generators start alike. The fixture's helpers
    // act on its own windows only, which is why this run is driven through its controls directly.
    Project1 otherRun(otherMessages, seed_);
    otherRun.form1().Label6->setText(kTenDigitKey);
    otherRun.form2().BitBtn2Click();
    otherRun.form1().Memo4->setText(countingDigits(98));
    // The one intended difference between the runs: this one uses the random pattern.
    otherRun.form2().CheckBox1->setChecked(false);
    otherRun.form2().BitBtn7Click();

    // Compares the next draws of both generators. Had the fixed pattern skipped its draws, the
    // sequences would be shifted against each other; five equal numbers below a million are no
    // coincidence.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(form2().random().below(1000000), otherRun.form2().random().below(1000000));
}

TEST_F(FillUp, EmptyEncodedTextGetsFiveDigits)
{
    fetchTenDigitKey();
    setEncodedDigits(QString());
    // 0 modulo 5 is 0, so the rule for lengths divisible by five applies and the empty text gets
    // the full five digits.
    fillUp(true);
    EXPECT_EQ(form2().Edit6->text(), QStringLiteral("5"));
    EXPECT_EQ(work().codeDigits(), QStringLiteral("52791"));

    writeTable();
    EXPECT_EQ(form2().Label3->text(), QStringLiteral("1"));
    EXPECT_EQ(form2().Label4->text(), QStringLiteral("5"));
    // Five digits fill half of the first row. The cells after them keep the question mark and are
    // hidden.
    for (int column = 1; column <= 10; ++column) {
        EXPECT_EQ(cellText(1, column), column <= 5 ? QString(u"52791"[column - 1]) : QStringLiteral("?"));
        EXPECT_EQ(cellVisible(1, column), column <= 5) << column;
    }
    // Row heads are counted from 0 but table rows from 1, so index 0 belongs to row 1.
    EXPECT_TRUE(form2().TransRowHeads.at(0).visible);
    EXPECT_FALSE(form2().TransRowHeads.at(1).visible);
}

TEST_F(FillUp, FiveGroupViewIsTakenWithoutItsBlanks)
{
    fetchTenDigitKey();
    // 18 digits as the main window's five-group view shows them.
    setEncodedDigits(QStringLiteral("01234 56789 01234 567"));
    fillUp(true);
    // 18 modulo 5 is 3, so two digits are missing. Had the three blanks been counted, the length
    // of 21 would have asked for four.
    EXPECT_EQ(form2().Edit6->text(), QStringLiteral("2"));
    EXPECT_EQ(work().codeDigits(), QStringLiteral("01234567890123456752"));
    EXPECT_TRUE(messages().empty());

    writeTable();
    EXPECT_EQ(form2().Memo1->text(), QStringLiteral("01234567890123456752"));
    EXPECT_EQ(form2().Label4->text(), QStringLiteral("20"));
    // The sixth cell holds the sixth digit; a blank left in the text would have landed here.
    EXPECT_EQ(cellText(1, 6), QStringLiteral("5"));
}

TEST_F(FillUp, EditedEncodedTextIsRefused)
{
    fetchTenDigitKey();
    // Records a known code first, so that the check after each refusal can show it untouched.
    workToArrange().recordEncoding(QStringLiteral("0123456789"), true);
    // A letter, a line break and a hyphen: unlike the blanks between groups, none of these is
    // skipped.
    for (const QString& shown : {QStringLiteral("01234 5678X"), QStringLiteral("01234\r\n56789"),
                                 QStringLiteral("0123-456")}) {
        SCOPED_TRACE(shown.toStdString());
        // Each round expects exactly one message, so those of the round before must go.
        clearMessages();
        setEncodedDigits(shown);
        fillUp(true);
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].caption, QStringLiteral("Achtung"));
        EXPECT_EQ(messages()[0].text, QStringLiteral("Der codierte Eingabetext im Hauptfenster enthält Zeichen, die "
                                                     "keine Ziffern sind - so kann nicht aufgefüllt werden."));
        EXPECT_EQ(work().codeDigits(), QStringLiteral("0123456789"));
        EXPECT_EQ(form2().Edit5->text(), QStringLiteral("???????????????"));
        EXPECT_EQ(form2().Edit6->text(), QStringLiteral("?"));
        EXPECT_EQ(form2().Edit7->text(), QStringLiteral("????"));
        // The fill stays available after a refusal, which also lets the next round press the
        // button again.
        EXPECT_TRUE(enabled("BitBtn7"));
        EXPECT_FALSE(enabled("BitBtn3"));
    }
}

using WriteTable = Form2Fixture;

TEST_F(WriteTable, TenColumnsHoldOneHundredDigitsInTenRows)
{
    prepareTable(kTenDigitKey, countingDigits(98));

    const QString written = countingDigits(98) + QStringLiteral("52");
    EXPECT_EQ(form2().Memo1->text(), written);
    EXPECT_EQ(form2().Label4->text(), QStringLiteral("100"));
    EXPECT_EQ(form2().Label3->text(), QStringLiteral("10"));
    for (int row = 1; row <= 10; ++row) {
        for (int column = 1; column <= 10; ++column) {
            // Rows and columns count from 1 and the string from 0. Row 10, column 9 gives 9 * 10 +
            // 9 - 1 = 98, the first digit added by the fill.
            EXPECT_EQ(cellText(row, column), QString(written[(row - 1) * 10 + column - 1])) << row << "," << column;
            EXPECT_TRUE(cellVisible(row, column)) << row << "," << column;
        }
    }
    EXPECT_EQ(cellText(10, 9), QStringLiteral("5"));
    EXPECT_EQ(cellText(10, 10), QStringLiteral("2"));
    // The table has fifty rows; those below the last used one are hidden together with their
    // heads.
    for (int row = 11; row <= 50; ++row) {
        EXPECT_FALSE(form2().TransRowHeads.at(row - 1).visible) << row;
        for (int column = 1; column <= 50; ++column)
            EXPECT_FALSE(cellVisible(row, column)) << row << "," << column;
    }
    for (int row = 1; row <= 10; ++row)
        EXPECT_TRUE(form2().TransRowHeads.at(row - 1).visible) << row;
    EXPECT_FALSE(enabled("BitBtn3"));
    EXPECT_FALSE(enabled("BitBtn7"));
    EXPECT_TRUE(enabled("BitBtn4"));
}

TEST_F(WriteTable, TwelveColumnsLeaveTheNinthRowShort)
{
    prepareTable(kTwelveDigitKey, countingDigits(100));

    // 105 digits in rows of 12: 8 full rows (96) and 9 digits in row 9.
    EXPECT_EQ(form2().Label4->text(), QStringLiteral("105"));
    EXPECT_EQ(form2().Label3->text(), QStringLiteral("9"));
    // Digits 96 to 104 of the filled text: "6789" from the counting digits, then the fill "52791".
    const QString rowNine = QStringLiteral("678952791");
    for (int column = 1; column <= 12; ++column) {
        const bool filled = column <= 9;
        EXPECT_EQ(cellText(9, column), filled ? QString(rowNine[column - 1]) : QStringLiteral("?")) << column;
        EXPECT_EQ(cellVisible(9, column), filled) << column;
        EXPECT_TRUE(cellVisible(8, column)) << column;
    }
    EXPECT_TRUE(form2().TransRowHeads.at(8).visible);
    for (int row = 10; row <= 50; ++row)
        EXPECT_FALSE(form2().TransRowHeads.at(row - 1).visible) << row;
}

TEST_F(WriteTable, EnterPressesTheEnabledOkButton)
{
    // The steps are done singly because prepareTable would press the OK button itself and leave
    // nothing for Enter to do.
    setMainKeys(kTenDigitKey, kKey2);
    setEncodedDigits(countingDigits(98));
    fetchKeys();
    fillUp(true);
    form2().show();
    // Enter in a single-line field, which does not take the key itself.
    type(&form2(), QStringLiteral("Edit5"), QStringLiteral("\n"));
    EXPECT_EQ(form2().Label4->text(), QStringLiteral("100"));
    EXPECT_FALSE(enabled("BitBtn3"));
}

TEST_F(WriteTable, DigitsBeyondTheTableAreRefused)
{
    // 500 digits fill up to 505; ten columns of fifty rows hold 500.
    setMainKeys(kTenDigitKey, kKey2);
    // 500 is already divisible by five, so five more digits are added and the capacity is exceeded
    // by just these.
    setEncodedDigits(countingDigits(500));
    fetchKeys();
    fillUp(true);
    writeTable();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].caption, QStringLiteral("Achtung"));
    EXPECT_EQ(messages()[0].text, QStringLiteral("Der Codesatz hat 505 Ziffern - die Tabelle der ersten Transposition "
                                                 "fasst unter dem Schlüssel von 10 Ziffern nur 500 (50 Zeilen)."));
    // The refusal comes before anything is written: the button stays enabled, and fields, cells
    // and even the last row head are unchanged.
    EXPECT_TRUE(enabled("BitBtn3"));
    EXPECT_FALSE(enabled("BitBtn4"));
    EXPECT_EQ(form2().Memo1->text(), QString());
    EXPECT_EQ(form2().Label3->text(), QStringLiteral("???"));
    EXPECT_EQ(form2().Label4->text(), QStringLiteral("???"));
    EXPECT_EQ(cellText(1, 1), QStringLiteral("?"));
    EXPECT_TRUE(form2().TransRowHeads.at(49).visible);
}

TEST_F(WriteTable, KeyChangedInTheMainWindowSinceTheHandOverIsRefused)
{
    setMainKeys(kTenDigitKey, kKey2);
    setEncodedDigits(countingDigits(98));
    fetchKeys();
    // The key is replaced only after the fetch and the fill have succeeded with a good one, so the
    // refusal has to come from the table step.
    fillUp(true);
    // The table step reads key 1 afresh; here it no longer holds a digit.
    setMainKeys(QStringLiteral("???"), kKey2);
    writeTable();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("Der erste Transpositions-Key enthält keine Ziffer - "
                                                 "die Tabelle kann nicht angelegt werden."));
    EXPECT_TRUE(enabled("BitBtn3"));
    EXPECT_EQ(cellText(1, 1), QStringLiteral("?"));
    EXPECT_EQ(form2().Label3->text(), QStringLiteral("???"));
}

TEST_F(WriteTable, FullTableIsAccepted)
{
    // 495 digits fill up to exactly 500, the capacity.
    prepareTable(kTenDigitKey, countingDigits(495));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(form2().Label3->text(), QStringLiteral("50"));
    // The last cell is digit 49 * 10 + 10 - 1 = 499, the final "1" of the fill "52791".
    EXPECT_EQ(cellText(50, 10), QStringLiteral("1"));
    EXPECT_TRUE(cellVisible(50, 10));
    EXPECT_TRUE(form2().TransRowHeads.at(49).visible);
}

} // namespace
