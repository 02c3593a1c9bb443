/*
 * Encodes messages with the core and decodes them through the window, comparing the result of
 * every step with the matching stage of the encoding. A seeded Dice supplies keys, messages and
 * fills, so a failing case comes back on the next run. The window undoes the stages in reverse
 * order, and the same key material has to be given to the encoder and to the fields. One more test
 * covers the two ends of the message length under a fixed key.
 */
#include "tests/decode_window/decode_fixture.h"

#include "main_window/sample_key_material.h"
#include "text_rules/user_error.h"

using namespace test_support;

namespace {

// Holds what both sides of a round trip need. The encoder takes inputs.material, the window takes
// the whole of inputs.
struct RoundTripCase {
    DecodeInputs inputs;
    QString message;
    QString fill;
};

// Key material a user might hold, and a message of letters, blanks, full stops and line
// breaks of one to 625 characters; both fills.
RoundTripCase randomCase(Dice& dice)
{
    // The order of the draws below belongs to the test data: another order, or one draw more,
    // gives different cases from the same seed.
    RoundTripCase c;
    c.inputs = randomDecodeInputs(dice);
    c.fill = dice.below(2) == 0 ? cipher::fixedFillPattern() : dice.digits(cipher::kRandomFillLength);
    // About a third of the messages may have any length up to 625, the others stay within 80, so
    // short messages are tried often and long ones still occur.
    const int length = 1 + (dice.below(3) == 0 ? dice.below(625) : dice.below(80));
    while (c.message.size() < length) {
        // A line break is two characters and is added only if both fit. With length 7 and 6
        // characters so far a single character follows, so the loop ends exactly at length.
        if (dice.below(15) == 0 && c.message.size() + 2 <= length)
            c.message += QStringLiteral("\r\n");
        else
            c.message += dice.pick(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz ."));
    }
    return c;
}

class DecodeRoundTrip : public DecodeFixture {
protected:
    // Encodes with the core, decodes through the window and compares every step's result.
    void roundTrip(const RoundTripCase& c, const cipher::Encoding& encoding)
    {
        // Fields and message come before the steps, because any change of an input empties the
        // results.
        setKeyMaterial(c.inputs);
        paste(QStringLiteral("Memo1"), encoding.finishedMessage);
        pressEnabledSteps();

        EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
        EXPECT_EQ(form5().results().indicatorGroup, c.inputs.material.randomNumber);
        // The window's first intermediate text is the encoder's last one, and the comparisons
        // below then work back to the digits that went into the first transposition.
        EXPECT_EQ(form5().results().messageDigits, encoding.secondTransposition);
        EXPECT_EQ(form5().results().firstKey, encoding.keys.key1);
        EXPECT_EQ(form5().results().secondKey, encoding.keys.key2);
        EXPECT_EQ(form5().results().firstTranspositionText, encoding.firstTransposition);
        EXPECT_EQ(form5().results().codeDigits, encoding.filledDigits);
        // The cleaned text comes back whole; after it only what the fill digits decode to.
        const QString decoded = form5().results().decodedText;
        // Fatal only for this helper: it returns to its caller, which has to ask HasFailure()
        // itself before going on.
        ASSERT_TRUE(decoded.startsWith(encoding.cleanedText)) << decoded.toStdString();
        const QString tail = decoded.mid(encoding.cleanedText.size());
        const cipher::BoardChoice& laid = std::get<cipher::BoardChoice>(encoding.board);
        // The fill is decoded with the very board and blanks of the encoding, so the tail is
        // checked exactly and not just tolerated.
        EXPECT_EQ(tail, cipher::desubstitute(encoding.fillDigits, laid.board, laid.blanks).text);
        EXPECT_EQ(form5().Memo4->text(), decoded);
    }
};

TEST_F(DecodeRoundTrip, MessagesEncodedByTheCoreComeBackFromTheWindow)
{
    Dice dice(20240612);
    int decoded = 0;
    int tried = 0;
    // Only decoded cases count towards the 40. A message too long for its key is replaced by a new
    // draw.
    while (decoded < 40) {
        // Bounds the draws, since a change that made the core refuse everything would otherwise
        // keep the loop running for ever.
        ASSERT_LT(++tried, 200) << "too many random messages were too long for their keys";
        const RoundTripCase c = randomCase(dice);
        std::optional<cipher::Encoding> encoding;
        try {
            encoding = cipher::encode(cipher::Rules{}, c.inputs.material, c.message, c.fill);
        } catch (const text_rules::UserError&) {
            continue; // more digits than a table holds under these keys
        }
        SCOPED_TRACE(QStringLiteral("case %1: keyword %2, date %3, agent %4, message of %5 characters")
                         .arg(decoded)
                         .arg(c.inputs.material.keyword, c.inputs.material.date, c.inputs.material.agentNumber)
                         .arg(c.message.size())
                         .toStdString());
        roundTrip(c, *encoding);
        // A fatal failure inside roundTrip ends only that call. Without this check the loop would
        // go on and bury the first failing case under later ones.
        if (HasFailure())
            return;
        clearMessages();
        ++decoded;
    }
}

TEST_F(DecodeRoundTrip, TheShortestAndTheLongestMessage)
{
    RoundTripCase c;
    c.inputs.material.keyword = QStringLiteral("SCHWARZWALD");
    // The date is built from the same day, month and year that setKeyMaterial gets with the
    // inputs, so encoder and window derive their keys from one date.
    c.inputs.material.date = sixDigitDate(c.inputs.day, c.inputs.month, c.inputs.year);
    c.inputs.material.randomNumber = QStringLiteral("38275");
    c.inputs.material.phrase = QStringLiteral("Die Sonne steht heute am Himmel");
    c.inputs.material.agentNumber = QStringLiteral("25");
    c.fill = cipher::fixedFillPattern();
    for (const QString& message : {QStringLiteral("X"), QString(625, u'E')}) {
        c.message = message;
        SCOPED_TRACE(message.size());
        // Nothing catches a UserError here: these 625 characters must fit the tables under this
        // key, and a refusal fails the test.
        roundTrip(c, cipher::encode(cipher::Rules{}, c.inputs.material, c.message, c.fill));
    }
}

} // namespace
