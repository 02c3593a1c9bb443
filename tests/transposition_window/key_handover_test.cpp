/*
 * Checks the first step of the first-transposition window, from the blinking hint in its two key
 * fields to the fetch that replaces it. The hint tests deliver timer ticks by hand. The fetch
 * tests first set both keys through setMainKeys and then run fetchKeys, which takes them over. A
 * first key of 1 to 49 digits narrows the 50-column table to its length and opens the filling
 * step. A first key outside that range must bring one message and leave the step open for another
 * try.
 */
#include "tests/transposition_window/form2_fixture.h"

#include "controls/status_bar.h"

#include <QTimer>

using namespace test_support;

namespace {

const QString kHint = QStringLiteral("hier nichts eintragen");

// Invoking the timer's signal by name with a direct connection runs the connected slots before
// tick() returns, so no test has to wait for the interval or run an event loop.
class KeyHint : public Form2Fixture {
protected:
    // One tick as the running timer delivers it, through its connection.
    void tick() { QMetaObject::invokeMethod(form2().Timer1, "timeout", Qt::DirectConnection); }
};

TEST_F(KeyHint, BothFieldsBlinkWithEachTickAlsoWhileHidden)
{
    // The window is never shown in this test, so the blinking must not depend on its visibility.
    ASSERT_FALSE(form2().isVisible());
    // The first tick empties the fields only because Edit1 starts on the hint; from an empty field
    // the same tick would bring the hint.
    ASSERT_EQ(form2().Edit1->text(), kHint);
    tick();
    EXPECT_EQ(form2().Edit1->text(), QString());
    EXPECT_EQ(form2().Edit2->text(), QString());
    tick();
    EXPECT_EQ(form2().Edit1->text(), kHint);
    EXPECT_EQ(form2().Edit2->text(), kHint);
}

TEST_F(KeyHint, TypedTextIsReplacedAtTheNextTick)
{
    form2().show();
    // Edit1 alone decides: with text of its own it goes back to the hint, and so does Edit2.
    form2().Edit1->clear();
    type(&form2(), QStringLiteral("Edit1"), QStringLiteral("1234"));
    // "abc" is neither the hint nor empty, yet it has no say: Edit1 holds "1234", which is not the
    // hint, so both fields get the hint.
    type(&form2(), QStringLiteral("Edit2"), QStringLiteral("abc"));
    form2().Timer1Timer();
    EXPECT_EQ(form2().Edit1->text(), kHint);
    EXPECT_EQ(form2().Edit2->text(), kHint);

    // Edit2 typed into while Edit1 shows the hint: both go empty.
    type(&form2(), QStringLiteral("Edit2"), QStringLiteral("x"));
    form2().Timer1Timer();
    // The tick before left the hint in Edit1, so this one clears both fields, whatever was typed
    // into Edit2.
    EXPECT_EQ(form2().Edit1->text(), QString());
    EXPECT_EQ(form2().Edit2->text(), QString());
}

using KeyHandover = Form2Fixture;

TEST_F(KeyHandover, TenDigitKeyIsLaidOverTheTable)
{
    setMainKeys(QStringLiteral("3920148576"), QStringLiteral("4071852936123"));
    form2().show();
    fetchKeys();

    // The timer has to stop with the fetch: a fetched key is not the hint, so the next tick would
    // write the hint over it.
    EXPECT_FALSE(form2().Timer1->isActive());
    EXPECT_EQ(form2().Edit1->text(), QStringLiteral("3920148576"));
    EXPECT_EQ(form2().Edit2->text(), QStringLiteral("4071852936123"));
    EXPECT_EQ(form2().Label1->text(), QStringLiteral("10"));
    EXPECT_EQ(form2().Label2->text(), QStringLiteral("13"));
    // Captions stand at the even indexes 0 to 8, each followed by its value. The count of code
    // digits at index 9 stays empty, as the fetch brings keys only.
    EXPECT_EQ(form2().StatusBar2->panelTexts(),
              (QStringList{QStringLiteral("1. Transpositions-Key:"), QStringLiteral("3920148576"),
                           QStringLiteral("1. Key Länge:"), QStringLiteral("10"),
                           QStringLiteral("2. Transpositions-Key:"), QStringLiteral("4071852936123"),
                           QStringLiteral("2. Key Länge:"), QStringLiteral("13"),
                           QStringLiteral("Anzahl Codeziffern:"), QString(), QString()}));

    const QStringList keyDigits{"3", "9", "2", "0", "1", "4", "8", "5", "7", "6"};
    for (int column = 1; column <= 50; ++column) {
        const bool inKey = column <= 10;
        const cells::Cell& key = form2().TransKeyCells.at(column - 1);
        // Columns count from 1 and the grid from 0. Column 3 shows the key digit "2", while column
        // 11 lies past the key, keeps its own number "11" and is hidden.
        EXPECT_EQ(key.text, inKey ? keyDigits[column - 1] : QString::number(column)) << column;
        EXPECT_EQ(key.visible, inKey) << column;
        EXPECT_EQ(form2().TransColumnHeads.at(column - 1).visible, inKey) << column;
        for (int row : {1, 25, 50})
            EXPECT_EQ(cellVisible(row, column), inKey) << row << "," << column;
    }
    // The key narrows the columns only, so all 50 row heads stay.
    for (int row = 1; row <= 50; ++row)
        EXPECT_TRUE(form2().TransRowHeads.at(row - 1).visible) << row;
}

TEST_F(KeyHandover, StepRunsOnceAndEnablesFilling)
{
    setMainKeys(QStringLiteral("3920148576"), QStringLiteral("4071852936123"));
    fetchKeys();
    EXPECT_FALSE(enabled("BitBtn2"));
    EXPECT_TRUE(enabled("BitBtn7"));
    EXPECT_FALSE(enabled("BitBtn3"));
    EXPECT_EQ(form2().Label6->text(), QStringLiteral("???"));
    EXPECT_EQ(form2().StatusBar2->panelText(10), QString());
    EXPECT_TRUE(messages().empty());
}

TEST_F(KeyHandover, KeyTheTableCannotHoldIsRefused)
{
    struct Case {
        QString key1;
        QString message;
    };
    // A key without characters and one without digits get the same message; 50 digits are one more
    // than the table takes.
    const Case cases[] = {
        {QStringLiteral(""),
         QStringLiteral("Der erste Transpositions-Key enthält keine Ziffer - die Tabelle kann nicht angelegt werden.")},
        {QStringLiteral("???"),
         QStringLiteral("Der erste Transpositions-Key enthält keine Ziffer - die Tabelle kann nicht angelegt werden.")},
        {countingDigits(50),
         QStringLiteral("Der erste Transpositions-Key hat 50 Ziffern - die Tabelle fasst höchstens 49 Spalten.")},
    };
    for (const Case& c : cases) {
        clearMessages();
        // The second key is usable in each round, so the refusal can only come from the first.
        setMainKeys(c.key1, QStringLiteral("4071852936123"));
        fetchKeys();
        ASSERT_EQ(messages().size(), 1u) << c.key1.toStdString();
        EXPECT_EQ(messages()[0].caption, QStringLiteral("Achtung"));
        EXPECT_EQ(messages()[0].text, c.message);
        // Nothing changed; the step can be tried again.
        EXPECT_TRUE(enabled("BitBtn2"));
        EXPECT_FALSE(enabled("BitBtn7"));
        EXPECT_TRUE(form2().Timer1->isActive());
        EXPECT_EQ(form2().Label1->text(), QStringLiteral("???"));
        EXPECT_EQ(form2().StatusBar2->panelText(1), QString());
        // countingDigits starts with 0, so a 50-digit key written in spite of the refusal would
        // show "0" here instead of the column number.
        EXPECT_EQ(form2().TransKeyCells.text(0), QStringLiteral("1"));
        EXPECT_TRUE(form2().TransKeyCells.at(49).visible);
    }

    // A usable key afterwards goes through; 49 digits are the most the table takes.
    clearMessages();
    setMainKeys(countingDigits(49), QStringLiteral("4071852936123"));
    fetchKeys();
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(enabled("BitBtn2"));
    // Index 48 is column 49, the last one in use; index 49 is column 50, which no accepted key
    // reaches.
    EXPECT_TRUE(form2().TransKeyCells.at(48).visible);
    EXPECT_FALSE(form2().TransKeyCells.at(49).visible);
}

} // namespace
