/*
 * Checks how the triangle window takes over the second transposition key and the code text when
 * its BitBtn2 is pressed. Each test leaves key and text in the first-transposition window and then
 * triggers the hand-over. A key of 1 to 49 digits is written into the key cells, hides the columns
 * past its length and opens BitBtn3 in place of BitBtn2. A refused key brings exactly one message,
 * and a snapshot of the window taken beforehand must still match.
 */
#include "tests/triangle_window/triangle_fixture.h"

#include "controls/status_bar.h"

using namespace test_support;
using namespace cells::colours;

namespace {

class KeyHandOver : public TriangleWindowFixture {
protected:
    // Everything the hand-over may change, to show that a refused one changed nothing.
    struct WindowState {
        // state() fills this struct by position. These four have the same type, so a changed order
        // here would mix up the values without a compile error.
        QString key, length, count, code;
        QStringList keyCells;
        std::vector<bool> visible;
        bool handOverOpen, markingOpen;
        // Compares member by member; lists and vectors differ when their lengths or any of their
        // elements do.
        bool operator==(const WindowState&) const = default;
    };
    WindowState state()
    {
        std::vector<bool> visible;
        // Joins the visibility of all grids into one row of flags, in the fixed order of grids(),
        // so that equal positions mean the same cell in two snapshots.
        for (const cells::CellGrid* grid : form3().grids()) {
            for (int i = 0; i < grid->size(); ++i)
                visible.push_back(grid->at(i).visible);
        }
        return {form3().Edit1->text(),      form3().Label1->text(),      form3().Label2->text(),
                form3().Memo1->text(),      texts(form3().TriKeyCells),  visible,
                form3().BitBtn2->isEnabled(), form3().BitBtn3->isEnabled()};
    }
};

TEST_F(KeyHandOver, ThirteenDigitKeyNarrowsTheMatrixToThirteenColumns)
{
    const QString key = QStringLiteral("4071852639027");
    const QString code = QString(105, u'3');
    leaveInForm2(key, code);
    // Taken before the click, so that the check at the end can allow for two changed panels and no
    // others.
    const QStringList statusBefore = form3().StatusBar1->panelTexts();

    click(&form3(), QStringLiteral("BitBtn2"));

    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(form3().BitBtn2->isEnabled());
    EXPECT_TRUE(form3().BitBtn3->isEnabled());
    EXPECT_FALSE(form3().BitBtn4->isEnabled());
    EXPECT_EQ(form3().Edit1->text(), key);
    EXPECT_EQ(form3().Memo1->text(), code);
    EXPECT_EQ(form3().Label1->text(), QStringLiteral("13"));
    EXPECT_EQ(form3().Label2->text(), QStringLiteral("105"));

    const QStringList keyCells = texts(form3().TriKeyCells);
    EXPECT_EQ(keyCells.mid(0, 13), (QStringList{"4", "0", "7", "1", "8", "5", "2", "6", "3", "9", "0", "2", "7"}));
    for (int column = 1; column <= kColumns; ++column) {
        const bool inKey = column <= 13;
        EXPECT_EQ(columnHeadVisible(column), inKey) << column;
        EXPECT_EQ(keyCellVisible(column), inKey) << column;
        if (!inKey) {
            // Past the key the cells keep their column number: column 14 still reads "14" but is
            // hidden.
            EXPECT_EQ(keyCells[column - 1], QString::number(column)) << column;
        }
        for (int row = 1; row <= kRows; ++row) {
            EXPECT_EQ(cell(row, column).visible, inKey) << row << "," << column;
            // Narrowing changes the visibility, not the colours: in row 3, column 2 stays blue and
            // column 3 green, and hidden cells keep theirs too.
            EXPECT_EQ(cell(row, column).background, column >= row ? clMoneyGreen : clSkyBlue) << row << "," << column;
        }
    }
    for (int row = 1; row <= kRows; ++row)
        EXPECT_TRUE(rowHeadVisible(row)) << row;
    // The key and its length join their fixed neighbours in the status bar.
    QStringList statusAfter = statusBefore;
    // Index 1 follows the key's caption and index 3 the caption of its length.
    statusAfter[1] = QStringLiteral("4071852639027");
    statusAfter[3] = QStringLiteral("13");
    EXPECT_EQ(form3().StatusBar1->panelTexts(), statusAfter);
    // The hand-over fills Memo1 only; the result field stays empty.
    EXPECT_TRUE(form3().Memo2->text().isEmpty());
}

TEST_F(KeyHandOver, KeyOfFortyNineDigitsLeavesOnlyTheLastColumnHidden)
{
    // The longest key the matrix takes: column 49 is the last in use, and its digit sits at index
    // 48.
    handOver(QString(49, u'5'), QStringLiteral("12345"));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(columnHeadVisible(49));
    EXPECT_TRUE(cell(50, 49).visible);
    EXPECT_FALSE(columnHeadVisible(50));
    EXPECT_FALSE(keyCellVisible(50));
    EXPECT_FALSE(cell(1, 50).visible);
    EXPECT_EQ(form3().TriKeyCells.text(48), QStringLiteral("5"));
}

TEST_F(KeyHandOver, KeyTheMatrixCannotHoldIsRefusedAndChangesNothing)
{
    struct Case {
        QString key;
        QString message;
    };
    // Three reasons for refusal: nothing there, text without a digit, and too long. 50 is the
    // first length past the limit, and the message names the actual length.
    const Case cases[] = {
        // The window opens only after the keys were fetched: an empty key came over empty.
        {QString(), QStringLiteral("Der zweite Transpositionsschlüssel ist leer - "
                                   "die erste Transposition hat keinen zweiten Schlüssel.")},
        {QStringLiteral("hier nichts eintragen"),
         QStringLiteral("Der zweite Transpositionsschlüssel \"hier nichts eintragen\" enthält keine Ziffer.")},
        {QString(50, u'7'), QStringLiteral("Der zweite Transpositionsschlüssel hat 50 Zeichen - die Matrix nimmt "
                                           "höchstens 49 Ziffern.")},
        {QString(64, u'1'), QStringLiteral("Der zweite Transpositionsschlüssel hat 64 Zeichen - die Matrix nimmt "
                                           "höchstens 49 Ziffern.")},
    };
    // One snapshot serves all rounds, because each refusal must leave the window exactly as it
    // was. That includes BitBtn2 staying enabled, which the click of the next round needs.
    const WindowState before = state();
    for (const Case& c : cases) {
        clearMessages();
        // The code text itself is usable and Memo1 starts empty, so a text taken over together
        // with a refused key would show up in the comparison.
        leaveInForm2(c.key, QStringLiteral("0123456789"));
        click(&form3(), QStringLiteral("BitBtn2"));

        // Stops here if there is no message, since the next check reads the first one.
        ASSERT_EQ(messages().size(), 1u) << c.key.toStdString();
        EXPECT_EQ(messages()[0], (controls::ShownMessage{QStringLiteral("Achtung"), c.message}));
        EXPECT_TRUE(state() == before) << c.key.toStdString();
    }

    // The step stays open for a usable key.
    clearMessages();
    handOver(QStringLiteral("2314567890"), QStringLiteral("0123456789"));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(form3().Edit1->text(), QStringLiteral("2314567890"));
}

} // namespace
