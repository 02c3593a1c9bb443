/*
 * Checks when the main window asks before it clears a message or quits, and when it acts without
 * asking. The tests queue the user's answer on recorder_ before they press anything, then read
 * messages() and the state of the form. The two tests with a trigger table run its rows one after
 * another on the same form, so a pass must hand the next one a filled Memo1 or a visible window.
 */
#include "tests/support/app_fixture.h"

#include "controls/memo.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using namespace test_support;

namespace {

class Confirmation : public AppFixture {
protected:
    // Builds the expected question from its UTF-8 text and the sink's own caption, so a comparison
    // covers caption and text together.
    static controls::ShownMessage question(const char* text)
    {
        return {controls::MessageSink::questionCaption(), QString::fromUtf8(text)};
    }
};

const char* const kClearQuestion = "Den Eingabetext löschen?\nStrg+Z im Eingabefeld holt ihn zurück.";
const char* const kQuitQuestion = "Das Programm beenden?\nDie Nachricht und alle Zwischenergebnisse gehen verloren.";

// One way to set off the clearing; the text in what names it in a failure trace.
struct ClearTrigger {
    const char* what;
    std::function<void(TForm1&)> press;
};

// The button and its key both ask before a message goes; "Nein" keeps it.
TEST_F(Confirmation, ClearingAMessageAsksFirst)
{
    const ClearTrigger triggers[] = {
        {"the button", [](TForm1& f) { QTest::mouseClick(f.BitBtn5, Qt::LeftButton, {}, QPoint(4, 12)); }},
        {"Esc", [](TForm1& f) { QTest::keyClick(f.Edit9, Qt::Key_Escape); }},
    };
    const QString message = form1().Memo1->text();
    for (const ClearTrigger& trigger : triggers) {
        SCOPED_TRACE(trigger.what);
        // Drops what the pass before recorded, so the comparison below sees exactly one question.
        clearMessages();
        recorder_.answerNext(false);
        trigger.press(form1());
        EXPECT_EQ(messages(), std::vector<controls::ShownMessage>{question(kClearQuestion)});
        EXPECT_EQ(form1().Memo1->text(), message);

        recorder_.answerNext(true);
        trigger.press(form1());
        EXPECT_TRUE(form1().Memo1->text().isEmpty());
        // Undo has to bring the text back, as the question promises. It is an ASSERT because the
        // next trigger would otherwise start from an empty Memo1 and meet no question.
        QTest::keyClick(form1().Memo1, Qt::Key_Z, Qt::ControlModifier);
        ASSERT_EQ(form1().Memo1->text(), message);
    }
}

TEST_F(Confirmation, AnEmptyMessageIsClearedWithoutAQuestion)
{
    form1().Memo1->clear();
    click(&form1(), QStringLiteral("BitBtn5"));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(form1().BitBtn2->isEnabled());
}

struct QuitTrigger {
    const char* what;
    std::function<void(TForm1&)> press;
};

// "Schließen" and the window's own close end the program only when the user says so.
TEST_F(Confirmation, QuittingWithAMessageAsksFirst)
{
    const QuitTrigger triggers[] = {
        {"the button", [](TForm1& f) { QTest::mouseClick(f.BitBtn1, Qt::LeftButton, {}, QPoint(4, 12)); }},
        {"the title bar", [](TForm1& f) { f.close(); }},
    };
    for (const QuitTrigger& trigger : triggers) {
        SCOPED_TRACE(trigger.what);
        // The pass before ended with the window closed, so it is shown again here.
        form1().show();
        clearMessages();
        recorder_.answerNext(false);
        trigger.press(form1());
        EXPECT_EQ(messages(), std::vector<controls::ShownMessage>{question(kQuitQuestion)});
        EXPECT_TRUE(form1().isVisible());

        recorder_.answerNext(true);
        trigger.press(form1());
        EXPECT_FALSE(form1().isVisible());
    }
}

TEST_F(Confirmation, WithoutAMessageTheProgramEndsAtOnce)
{
    click(&form1(), QStringLiteral("BitBtn3")); // the reset empties the message
    clearMessages();
    // A "Nein" is waiting, so a question that came up after all would show in messages() and keep
    // the window open.
    recorder_.answerNext(false);
    click(&form1(), QStringLiteral("BitBtn1"));
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(form1().isVisible());
}

} // namespace
