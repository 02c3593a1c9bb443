/*
 * Drives the main window's keyword, random number, date, agent and direction inputs with simulated
 * keys, clicks and other input events, then reads the result back from the fields, labels and
 * status bar. Text and spinner are coupled in both directions: typed text that is a whole number
 * moves the spinner, held to its range, while an arrow click writes the spinner's position back
 * over the text. The labels and panels follow the text itself, even where it is out of range or no
 * number. The tests rely on the start values 17.11.1989, agent 13 and "direkt", so changing those
 * defaults breaks the expected figures here.
 */
#include "tests/support/app_fixture.h"
#include "tests/main_window/input_steps.h"

#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"
#include "main_window/sample_key_material.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QKeySequence>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMimeData>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace test_support;

namespace {

const QColor kBlack(0, 0, 0);
const QColor kRed(255, 0, 0);

// Reads the Text role of the palette, the one line edits and editable list boxes draw their typed
// text with; a label's colour would be under WindowText instead.
QColor textColour(const QWidget* control) { return control->palette().color(QPalette::Text); }

class BasicDataInputs : public AppFixture {
protected:
    // The index is the status bar's own panel number: the tests read 3 for the date, 5 for the
    // random number, 7 for the keyword, 13 for the direction and 15 for the agent.
    QString panel(int index) { return form1().StatusBar1->panelText(index); }

    // This member hides the free function of the same name, so the call has to be qualified; the
    // same holds for the next one.
    void retype(const QString& controlName, const QString& text) { test_support::retype(&form1(), controlName, text); }
    void spin(const QString& upDownName, int clicks) { test_support::spin(&form1(), upDownName, clicks); }

    QLineEdit* keywordEdit() { return form1().ComboBox1->lineEdit(); }
    // Types at the cursor without clearing first, so what is already in the field stays in front
    // of the new text.
    void typeIntoKeyword(const QString& text) { type(&form1(), QStringLiteral("ComboBox1"), text); }
    // Sends the key to the inner line edit rather than to the list box, so that cursor and editing
    // keys act on the text and do not step through the list.
    void pressInKeyword(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(keywordEdit(), key, modifiers);
    }
};

struct TypedKeyword {
    const char* typed;
    // The text left in the empty field after typing, with lower case raised and refused characters
    // dropped one by one.
    const char* arrives;
};

TEST_F(BasicDataInputs, KeywordFilterPassesCapitalsWithoutJ)
{
    // The last row mixes all the cases: of "aJb j-c9D" the J, the blank, the j, the hyphen and the
    // 9 fall away, and "ABCD" remains.
    const TypedKeyword cases[] = {
        {"ABCDEFGHI", "ABCDEFGHI"},
        {"KLMNOPQRSTUVWXYZ", "KLMNOPQRSTUVWXYZ"},
        {"abcdefghi", "ABCDEFGHI"},
        {"klmnopqrstuvwxyz", "KLMNOPQRSTUVWXYZ"},
        {"J", ""},
        {"j", ""},
        {"0123456789", ""},
        {" .,;:-_!?/'\"()", ""},
        {"\xC4\xD6\xDC\xE4\xF6\xFC\xDF\xE9\xE0", ""}, // umlauts, sharp s, accented letters
        {"aJb j-c9D", "ABCD"},
    };
    for (const TypedKeyword& row : cases) {
        // The table holds single Latin-1 bytes for the accented letters, so reading it as UTF-8
        // would type other characters than the ones meant.
        const QString typed = QString::fromLatin1(row.typed);
        SCOPED_TRACE(typed.toStdString());
        // Clearing in code bypasses the key filter; without it each row would be appended to the
        // one before.
        form1().ComboBox1->setEditText(QString());
        typeIntoKeyword(typed);
        EXPECT_EQ(form1().ComboBox1->currentText(), QString::fromLatin1(row.arrives));
    }
}

TEST_F(BasicDataInputs, KeywordKeepsCursorAndEditingKeys)
{
    form1().ComboBox1->setEditText(QString());
    type(&form1(), QStringLiteral("ComboBox1"), QStringLiteral("ABD"));
    // The cursor now stands between B and D, so the "c" has to be inserted there. A filter that
    // rewrote the whole text and lost the cursor would give "ABDC".
    pressInKeyword(Qt::Key_Left);
    type(&form1(), QStringLiteral("ComboBox1"), QStringLiteral("c"));
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("ABCD"));

    pressInKeyword(Qt::Key_Home);
    pressInKeyword(Qt::Key_Delete);
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("BCD"));

    pressInKeyword(Qt::Key_End);
    pressInKeyword(Qt::Key_Backspace);
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("BC"));

    // Select-all must get past the filter too: the "x" then replaces "BC", where a swallowed
    // shortcut would leave "BCX".
    pressInKeyword(Qt::Key_A, Qt::ControlModifier);
    type(&form1(), QStringLiteral("ComboBox1"), QStringLiteral("x"));
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("X"));
}

TEST_F(BasicDataInputs, KeywordRefusesPastedText)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("jaja 12"));
    // The same keys do paste into the unfiltered phrase box.
    form1().ComboBox3->setEditText(QString());
    QTest::keyClick(form1().ComboBox3->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(form1().ComboBox3->lineEdit(), Qt::Key_Insert, Qt::ShiftModifier);
    // Proves that the clipboard is filled and that both shortcuts paste here. Without this check
    // the refusal below could pass simply because nothing was pasted.
    ASSERT_EQ(form1().ComboBox3->currentText(), QStringLiteral("jaja 12jaja 12"));

    form1().ComboBox1->setEditText(QStringLiteral("AB"));
    pressInKeyword(Qt::Key_V, Qt::ControlModifier);
    pressInKeyword(Qt::Key_Insert, Qt::ShiftModifier);
    // The shortcuts are refused as a whole, not filtered: filtering "jaja 12" would have left
    // "ABAA" after the first paste.
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("AB"));
}

TEST_F(BasicDataInputs, KeywordFilterHoldsForKeysThatReachTheListBox)
{
    // A real keyboard sends the keys to the focused list box, which hands them to its field.
    form1().ComboBox1->setEditText(QString());
    QTest::keyClicks(form1().ComboBox1, QStringLiteral("schraubenzieher j.1"));
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("SCHRAUBENZIEHER"));
}

TEST_F(BasicDataInputs, KeywordFilterHoldsForInputMethodText)
{
    form1().ComboBox1->setEditText(QStringLiteral("AB"));
    QInputMethodEvent composed;
    // The escape takes exactly four hex digits, so the "c" after it is a letter of its own. Of the
    // six characters only c and d pass, as "CD".
    composed.setCommitString(QStringLiteral("j\u00e4c 1d"));
    QCoreApplication::sendEvent(form1().ComboBox1, &composed);
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("ABCD"));
}

TEST_F(BasicDataInputs, KeywordFilterHoldsForDroppedText)
{
    form1().ComboBox1->setEditText(QStringLiteral("AB"));
    keywordEdit()->setCursorPosition(2);
    // The events hold only a pointer to this data, so it has to outlive both of them.
    QMimeData dragged;
    dragged.setText(QStringLiteral("jott 7x"));
    // A point near the right edge, beyond the short text, so that the drop lands behind "AB".
    const QPointF end(keywordEdit()->width() - 4, keywordEdit()->height() / 2);
    // The enter event goes first, as in a real drag, where the target has to accept the data
    // before it is dropped.
    QDragEnterEvent enter(end.toPoint(), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(keywordEdit(), &enter);
    QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(keywordEdit(), &drop);
    // Dropped text is filtered character by character: "jott 7x" loses the j, the blank and the 7.
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("ABOTTX"));
}

TEST_F(BasicDataInputs, KeywordFilterHoldsForTheContextMenusPaste)
{
    QGuiApplication::clipboard()->setText(QStringLiteral("jaja 12 x"));
    form1().ComboBox1->setEditText(QStringLiteral("AB"));
    keywordEdit()->setCursorPosition(2);
    QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, QPoint(4, 4), keywordEdit()->mapToGlobal(QPoint(4, 4)));
    QCoreApplication::sendEvent(keywordEdit(), &menuEvent);
    // The menu pops up without blocking, so the test runs on and can fetch it as the active popup.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    // The list is returned by value, so it is kept in one variable; begin and end taken from two
    // separate calls would belong to different lists.
    const auto actions = menu->actions();
    // Found by its shortcut, in whichever language Qt's own texts speak after the tests before.
    const QString pasteKeys = u'\t' + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    const auto paste = std::find_if(actions.begin(), actions.end(),
                                    [&](QAction* a) { return a->text().endsWith(pasteKeys); });
    ASSERT_NE(paste, actions.end());
    (*paste)->trigger();
    // Triggering the action in code does not close the popup, which would otherwise stay open over
    // the steps that follow.
    menu->close();
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("ABAAX"));
}

TEST_F(BasicDataInputs, KeywordShowsListPositionAndStatusText)
{
    const QStringList& items = main_window::keywordItems();
    select(&form1(), QStringLiteral("ComboBox1"), 0);
    EXPECT_EQ(form1().Label1->text(), QStringLiteral("0"));
    EXPECT_EQ(panel(7), items[0]);

    // Choosing an item is not filtered: a J reaches the keyword that way.
    const int withJ = int(items.indexOf(QStringLiteral("JAHRESZEIT")));
    // A missing entry gives -1, and selecting that would make the checks below meaningless.
    ASSERT_GE(withJ, 0);
    select(&form1(), QStringLiteral("ComboBox1"), withJ);
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("JAHRESZEIT"));
    EXPECT_EQ(form1().Label1->text(), QString::number(withJ));
    EXPECT_EQ(panel(7), QStringLiteral("JAHRESZEIT"));

    // Only the new character goes through the filter, so the J already there stays. The text then
    // matches no list entry, hence the -1.
    type(&form1(), QStringLiteral("ComboBox1"), QStringLiteral("n"));
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("JAHRESZEITN"));
    EXPECT_EQ(form1().Label1->text(), QStringLiteral("-1"));
    EXPECT_EQ(panel(7), QStringLiteral("JAHRESZEITN"));
}

TEST_F(BasicDataInputs, TypedKeywordIsNotCompletedFromTheList)
{
    // Completion only acts in the focused line edit of the active window.
    form1().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form1()));
    form1().ComboBox1->setEditText(QString());
    type(&form1(), QStringLiteral("ComboBox1"), QStringLiteral("schw"));
    // An inline completion would have added the rest of a matching entry behind the four typed
    // letters.
    EXPECT_EQ(form1().ComboBox1->currentText(), QStringLiteral("SCHW"));
    EXPECT_EQ(form1().Label1->text(), QStringLiteral("-1"));
}

TEST_F(BasicDataInputs, RandomNumberIsRedUnlessFiveCharacters)
{
    retype(QStringLiteral("ComboBox2"), QStringLiteral("1234"));
    EXPECT_EQ(textColour(form1().ComboBox2), kRed);
    EXPECT_EQ(form1().Label2->text(), QStringLiteral("-1"));
    EXPECT_EQ(panel(5), QStringLiteral("1234"));

    type(&form1(), QStringLiteral("ComboBox2"), QStringLiteral("x"));
    EXPECT_EQ(textColour(form1().ComboBox2), kBlack) << "only the length counts";
    EXPECT_EQ(panel(5), QStringLiteral("1234x"));

    // A sixth character is accepted and only marked: the colour warns but does not limit the
    // length.
    type(&form1(), QStringLiteral("ComboBox2"), QStringLiteral("6"));
    EXPECT_EQ(textColour(form1().ComboBox2), kRed);
    EXPECT_EQ(form1().ComboBox2->currentText(), QStringLiteral("1234x6"));

    select(&form1(), QStringLiteral("ComboBox2"), 3);
    EXPECT_EQ(textColour(form1().ComboBox2), kBlack);
    EXPECT_EQ(form1().Label2->text(), QStringLiteral("3"));
    EXPECT_EQ(panel(5), main_window::randomNumberItems()[3]);
}

TEST_F(BasicDataInputs, DaySpinnerAndMonthSpinnerShowTheSixDigitDate)
{
    // Start date 17.11.1989.
    spin(QStringLiteral("UpDown3"), -7);
    // The day goes from 17 to 10 and the month from 11 to 12. The six digits are the second
    // character of the day, the second of the month and the year: 0, 2, 1989.
    spin(QStringLiteral("UpDown4"), +1);
    EXPECT_EQ(form1().Edit7->text(), QStringLiteral("10"));
    EXPECT_EQ(form1().Edit8->text(), QStringLiteral("12"));
    EXPECT_EQ(form1().Label7->text(), QStringLiteral("021989"));
    EXPECT_EQ(panel(3), QStringLiteral("10.12.1989"));

    // Below ten the spinner writes a leading zero, which keeps the 9 as the second character for
    // the six digits.
    spin(QStringLiteral("UpDown3"), -1);
    spin(QStringLiteral("UpDown4"), +1); // no wrap past December
    EXPECT_EQ(form1().Edit7->text(), QStringLiteral("09"));
    EXPECT_EQ(form1().Edit8->text(), QStringLiteral("12"));
    EXPECT_EQ(form1().Label7->text(), QStringLiteral("921989"));
    EXPECT_EQ(panel(3), QStringLiteral("09.12.1989"));

    // 31 February can be set: day and month are independent.
    spin(QStringLiteral("UpDown3"), +40);
    spin(QStringLiteral("UpDown4"), -10);
    EXPECT_EQ(panel(3), QStringLiteral("31.02.1989"));
    EXPECT_TRUE(messages().empty());
}

struct TypedDayOrMonth {
    const char* field;
    const char* typed;
    const char* spinner;
    int position; // where the spinner stands afterwards
    bool black;
    // Second character of day and month, then the year. A day of "5" has no second character, so
    // 17.11.1989 becomes "11989", one digit short.
    const char* sixDigits;
    const char* panel;
};

// Day and month take typed digits as the year does: red until the text is two digits inside
// the spinner's range, the date display follows, the spinner too once the text is a number.
TEST_F(BasicDataInputs, DayAndMonthTakeTypedDigitsCheckedAsTheYearIs)
{
    // Start date 17.11.1989.
    const TypedDayOrMonth cases[] = {
        {"Edit7", "05", "UpDown3", 5, true, "511989", "05.11.1989"},
        {"Edit8", "07", "UpDown4", 7, true, "771989", "17.07.1989"},
        {"Edit7", "5", "UpDown3", 5, false, "11989", "5.11.1989"},
        {"Edit7", "45", "UpDown3", 31, false, "511989", "45.11.1989"},
        {"Edit8", "13", "UpDown4", 12, false, "731989", "17.13.1989"},
        {"Edit8", "x1", "UpDown4", 11, false, "711989", "17.x1.1989"},
    };
    for (const TypedDayOrMonth& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + c.typed);
        // Puts both fields back to the start date, so that a case does not inherit the day or
        // month of the one before.
        retype(QStringLiteral("Edit7"), QStringLiteral("17"));
        retype(QStringLiteral("Edit8"), QStringLiteral("11"));
        auto* field = control<QLineEdit>(&form1(), QString::fromLatin1(c.field));
        ASSERT_TRUE(field->isEnabled());
        // Focus set in code ignores the focus policy, so reaching the field by tab is checked
        // separately.
        ASSERT_TRUE(field->focusPolicy() & Qt::TabFocus);
        retype(QString::fromLatin1(c.field), QString::fromLatin1(c.typed));
        // The spinner that follows must not write back: "5" stays "5" and not "05", and "45" stays
        // although the spinner stops at 31.
        EXPECT_EQ(field->text(), QString::fromLatin1(c.typed));
        EXPECT_EQ(control<controls::UpDown>(&form1(), QString::fromLatin1(c.spinner))->position(), c.position);
        EXPECT_EQ(textColour(field), c.black ? kBlack : kRed);
        EXPECT_EQ(form1().Label7->text(), QString::fromLatin1(c.sixDigits));
        EXPECT_EQ(panel(3), QString::fromLatin1(c.panel));
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(BasicDataInputs, YearSpinnerBelowFourDigitsShowsRedAndShortensTheDate)
{
    retype(QStringLiteral("Edit9"), QStringLiteral("1000"));
    EXPECT_EQ(form1().UpDown5->position(), 1000);
    EXPECT_EQ(textColour(form1().Edit9), kBlack);

    // From 1000 to 999 the text loses a digit, as the year gets no leading zero, and the date
    // display shrinks to five digits.
    spinDown(&form1(), QStringLiteral("UpDown5"));
    EXPECT_EQ(form1().Edit9->text(), QStringLiteral("999"));
    EXPECT_EQ(textColour(form1().Edit9), kRed);
    EXPECT_EQ(form1().Label7->text(), QStringLiteral("71999"));
    EXPECT_EQ(panel(3), QStringLiteral("17.11.999"));
    EXPECT_EQ(form1().UpDown5->position(), 999);

    spinUp(&form1(), QStringLiteral("UpDown5"));
    EXPECT_EQ(form1().Edit9->text(), QStringLiteral("1000"));
    EXPECT_EQ(textColour(form1().Edit9), kBlack);
    EXPECT_EQ(form1().Label7->text(), QStringLiteral("711000"));
    EXPECT_TRUE(messages().empty());
}

TEST_F(BasicDataInputs, TypedYearMovesTheSpinnerWithinItsRange)
{
    retype(QStringLiteral("Edit9"), QStringLiteral("2500"));
    // The spinner stops at its upper end while text and date keep 2500. The next click therefore
    // counts from 2030 and replaces the typed year with 2029.
    EXPECT_EQ(form1().UpDown5->position(), 2030);
    EXPECT_EQ(form1().Label7->text(), QStringLiteral("712500"));

    spinDown(&form1(), QStringLiteral("UpDown5"));
    EXPECT_EQ(form1().Edit9->text(), QStringLiteral("2029"));
    EXPECT_EQ(panel(3), QStringLiteral("17.11.2029"));
}

TEST_F(BasicDataInputs, YearBeingRetypedShowsRedWithoutABoxAndKeepsTheSpinner)
{
    retype(QStringLiteral("Edit9"), QStringLiteral("19a5"));

    // "1" and "19" are whole numbers and move the spinner; "19a" and "19a5" are not.
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(textColour(form1().Edit9), kRed) << "four characters, but no number";
    EXPECT_EQ(form1().Label7->text(), QStringLiteral("7119a5"));
    EXPECT_EQ(panel(3), QStringLiteral("17.11.19a5"));
    EXPECT_EQ(form1().UpDown5->position(), 19);

    // Empties the field in one step, so that no shorter number such as "19" or "1" is passed on
    // the way and the spinner keeps its 19.
    QTest::keyClick(form1().Edit9, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(form1().Edit9, Qt::Key_Backspace);
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(textColour(form1().Edit9), kRed);
    EXPECT_EQ(form1().Label7->text(), QStringLiteral("71"));
    EXPECT_EQ(form1().UpDown5->position(), 19);
}

TEST_F(BasicDataInputs, AgentSpinnerWritesTheNumberAndTheStatusBarFollows)
{
    // Start agent number 13.
    spin(QStringLiteral("UpDown6"), +2);
    EXPECT_EQ(form1().Edit5->text(), QStringLiteral("15"));
    EXPECT_EQ(panel(15), QStringLiteral("15"));
    // Ten clicks down from 15 would reach 5; the spinner stops at its lower end, 10.
    spin(QStringLiteral("UpDown6"), -10);
    EXPECT_EQ(form1().Edit5->text(), QStringLiteral("10"));
    EXPECT_EQ(panel(15), QStringLiteral("10"));
}

struct TypedAgent {
    const char* typed;
    int spinnerPosition;
};

TEST_F(BasicDataInputs, TypedAgentNumberMovesTheSpinnerWithinItsRange)
{
    // The spinner's range is 10 to 25: 30 stops at 25, while 9 and -4 stop at 10. A leading blank
    // still counts as a number, and the panel shows it as typed.
    const TypedAgent cases[] = {
        {"20", 20}, {"17", 17}, {"30", 25}, {"9", 10}, {"-4", 10}, {" 16", 16},
    };
    for (const TypedAgent& row : cases) {
        SCOPED_TRACE(row.typed);
        retype(QStringLiteral("Edit5"), QString::fromLatin1(row.typed));
        EXPECT_EQ(form1().UpDown6->position(), row.spinnerPosition);
        EXPECT_EQ(panel(15), QString::fromLatin1(row.typed));
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(BasicDataInputs, TypedAgentTextThatIsNoNumberLeavesTheSpinnerAlone)
{
    // Neither "x" nor "x2" is a number, so no keystroke moves the spinner from 13.
    retype(QStringLiteral("Edit5"), QStringLiteral("x2"));
    EXPECT_EQ(form1().UpDown6->position(), 13);
    EXPECT_EQ(panel(15), QStringLiteral("x2"));
    EXPECT_TRUE(messages().empty());
}

TEST_F(BasicDataInputs, DirectionIsShownInTheStatusBar)
{
    EXPECT_EQ(panel(13), QStringLiteral("direkt"));
    // The click goes near the left edge, onto the button's indicator, because a radio button does
    // not respond over its whole width.
    QTest::mouseClick(form1().RadioGroup1->item(0), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(form1().RadioGroup1->itemIndex(), 0);
    EXPECT_EQ(panel(13), QStringLiteral("revers"));
    QTest::mouseClick(form1().RadioGroup1->item(1), Qt::LeftButton, {}, QPoint(6, 8));
    EXPECT_EQ(panel(13), QStringLiteral("direkt"));
}

} // namespace
