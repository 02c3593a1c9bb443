#include "tests/transposition_window/form2_fixture.h"

#include <QTest>

using namespace test_support;

namespace {

const QString kShowGroups = QStringLiteral("Fünfer-Gruppen erste Transposition");
const QString kShowBlock = QStringLiteral("Blocktext erste Transposition");

class ReadOutGroups : public Form2Fixture {
protected:
    // The read-out "1593726048" of key b, a, b, a over the digits 0 to 9.
    void SetUp() override
    {
        Form2Fixture::SetUp();
        setMainKeys(QStringLiteral("2121"), QStringLiteral("4071852936123"));
        fetchKeys();
        filledUpAs(QStringLiteral("0123456789"));
        writeTable();
        transpose();
        ASSERT_EQ(work().transposition().readOut.value_or(QString()), QStringLiteral("1593726048"));
    }
    QPushButton* toggle() { return form2().BitBtn6; }
};

TEST_F(ReadOutGroups, PressesSwitchBetweenGroupsAndBlockText)
{
    EXPECT_EQ(toggle()->text(), kShowGroups);

    toggleGroups();
    EXPECT_EQ(toggle()->text(), kShowBlock);
    EXPECT_EQ(form2().Memo2->text(), QStringLiteral("15937 26048"));

    toggleGroups();
    EXPECT_EQ(toggle()->text(), kShowGroups);
    EXPECT_EQ(form2().Memo2->text(), QStringLiteral("1593726048"));

    // The third press shows the same groups, with no blank added at the end.
    toggleGroups();
    EXPECT_EQ(toggle()->text(), kShowBlock);
    EXPECT_EQ(form2().Memo2->text(), QStringLiteral("15937 26048"));
    EXPECT_EQ(work().transposition().readOut.value_or(QString()), QStringLiteral("1593726048"));
}

TEST_F(ReadOutGroups, TypingIntoTheReadOutChangesNothing)
{
    // The read-out only shows a result: a typed or deleted character would make the start
    // count of the groups wrong.
    toggleGroups();
    form2().Memo2->moveCursor(QTextCursor::End);
    type(&form2(), QStringLiteral("Memo2"), QStringLiteral("xy"));
    QTest::keyClick(form2().Memo2, Qt::Key_Backspace);
    EXPECT_EQ(form2().Memo2->text(), QStringLiteral("15937 26048"));

    toggleGroups();
    EXPECT_EQ(form2().Memo2->text(), QStringLiteral("1593726048"));
    toggleGroups();
    EXPECT_EQ(form2().Memo2->text(), QStringLiteral("15937 26048"));
}

} // namespace
