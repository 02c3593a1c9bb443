#include "tests/decode_window/decode_fixture.h"

#include "tools/exerciser/checks.h"

#include <QRegularExpression>

using namespace test_support;

namespace {

// Any characters at all, or only what a cipher text holds (digits and separators), or
// five-digit groups, which pass the first step and go on into the tables.
QString randomCipherText(Dice& dice)
{
    const int length = dice.below(5001);
    QString text;
    switch (dice.below(3)) {
    case 0:
        while (text.size() < length) {
            const int roll = dice.below(10);
            if (roll < 5)
                text += QChar(u'0' + dice.below(10));
            else if (roll < 7)
                text += dice.pick(QStringLiteral(" \t\r\n"));
            else if (roll < 9)
                text += QChar(char16_t(0x20 + dice.below(0x7f - 0x20)));
            else
                text += QChar(char16_t(1 + dice.below(0xD7FF)));
        }
        break;
    case 1:
        while (text.size() < length)
            text += dice.below(4) == 0 ? dice.pick(QStringLiteral(" \t\n")) : QChar(u'0' + dice.below(10));
        break;
    default:
        // Up to 360 groups: some fit both tables, some do not.
        for (int group = dice.below(360); group >= 0; --group)
            text += dice.digits(5) + (dice.below(8) == 0 ? QStringLiteral("\n") : QStringLiteral(" "));
        break;
    }
    return text;
}

class DecodeRandomCipherText : public DecodeFixture {};

TEST_F(DecodeRandomCipherText, NoCipherTextBreaksTheWindow)
{
    Dice dice(5000);
    int decoded = 0;
    for (int round = 0; round < 80; ++round) {
        const QString text = randomCipherText(dice);
        SCOPED_TRACE(QStringLiteral("round %1, %2 characters").arg(round).arg(text.size()).toStdString());
        clearMessages();
        paste(QStringLiteral("Memo1"), text);
        pressEnabledSteps();

        // A text is refused by one message at some step, or goes through the whole chain.
        EXPECT_LE(messages().size(), 1u);
        EXPECT_EQ(exerciser::invariantBreaches(project()), QStringList());
        if (messages().empty()) {
            ++decoded;
            EXPECT_FALSE(form5().BitBtn6->isEnabled());
            EXPECT_FALSE(form5().results().decodedText.isEmpty());
            EXPECT_EQ(form5().results().cipherDigits,
                      QString(text).remove(QRegularExpression(QStringLiteral("[ \t\r\n]"))));
        }
    }
    // The seed gives texts that reach the last step as well as texts that are refused.
    EXPECT_GT(decoded, 5);
    EXPECT_LT(decoded, 75);
}

} // namespace
