/*
 * Feeds the decoding window one faulty input at a time and checks that the right step refuses it
 * with the right message and leaves the window as it was. The shared set-up encodes a message
 * under the main window's start values, so each refusal case begins from input known to decode and
 * spoils one part of it. Cases that should succeed run the whole chain of steps and compare the
 * results instead. The capacity cases derive the key lengths from the cipher core first, because
 * the limits of the two tables depend on them.
 */
#include "tests/decode_window/decode_fixture.h"

#include "main_window/sample_key_material.h"
#include "text_rules/user_error.h"

#include <QClipboard>
#include <QGuiApplication>

#include <functional>

using namespace test_support;

namespace {

// The main window's start values, which the decoding window takes over when it opens.
cipher::KeyMaterial startMaterial()
{
    namespace sv = main_window::start_values;
    cipher::KeyMaterial m;
    m.keyword = sv::keyword;
    // sixDigitDate takes only the last digit of the day and of the month, so the date has six
    // digits only with a four-digit year: 17, 11 and 1989 give 711989.
    m.date = sixDigitDate(sv::day, sv::month, QString::number(sv::year));
    m.randomNumber = sv::randomNumber;
    m.phrase = sv::keyPhrase;
    m.agentNumber = QString::number(sv::agentNumber);
    m.blanks = cipher::Blanks{8, 9};
    return m;
}

class DecodeBadInput : public DecodeFixture {
protected:
    void SetUp() override
    {
        DecodeFixture::SetUp();
        const QString message = QStringLiteral("Treffpunkt morgen am Bahnhof");
        // Encoded by the cipher core, not through a window, so the decoding tests do not depend on
        // the encoding controls.
        finishedMessage_ = cipher::encode(cipher::Rules{}, startMaterial(), message).finishedMessage;
    }

    // Presses the steps before `step` with good input, then spoils the input and presses
    // `step`: the one message must come and the window must stay exactly as it was.
    void expectRefused(const char* step, const std::function<void()>& spoil, const QString& message)
    {
        paste(QStringLiteral("Memo1"), finishedMessage_);
        // The faulty input is in place before the first step is pressed. The steps ahead of `step`
        // must therefore accept it without a message, which pins the refusal to the one step that
        // is responsible.
        spoil();
        for (const char* before : {"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"}) {
            if (QLatin1String(before) == QLatin1String(step))
                break;
            click(&form5(), QString::fromLatin1(before));
        }
        ASSERT_EQ(messages(), std::vector<controls::ShownMessage>()) << "refused before " << step;
        // The snapshot is taken after the earlier steps have filled in their results, so a
        // difference can come only from the refused step.
        const QJsonObject before = form5State();
        click(&form5(), QString::fromLatin1(step));
        // Compares the complete list of messages, so a second box would fail the case as much as a
        // wrong text. Callers that loop over several inputs have to clear the messages before each
        // round.
        EXPECT_EQ(messages(), (std::vector<controls::ShownMessage>{{QStringLiteral("Achtung"), message}}));
        EXPECT_EQ(form5State(), before) << "the refused step changed the window";
    }

    QString finishedMessage_;
};

TEST_F(DecodeBadInput, TheGoodInputOfTheseCasesDecodes)
{
    // The counterpart to the refusals: unspoiled input runs through without a message, so a
    // refusal elsewhere comes from what that case changed.
    paste(QStringLiteral("Memo1"), finishedMessage_);
    pressEnabledSteps();
    EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
    // Only the beginning is compared, since the decoded text may run on past the message.
    EXPECT_TRUE(form5().results().decodedText.startsWith(QStringLiteral("TREFFPUNKT/MORGEN/AM/BAHNHOF")))
        << form5().results().decodedText.toStdString();
}

TEST_F(DecodeBadInput, ACipherTextCharacterOtherThanDigitOrBlankIsNamedWithItsPlace)
{
    // Places count from 1 and include blanks: five digits, the blank at 6, four digits at 7 to 10,
    // then the x at 11.
    expectRefused("BitBtn2", [this] { paste(QStringLiteral("Memo1"), QStringLiteral("12345 6789x 12345")); },
                  QStringLiteral("Der Geheimtext enthält an Stelle 11 das Zeichen 'x' - erlaubt sind nur Ziffern, "
                                 "Leerzeichen, Tabulatoren und Zeilenumbrüche."));
}

// A lone accent shows as nothing, or on top of the digit before it.
TEST_F(DecodeBadInput, AnInvisibleCharacterIsNamedByItsCodePoint)
{
    expectRefused("BitBtn2", [this] { paste(QStringLiteral("Memo1"), QStringLiteral("12345 6789\u0301 12345")); },
                  QStringLiteral("Der Geheimtext enthält an Stelle 11 das Zeichen U+0301 - erlaubt sind nur Ziffern, "
                                 "Leerzeichen, Tabulatoren und Zeilenumbrüche."));
}

// Text copied from a web page or a word processor brings non-breaking and narrow blanks.
TEST_F(DecodeBadInput, BlanksOfEveryKindTabsAndLineBreaksBetweenDigitsAreIgnored)
{
    QString spread = finishedMessage_;
    // Each plain blank becomes a run of blank, tab, line break, no-break space, narrow no-break
    // space and thin space. The digits read must equal those of the message with its plain blanks
    // removed.
    spread.replace(u' ', QStringLiteral(" \t\n \u00a0\u202f\u2009"));
    paste(QStringLiteral("Memo1"), spread);
    pressEnabledSteps();
    EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
    EXPECT_EQ(form5().results().cipherDigits, QString(finishedMessage_).remove(u' '));
}

TEST_F(DecodeBadInput, ADigitCountThatIsNoMultipleOfFive)
{
    // The finished message consists of whole groups of five, so three more digits leave a
    // remainder of three.
    expectRefused("BitBtn2", [this] { paste(QStringLiteral("Memo1"), finishedMessage_ + QStringLiteral(" 123")); },
                  QStringLiteral("Der Geheimtext hat %1 Ziffern - das ist kein Vielfaches von fünf.")
                      .arg(QString(finishedMessage_).remove(u' ').size() + 3));
}

TEST_F(DecodeBadInput, FewerThanTwoGroups)
{
    // Five digits and no digits are both multiples of five, so these inputs pass that check and
    // reach the one for the number of groups. The two texts differ in how they name what was
    // found.
    for (const QString& text : {QStringLiteral("38275"), QString()}) {
        SCOPED_TRACE(text.toStdString());
        clearMessages();
        expectRefused("BitBtn2", [this, text] { paste(QStringLiteral("Memo1"), text); },
                      QStringLiteral("Der Geheimtext hat %1 - nötig sind mindestens zwei Fünfergruppen, die "
                                     "Kenngruppe und eine Gruppe der Nachricht.")
                          .arg(text.isEmpty() ? QStringLiteral("keine Ziffer") : QStringLiteral("nur eine Fünfergruppe")));
    }
}

TEST_F(DecodeBadInput, ADateThatIsNotSixDigits)
{
    // The year field becomes 989, and the digits 7 and 1 from day and month go in front: 71989 has
    // only five digits.
    expectRefused("BitBtn2", [this] { paste(QStringLiteral("Edit5"), QStringLiteral("989")); },
                  QStringLiteral("Das Datum '71989' besteht nicht aus sechs Ziffern."));
}

TEST_F(DecodeBadInput, AKeywordTheCheckerboardRefuses)
{
    // Three kinds of unusable keyword, one of them empty, share a single message. BitBtn2 accepts
    // them, as the keyword is first examined at BitBtn3.
    for (const QString& keyword : {QStringLiteral("ABCDEFG"), QStringLiteral("GEHEIMÄGENT"), QString()}) {
        SCOPED_TRACE(keyword.toStdString());
        clearMessages();
        expectRefused("BitBtn3", [this, keyword] { paste(QStringLiteral("Edit2"), keyword); },
                      text_rules::errorText(text_rules::ErrorCode::KeywordUnusable));
    }
}

// The main window writes a typed keyword in capitals; so does this window, however the
// letters come in.
TEST_F(DecodeBadInput, AKeywordTypedOrPastedInSmallLettersIsWrittenInCapitals)
{
    auto* keyword = control<QLineEdit>(&form5(), QStringLiteral("Edit2"));
    // Three ways for text to enter the field: the fixture's typing, Ctrl+V from the real
    // clipboard, and the fixture's paste, which inserts without the clipboard. The first two clear
    // the field themselves; paste replaces the whole text.
    const auto typeIn = [this, keyword](const QString& text) {
        keyword->clear();
        type(&form5(), QStringLiteral("Edit2"), text);
    };
    const auto pasteIn = [keyword](const QString& text) {
        keyword->clear();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(keyword, Qt::Key_V, Qt::ControlModifier);
    };
    const auto dropIn = [this](const QString& text) { paste(QStringLiteral("Edit2"), text); };
    // The three lambdas have different types, so they are wrapped in one std::function type to
    // share a list.
    for (const auto& enter : {std::function<void(const QString&)>(typeIn), std::function<void(const QString&)>(pasteIn),
                              std::function<void(const QString&)>(dropIn)}) {
        // The hyphen, the blank and the line break are dropped and the letters raised, so a
        // carelessly copied keyword still ends as the plain word. Cyrillic letters are raised in
        // the same way.
        enter(QStringLiteral("Geheim-agent \n"));
        EXPECT_EQ(keyword->text(), QStringLiteral("GEHEIMAGENT"));
        enter(QStringLiteral("снегопад"));
        EXPECT_EQ(keyword->text(), QStringLiteral("СНЕГОПАД"));
    }

    // The loop left a Cyrillic keyword in the field. The right one goes in again, in small
    // letters, to show that the converted text is also what decoding uses.
    pasteIn(QStringLiteral("geheimagent"));
    paste(QStringLiteral("Memo1"), finishedMessage_);
    pressEnabledSteps();
    EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
    EXPECT_TRUE(form5().results().decodedText.startsWith(QStringLiteral("TREFFPUNKT/MORGEN/AM/BAHNHOF")))
        << form5().results().decodedText.toStdString();
}

TEST_F(DecodeBadInput, APhraseOfFewerThanTwentyLetters)
{
    // The phrase as typed has 11 letters while the message counts 14, so the count is taken from
    // the converted phrase, not from the typed text.
    expectRefused("BitBtn3", [this] { paste(QStringLiteral("Edit6"), QStringLiteral("Die Sonne 2 mal")); },
                  QStringLiteral("Der Kennsatz ergibt nur 14 Buchstaben - gebraucht werden mindestens 20."));
}

TEST_F(DecodeBadInput, AnAgentNumberOutsideTenToTwentyFive)
{
    // 9 and 26 lie just outside the limits; the other two are not numbers at all. The message
    // repeats the entry as it stands, so an empty field appears as ''.
    for (const QString& agent : {QStringLiteral("9"), QStringLiteral("26"), QStringLiteral("1x"), QString()}) {
        SCOPED_TRACE(agent.toStdString());
        clearMessages();
        expectRefused("BitBtn3", [this, agent] { paste(QStringLiteral("Edit7"), agent); },
                      QStringLiteral("Die Agenten-Kennzahl '%1' ist keine ganze Zahl von 10 bis 25.").arg(agent));
    }
}

TEST_F(DecodeBadInput, EqualBlankPositions)
{
    // The second blank position starts at 9. Spinning it down to 8 makes it equal to the first.
    expectRefused("BitBtn3", [this] { spinTo(QStringLiteral("UpDown6"), 8); }, text_rules::errorText(text_rules::ErrorCode::EqualBlanks));
}

// A cipher text of `digits` message digits and an indicator group, all groups 12345: wherever
// the date puts the indicator, it is 12345.
QString cipherTextOf(int digits) { return QStringLiteral("12345 ").repeated(1 + digits / 5); }

TEST_F(DecodeBadInput, MoreDigitsThanATableHoldsUnderItsKey)
{
    // Uses 12345 as the indicator group, the one the window will find in the pasted text, so the
    // key lengths here match those the window derives.
    const cipher::KeyDerivation keys =
        cipher::keysAndBoard(cipher::Rules{}, startMaterial(), QStringLiteral("12345")).keys;
    const int width = keys.secondKeyLength;
    // One group more than 50 full rows. Adding 5 keeps the count a multiple of five, so BitBtn2
    // accepts it and the table limit is what refuses. With a width of 14 the table would hold 700
    // digits and the text would bring 705.
    const int tooMany = 50 * width + 5;
    expectRefused("BitBtn4", [this, tooMany] { paste(QStringLiteral("Memo1"), cipherTextOf(tooMany)); },
                  QStringLiteral("Der Codesatz hat %1 Ziffern - die Tabelle der zweiten Transposition fasst unter "
                                 "dem Schlüssel von %2 Ziffern nur %3 (50 Zeilen).")
                      .arg(tooMany)
                      .arg(width)
                      .arg(50 * width));
}

TEST_F(DecodeBadInput, DigitsThatFitTheSecondTableButNotTheFirst)
{
    const cipher::KeyDerivation keys =
        cipher::keysAndBoard(cipher::Rules{}, startMaterial(), QStringLiteral("12345")).keys;
    // If the first table were at least as wide, the digits would fit both and no step would
    // refuse. With lengths of 12 and 15, for example, 750 digits would fill the second table while
    // the first held 600.
    ASSERT_LT(keys.firstKeyLength, keys.secondKeyLength) << "the case needs a narrower first table";
    const int digits = 50 * keys.secondKeyLength;
    expectRefused("BitBtn5", [this, digits] { paste(QStringLiteral("Memo1"), cipherTextOf(digits)); },
                  QStringLiteral("Der Codesatz hat %1 Ziffern - die Tabelle der ersten Transposition fasst unter "
                                 "dem Schlüssel von %2 Ziffern nur %3 (50 Zeilen).")
                      .arg(digits)
                      .arg(keys.firstKeyLength)
                      .arg(50 * keys.firstKeyLength));
}

TEST_F(DecodeBadInput, DigitsThatFillBothTablesToTheLastRow)
{
    const cipher::KeyDerivation keys =
        cipher::keysAndBoard(cipher::Rules{}, startMaterial(), QStringLiteral("12345")).keys;
    // The narrower table sets the limit, and this count fills it exactly. Together with the two
    // cases above it fixes the boundary: 50 full rows pass, anything more is refused.
    const int digits = 50 * std::min(keys.firstKeyLength, keys.secondKeyLength);
    paste(QStringLiteral("Memo1"), cipherTextOf(digits));
    pressEnabledSteps();
    EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
    // The indicator group is not part of the code digits, so the count equals the digits asked
    // for, without the extra group that cipherTextOf adds.
    EXPECT_EQ(form5().results().codeDigits.size(), digits);
}

} // namespace
