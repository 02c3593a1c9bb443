// An upstream step done again after a window took its results over: the step downstream
// either goes on with the new values or refuses with a message, never with a mix of both.
// And every window's step buttons are the steps the work has available.
#include "tests/whole_procedure/procedure_steps.h"

#include "controls/message_sink.h"

#include <QLabel>
#include <QLineEdit>

#include <functional>
#include <ostream>

using namespace test_support;
using work::Step;

namespace {

// The steps that take over what an upstream step recorded.
enum class Downstream { Encode, FetchKeys, FillUp, WriteTable, TakeOver, WriteIn, ReadOut, DecodingTakeOver, BlankWindow };

// StepButtons expects the decoded text to begin with TREFFE, so a different first word here needs
// a different check there.
const QString kMessage = QStringLiteral("Treffen morgen um acht.");
// Two digits a letter: too many for either table, so the main window goes back to the cleaning.
const QString kTooLongMessage = QStringLiteral("QXYZ").repeated(155);

// The main window's steps, the transpositions' steps and the windows' buttons pressed as the
// probe may press them, also in windows not shown yet.
class UpstreamSteps : public ProcedureSteps {
public:
    using ProcedureSteps::fetchKeys;
    using ProcedureSteps::fillUp;
    using ProcedureSteps::form1;
    using ProcedureSteps::form2;
    using ProcedureSteps::form3;
    using ProcedureSteps::form4;
    using ProcedureSteps::form5;
    using ProcedureSteps::markTriangles;
    using ProcedureSteps::reset;
    using ProcedureSteps::transpose;
    using ProcedureSteps::work;
    using ProcedureSteps::writeIn;
    using ProcedureSteps::writeTable;

    // The main window with its start values, from the message to "Transpositionstabelle erstellen".
    void encodeMessage()
    {
        // The order is that of the work: each step uses what the one before it recorded. The agent
        // number and the other key material are left at their start values.
        replaceMessage(kMessage);
        cleanMessage();
        deriveKeys();
        buildBoard();
        encode();
        openTranspositionWindow();
        expectNoMessages("the main window's steps");
    }
    // Keys derived for a message that will not fit the tables: after its encoding the main
    // window goes back to the cleaning, and the keys can be derived again.
    void deriveForTooLongMessage()
    {
        // The derivation itself does not mind the length: 620 letters at two digits each, 1240
        // digits, are turned down only by the encoding. Until then the keys can be fetched by the
        // windows downstream.
        replaceMessage(kTooLongMessage);
        cleanMessage();
        deriveKeys();
        expectNoMessages("the derivation");
    }
    // Needs derived keys. The one message expected is the refusal for length, and it is cleared so
    // that later checks see only their own. A failed ASSERT leaves this method but not the test;
    // the messages then stay and the next expectNoMessages reports them.
    void encodeTooLong()
    {
        buildBoard();
        encode();
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_TRUE(messages()[0].text.contains(QStringLiteral("Tabelle"))) << messages()[0].text.toStdString();
        clearMessages();
    }
    // The message shortened and cleaned again, the keys derived for the agent number given.
    void deriveAgain(const QString& agent)
    {
        // The new text is typed over the selection instead of going through replaceMessage, whose
        // clear button asks a question first.
        form1().Memo1->selectAll();
        type(&form1(), QStringLiteral("Memo1"), kMessage);
        cleanMessage();
        // The number is entered before the derivation because the derivation reads it. With the
        // number used before, the same keys come out again; with another, different ones.
        retypeAgentNumber(agent);
        deriveKeys();
        expectNoMessages("the derivation again");
    }
    // Follows deriveAgain, whose short message fits the tables, so here the encoding is expected
    // to pass.
    void encodeFitting()
    {
        buildBoard();
        encode();
        openTranspositionWindow();
        expectNoMessages("the encoding");
    }
    // Ends with the triangle window open and nothing fetched there, so a case can still change the
    // first transposition before the take-over.
    void throughTheFirstTransposition()
    {
        encodeMessage();
        fetchKeys();
        fillUp();
        writeTable();
        transpose();
        openTriangleWindow();
        expectNoMessages("the first transposition");
    }
    // fetchCodeText is protected in ProcedureSteps, and the cases are free functions and lambdas,
    // so they need this public way to it.
    void takeOver() { fetchCodeText(); }
    // This is a toggle: the first call ticks the box and computes the blanks, a second call
    // unticks it and brings back those set by hand.
    void computeBlanks() { toggleAutomaticBlanks(); }
    // Stops before the encoding, so a case can change the blank columns between laying the board
    // and using it.
    void throughTheBoard()
    {
        replaceMessage(kMessage);
        cleanMessage();
        deriveKeys();
        buildBoard();
        expectNoMessages("the board");
    }
    // Typed into the field and not spun like setAgentNumber, so that text which is no number, such
    // as "ab", can be entered too.
    void retypeAgentNumber(const QString& agent)
    {
        form1().Edit5->selectAll();
        type(&form1(), QStringLiteral("Edit5"), agent);
    }
    void openDecodingWindow() { click(&form1(), QStringLiteral("BitBtn9")); }

    // Reports each message as a failure that does not stop the test, then clears them, so the next
    // check speaks only of the steps after this one. The step's name says how far the procedure
    // had come.
    void expectNoMessages(const char* step)
    {
        for (const controls::ShownMessage& shown : messages())
            ADD_FAILURE() << "after " << step << ": " << shown.text.toStdString();
        clearMessages();
    }
};

// One case is a short story: handOver brings the windows to the point where results are taken
// over, change alters something upstream, and step is the press under test. Either refusal is
// filled in and newValues is not called, or refusal is empty and newValues checks the outcome.
struct UpstreamChangeCase {
    const char* name;
    // The way up to the hand-over, the upstream change after it, and the step taking it over.
    std::function<void(UpstreamSteps&)> handOver;
    std::function<void(UpstreamSteps&)> change;
    Downstream step;
    // The refusal's message begins so; empty: the step goes on with the new values.
    QString refusal;
    // What shows that the step took the new values.
    std::function<void(UpstreamSteps&)> newValues;
};

// The struct holds std::function members that GoogleTest cannot print, so the name stands for the
// case.
void PrintTo(const UpstreamChangeCase& c, std::ostream* out) { *out << c.name; }

// Turns the case's Downstream value into a button press and into a look at the work. A new
// enumerator needs a branch in both switches.
class UpstreamChange : public UpstreamSteps, public ::testing::WithParamInterface<UpstreamChangeCase> {
protected:
    void perform(Downstream step)
    {
        switch (step) {
        case Downstream::Encode:
            return encode();
        case Downstream::FetchKeys:
            return fetchKeys();
        case Downstream::FillUp:
            return fillUp();
        case Downstream::WriteTable:
            return writeTable();
        case Downstream::TakeOver:
            return fetchCodeText();
        case Downstream::WriteIn:
            return writeIn();
        case Downstream::ReadOut:
            return readOutCipherText();
        case Downstream::DecodingTakeOver:
            // This button copies the main window's current values into the decoding window.
            return click(&form5(), QStringLiteral("BitBtn7"));
        case Downstream::BlankWindow:
            return; // it follows the work by itself
        }
    }
    // Whether the step recorded results of its own.
    bool recorded(Downstream step)
    {
        // Asks the work and not the windows, so a step that only changed its display does not
        // count as recorded.
        const work::Work& w = work();
        switch (step) {
        case Downstream::Encode:
            return !w.codeDigits().isEmpty();
        case Downstream::FetchKeys:
            // The keys may stem from an earlier fetch. In the restart case this being empty
            // therefore also shows that the restart dropped them.
            return w.transposition().keys.has_value();
        case Downstream::FillUp:
            return w.transposition().fill.has_value();
        case Downstream::WriteTable:
            return w.transposition().writtenDigits.has_value();
        case Downstream::TakeOver:
            return w.triangles().takenKey.has_value();
        case Downstream::WriteIn:
            return w.triangles().writtenKey.has_value();
        case Downstream::ReadOut:
            return !w.triangles().finishedMessage.isEmpty();
        // For these two the answer says nothing about the step, so the proof lies in newValues
        // alone. A refusal case cannot use them, because it expects false here.
        case Downstream::DecodingTakeOver:
        case Downstream::BlankWindow:
            return true;
        }
        // Every enumerator returns above; this line only gives the function a value on all paths.
        return false;
    }
};

TEST_P(UpstreamChange, DownstreamStepTakesTheNewValuesOrRefuses)
{
    const UpstreamChangeCase& c = GetParam();
    c.handOver(*this);
    c.change(*this);
    // The refusal branch counts exactly one message, so anything the change put up is dropped
    // before the press.
    clearMessages();

    perform(c.step);

    // Going on means three things: no message, a recorded result, and the new values in it. The
    // last check is the one that tells new values from those taken over earlier.
    if (c.refusal.isEmpty()) {
        expectNoMessages("the step downstream");
        EXPECT_TRUE(recorded(c.step));
        c.newValues(*this);
        return;
    }
    // Stops the test when there is no message, since the next lines read the first one.
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].caption, QStringLiteral("Achtung"));
    // Only the beginning is compared, so the advice that may follow in the message can change
    // without touching the cases.
    EXPECT_TRUE(messages()[0].text.startsWith(c.refusal)) << messages()[0].text.toStdString();
    // A refused step must leave no result behind, otherwise the next step could go on with a mix
    // of old and new values.
    EXPECT_FALSE(recorded(c.step));
}

// For the refusal cases, where the test body ends without calling newValues.
void nothing(UpstreamSteps&) {}

// Said by the table step in the first transposition window when the keys it fetched differ from
// the main window's.
const QString kKeysChanged = QStringLiteral("Die Transpositions-Keys im Hauptfenster sind nicht mehr die, die hier "
                                            "abgeholt wurden");
// Said by the same table step when the keys still agree but the code is no longer the one that was
// filled up.
const QString kCodeChanged = QStringLiteral("Der codierte Eingabetext im Hauptfenster ist nicht mehr der, der hier "
                                            "aufgefüllt wurde");
// The same finding as kCodeChanged, but told by the read-out in the triangle window, so it names
// the first transposition where the other says "hier".
const QString kCodeChangedSinceTheFill = QStringLiteral(
    "Der codierte Eingabetext im Hauptfenster ist nicht mehr der, der in der ersten Transposition aufgefüllt wurde");
// The read-out gives this message when the agent number changed. With the same number and
// otherwise the same steps it reports the changed code instead, so the key lines take precedence.
const QString kKeyLinesChanged = QStringLiteral("Die Basisdaten im Hauptfenster sind nicht mehr die, mit denen die "
                                                "erste Transposition gearbeitet hat");

// The keys fetched before the main window's encoding, which then goes back to the cleaning.
void fetchBeforeAnEncodingTooLong(UpstreamSteps& user)
{
    // The fetch has to lie between the derivation and the encoding: the main window then goes back
    // to the cleaning and can derive again while the first transposition still holds the earlier
    // keys.
    user.deriveForTooLongMessage();
    user.fetchKeys();
    user.encodeTooLong();
}
// The first transposition and the write-in done on keys whose encoding is still to come.
void throughTheWriteInBeforeTheEncoding(UpstreamSteps& user)
{
    // The steps run as far as the write-in so that only the read-out is left for the case to
    // press. None of them may put up a message, although the main window has not encoded this text
    // yet.
    user.deriveForTooLongMessage();
    user.fetchKeys();
    user.fillUp();
    user.writeTable();
    user.transpose();
    user.takeOver();
    user.markTriangles();
    user.writeIn();
    user.expectNoMessages("the transpositions");
}
std::function<void(UpstreamSteps&)> derivedAgainAndFilled(const char* agent)
{
    // The pointer is captured, not the text, and the lambda runs long after the list of cases was
    // built, so agent must be a string literal or live as long.
    return [agent](UpstreamSteps& user) {
        user.deriveAgain(QString::fromLatin1(agent));
        user.encodeFitting();
        // The fill takes the new code while the keys stay those fetched at the hand-over. What the
        // table step then has to compare is the keys alone.
        user.fillUp();
    };
}
std::function<void(UpstreamSteps&)> derivedAgainAfterTheEncoding(const char* agent)
{
    return [agent](UpstreamSteps& user) {
        // The hand-over ended before the encoding, so the encoding that fails is done here; it
        // sends the main window back to the cleaning, which deriveAgain starts from. No new
        // encoding follows.
        user.encodeTooLong();
        user.deriveAgain(QString::fromLatin1(agent));
    };
}

// The lambda at the end makes each case's name part of the test's name, so names must be unique
// and consist of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Changes, UpstreamChange,
    ::testing::Values(
        // The board is laid with the blank columns set by hand; ticked, the spinners hold computed ones.
        UpstreamChangeCase{"BlanksComputedAfterTheBoardRefuseTheEncoding",
                           [](UpstreamSteps& user) { user.throughTheBoard(); },
                           [](UpstreamSteps& user) {
                               user.computeBlanks();
                               // Guards the case itself: if the computed blanks happened to equal
                               // those set by hand, nothing would have changed and the refusal
                               // would have no cause.
                               EXPECT_NE(user.work().board()->blanks, user.work().mainInputs().blanks);
                           },
                           Downstream::Encode,
                           QStringLiteral("Die Fehlstellen sind nicht mehr die, mit denen das Checkerboard angelegt "
                                          "wurde"),
                           nothing},
        UpstreamChangeCase{"BlanksSetBackBeforeTheEncodingAreEncoded",
                           [](UpstreamSteps& user) { user.throughTheBoard(); },
                           [](UpstreamSteps& user) {
                               // Ticked and unticked again, the spinners return to the values the
                               // board was laid with. The encoding compares values, not whether
                               // something was touched in between.
                               user.computeBlanks();
                               user.computeBlanks();
                           },
                           Downstream::Encode, {},
                           [](UpstreamSteps& user) {
                               EXPECT_EQ(user.form1().Memo4->text(), user.work().codeDigits());
                           }},
        UpstreamChangeCase{"KeysForAnotherAgentAfterTheFetchRefuseTheTable", fetchBeforeAnEncodingTooLong,
                           derivedAgainAndFilled("14"), Downstream::WriteTable, kKeysChanged, nothing},
        UpstreamChangeCase{"SameKeysDerivedAgainAfterTheFetchFillTheTable", fetchBeforeAnEncodingTooLong,
                           derivedAgainAndFilled("13"), Downstream::WriteTable, {},
                           [](UpstreamSteps& user) {
                               // The fill only adds digits after the code, so the filled text has
                               // to begin with what the main window now shows.
                               EXPECT_EQ(user.form2().Memo1->text(), user.work().transposition().fill->filledDigits);
                               EXPECT_TRUE(user.work().transposition().fill->filledDigits.startsWith(
                                   user.form1().Memo4->text()));
                           }},
        UpstreamChangeCase{"MessageEncodedAgainAfterTheFillRefusesTheTable",
                           [](UpstreamSteps& user) {
                               // Here the fill belongs to the hand-over, before the second
                               // encoding, so it holds code that the main window replaces
                               // afterwards.
                               fetchBeforeAnEncodingTooLong(user);
                               user.fillUp();
                           },
                           [](UpstreamSteps& user) {
                               // 13 gives the same keys as the first derivation, so only the code
                               // differs and the message is kCodeChanged, not kKeysChanged.
                               user.deriveAgain(QStringLiteral("13"));
                               user.encodeFitting();
                           },
                           Downstream::WriteTable, kCodeChanged, nothing},
        UpstreamChangeCase{"MessageEncodedAgainBeforeTheFillIsFilledUp", fetchBeforeAnEncodingTooLong,
                           [](UpstreamSteps& user) {
                               // The same change as in the case before, but nothing has been
                               // filled yet, so the fill can simply take the new code.
                               user.deriveAgain(QStringLiteral("13"));
                               user.encodeFitting();
                           },
                           Downstream::FillUp, {},
                           [](UpstreamSteps& user) {
                               EXPECT_EQ(user.work().transposition().fill->codeDigits, user.form1().Memo4->text());
                           }},
        UpstreamChangeCase{"KeysForAnotherAgentAfterTheTranspositionsRefuseTheReadOut",
                           throughTheWriteInBeforeTheEncoding, derivedAgainAfterTheEncoding("14"),
                           Downstream::ReadOut, kKeyLinesChanged, nothing},
        UpstreamChangeCase{"MessageEncodedAgainAfterTheTranspositionsRefusesTheReadOut",
                           throughTheWriteInBeforeTheEncoding, derivedAgainAfterTheEncoding("13"), Downstream::ReadOut,
                           kCodeChangedSinceTheFill, nothing},
        UpstreamChangeCase{"KeyTwoEditedAfterTheTrianglesWereMarkedRefusesTheWriteIn",
                           [](UpstreamSteps& user) {
                               // The marking remembers the key it worked with, so the key field
                               // may be edited only after it for the two to differ.
                               user.throughTheFirstTransposition();
                               user.takeOver();
                               user.markTriangles();
                           },
                           [](UpstreamSteps& user) { user.form3().Edit1->setText(QStringLiteral("4071852639027")); },
                           Downstream::WriteIn,
                           QStringLiteral("Der Schlüssel im Feld \"Schlüsselsatz\" ist nicht mehr der, mit dem die "
                                          "Dreiecke markiert wurden"),
                           nothing},
        UpstreamChangeCase{"KeyTwoEditedInTheFirstTranspositionIsTakenOver",
                           [](UpstreamSteps& user) { user.throughTheFirstTransposition(); },
                           [](UpstreamSteps& user) { user.form2().Edit2->setText(QStringLiteral("4071852639027")); },
                           Downstream::TakeOver, {},
                           [](UpstreamSteps& user) {
                               // The take-over reads the key from the first transposition's field
                               // as it stands, so the edited key arrives and not the one fetched
                               // there.
                               EXPECT_EQ(user.form3().Edit1->text(), QStringLiteral("4071852639027"));
                               EXPECT_EQ(user.form3().Memo1->text(), user.work().transposition().writtenDigits);
                           }},
        UpstreamChangeCase{"RestartAfterTheFetchLeavesNoKeysToFetch",
                           [](UpstreamSteps& user) {
                               // The fetch succeeds first. After the restart the key field holds
                               // no digit, and the recorded keys must be gone as well.
                               user.encodeMessage();
                               user.fetchKeys();
                           },
                           [](UpstreamSteps& user) { user.reset(); }, Downstream::FetchKeys,
                           QStringLiteral("Der erste Transpositions-Key enthält keine Ziffer"), nothing},
        UpstreamChangeCase{"RestartAfterTheTakeOverLeavesOnlyTheHintToTakeOver",
                           [](UpstreamSteps& user) {
                               // After the restart the key field of the first transposition holds
                               // its hint again, and the take-over quotes that text as a key
                               // without digits.
                               user.throughTheFirstTransposition();
                               user.takeOver();
                           },
                           [](UpstreamSteps& user) { user.reset(); }, Downstream::TakeOver,
                           QStringLiteral("Der zweite Transpositionsschlüssel \"hier nichts eintragen\" enthält keine "
                                          "Ziffer."),
                           nothing},
        UpstreamChangeCase{"AnotherAgentNumberIsTakenOverByTheDecodingWindow",
                           [](UpstreamSteps& user) {
                               user.encodeMessage();
                               user.openDecodingWindow();
                           },
                           [](UpstreamSteps& user) { user.retypeAgentNumber(QStringLiteral("14")); },
                           Downstream::DecodingTakeOver, {},
                           [](UpstreamSteps& user) {
                               // The keys were not derived again after the number was typed: the
                               // decoding window takes what the main window's field shows, not
                               // what the last derivation used.
                               EXPECT_EQ(user.form5().Edit7->text(), QStringLiteral("14"));
                               EXPECT_EQ(user.form5().Edit2->text(), user.form1().ComboBox1->currentText());
                           }},
        UpstreamChangeCase{"KeysDerivedAgainComputeTheBlanksAnew",
                           [](UpstreamSteps& user) {
                               // The box is ticked while the first keys are in place and stays
                               // ticked, so the new derivation has to compute the blanks again
                               // without another press.
                               user.deriveForTooLongMessage();
                               user.computeBlanks();
                           },
                           derivedAgainAfterTheEncoding("14"), Downstream::BlankWindow, {},
                           [](UpstreamSteps& user) {
                               // The ten chain cells 50 to 59 of the main window, joined, are the
                               // digits the blank window works from. Comparing with them shows
                               // that it follows the new derivation.
                               QString base;
                               for (int i = 50; i < 60; ++i)
                                   base += user.form1().ChainCells.text(i);
                               EXPECT_EQ(user.form4().Edit1->text(), base);
                               EXPECT_EQ(user.form4().Panel2->text(), user.work().blankWorking()->computation.smaller);
                           }}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// After every step of a whole procedure, each window's step buttons are what the work offers.
class StepButtons : public UpstreamSteps {
protected:
    void expectButtonsFollowTheWork(const char* after)
    {
        // The same check runs after every step, so a failure needs the name of the step it came
        // after.
        SCOPED_TRACE(after);
        const work::Work& w = work();
        // Pairs each button with the step it stands for, across four windows. A step that gets a
        // button has to be added here, or its button goes unchecked. CheckBox1 is among them,
        // hence the common type QWidget.
        const std::pair<QWidget*, Step> buttons[] = {
            {form1().BitBtn2, Step::Clean},          {form1().BitBtn6, Step::DeriveKeys},
            {form1().CheckBox1, Step::ComputeBlanks}, {form1().Button1, Step::LayBoard},
            {form1().Button2, Step::Encode},          {form1().BitBtn7, Step::OpenTransposition},
            {form2().BitBtn2, Step::FetchKeys},       {form2().BitBtn7, Step::FillUp},
            {form2().BitBtn3, Step::WriteTable},      {form2().BitBtn4, Step::Transpose},
            {form2().BitBtn5, Step::OpenTriangles},   {form3().BitBtn2, Step::TakeOver},
            {form3().BitBtn3, Step::MarkTriangles},   {form3().BitBtn4, Step::WriteIn},
            {form3().BitBtn5, Step::ReadOut},         {form5().BitBtn2, Step::OpenCipherText},
            {form5().BitBtn3, Step::DeriveDecodingKeys}, {form5().BitBtn4, Step::UndoSecondTransposition},
            {form5().BitBtn5, Step::UndoFirstTransposition}, {form5().BitBtn6, Step::ReadPlainText}};
        // The expected state is asked from the work and not written down here, so this proves that
        // windows and work agree, not which steps ought to be open.
        for (const auto& [button, step] : buttons)
            EXPECT_EQ(button->isEnabled(), w.isAvailable(step)) << button->objectName().toStdString();
    }
};

TEST_F(StepButtons, FollowTheWorkThroughEveryStep)
{
    expectButtonsFollowTheWork("the start");
    // An empty message goes back to the user.
    replaceMessage(QString());
    // The cleaning stops with a message. It is cleared before the next steps because the end of
    // the test expects none.
    cleanMessage();
    expectButtonsFollowTheWork("an empty message");
    clearMessages();
    replaceMessage(kMessage);
    cleanMessage();
    expectButtonsFollowTheWork("the cleaning");
    retypeAgentNumber(QStringLiteral("ab"));
    // Stops at the agent number "ab". The derivation is pressed again below without another
    // cleaning, so a stopped one must leave its step open.
    deriveKeys();
    expectButtonsFollowTheWork("a derivation that stopped");
    clearMessages();
    retypeAgentNumber(QStringLiteral("13"));
    deriveKeys();
    expectButtonsFollowTheWork("the derivation");
    // Ticked before the board is laid. Ticked afterwards, the blanks would differ from the board's
    // and the encoding would refuse.
    computeBlanks();
    expectButtonsFollowTheWork("the computed blanks");
    buildBoard();
    expectButtonsFollowTheWork("the board");
    encode();
    openTranspositionWindow();
    expectButtonsFollowTheWork("the encoding");
    fetchKeys();
    expectButtonsFollowTheWork("the fetch");
    fillUp();
    expectButtonsFollowTheWork("the fill");
    writeTable();
    expectButtonsFollowTheWork("the table");
    transpose();
    openTriangleWindow();
    expectButtonsFollowTheWork("the transposition");
    takeOver();
    expectButtonsFollowTheWork("the take-over");
    markTriangles();
    expectButtonsFollowTheWork("the triangles");
    writeIn();
    expectButtonsFollowTheWork("the write-in");
    readOutCipherText();
    expectButtonsFollowTheWork("the read-out");

    openDecodingWindow();
    // The text is set directly into the field, so the buttons have to follow a change of its
    // contents and not only a press.
    form5().Memo1->setPlainText(work().triangles().finishedMessage);
    expectButtonsFollowTheWork("the cipher text in the decoding window");
    // The five buttons in working order: open the cipher text, derive the keys, undo the second
    // and then the first transposition, and read the plain text. The transpositions come off in
    // the reverse of the order they were applied.
    for (const char* step : {"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"}) {
        click(&form5(), QString::fromLatin1(step));
        expectButtonsFollowTheWork(step);
    }
    // Shows that the five presses really decoded the message; otherwise the buttons might only
    // have agreed over steps that did nothing.
    EXPECT_EQ(work().decoding().decodedText.left(6), QStringLiteral("TREFFE"));
    // Changes an input after every decoding step has run, when the results of the earlier phrase
    // are still recorded.
    form5().Edit6->setText(QStringLiteral("Ein anderer Kennsatz"));
    expectButtonsFollowTheWork("a changed phrase in the decoding window");
    // Covers all steps since the stopped derivation, where the messages were last cleared.
    EXPECT_TRUE(messages().empty());
    // The restart comes last, when every window holds results, so buttons of all of them have
    // something to fall back from.
    reset();
    expectButtonsFollowTheWork("the restart");
}

} // namespace
