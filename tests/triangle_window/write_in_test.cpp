/*
 * Drives the triangle window's write-in and read-out through its buttons and checks the cells, the
 * fields, the messages and what the work records. A write-in test first puts in place what the
 * first transposition leaves behind, presses the hand-over and the marking, and then the write-in.
 * The write-in looks at the key field and at the first transposition's read-out only when it is
 * pressed, so a test brings about a refusal by changing either one after the marking. The read-out
 * comes last and also needs the random number and the date recorded in the work.
 */
#include "tests/triangle_window/triangle_fixture.h"

#include "controls/status_bar.h"

#include <QTest>

using namespace test_support;
using namespace cells::colours;

namespace {

class WriteIn : public TriangleWindowFixture {
protected:
    // The write-in needs both presses before it: the hand-over brings the key, and the marking
    // fixes the triangles and the key that the key field is later compared with.
    void handOverAndMark(const QString& key, const QString& code)
    {
        handOver(key, code);
        markTriangles();
    }
    // What the key derivation records of the random number and the date.
    void leaveKeyMaterial(const QString& randomNumber, const QString& date)
    {
        // These tests depend on the date and the random number alone, so the other key-line values
        // stay zero or empty.
        workToArrange().recordKeyLines({date, randomNumber, 0, 0, QString(), QString()}, false);
    }
    // The written matrix over the key's columns, one text per visible row.
    QStringList shownRows(int keyLength)
    {
        // The list ends at the first hidden row head, so its size is the number of rows in use. A
        // hidden cell becomes an underscore: fourteen digits under key 213 give "74_" as the fifth
        // row.
        QStringList rows;
        for (int row = 1; row <= kRows && rowHeadVisible(row); ++row) {
            QString line;
            for (int column = 1; column <= keyLength; ++column)
                line += cell(row, column).visible ? cell(row, column).text : QStringLiteral("_");
            rows << line;
        }
        return rows;
    }
    void clearKeyField()
    {
        // The field is emptied with key events instead of setText, so the change passes through
        // the line edit's own key handling as it does for a user.
        form3().Edit1->setFocus();
        QTest::keyClick(form3().Edit1, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(form3().Edit1, Qt::Key_Delete);
    }
};

// Key 213 over fifteen digits, worked by hand. The triangles: the 1 in column 2 marks row 1
// from column 2 and row 2 from column 3; row 3 separates; the 2 in column 1 marks rows 4,
// 5 and 6 from columns 1, 2 and 3. Outside them, row by row: r1c1 r2c1 r2c2 r3c1 r3c2 r3c3
// r5c1 take 1 2 3 4 5 6 7; inside: r1c2 r1c3 r2c3 r4c1 r4c2 r4c3 r5c2 r5c3 take 8 9 0 1 2 3 4 5.
// Read in key order: column 2 (83524), column 1 (12417), column 3 (90635).
TEST_F(WriteIn, HandWorkedExampleOutsideFirstThenInsideAndReadInKeyOrder)
{
    // Date digit 6 is 2: the indicator goes second from the end.
    leaveKeyMaterial(QStringLiteral("38275"), QStringLiteral("911892"));
    handOverAndMark(QStringLiteral("213"), QStringLiteral("123456789012345"));
    writeIn();

    EXPECT_TRUE(messages().empty());
    // Each text is one row from left to right: row 1 takes its 1 from the digits outside the
    // triangles and its 8 and 9 from those inside.
    EXPECT_EQ(shownRows(3), (QStringList{"189", "230", "456", "123", "745"}));
    EXPECT_EQ(cell(1, 2).background, clMoneyGreen); // the colours stay with the digits
    EXPECT_EQ(cell(3, 1).background, clSkyBlue);
    EXPECT_EQ(form3().Memo1->text(), QStringLiteral("123456789012345"));
    EXPECT_EQ(form3().Label2->text(), QStringLiteral("15"));
    // Fifteen digits under three columns make five rows; this count replaces the number the
    // marking had left in the field.
    EXPECT_EQ(form3().Edit2->text(), QStringLiteral("5"));
    EXPECT_TRUE(form3().BitBtn5->isEnabled());

    readOut();

    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(work().triangles().finishedMessage, QStringLiteral("83524 12417 38275 90635"));
    EXPECT_EQ(form3().Memo2->text(), work().triangles().finishedMessage);
    // The heads show the order in which the columns were read.
    EXPECT_EQ(texts(form3().TriColumnHeads).mid(0, 3), (QStringList{"2", "1", "3"}));
}

TEST_F(WriteIn, ShortLastRowShowsOnlyItsWrittenCells)
{
    // Fourteen digits fill four rows and two cells of the fifth. Seven of them still go outside
    // the triangles, so r5c2 takes the last digit, 4, and the green cell r5c3 stays unwritten.
    handOverAndMark(QStringLiteral("213"), QStringLiteral("12345678901234"));
    writeIn();

    const QStringList rows = shownRows(3);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[4].right(1), QStringLiteral("_"));
    EXPECT_FALSE(rows[4].left(2).contains(u'_'));
    // shownRows stops at the first hidden row head and would not notice a visible cell further
    // down, so the rows below are looked at directly.
    for (int row = 6; row <= kRows; ++row)
        EXPECT_FALSE(cell(row, 1).visible) << row;
}

TEST_F(WriteIn, SecondPressWritesTheSameDigits)
{
    // 44 digits under 13 columns make three full rows (39 digits) and a fourth with five. The
    // second press has to start again at the first digit and the first cell instead of carrying
    // on.
    handOverAndMark(QStringLiteral("4071852639027"), QStringLiteral("31415926535897932384626433832795028841971693"));
    writeIn();
    const QStringList first = texts(form3().TriCells);
    writeIn();

    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(texts(form3().TriCells), first);
    EXPECT_EQ(shownRows(13).size(), 4);
}

TEST_F(WriteIn, FiftyRowsFitFiftyOneAreRefused)
{
    handOverAndMark(QStringLiteral("31"), QString(100, u'7'));
    writeIn();
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(shownRows(2).size(), 50);

    // The key is unchanged, so the marking still holds and only the row count decides: 100 / 2 =
    // 50 rows fit, 102 / 2 = 51 do not.
    readOutOfForm2(QString(102, u'7'));
    writeIn();
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("Der Codesatz hat 102 Ziffern - die Tabelle der zweiten Transposition "
                                                 "fasst unter dem Schlüssel von 2 Ziffern nur 100 (50 Zeilen)."));
}

// Each case spoils one input and leaves the other good, so the message can only come from that
// one. The key that was marked is 4071852639027.
struct RefusedCase {
    const char* name;
    QString readOut;       // what Form2's read-out shows at the press
    QString keyAfterMarking; // what the user leaves in the key field
    QString expectedStart; // the message begins so
};

// Without this, GoogleTest would print the case as raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

class WriteInRefused : public WriteIn, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(WriteInRefused, SaysWhyAndLeavesTheMatrixAsItWas)
{
    const RefusedCase& c = GetParam();
    handOverAndMark(QStringLiteral("4071852639027"), QString(60, u'5'));
    readOutOfForm2(c.readOut);
    form3().Edit1->setText(c.keyAfterMarking);
    writeIn();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.startsWith(c.expectedStart)) << messages()[0].text.toStdString();
    // The whole matrix is compared, not just the 13 key columns, so a write that began before the
    // refusal would show.
    EXPECT_EQ(texts(form3().TriCells), QStringList(2500, QStringLiteral("?")));
    EXPECT_FALSE(form3().BitBtn5->isEnabled());
    // The step stays open, so the user can put the input right and press again.
    EXPECT_TRUE(form3().BitBtn4->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, WriteInRefused,
    ::testing::Values(
        RefusedCase{"KeyEditedAfterMarking", QString(60, u'5'), QStringLiteral("4071852639028"),
                    QStringLiteral("Der Schlüssel im Feld \"Schlüsselsatz\" ist nicht mehr der")},
        RefusedCase{"ReadOutEmpty", QString(), QStringLiteral("4071852639027"),
                    QStringLiteral("Die erste Transposition hat noch keinen Codesatz ausgelesen")},
        RefusedCase{"ReadOutWithALetter", QStringLiteral("12345 6789x"), QStringLiteral("4071852639027"),
                    QStringLiteral("Die erste Transposition hat noch keinen Codesatz ausgelesen")}),
    [](const ::testing::TestParamInfo<RefusedCase>& testInfo) { return std::string(testInfo.param.name); });

// A key with a letter, marked as the user left it after the hand-over, cannot head columns.
TEST_F(WriteIn, KeyWithALetterIsRefused)
{
    // The hand-over and the marking let the letter pass without a message; the single message
    // below is the write-in's.
    handOverAndMark(QStringLiteral("40718x2639027"), QString(60, u'5'));
    writeIn();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("Der Schlüssel 40718x2639027 enthält Zeichen, die keine Ziffern sind - "
                                                 "so kann nichts eingeschrieben werden."));
    EXPECT_EQ(texts(form3().TriCells), QStringList(2500, QStringLiteral("?")));
    EXPECT_FALSE(form3().BitBtn5->isEnabled());
}

TEST_F(WriteIn, ReadOutInFiveGroupsIsWrittenWithoutItsBlanks)
{
    handOverAndMark(QStringLiteral("213"), QStringLiteral("123456789012345"));
    // The two blanks must not take cells, or row 1 would no longer read 189 as it does for the
    // same digits without blanks.
    readOutOfForm2(QStringLiteral("12345 67890 12345"));
    writeIn();

    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(form3().Memo1->text(), QStringLiteral("123456789012345"));
    EXPECT_EQ(shownRows(3).front(), QStringLiteral("189"));
}

TEST_F(WriteIn, EmptyKeyReportsDivisionByZeroAfterTheDigitCount)
{
    handOverAndMark(QStringLiteral("4071852639027"), QString(100, u'6'));
    // An emptied key also differs from the marked one, yet the outcome is the division error and
    // not the message about an edited key.
    clearKeyField();
    ASSERT_TRUE(form3().Edit1->text().isEmpty());

    writeIn();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], (controls::ShownMessage{QStringLiteral("Fehler"), QStringLiteral("Division durch Null")}));
    // The digit count is shown before the rows are computed, so 100 is already there when the
    // division by a key length of 0 stops the step. Edit2 keeps the marking's 11 because no row
    // count was reached.
    EXPECT_EQ(form3().Label2->text(), QStringLiteral("100"));
    EXPECT_EQ(form3().Edit2->text(), QStringLiteral("11"));
    EXPECT_FALSE(form3().BitBtn5->isEnabled());
}

TEST_F(WriteIn, ReadOutWithoutDerivedKeyMaterialIsRefused)
{
    handOverAndMark(QStringLiteral("213"), QStringLiteral("123456789012345"));
    // The write-in gets by without key material; only the read-out asks for it. The question mark
    // then spoils the random number while the date stays complete.
    writeIn();
    leaveKeyMaterial(QStringLiteral("38?75"), QStringLiteral("911892"));
    readOut();

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_TRUE(messages()[0].text.startsWith(QStringLiteral("Die Zufallszahl oder das Datum im Hauptfenster")));
    EXPECT_TRUE(work().triangles().finishedMessage.isEmpty());
    EXPECT_TRUE(form3().Memo2->text().isEmpty());
}

TEST_F(WriteIn, StatusBarNamesKeyTwoAndItsLengthFromTheHandOver)
{
    // The code has 20 digits, so the 13 in the status bar can only be the key's length.
    handOver(QStringLiteral("4071852639027"), QString(20, u'1'));

    EXPECT_EQ(form3().StatusBar1->panelText(1), QStringLiteral("4071852639027"));
    EXPECT_EQ(form3().StatusBar1->panelText(3), QStringLiteral("13"));
}

TEST_F(WriteIn, FinishedMessageCanBeSelectedButNotEdited)
{
    EXPECT_TRUE(form3().Memo2->isReadOnly());
    // A read-only Qt text edit selects by mouse alone unless the keyboard flag is set as well, so
    // the flag is checked separately.
    EXPECT_TRUE(form3().Memo2->textInteractionFlags() & Qt::TextSelectableByKeyboard);
}

} // namespace
