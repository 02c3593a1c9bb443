/*
 * Sends key presses to controls of the main window and reads back which button, memo or spinner
 * reacted. BitBtn2 disabled with a filled cleaned text is the sign that the cleaning ran; enabled
 * with an empty one, that it did not. The expected numbers come from the start message and the
 * start values of the window, so changing those changes the results here.
 */
#include "tests/support/app_fixture.h"

#include "controls/memo.h"
#include "controls/up_down.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace test_support;

namespace {

class KeyRoles : public AppFixture {};

TEST_F(KeyRoles, EnterPressesTheCleaningButtonFromAnEditThatDoesNotTakeIt)
{
    form1().Edit9->setFocus();
    QTest::keyClick(form1().Edit9, Qt::Key_Return);
    EXPECT_FALSE(form1().BitBtn2->isEnabled());
    EXPECT_EQ(work().cleanedText().size(), 355);
}

TEST_F(KeyRoles, EnterInTheMessageIsALineBreakNotAButton)
{
    form1().Memo1->setFocus();
    QTest::keyClick(form1().Memo1, Qt::Key_Return);
    EXPECT_TRUE(form1().BitBtn2->isEnabled());
    EXPECT_TRUE(work().cleanedText().isEmpty());
}

TEST_F(KeyRoles, EscapePressesTheCancelButtonAndOneUndoBringsTheMessageBack)
{
    const QString message = form1().Memo1->text();
    // Each pass must end with the message restored, because the next one starts from it. The undo
    // goes to Memo1 in both passes, even where Escape was pressed in Edit9.
    for (QWidget* focused : std::initializer_list<QWidget*>{form1().Edit9, form1().Memo1}) {
        SCOPED_TRACE(focused->objectName().toStdString());
        focused->setFocus();
        QTest::keyClick(focused, Qt::Key_Escape);
        EXPECT_TRUE(form1().Memo1->text().isEmpty());
        QTest::keyClick(form1().Memo1, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(form1().Memo1->text(), message);
    }
}

TEST_F(KeyRoles, EnterOnAFocusedButtonPressesThatButton)
{
    // The default button would clean the message instead.
    form1().BitBtn5->setFocus();
    QTest::keyClick(form1().BitBtn5, Qt::Key_Return);
    EXPECT_TRUE(form1().Memo1->text().isEmpty());
    EXPECT_TRUE(work().cleanedText().isEmpty());

    form1().BitBtn8->setFocus();
    // Key_Enter is the keypad's key, Key_Return the one of the main block, so both are covered
    // here.
    QTest::keyClick(form1().BitBtn8, Qt::Key_Enter);
    EXPECT_EQ(form1().BitBtn8->text(), QStringLiteral("Blocktext"));
    EXPECT_TRUE(form1().BitBtn2->isEnabled()) << "no default button pressed besides";
}

TEST_F(KeyRoles, TabLeavesTheMessageWithoutTypingIntoIt)
{
    const QString message = form1().Memo1->text();
    form1().Memo1->setFocus();
    QTest::keyClick(form1().Memo1, Qt::Key_Tab);
    EXPECT_EQ(form1().Memo1->text(), message);
    EXPECT_EQ(form1().focusWidget(), form1().BitBtn2);
}

TEST_F(KeyRoles, UpAndDownInASpinnersFieldMoveTheSpinnerAsItsArrowsDo)
{
    // Start year 1989 and agent number 13.
    QTest::keyClick(form1().Edit9, Qt::Key_Up);
    // The year goes from 1989 to 1990, 1991 and back to 1990; field, spinner position and the date
    // in Label7 must all agree on it.
    QTest::keyClick(form1().Edit9, Qt::Key_Up);
    QTest::keyClick(form1().Edit9, Qt::Key_Down);
    EXPECT_EQ(form1().Edit9->text(), QStringLiteral("1990"));
    EXPECT_EQ(form1().UpDown5->position(), 1990);
    EXPECT_EQ(form1().Label7->text(), QStringLiteral("711990"));

    QTest::keyClick(form1().Edit5, Qt::Key_Down);
    EXPECT_EQ(form1().Edit5->text(), QStringLiteral("12"));
    EXPECT_EQ(form1().UpDown6->position(), 12);
}

} // namespace
