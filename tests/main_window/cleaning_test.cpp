/*
 * Cleans the message in Memo1 with BitBtn2 and checks the result in the work, the memo, the length
 * fields and the 625 text cells. Cleaning writes the text in capitals with "/" for spaces and line
 * breaks, and the buttons for the next steps open or stay shut depending on the outcome. BitBtn5
 * empties the memo and reopens cleaning, but the work and the cells keep the old text until
 * BitBtn2 is pressed again.
 */
#include "tests/support/app_fixture.h"

#include "controls/memo.h"
#include "controls/status_bar.h"

#include <QLineEdit>
#include <QPushButton>

using namespace test_support;

namespace {

class MessageCleaning : public AppFixture {
protected:
    // Replaces the whole memo text before the click, so nothing of an earlier message is cleaned
    // along with it.
    void cleanMessage(const QString& message)
    {
        form1().Memo1->setText(message);
        click(&form1(), QStringLiteral("BitBtn2"));
    }
    // Joins consecutive cells into one string so that a run can be compared at once. A cell
    // without a letter contributes its "?".
    QString cellTexts(int from, int count)
    {
        QString joined;
        for (int i = from; i < from + count; ++i)
            joined += form1().TextCells.text(i);
        return joined;
    }
};

TEST_F(MessageCleaning, InitialMessageFillsFourteenRowsAndFiveCells)
{
    // The memo is not touched first: this is the message the window starts with.
    click(&form1(), QStringLiteral("BitBtn2"));
    const QString& cleaned = work().cleanedText();
    EXPECT_EQ(cleaned.size(), 355);
    EXPECT_TRUE(cleaned.startsWith(QStringLiteral(
        "WICHTIGES/BEGLEITMATEIAL/FUER/ANGEHENDE/INFORMATKER/IN/DER/INFORMATIK//GILT/")));
    EXPECT_TRUE(cleaned.endsWith(QStringLiteral("/GROESZER/ALS/EINS.")));
    EXPECT_EQ(form1().Memo1->text(), cleaned);
    EXPECT_EQ(form1().Edit1->text(), QStringLiteral("355"));
    EXPECT_EQ(form1().StatusBar1->panelText(1), QStringLiteral("355"));
    EXPECT_EQ(work().cleanedLength(), 355);
    EXPECT_EQ(cellTexts(0, 355), cleaned);
    // The 355 characters are 14 rows of 25 and 5 cells more, which leaves 270 of the 625 cells at
    // "?".
    EXPECT_EQ(cellTexts(355, 270), QString(270, u'?'));
    EXPECT_TRUE(messages().empty());
    EXPECT_FALSE(form1().BitBtn2->isEnabled());
    EXPECT_TRUE(form1().BitBtn4->isEnabled());
    EXPECT_TRUE(form1().BitBtn6->isEnabled());
}

TEST_F(MessageCleaning, EmptyMessageIsRefusedAndKeepsTheStepOpen)
{
    // An earlier message is cleaned first, so that the test can tell what a refusal resets from
    // what it keeps.
    cleanMessage(QStringLiteral("Hallo"));
    click(&form1(), QStringLiteral("BitBtn5"));
    clearMessages(); // the question before clearing, answered "Ja"
    EXPECT_TRUE(form1().Memo1->text().isEmpty());
    EXPECT_FALSE(form1().BitBtn6->isEnabled());
    click(&form1(), QStringLiteral("BitBtn2"));

    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0], (controls::ShownMessage{QStringLiteral("Achtung"),
                                                     QStringLiteral("Die Eingabeseite darf nicht leer sein!")}));
    // The refusal sets the recorded length to 0 and empties the cells, while the last cleaned text
    // and both length fields stay at HALLO and 5. The length and the text in the work therefore
    // disagree here.
    EXPECT_EQ(work().cleanedLength(), 0);
    EXPECT_EQ(work().cleanedText(), QStringLiteral("HALLO"));
    EXPECT_EQ(form1().Edit1->text(), QStringLiteral("5"));
    EXPECT_EQ(form1().StatusBar1->panelText(1), QStringLiteral("5"));
    EXPECT_EQ(cellTexts(0, 625), QString(625, u'?'));
    EXPECT_TRUE(form1().BitBtn2->isEnabled());
    EXPECT_TRUE(form1().BitBtn4->isEnabled());
    EXPECT_FALSE(form1().BitBtn6->isEnabled());
}

// With no cleaning before it, the refusal leaves nothing to show but the start text.
TEST_F(MessageCleaning, EmptyFirstMessageLeavesLengthFieldsAtStartText)
{
    cleanMessage(QString());
    EXPECT_EQ(form1().Edit1->text(), QStringLiteral("???"));
    EXPECT_EQ(form1().StatusBar1->panelText(1), QStringLiteral("???"));
}

// Only a memo that is empty before cleaning is refused. Three characters that are all dropped give
// length 0, and the next step opens all the same.
TEST_F(MessageCleaning, DroppedOnlyMessageGivesEmptyTextWithoutMessage)
{
    cleanMessage(QStringLiteral("!!!"));
    EXPECT_TRUE(messages().empty());
    EXPECT_TRUE(work().cleanedText().isEmpty());
    EXPECT_TRUE(form1().Memo1->text().isEmpty());
    EXPECT_EQ(form1().Edit1->text(), QStringLiteral("0"));
    EXPECT_EQ(form1().StatusBar1->panelText(1), QStringLiteral("0 (3 entfernt)"));
    EXPECT_EQ(cellTexts(0, 625), QString(625, u'?'));
    EXPECT_TRUE(form1().BitBtn6->isEnabled());
}

TEST_F(MessageCleaning, AccentedLettersStayAndTheStatusBarCountsWhatWasDropped)
{
    cleanMessage(QString::fromUtf8("Café für Zoë, naïve Œuvre!"));
    // The message has 26 characters. The comma and the exclamation mark are dropped, ü and Œ
    // become two letters each, so the length is 26 again and cannot reveal the loss; the panel
    // counts the two separately.
    EXPECT_EQ(work().cleanedText(), QStringLiteral("CAFE/FUER/ZOE/NAIVE/OEUVRE"));
    EXPECT_EQ(form1().Edit1->text(), QStringLiteral("26"));
    EXPECT_EQ(form1().StatusBar1->panelText(1), QStringLiteral("26 (2 entfernt)"));
    EXPECT_TRUE(messages().empty());

    // A message with nothing dropped shows the bare length again.
    click(&form1(), QStringLiteral("BitBtn5"));
    cleanMessage(QStringLiteral("Hallo"));
    EXPECT_EQ(form1().StatusBar1->panelText(1), QStringLiteral("5"));
}

// 625 characters fill the last cell and pass. With 627 the text is kept whole in the work, the
// memo and the length fields, but the cells show just the first 625, so C and D are missing from
// the view.
TEST_F(MessageCleaning, ExactlyFullViewAndOneTooMany)
{
    cleanMessage(QString(625, u'A'));
    EXPECT_TRUE(messages().empty());
    EXPECT_EQ(cellTexts(0, 625), QString(625, u'A'));
    EXPECT_TRUE(form1().BitBtn6->isEnabled());

    click(&form1(), QStringLiteral("BitBtn5"));
    clearMessages(); // the question before clearing, answered "Ja"
    cleanMessage(QString(625, u'B') + QStringLiteral("CD"));
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, QStringLiteral("maximale Zeichenzahl beträgt 625!"));
    EXPECT_EQ(work().cleanedText().size(), 627);
    EXPECT_EQ(form1().Memo1->text().size(), 627);
    EXPECT_EQ(form1().Edit1->text(), QStringLiteral("627"));
    EXPECT_EQ(form1().StatusBar1->panelText(1), QStringLiteral("627"));
    EXPECT_EQ(cellTexts(0, 625), QString(625, u'B'));
    // The user must shorten the text before the key derivation.
    EXPECT_TRUE(form1().BitBtn2->isEnabled());
    EXPECT_FALSE(form1().BitBtn6->isEnabled());
}

TEST_F(MessageCleaning, LineBreakTypedIntoMemoGivesOneSlash)
{
    form1().Memo1->clear();
    // Typed key by key, unlike the other tests, so the line break is the one the memo itself
    // inserts.
    type(&form1(), QStringLiteral("Memo1"), QStringLiteral("ab\ncd"));
    click(&form1(), QStringLiteral("BitBtn2"));
    EXPECT_EQ(work().cleanedText(), QStringLiteral("AB/CD"));
}

TEST_F(MessageCleaning, ClearingEnablesCleaningAndStopsTheChain)
{
    click(&form1(), QStringLiteral("BitBtn2"));
    click(&form1(), QStringLiteral("BitBtn5"));
    EXPECT_TRUE(form1().Memo1->text().isEmpty());
    EXPECT_TRUE(form1().BitBtn2->isEnabled());
    // Without a message the later steps are shut again, the key derivation as well as the board.
    EXPECT_FALSE(form1().BitBtn6->isEnabled());
    EXPECT_FALSE(form1().Button1->isEnabled());
    // The cleaned text and the view stay until the next cleaning.
    EXPECT_EQ(work().cleanedText().size(), 355);
    EXPECT_EQ(form1().TextCells.text(0), QStringLiteral("W"));
}

} // namespace
