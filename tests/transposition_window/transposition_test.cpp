#include "tests/transposition_window/form2_fixture.h"

#include "controls/status_bar.h"

#include <QTimer>

using namespace test_support;

namespace {

class Transposition : public Form2Fixture {
protected:
    QStringList keyCellTexts(int width)
    {
        QStringList texts;
        for (int column = 1; column <= width; ++column)
            texts << form2().TransKeyCells.text(column - 1);
        return texts;
    }
};

TEST_F(Transposition, RepeatedDigitsOverTenDigitsInRowsOfFour)
{
    // Key b, a, b, a. The table is to receive the ten digits 0 to 9 alone, so the fill is
    // stood in for.
    setMainKeys(QStringLiteral("2121"), QStringLiteral("4071852936123"));
    fetchKeys();
    filledUpAs(QStringLiteral("0123456789"));
    writeTable();
    ASSERT_EQ(form2().Label3->text(), QStringLiteral("3"));

    transpose();

    EXPECT_EQ(keyCellTexts(4), (QStringList{"1", "1", "2", "2"}));
    EXPECT_EQ(work().transposition().readOut.value_or(QString()), QStringLiteral("1593726048"));
    EXPECT_EQ(form2().unitTexts().value(QStringLiteral("FirstTranspositionText")), QStringLiteral("1593726048"));
    EXPECT_EQ(form2().Memo2->text(), QStringLiteral("1593726048"));
    EXPECT_EQ(form2().Label5->text(), QStringLiteral("10"));
    EXPECT_EQ(form2().StatusBar2->panelText(9), QStringLiteral("10"));

    EXPECT_EQ(cellText(3, 1), QStringLiteral("9"));
    EXPECT_EQ(cellText(3, 4), QStringLiteral("8"));
    EXPECT_TRUE(cellVisible(3, 1));
    EXPECT_TRUE(cellVisible(3, 4));
    for (int column : {2, 3}) {
        EXPECT_EQ(cellText(3, column), QStringLiteral("?"));
        EXPECT_FALSE(cellVisible(3, column)) << column;
    }
    EXPECT_FALSE(cellVisible(4, 1));
}

TEST_F(Transposition, LeadingZeroMovesTheFirstColumnToTheEnd)
{
    // 15 digits filled up by "52791": row 1 "0123456789", row 2 "0123452791".
    prepareTable(QStringLiteral("0123456789"), countingDigits(15));
    transpose();

    EXPECT_EQ(keyCellTexts(10), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}));
    // Columns 2 to 10 shift one place left, column 1 goes to the right end.
    for (int column = 1; column <= 10; ++column)
        EXPECT_EQ(cellText(1, column), QString::number(column % 10)) << column;
    EXPECT_EQ(work().transposition().readOut.value_or(QString()), QStringLiteral("11223344556277899100"));
    EXPECT_EQ(form2().Label5->text(), QStringLiteral("20"));
}

TEST_F(Transposition, AscendingKeyChangesNothing)
{
    prepareTable(QStringLiteral("1234567890"), countingDigits(15));
    transpose();

    EXPECT_EQ(keyCellTexts(10), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}));
    for (int column = 1; column <= 10; ++column)
        EXPECT_EQ(cellText(1, column), QString::number(column - 1)) << column;
    // Column by column as written.
    EXPECT_EQ(work().transposition().readOut.value_or(QString()), QStringLiteral("00112233445562778991"));
}

TEST_F(Transposition, HundredDigitsUnderARepeatedKeyAreAllReadOut)
{
    // Key e e e e e a b c d e: column order 6, 7, 8, 9, 5, 1, 2, 3, 4, 10.
    // 98 counting digits + "52": column c holds the digit c - 1 ten times, except that
    // column 9 ends in 5 and column 10 in 2.
    prepareTable(QStringLiteral("5555512345"), countingDigits(98));
    transpose();

    const QString expected = QString(10, u'5') + QString(10, u'6') + QString(10, u'7') + QString(9, u'8') + u'5' +
                             QString(10, u'4') + QString(10, u'0') + QString(10, u'1') + QString(10, u'2') +
                             QString(10, u'3') + QString(9, u'9') + u'2';
    EXPECT_EQ(work().transposition().readOut.value_or(QString()), expected);
    EXPECT_EQ(form2().Label5->text(), form2().Label4->text());
    EXPECT_EQ(form2().Label5->text(), QStringLiteral("100"));
}

TEST_F(Transposition, ShortLastRowKeepsItsDigitsVisibleWhereverTheyMove)
{
    // Key 9 0 0 0 0 0 0 0 0 0 0 1 over 105 digits: row 9 holds digits in columns 1 to 9.
    // Pass 1 swaps column 12 to place 1 (column 1 goes to place 12); pass 9 swaps it from
    // place 12 to place 2 (column 2 goes to place 12); the zeros stay. Order:
    // 12, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 2.
    prepareTable(QStringLiteral("900000000001"), countingDigits(100));
    transpose();

    // Row 9 before: 6 7 8 9 5 2 7 9 1 ? ? ?
    const QStringList rowNine{"?", "6", "8", "9", "5", "2", "7", "9", "1", "?", "?", "7"};
    for (int column = 1; column <= 12; ++column) {
        EXPECT_EQ(cellText(9, column), rowNine[column - 1]) << column;
        EXPECT_EQ(cellVisible(9, column), rowNine[column - 1] != QStringLiteral("?")) << column;
    }
    EXPECT_EQ(form2().Label5->text(), QStringLiteral("105"));
    // Column 12 held the digits at positions 11, 23, ..., 95 (8 rows); column 1 those at 0, 12, ..., 96.
    EXPECT_TRUE(work().transposition().readOut.value_or(QString()).startsWith(QStringLiteral("13579135") + QStringLiteral("024680246")));
}

TEST_F(Transposition, StepChainEndsAtTheTriangleHandOver)
{
    prepareTable(QStringLiteral("3920148576"), countingDigits(98));
    transpose();
    EXPECT_FALSE(enabled("BitBtn4"));
    EXPECT_TRUE(enabled("BitBtn5"));
    EXPECT_TRUE(enabled("BitBtn6"));
    for (const char* name : {"BitBtn2", "BitBtn7", "BitBtn3"})
        EXPECT_FALSE(enabled(name)) << name;

}

// The triangle window shows no text of its own before its first step takes the code text
// over: the filled-up digits are not the text it works on.
TEST_F(Transposition, TriangleWindowShowsNoTextUntilItsHandOver)
{
    prepareTable(QStringLiteral("3920148576"), countingDigits(98));
    transpose();

    ASSERT_FALSE(form3().isVisible());
    click(&form2(), QStringLiteral("BitBtn5"));
    EXPECT_TRUE(form3().isVisible());
    EXPECT_EQ(form3().Memo1->text(), QString());
    EXPECT_EQ(form3().Edit1->text(), QString());

    // Its hand-over takes the filled-up text, 100 digits, not the read-out.
    click(&form3(), QStringLiteral("BitBtn2"));
    EXPECT_EQ(form3().Memo1->text(), countingDigits(98) + QStringLiteral("52"));

    // Closed, the window comes back as it was through the same button.
    form3().Memo1->moveCursor(QTextCursor::End);
    form3().close();
    ASSERT_TRUE(enabled("BitBtn5"));
    click(&form2(), QStringLiteral("BitBtn5"));
    EXPECT_TRUE(form3().isVisible());
    EXPECT_EQ(form3().Memo1->text(), countingDigits(98) + QStringLiteral("52"));
    EXPECT_EQ(form3().Memo1->textCursor().position(), 100) << "not written anew";
}

} // namespace

// Once the main window starts again, a table half done under the old keys cannot be written
// from the new digits: the window is back at its start and takes the keys first.
TEST_F(Transposition, ResetInTheMainWindowClosesTheTableStepsUntilTheKeysAreFetchedAgain)
{
    setMainKeys(QStringLiteral("3141592653"), QStringLiteral("4071852936123"));
    setEncodedDigits(countingDigits(20));
    fetchKeys();
    fillUp(true);
    ASSERT_TRUE(enabled("BitBtn3"));

    click(&form1(), QStringLiteral("BitBtn3"));

    EXPECT_TRUE(enabled("BitBtn2"));
    for (const char* step : {"BitBtn7", "BitBtn3", "BitBtn4", "BitBtn5"})
        EXPECT_FALSE(enabled(step)) << step;
    EXPECT_EQ(form2().Edit5->text(), QStringLiteral("???????????????"));
    EXPECT_TRUE(form2().Timer1->isActive());
}
