/*
 * Checks the two buttons that switch a display between groups of five and block text: BitBtn4 for
 * the message in Memo1 and BitBtn8 for the digits in Memo4. A test first puts a text in place by
 * cleaning or by a recorded encoding, then presses the toggle and compares caption and display as
 * one Shown value. The caption keeps its own state when the text is renewed, so caption and
 * display can disagree until the next press. The recorded text itself must stay ungrouped
 * throughout.
 */
#include "tests/support/app_fixture.h"

#include "controls/memo.h"

#include <QPushButton>

using namespace test_support;

namespace {

// The caption of a toggle and the text of its display.
struct Shown {
    QString caption;
    QString display;
    // Lets one EXPECT_EQ compare caption and display together.
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Shown.
// A failure then prints both texts instead of raw bytes.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << '"' << shown.caption.toStdString() << "\" / \"" << shown.display.toStdString() << '"';
}

// The constants are named after what the display shows, while the caption offers the other form:
// with block text on display the button reads "Fünfer-Gruppen schalten".
const QString kMessageBlock = QStringLiteral("Fünfer-Gruppen schalten");
const QString kMessageGroups = QStringLiteral("Blocktext schalten");
const QString kDigitsBlock = QStringLiteral("Fünfer-Gruppen");
const QString kDigitsGroups = QStringLiteral("Blocktext");

class FiveGroupToggles : public AppFixture {
protected:
    void cleanMessage(const QString& message)
    {
        form1().Memo1->setText(message);
        click(&form1(), QStringLiteral("BitBtn2"));
    }
    // Clears the input so the cleaning step can run again.
    void startNewMessage() { click(&form1(), QStringLiteral("BitBtn5")); }
    // Stands in for the encoding step, which records the digits and shows them in Memo4.
    void encodedAs(const QString& digits)
    {
        // The toggle reads the recorded digits and the test reads Memo4, so both have to be set to
        // the same text.
        workToArrange().recordEncoding(digits, true);
        form1().Memo4->setText(digits);
    }
    // Returns what the window shows after the press, so the comparisons state the result of a
    // press and not the state before it.
    Shown pressMessageToggle()
    {
        click(&form1(), QStringLiteral("BitBtn4"));
        return {form1().BitBtn4->text(), form1().Memo1->text()};
    }
    Shown pressDigitsToggle()
    {
        click(&form1(), QStringLiteral("BitBtn8"));
        return {form1().BitBtn8->text(), form1().Memo4->text()};
    }
};

TEST_F(FiveGroupToggles, MessageAlternatesBetweenGroupsAndBlockText)
{
    cleanMessage(QStringLiteral("Guten Morgen"));
    ASSERT_EQ(work().cleanedText(), QStringLiteral("GUTEN/MORGEN"));
    ASSERT_EQ(form1().BitBtn4->text(), kMessageBlock);

    // 12 characters: blanks before the 6th and the 12th character of the result.
    const Shown groups{kMessageGroups, QStringLiteral("GUTEN /MORG EN")};
    const Shown block{kMessageBlock, QStringLiteral("GUTEN/MORGEN")};
    EXPECT_EQ(pressMessageToggle(), groups);
    EXPECT_EQ(pressMessageToggle(), block);
    EXPECT_EQ(pressMessageToggle(), groups);

    // Grouping changes the display alone; blanks that got into the recorded text would make it 14
    // characters long instead of 12.
    EXPECT_EQ(work().cleanedText(), QStringLiteral("GUTEN/MORGEN"));
    EXPECT_EQ(work().cleanedLength(), 12);
}

// The second cleaning writes block text but leaves the caption at kMessageGroups. The first press
// therefore only brings the caption back in step, and the second one groups. Fifteen characters
// make three full groups with no blank at the end.
TEST_F(FiveGroupToggles, MessageCleanedAgainWhileGroupsShownTakesOnePressBackToGroups)
{
    cleanMessage(QStringLiteral("Guten Morgen"));
    pressMessageToggle();
    startNewMessage();
    cleanMessage(QStringLiteral("Auf Wiedersehen"));
    ASSERT_EQ(form1().Memo1->text(), QStringLiteral("AUF/WIEDERSEHEN"));
    EXPECT_EQ(form1().BitBtn4->text(), kMessageGroups);

    EXPECT_EQ(pressMessageToggle(), (Shown{kMessageBlock, QStringLiteral("AUF/WIEDERSEHEN")}));
    EXPECT_EQ(pressMessageToggle(), (Shown{kMessageGroups, QStringLiteral("AUF/W IEDER SEHEN")}));
}

TEST_F(FiveGroupToggles, MessageAfterEmptyCleaningShowsEarlierTextUngrouped)
{
    cleanMessage(QStringLiteral("Guten Morgen"));
    startNewMessage();
    cleanMessage(QString());
    ASSERT_EQ(work().cleanedLength(), 0);

    // An empty cleaning leaves the length at 0, and the press still flips the caption but shows
    // the earlier text without blanks.
    EXPECT_EQ(pressMessageToggle(), (Shown{kMessageGroups, QStringLiteral("GUTEN/MORGEN")}));
}

TEST_F(FiveGroupToggles, MessageTextTypedIntoTheDisplayIsReplaced)
{
    cleanMessage(QStringLiteral("Guten Morgen"));
    type(&form1(), QStringLiteral("Memo1"), QStringLiteral("XYZ"));
    ASSERT_TRUE(form1().Memo1->text().contains(QStringLiteral("XYZ")));

    // The toggle writes the recorded cleaned text over the display, so the typed XYZ is lost.
    EXPECT_EQ(pressMessageToggle(), (Shown{kMessageGroups, QStringLiteral("GUTEN /MORG EN")}));
}

TEST_F(FiveGroupToggles, DigitsAlternateBetweenGroupsAndBlockText)
{
    encodedAs(QStringLiteral("12345678901"));

    // 11 digits: two groups, a blank and the eleventh digit alone.
    const Shown groups{kDigitsGroups, QStringLiteral("12345 67890 1")};
    const Shown block{kDigitsBlock, QStringLiteral("12345678901")};
    EXPECT_EQ(pressDigitsToggle(), groups);
    EXPECT_EQ(pressDigitsToggle(), block);
    EXPECT_EQ(pressDigitsToggle(), groups);
    EXPECT_EQ(work().codeDigits(), QStringLiteral("12345678901"));
}

// The same lag of the caption as with the message. Ten digits end on a full group, so no blank
// follows the second one.
TEST_F(FiveGroupToggles, DigitsRewrittenWhileGroupsShownTakeOnePressBackToGroups)
{
    encodedAs(QStringLiteral("12345678901"));
    pressDigitsToggle();
    encodedAs(QStringLiteral("9876543210"));

    EXPECT_EQ(pressDigitsToggle(), (Shown{kDigitsBlock, QStringLiteral("9876543210")}));
    EXPECT_EQ(pressDigitsToggle(), (Shown{kDigitsGroups, QStringLiteral("98765 43210")}));
}

// The button is enabled from the start, so a press with no digits recorded has to leave Memo4
// empty.
TEST_F(FiveGroupToggles, DigitsBeforeAnyEncodingSwitchOnlyTheCaption)
{
    ASSERT_TRUE(form1().BitBtn8->isEnabled());

    EXPECT_EQ(pressDigitsToggle(), (Shown{kDigitsGroups, QString()}));
    EXPECT_EQ(pressDigitsToggle(), (Shown{kDigitsBlock, QString()}));
}

} // namespace
