#include "tests/support/app_fixture.h"

#include "controls/memo.h"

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
    EXPECT_EQ(form1().CleanedText.size(), 355);
}

TEST_F(KeyRoles, EnterInTheMessageIsALineBreakNotAButton)
{
    form1().Memo1->setFocus();
    QTest::keyClick(form1().Memo1, Qt::Key_Return);
    EXPECT_TRUE(form1().BitBtn2->isEnabled());
    EXPECT_TRUE(form1().CleanedText.isEmpty());
}

TEST_F(KeyRoles, EscapePressesTheCancelButton)
{
    form1().Edit9->setFocus();
    QTest::keyClick(form1().Edit9, Qt::Key_Escape);
    EXPECT_TRUE(form1().Memo1->text().isEmpty());
}

} // namespace
