/*
 * Drives a Work object through its record calls directly, with no window involved, and checks
 * which steps it then offers and which results it keeps or drops. Small helpers record one step
 * each with fixed sample values, and longer helpers run them in the order of the procedure. The
 * main window, the first transposition, the triangles and the decoding advance as separate chains,
 * so a test may record a later window's steps without the earlier ones. Several expected digit
 * strings follow from the helpers' samples, so changing a sample means reworking them.
 */
#include "work/work.h"

#include "text_rules/conversion.h"
#include "text_rules/user_error.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <set>
#include <vector>

using work::Step;
using work::Work;

namespace {

// Listed by hand, since C++ has no built-in loop over an enum. A step left out here would be
// missing from availableSteps, and no availability case would notice whether it is offered.
const std::vector<Step> kAllSteps = {
    Step::Clean,     Step::ClearMessage, Step::DeriveKeys, Step::ComputeBlanks, Step::BlanksByHand,
    Step::LayBoard,  Step::Encode,       Step::OpenTransposition, Step::Restart,  Step::FetchKeys,
    Step::FillUp,    Step::WriteTable,   Step::Transpose,  Step::OpenTriangles, Step::TakeOver,
    Step::MarkTriangles, Step::WriteIn,  Step::ReadOut, Step::OpenCipherText, Step::DeriveDecodingKeys,
    Step::UndoSecondTransposition, Step::UndoFirstTransposition, Step::ReadPlainText, Step::RestartDecoding};

// Asks the work about each listed step and gathers those it offers. Returning a set lets the cases
// name their steps in whatever order reads best.
std::set<Step> availableSteps(const Work& work)
{
    std::set<Step> available;
    for (Step step : kAllSteps) {
        if (work.isAvailable(step))
            available.insert(step);
    }
    return available;
}

// The lengths have to agree with the keys: key1 has 23 digits and key2 has 17. The fit test counts
// on the 17, and tests that need other keys change a copy of these lines.
const work::KeyLines kKeys{QStringLiteral("471776"), QStringLiteral("72401"), 23, 17,
                           QStringLiteral("65583871675161913287863"), QStringLiteral("40945129035320693")};

// The steps each window always offers, or offers first.
const std::set<Step> kAlways = {Step::ClearMessage, Step::Restart, Step::OpenCipherText, Step::RestartDecoding};
// Each chain stands at its first step: Clean for the main window, FetchKeys for the first
// transposition, TakeOver for the triangles, OpenCipherText for the decoding. A case that has
// moved one of the first three on starts from kAlways instead and adds back the first steps of the
// chains it left alone.
const std::set<Step> kFirstSteps = {Step::Clean,    Step::ClearMessage,   Step::Restart,        Step::FetchKeys,
                                    Step::TakeOver, Step::OpenCipherText, Step::RestartDecoding};

// The set comes in by value, so the additions go into a copy and the shared constants stay as they
// are for the next case.
std::set<Step> with(std::set<Step> steps, std::initializer_list<Step> added)
{
    steps.insert(added);
    return steps;
}

// The values are the cleaned text, the number of dropped characters, whether the text is accepted,
// and its length. Acceptance is what moves the chain on to DeriveKeys; the same call with false
// leaves it at Clean.
void cleanAccepted(Work& w) { w.recordCleaning({QStringLiteral("HALLO"), 0, true, 5}); }
// The flag true stands for a derivation that ran to its end. With false only the date and random
// digits are taken over and the chain does not advance.
void deriveKeys(Work& w) { w.recordKeyLines(kKeys, true); }
void layBoard(Work& w) { w.recordBoard(work::Board{QStringLiteral("GEHEIMAGENT"), {}, {}}); }
// Seven digits, so that the fill has something to do: 3 more bring them to 10, a multiple of five.
// The flag says that they fit the tables.
void encodeFitting(Work& w) { w.recordEncoding(QStringLiteral("1234567"), true); }
// Runs the main chain in the order in which its steps become available, which ends with
// OpenTransposition on offer. The chains of the other windows are still at their start afterwards.
void throughTheMainWindow(Work& w)
{
    cleanAccepted(w);
    deriveKeys(w);
    layBoard(w);
    encodeFitting(w);
}
void fetchKeys(Work& w) { w.recordFetchedKeys({23, 17, kKeys.key1, kKeys.key2}); }
// The fill is the beginning of the long pattern: 1234567 lacks 3 digits to the next multiple of
// five, so 527 is taken and the result is 1234567527. The leading true records the fixed fill.
void fillUp(Work& w)
{
    w.recordFill(true, QStringLiteral("5279143976438"),
                 {QStringLiteral("1234567"), QStringLiteral("527"), QStringLiteral("1234567527")});
}
// Starts the decoding chain. Recorded again in the middle of a decoding, it puts the chain back to
// DeriveDecodingKeys, which one of the cases below does on purpose.
void openCipherText(Work& w)
{
    w.recordOpenedCipherText(QStringLiteral("8352412417382759063"), QStringLiteral("38275"),
                             QStringLiteral("835241241790635"));
}
// Each call moves the decoding on by one step, so the order has to be kept. After the last one the
// chain is used up, and only opening a cipher text or restarting the decoding is left of it.
void throughTheDecoding(Work& w)
{
    openCipherText(w);
    w.recordDecodingKeys(QStringLiteral("2121"), QStringLiteral("213"));
    w.recordSecondTranspositionUndone(QStringLiteral("123456789012345"));
    w.recordFirstTranspositionUndone(QStringLiteral("1234567527"));
    w.recordDecodedText(QStringLiteral("HALLO"));
}
// Takes the transposition chain to its end without the main window. The read-out is a fixed
// sample, because recordFirstReadOut stores the text it is given, whereas readOutTable works it
// out from the key and the table.
void throughTheFirstTransposition(Work& w)
{
    fetchKeys(w);
    fillUp(w);
    w.recordTable(QStringLiteral("1234567527"));
    w.recordFirstReadOut(QStringLiteral("1527234567"));
}

// A case is a sequence of record calls, run on a new Work, and the complete set of steps that must
// be on offer afterwards.
struct AvailabilityCase {
    const char* name;
    std::function<void(Work&)> steps;
    std::set<Step> available;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name in its
// messages instead of the raw bytes of the struct.
void PrintTo(const AvailabilityCase& c, std::ostream* out) { *out << c.name; }

class StepAvailability : public ::testing::TestWithParam<AvailabilityCase> {};

TEST_P(StepAvailability, FollowsTheStepsRecorded)
{
    const AvailabilityCase& c = GetParam();
    Work w;
    c.steps(w);
    // Whole sets are compared, so a step that is offered too early fails the case just as a
    // missing one does.
    EXPECT_EQ(availableSteps(w), c.available);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, StepAvailability,
    ::testing::Values(
        AvailabilityCase{"AtTheStart", [](Work&) {}, kFirstSteps},
        AvailabilityCase{"CleanedText", cleanAccepted,
                         with(kAlways, {Step::DeriveKeys, Step::FetchKeys, Step::TakeOver})},
        // An empty message or one longer than the text view goes back to the user.
        AvailabilityCase{"CleaningRefused",
                         [](Work& w) { w.recordCleaning({QString(), 0, false, 0}); }, kFirstSteps},
        AvailabilityCase{"KeysDerived",
                         [](Work& w) {
                             cleanAccepted(w);
                             deriveKeys(w);
                         },
                         with(kAlways, {Step::ComputeBlanks, Step::BlanksByHand, Step::LayBoard, Step::FetchKeys,
                                        Step::TakeOver})},
        // A derivation that stopped at a text that is no number leaves it to be pressed again.
        AvailabilityCase{"DerivationStoppedHalfWay",
                         [](Work& w) {
                             cleanAccepted(w);
                             // What a stopped derivation leaves behind: digits with a gap, lengths
                             // of 0 and no keys. The false keeps DeriveKeys on offer and holds
                             // back the blanks and the board.
                             w.recordKeyLines({QStringLiteral("47177?"), QStringLiteral("72401"), 0, 0, {}, {}}, false);
                         },
                         with(kAlways, {Step::DeriveKeys, Step::FetchKeys, Step::TakeOver})},
        AvailabilityCase{"BoardLaid",
                         [](Work& w) {
                             cleanAccepted(w);
                             deriveKeys(w);
                             layBoard(w);
                         },
                         with(kAlways, {Step::ComputeBlanks, Step::BlanksByHand, Step::Encode, Step::FetchKeys,
                                        Step::TakeOver})},
        // Equal blank columns lay no board, but the step goes on to the encoding all the same.
        AvailabilityCase{"BoardWithEqualBlanks",
                         [](Work& w) {
                             cleanAccepted(w);
                             deriveKeys(w);
                             w.recordBoard(std::nullopt);
                         },
                         with(kAlways, {Step::ComputeBlanks, Step::BlanksByHand, Step::Encode, Step::FetchKeys,
                                        Step::TakeOver})},
        AvailabilityCase{"EncodedDigitsFitTheTables", throughTheMainWindow,
                         with(kAlways, {Step::ComputeBlanks, Step::BlanksByHand, Step::OpenTransposition,
                                        Step::FetchKeys, Step::TakeOver})},
        AvailabilityCase{"EncodedMessageTooLongGoesBackToTheCleaning",
                         [](Work& w) {
                             cleanAccepted(w);
                             deriveKeys(w);
                             layBoard(w);
                             // Same digits as in the fitting case; only the flag differs. It is
                             // the flag and not the length of this sample that sends the chain
                             // back to Clean and withholds OpenTransposition.
                             w.recordEncoding(QStringLiteral("1234567"), false);
                         },
                         with(kFirstSteps, {Step::ComputeBlanks, Step::BlanksByHand})},
        AvailabilityCase{"MessageClearedAfterTheKeys",
                         [](Work& w) {
                             cleanAccepted(w);
                             deriveKeys(w);
                             // Clearing takes the main chain back to Clean, yet both blank steps
                             // remain: once a derivation has opened them, neither a cleared
                             // message nor a restart closes them again.
                             w.recordClearedMessage();
                         },
                         with(kFirstSteps, {Step::ComputeBlanks, Step::BlanksByHand})},
        AvailabilityCase{"KeysFetched",
                         [](Work& w) {
                             throughTheMainWindow(w);
                             // Only the transposition chain moves here: FillUp replaces FetchKeys,
                             // while the main window goes on offering OpenTransposition.
                             fetchKeys(w);
                         },
                         with(kAlways, {Step::ComputeBlanks, Step::BlanksByHand, Step::OpenTransposition,
                                        Step::FillUp, Step::TakeOver})},
        AvailabilityCase{"FilledUp",
                         [](Work& w) {
                             // Nothing was recorded in the main window, so Clean is still on offer
                             // in this case and in the ones after it that begin in a later window.
                             fetchKeys(w);
                             fillUp(w);
                         },
                         with(kAlways, {Step::Clean, Step::WriteTable, Step::TakeOver})},
        AvailabilityCase{"TableWritten",
                         [](Work& w) {
                             fetchKeys(w);
                             fillUp(w);
                             w.recordTable(QStringLiteral("1234567527"));
                         },
                         with(kAlways, {Step::Clean, Step::Transpose, Step::TakeOver})},
        AvailabilityCase{"Transposed", throughTheFirstTransposition,
                         with(kAlways, {Step::Clean, Step::OpenTriangles, Step::TakeOver})},
        AvailabilityCase{"TakenOver",
                         [](Work& w) { w.recordTakeOver(QStringLiteral("40945129035320693")); },
                         with(kAlways, {Step::Clean, Step::FetchKeys, Step::MarkTriangles})},
        // A key length that is no number stops the marking; the chain goes on all the same.
        AvailabilityCase{"MarkingTakenWithoutAKeyLength",
                         [](Work& w) {
                             w.recordTakeOver(QStringLiteral("123"));
                             // Advances the chain without storing a marked key, which
                             // recordMarking would need. WriteIn therefore becomes available
                             // through the step itself and not through its result.
                             w.recordStepTaken(Step::MarkTriangles);
                         },
                         with(kAlways, {Step::Clean, Step::FetchKeys, Step::WriteIn})},
        // The write-in can be pressed again; the read-out comes after a write-in.
        AvailabilityCase{"WrittenIn",
                         [](Work& w) {
                             w.recordTakeOver(QStringLiteral("213"));
                             w.recordMarking(QStringLiteral("213"));
                             w.recordWriteIn(QStringLiteral("213"), QStringLiteral("123456789012345"));
                         },
                         with(kAlways, {Step::Clean, Step::FetchKeys, Step::WriteIn, Step::ReadOut})},
        AvailabilityCase{"ReadOut",
                         [](Work& w) {
                             w.recordTakeOver(QStringLiteral("213"));
                             w.recordMarking(QStringLiteral("213"));
                             w.recordWriteIn(QStringLiteral("213"), QStringLiteral("123456789012345"));
                             // The finished message does not close the chain: both WriteIn and
                             // ReadOut stay on offer, so the read-out can be repeated as well.
                             w.recordFinishedMessage(QStringLiteral("83524 12417 38275 90635"));
                         },
                         with(kAlways, {Step::Clean, Step::FetchKeys, Step::WriteIn, Step::ReadOut})},
        // "Wiederholen": every chain starts again; the tick box of the blanks stays open.
        AvailabilityCase{"RestartAfterTheWholeWay",
                         [](Work& w) {
                             throughTheMainWindow(w);
                             throughTheFirstTransposition(w);
                             w.recordTakeOver(QStringLiteral("213"));
                             w.restart();
                         },
                         with(kFirstSteps, {Step::ComputeBlanks, Step::BlanksByHand})},
        // The decoding window's steps form one chain of their own.
        AvailabilityCase{"CipherTextOpened", openCipherText, with(kFirstSteps, {Step::DeriveDecodingKeys})},
        AvailabilityCase{"DecodingKeysDerived",
                         [](Work& w) {
                             openCipherText(w);
                             w.recordDecodingKeys(QStringLiteral("2121"), QStringLiteral("213"));
                         },
                         with(kFirstSteps, {Step::UndoSecondTransposition})},
        AvailabilityCase{"SecondTranspositionUndone",
                         [](Work& w) {
                             openCipherText(w);
                             w.recordDecodingKeys(QStringLiteral("2121"), QStringLiteral("213"));
                             w.recordSecondTranspositionUndone(QStringLiteral("123456789012345"));
                         },
                         with(kFirstSteps, {Step::UndoFirstTransposition})},
        AvailabilityCase{"FirstTranspositionUndone",
                         [](Work& w) {
                             openCipherText(w);
                             w.recordDecodingKeys(QStringLiteral("2121"), QStringLiteral("213"));
                             w.recordSecondTranspositionUndone(QStringLiteral("123456789012345"));
                             w.recordFirstTranspositionUndone(QStringLiteral("1234567527"));
                         },
                         with(kFirstSteps, {Step::ReadPlainText})},
        AvailabilityCase{"PlainTextRead", throughTheDecoding, kFirstSteps},
        // A changed input sends the chain back to the indicator group, wherever it stood.
        AvailabilityCase{"DecodingInputChangedHalfWay",
                         [](Work& w) {
                             openCipherText(w);
                             w.recordDecodingKeys(QStringLiteral("2121"), QStringLiteral("213"));
                             w.restartDecoding();
                         },
                         kFirstSteps},
        // The indicator taken out again starts the chain afresh.
        AvailabilityCase{"CipherTextOpenedAgainAfterTheKeys",
                         [](Work& w) {
                             openCipherText(w);
                             w.recordDecodingKeys(QStringLiteral("2121"), QStringLiteral("213"));
                             openCipherText(w);
                         },
                         with(kFirstSteps, {Step::DeriveDecodingKeys})},
        // The main window's "Wiederholen" leaves the decoding window where it stands.
        AvailabilityCase{"MainWindowRestartedDuringTheDecoding",
                         [](Work& w) {
                             openCipherText(w);
                             throughTheMainWindow(w);
                             w.restart();
                         },
                         with(kFirstSteps, {Step::ComputeBlanks, Step::BlanksByHand, Step::DeriveDecodingKeys})}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(WorkRecords, AStepReportsItselfWhenItRecords)
{
    Work w;
    std::vector<Step> reported;
    // Sender and receiver live in the same thread, so the connection is direct and each report
    // arrives inside the record call. The order in the list is the order of the calls, and no
    // event loop has to run.
    QObject::connect(&w, &Work::changed, &w, [&reported](Step step) { reported.push_back(step); });
    cleanAccepted(w);
    w.recordMainInputs({});
    fetchKeys(w);
    w.restart();
    // Inputs are recorded as they change, without a report of their own.
    EXPECT_EQ(reported, (std::vector<Step>{Step::Clean, Step::FetchKeys, Step::Restart}));
}

TEST(WorkRecords, DerivationStoppedHalfWayKeepsTheKeysOfBeforeAndTakesItsDigits)
{
    Work w;
    deriveKeys(w);
    // Empty keys and lengths of 0 come with the false flag. If they were stored, a failed press
    // would wipe out keys that are still valid; only the two digit lines may change.
    w.recordKeyLines({QStringLiteral("911892"), QStringLiteral("3827?"), 0, 0, {}, {}}, false);

    work::KeyLines expected = kKeys;
    expected.dateDigits = QStringLiteral("911892");
    expected.randomDigits = QStringLiteral("3827?");
    EXPECT_EQ(w.keyLines(), expected);
}

TEST(WorkRecords, FillReplacesTheEncodedDigitsAndTheViewKeepsWhatItShows)
{
    Work w;
    // Encoding has to come before the fill, because it is what gives the main window's view its
    // seven digits. The fill then changes the code digits to ten and leaves the view alone.
    encodeFitting(w);
    fillUp(w);
    EXPECT_EQ(w.codeDigits(), QStringLiteral("1234567527"));
    // The main window's view shows the digits it was given until it is switched.
    EXPECT_EQ(w.shownCodeDigits(), QStringLiteral("1234567"));
    // Asserted rather than expected, since the next line reads through the optional and may not do
    // so when it is empty.
    ASSERT_TRUE(w.transposition().fill);
    EXPECT_EQ(w.transposition().fill->fillDigits, QStringLiteral("527"));
    EXPECT_TRUE(w.transposition().fixedFill);
}

TEST(WorkRecords, UpstreamChangesAfterTheFetchAreSeen)
{
    // The fetch remembers the keys and the key lines it saw, and the fill remembers its digits.
    // The three questions compare those copies with the present state, so they must go from true
    // to false exactly when something upstream really differs.
    Work w;
    deriveKeys(w);
    encodeFitting(w);
    fetchKeys(w);
    fillUp(w);
    EXPECT_TRUE(w.keysAsFetched());
    EXPECT_TRUE(w.codeAsFilled());
    EXPECT_TRUE(w.keyLinesAsFetched());

    // The same keys derived again change nothing.
    deriveKeys(w);
    EXPECT_TRUE(w.keysAsFetched());
    EXPECT_TRUE(w.keyLinesAsFetched());

    // A derivation that stopped after laying out other date digits keeps the keys, not the date.
    w.recordKeyLines({QStringLiteral("911892"), kKeys.randomDigits, 0, 0, {}, {}}, false);
    // The two answers part here: the keys are still those of before, but the key lines also hold
    // the date digits, which went from 471776 to 911892.
    EXPECT_TRUE(w.keysAsFetched());
    EXPECT_FALSE(w.keyLinesAsFetched());

    // One digit is appended and the length raised from 23 to 24 together, so that the changed
    // lines still agree with themselves.
    work::KeyLines otherAgent = kKeys;
    otherAgent.firstKeyLength = 24;
    otherAgent.key1 += u'1';
    w.recordKeyLines(otherAgent, true);
    EXPECT_FALSE(w.keysAsFetched());

    // Encoded again, the digits have lost their fill.
    encodeFitting(w);
    EXPECT_FALSE(w.codeAsFilled());
}

TEST(WorkRecords, NothingFetchedMatchesNoKeys)
{
    // With nothing derived, fetched or filled, both sides of the comparison are empty. Two empty
    // sides must not count as a match, or later steps would take missing keys for current ones.
    Work w;
    EXPECT_FALSE(w.keyLinesAsFetched());
    EXPECT_FALSE(w.codeAsFilled());
}

TEST(WorkRecords, IndicatorGroupNeedsFiveDigitsAndTheSixthDateDigit)
{
    // An empty placedBy means that no indicator may come back; otherwise it is the sixth digit of
    // the date.
    struct Case {
        const char* random;
        const char* date;
        std::optional<int> placedBy;
    };
    // The second case guards the digit 0, which is a valid value and must not be taken for a
    // missing one. The others fail by one thing at a time: a gap in the group, a sixth group
    // digit, a date of five digits, a gap at the sixth date digit; the last has no digits at all.
    const Case cases[] = {{"38275", "911892", 2}, {"38275", "911890", 0}, {"3827?", "911892", std::nullopt},
                          {"382751", "911892", std::nullopt}, {"38275", "91189", std::nullopt},
                          {"38275", "91189?", std::nullopt}, {"", "", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.random) + " " + c.date);
        Work w;
        // Recording with false is enough, because the date and random digits are taken over even
        // when the derivation stopped.
        w.recordKeyLines({QString::fromLatin1(c.date), QString::fromLatin1(c.random), 0, 0, {}, {}}, false);
        const std::optional<work::Indicator> indicator = w.indicator();
        // Both sides must agree on whether there is an indicator before either is read.
        ASSERT_EQ(indicator.has_value(), c.placedBy.has_value());
        if (indicator) {
            EXPECT_EQ(indicator->group, QString::fromLatin1(c.random));
            EXPECT_EQ(indicator->sixthDateDigit, *c.placedBy);
        }
    }
}

TEST(WorkRecords, ReadOutDigitsLeaveTheGroupBlanksOut)
{
    Work w;
    EXPECT_FALSE(w.firstReadOutDigits());
    w.recordFirstReadOut(QStringLiteral("15937 26048"));
    EXPECT_EQ(w.firstReadOutDigits(), QStringLiteral("1593726048"));
    // One character that is no digit makes the whole answer empty; the nine good digits are not
    // handed out as a shorter text.
    w.recordFirstReadOut(QStringLiteral("15937 2604x"));
    EXPECT_FALSE(w.firstReadOutDigits());
}

// The read-outs as the core gives them for what the steps recorded: the first table under key
// 1, the matrix of the write-in under key 2 with the indicator group.
TEST(WorkRecords, ReadOutsComeFromTheRecordedSteps)
{
    Work w;
    w.recordFetchedKeys({4, 3, QStringLiteral("2121"), QStringLiteral("213")});
    // Four columns give the rows 0123, 4567 and 89. Key 2121 reads the columns of digit 1 from
    // left to right, 159 and 37, and then those of digit 2 from right to left, 26 and 048.
    // Repeated key digits thus do not simply run left to right, and the sample would show a change
    // in that order.
    w.recordTable(QStringLiteral("0123456789"));
    EXPECT_EQ(w.readOutTable(), QStringLiteral("1593726048"));
    EXPECT_EQ(w.transposition().readOut, QStringLiteral("1593726048"));

    // Under 213 the triangles first leave room in five rows of three: the digits go in as 1, 23,
    // 456, nothing and 7, and then the gaps take 89, 0, 123 and 45. The rows become 189, 230, 456,
    // 123 and 745, and their columns in key order give 83524, 12417 and 90635.
    w.recordWriteIn(QStringLiteral("213"), QStringLiteral("123456789012345"));
    // The 2 places the indicator group second from the end, so 38275 stands between 12417 and
    // 90635. The call returns the message and also stores it, which the line after this one
    // checks.
    EXPECT_EQ(w.finishMessage({QStringLiteral("38275"), 2}), QStringLiteral("83524 12417 38275 90635"));
    EXPECT_EQ(w.triangles().finishedMessage, QStringLiteral("83524 12417 38275 90635"));
}

TEST(WorkRecords, BlankWorkingStopsAfterThePositionsWithoutDigits)
{
    Work w;
    // Numbering the digits of 3717029446 by size, equal ones from left to right, gives 3718029456.
    // Added place by place without carrying, the two make the expected sums: 3+3=6, 7+7=14 gives
    // 4, 1+1=2, 7+8=15 gives 5, and so on to 6425048892.
    EXPECT_EQ(w.computeBlanks(QStringLiteral("3717029446")), (cipher::Blanks{2, 9}));
    ASSERT_TRUE(w.blankWorking());
    EXPECT_TRUE(w.blankWorking()->complete);
    EXPECT_EQ(w.blankWorking()->computation.sums, QStringLiteral("6425048892"));

    try {
        // The call throws, but the working recorded must be the new unfinished one and not the
        // complete one from the call above. That is why the same Work is used again.
        w.computeBlanks(QStringLiteral("??????????"));
        ADD_FAILURE() << "no error for a block without digits";
    } catch (const text_rules::UserError& error) {
        EXPECT_EQ(error.code(), text_rules::ErrorCode::NotAWholeNumber);
    }
    ASSERT_TRUE(w.blankWorking());
    EXPECT_FALSE(w.blankWorking()->complete);
    EXPECT_EQ(w.blankWorking()->computation.positionDigits, QStringLiteral("??????????"));
    EXPECT_TRUE(w.blankWorking()->computation.sums.isEmpty());
}

// text is what the later steps would take, and length is what was counted for this message. The
// two differ for an empty message, where the old text ALT stays but the length is 0.
struct CleaningCase {
    const char* name;
    QString message;
    QString text;
    int dropped;
    bool accepted;
    int length;
};

// In the first case the blank becomes a slash while the comma and the exclamation mark are
// dropped: 12 characters less 2 leave 10. The pair of 625 and 626 letters tests both sides of the
// limit, with the too long text returned uncut.
const CleaningCase kCleaningCases[] = {
    {"cleaned", QStringLiteral("Hallo, Welt!"), QStringLiteral("HALLO/WELT"), 2, true, 10},
    {"as long as the text view", QString(625, u'A'), QString(625, u'A'), 0, true, 625},
    // The chain would encode only what the view holds: the user shortens first.
    {"longer than the text view", QString(626, u'A'), QString(626, u'A'), 0, false, 626},
    // No new text: the text of before stays, counted as none, and goes no further.
    {"empty", QString(), QStringLiteral("ALT"), 0, false, 0},
};

TEST(WorkCleaning, DecidesWhatTheLaterStepsTake)
{
    for (const CleaningCase& c : kCleaningCases) {
        SCOPED_TRACE(c.name);
        Work w;
        // An earlier text has to exist, or the case of the empty message could not show that it is
        // kept.
        w.recordCleaning({QStringLiteral("ALT"), 0, true, 3});
        const work::Cleaning cleaning = w.cleaningOf(c.message);
        EXPECT_EQ(cleaning.text, c.text);
        EXPECT_EQ(cleaning.droppedCharacters, c.dropped);
        EXPECT_EQ(cleaning.accepted, c.accepted);
        EXPECT_EQ(cleaning.length, c.length);
    }
}

// A small board worked by hand: blanks in columns 2 and 5; "B" opens the first lower row,
// "." closes the second.
cipher::Checkerboard handBoard()
{
    // The index in the top row is the digit of the letter, so E is 0 and S is 9. The lower rows
    // are one list of twenty: the first ten cells follow blank 2 and the rest blank 5, which makes
    // B 20, C 21 and the full stop, at index 19, 59.
    cipher::Checkerboard board;
    board.topRow = {QStringLiteral("E"), QStringLiteral("T"), QString(), QStringLiteral("A"), QStringLiteral("O"),
                    QString(),           QStringLiteral("N"), QStringLiteral("R"), QStringLiteral("I"), QStringLiteral("S")};
    board.lowerRows[0] = QStringLiteral("B");
    board.lowerRows[1] = QStringLiteral("C");
    board.lowerRows[19] = QStringLiteral(".");
    return board;
}

// shownCharacters limits how much of the cleaned text is encoded, and coded has one entry for each
// character within that limit.
struct EncodingCase {
    const char* name;
    bool boardLaid;
    QString cleaned;
    int shownCharacters;
    QString codeDigits;
    std::vector<bool> coded; // per character shown
};

// EAB. becomes 0, 3, 20 and 59. TEA with two characters shown stops after 10, and the A leaves
// neither a digit nor an entry in the list of codes.
const EncodingCase kEncodingCases[] = {
    {"codes of both rows", true, QStringLiteral("EAB."), 625, QStringLiteral("032059"), {true, true, true, true}},
    // Q is on no cell: it stands for itself, as the text view keeps showing it.
    {"a character on no cell", true, QStringLiteral("EQC"), 625, QStringLiteral("0Q21"), {true, false, true}},
    {"only the characters the view shows", true, QStringLiteral("TEA"), 2, QStringLiteral("10"), {true, true}},
    // Before a board is laid every character stands for itself.
    {"no board laid", false, QStringLiteral("EAB"), 625, QStringLiteral("EAB"), {false, false, false}},
};

TEST(WorkEncoding, CodesTheCleanedTextOnTheBoardLaid)
{
    for (const EncodingCase& c : kEncodingCases) {
        SCOPED_TRACE(c.name);
        Work w;
        w.recordCleaning({c.cleaned, 0, true, int(c.cleaned.size())});
        if (c.boardLaid)
            w.recordBoard(work::Board{QStringLiteral("ETAONRIS"), handBoard(), {2, 5}});
        const work::Encoding encoding = w.encoding(c.shownCharacters);
        EXPECT_EQ(encoding.codeDigits, c.codeDigits);
        // A difference in size ends the test here, because the loop below indexes codes by the
        // positions of coded.
        ASSERT_EQ(encoding.codes.size(), c.coded.size());
        for (std::size_t n = 0; n < c.coded.size(); ++n)
            EXPECT_EQ(encoding.codes[n].has_value(), c.coded[n]) << "character " << n;
    }
}

TEST(WorkEncoding, CodeCellsKnowTheirRow)
{
    Work w;
    w.recordCleaning({QStringLiteral("EB"), 0, true, 2});
    w.recordBoard(work::Board{QStringLiteral("ETAONRIS"), handBoard(), {2, 5}});
    const work::Encoding encoding = w.encoding(625);
    ASSERT_EQ(encoding.codes.size(), 2u);
    // E has the one-digit code 0 from the top row and B the two-digit code 20 from a lower one.
    // The pair shows that the flag is set per character.
    EXPECT_TRUE(encoding.codes[0]->inTopRow);
    EXPECT_FALSE(encoding.codes[1]->inTopRow);
}

TEST(WorkEncoding, FitIsJudgedUnderTheKeysDerived)
{
    Work w;
    // E has a code of one digit, so 1000 letters make 1000 digits. The limit of 1000 passed to
    // encoding matters too: at 625 the text would be cut to a length that fits.
    const QString text(1000, u'E');
    w.recordCleaning({text, 0, true, int(text.size())});
    w.recordBoard(work::Board{QStringLiteral("ETAONRIS"), handBoard(), {2, 5}});
    // Without keys that can head a table the transposition window reports them.
    EXPECT_FALSE(w.encoding(1000).fit);
    // A fit that could not be judged counts as fitting, so the missing keys do not hold the
    // encoding back.
    EXPECT_TRUE(w.encoding(1000).fits());

    deriveKeys(w);
    // 1000 digits and their fill overflow the 50 rows under key 2 of 17 digits.
    const work::Encoding tooLong = w.encoding(1000);
    ASSERT_TRUE(tooLong.fit);
    // The fill makes 1005 digits, which need 60 rows of 17 but only 44 rows of 23. The second key
    // alone is too narrow, so this case fails if only the first one is looked at.
    EXPECT_EQ(tooLong.fit->secondWidth, 17);
    EXPECT_FALSE(tooLong.fits());
    EXPECT_TRUE(w.encoding(100).fits());
}

TEST(WorkEncoding, BoardNeedsTwoDifferentBlankColumns)
{
    const QString keyword = QStringLiteral("GEHEIMAGENT");
    // The same column given twice would leave a single lower row of ten cells to address, so the
    // answer is empty instead of a board.
    EXPECT_FALSE(Work::boardFor(keyword, {4, 4}, cipher::RestDirection::Forward));
    const std::optional<work::Board> board = Work::boardFor(keyword, {2, 9}, cipher::RestDirection::Forward);
    ASSERT_TRUE(board);
    EXPECT_EQ(board->keyword, keyword);
    EXPECT_EQ(board->blanks, (cipher::Blanks{2, 9}));
    // The blank columns stay empty in the top row.
    EXPECT_TRUE(board->board.topRow[2].isEmpty());
    EXPECT_TRUE(board->board.topRow[9].isEmpty());
    EXPECT_FALSE(board->board.topRow[0].isEmpty());
}

TEST(WorkEncoding, BoardOfOtherBlanksIsOutdated)
{
    Work w;
    // No board laid: nothing to be outdated.
    EXPECT_FALSE(w.boardOutdated({2, 5}));
    w.recordBoard(work::Board{QStringLiteral("ETAONRIS"), handBoard(), {2, 5}});
    EXPECT_FALSE(w.boardOutdated({2, 5}));
    // One changed column is enough, and each of the two is changed by itself so that neither can
    // be left out of the comparison.
    EXPECT_TRUE(w.boardOutdated({2, 6}));
    EXPECT_TRUE(w.boardOutdated({3, 5}));
}

// A press of the key derivation that got as far as reached, with lines worked by hand.
cipher::KeyWorking pressReaching(cipher::KeyStep reached, const QString& date)
{
    cipher::KeyWorking keys;
    keys.reached = reached;
    keys.dateDigits = date;
    keys.randomDigits = QStringLiteral("72401");
    keys.leftRanks = QStringLiteral("4185");
    keys.rightRanks = QStringLiteral("2963");
    keys.orderCells = {QStringLiteral("3"), QString(), QStringLiteral("7")};
    // The ten digits for the blanks sit at positions 40 to 49. Ones before them and twos after
    // them make a cut at the wrong place show up in blankBase.
    keys.chainBlock = QString(40, u'1') + QStringLiteral("3717029446") + QString(10, u'2');
    return keys;
}

TEST(WorkRecords, KeySheetKeepsWhatEachPressWrote)
{
    using cipher::KeyStep;
    // An unwritten cell holds a question mark in the digit rows and nothing in the rank and order
    // rows. The same two fillers are expected again after the restart at the end.
    const QString none;
    const QString unknown = QStringLiteral("?");
    Work w;
    EXPECT_EQ(w.keySheet().dateDigits, QStringList(6, unknown));
    EXPECT_EQ(w.keySheet().leftRanks, QStringList(10, none));
    EXPECT_EQ(w.blankBase(), QStringLiteral("??????????"));

    // A press that stops at the year writes nothing.
    w.recordKeyWorking(pressReaching(KeyStep::Year, QStringLiteral("471776")));
    EXPECT_EQ(w.keySheet().dateDigits, QStringList(6, unknown));

    w.recordKeyWorking(pressReaching(KeyStep::Done, QStringLiteral("471776")));
    const cipher::KeySheet& sheet = w.keySheet();
    EXPECT_EQ(sheet.dateDigits, QStringList({"4", "7", "1", "7", "7", "6"}));
    EXPECT_EQ(sheet.randomDigits, QStringList({"7", "2", "4", "0", "1"}));
    // Four ranks were given for ten cells, so the remaining six stay empty and the list keeps its
    // full length.
    EXPECT_EQ(sheet.leftRanks, QStringList({"4", "1", "8", "5", none, none, none, none, none, none}));
    EXPECT_EQ(sheet.rightRanks.mid(0, 4), QStringList({"2", "9", "6", "3"}));
    // A column without a rank keeps its text.
    EXPECT_EQ(sheet.columnOrder, QStringList({"3", none, "7", none, none, none, none, none, none, none}));
    EXPECT_EQ(w.blankBase(), QStringLiteral("3717029446"));

    // Stopped after the digits: the new date is written, the ranks and the block stay.
    cipher::KeyWorking stopped = pressReaching(KeyStep::Subtraction, QStringLiteral("123456"));
    // Ranks that this press did not reach, with values that would stand out if they were written.
    // The sheet has to go by reached and not by what the working happens to contain.
    stopped.leftRanks = QStringLiteral("9999");
    stopped.chainBlock.clear();
    w.recordKeyWorking(stopped);
    EXPECT_EQ(w.keySheet().dateDigits, QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(w.keySheet().leftRanks.first(), QStringLiteral("4"));
    EXPECT_EQ(w.blankBase(), QStringLiteral("3717029446"));

    w.restart();
    EXPECT_EQ(w.keySheet().dateDigits, QStringList(6, unknown));
    EXPECT_EQ(w.keySheet().columnOrder, QStringList(10, none));
    EXPECT_EQ(w.blankBase(), QStringLiteral("??????????"));
}

// Results of later steps came from the results a step replaces: they go with them.
TEST(WorkRecords, ADecodingStepDropsTheResultsOfTheStepsAfterIt)
{
    Work w;
    cipher::KeyMaterial material;
    material.keyword = QStringLiteral("SCHWARZWALD");
    // The fields are recorded before the decoding so that the test can tell them apart from
    // results: they must survive the restart below, while everything worked out from them goes.
    w.recordDecodingInputs(QStringLiteral("83524 12417 38275 90635"), false, material);
    throughTheDecoding(w);

    // New keys replace the old ones in the middle of a completed decoding. What came before them,
    // the indicator group and the message digits, must remain, and the three results after them
    // must be empty.
    w.recordDecodingKeys(QStringLiteral("1212"), QStringLiteral("312"));
    // A reference and not a copy: the checks further down read the same object after more steps
    // have been recorded.
    const work::Decoding& decoding = w.decoding();
    EXPECT_EQ(decoding.indicatorGroup, QStringLiteral("38275"));
    EXPECT_EQ(decoding.messageDigits, QStringLiteral("835241241790635"));
    EXPECT_EQ(decoding.firstKey, QStringLiteral("1212"));
    EXPECT_EQ(decoding.secondKey, QStringLiteral("312"));
    EXPECT_TRUE(decoding.firstTranspositionText.isEmpty());
    EXPECT_TRUE(decoding.codeDigits.isEmpty());
    EXPECT_TRUE(decoding.decodedText.isEmpty());

    throughTheDecoding(w);
    w.restartDecoding();
    for (const QString* result : {&decoding.cipherDigits, &decoding.indicatorGroup, &decoding.messageDigits,
                                  &decoding.firstKey, &decoding.secondKey, &decoding.firstTranspositionText,
                                  &decoding.codeDigits, &decoding.decodedText})
        EXPECT_TRUE(result->isEmpty()) << result->toStdString();
    // The fields stay as the user set them.
    EXPECT_EQ(decoding.cipherText, QStringLiteral("83524 12417 38275 90635"));
    EXPECT_EQ(decoding.keyMaterial.keyword, QStringLiteral("SCHWARZWALD"));
}

TEST(WorkRecords, RestartTakesTheResultsBackAndKeepsTheInputs)
{
    Work w;
    // Inputs and results are all filled in first, because a field that was empty anyway would
    // prove nothing about the restart.
    work::MainInputs inputs;
    inputs.keyword = QStringLiteral("SCHWARZWALD");
    inputs.agent = {QStringLiteral("13"), 13};
    inputs.blanksComputed = true;
    w.recordMainInputs(inputs);
    w.recordHandSetBlanks({3, 6});
    // Called for the working it records. The hand-set blanks 3 and 6 differ from the computed 2
    // and 9, so the check at the end would notice if one had overwritten the other.
    w.computeBlanks(QStringLiteral("3717029446"));
    w.recordSecondKeyField(QStringLiteral("hier nichts eintragen"));
    w.recordGroupedView(work::GroupedView::Code, true);
    throughTheMainWindow(w);
    throughTheFirstTransposition(w);
    w.recordTakeOver(QStringLiteral("213"));
    w.recordMarking(QStringLiteral("213"));
    w.recordWriteIn(QStringLiteral("213"), QStringLiteral("123456789012345"));
    w.recordFinishedMessage(QStringLiteral("83524 12417 38275 90635"));

    w.restart();

    EXPECT_FALSE(w.cleaning());
    EXPECT_EQ(w.keyLines(), work::KeyLines{});
    EXPECT_FALSE(w.board());
    EXPECT_TRUE(w.codeDigits().isEmpty());
    EXPECT_TRUE(w.shownCodeDigits().isEmpty());
    EXPECT_FALSE(w.inGroups(work::GroupedView::Code));
    EXPECT_FALSE(w.transposition().keys);
    EXPECT_FALSE(w.transposition().fill);
    EXPECT_FALSE(w.transposition().writtenDigits);
    EXPECT_FALSE(w.transposition().readOut);
    EXPECT_FALSE(w.triangles().takenKey);
    EXPECT_FALSE(w.triangles().markedKey);
    EXPECT_FALSE(w.triangles().writtenKey);
    EXPECT_TRUE(w.triangles().finishedMessage.isEmpty());

    // What the user set stays, and so does what the windows still show of their own.
    EXPECT_EQ(w.mainInputs(), inputs);
    EXPECT_EQ(w.handSetBlanks(), (cipher::Blanks{3, 6}));
    ASSERT_TRUE(w.blankWorking());
    EXPECT_EQ(w.blankWorking()->computation.sums, QStringLiteral("6425048892"));
    EXPECT_EQ(w.transposition().secondKeyField, QStringLiteral("hier nichts eintragen"));
}

} // namespace

namespace {

TEST(WorkExercises, AnOpenStepHoldsBackTheStepsAfterItUntilItIsSolved)
{
    // The variable hides the namespace of the same name, but work::Direction still compiles: a
    // name in front of :: is looked up among namespaces and types only.
    Work work;
    work.recordExerciseMode(work::Direction::Encoding, true);
    const std::set<Step> before = availableSteps(work);
    // Makes sure that FetchKeys was on offer beforehand; otherwise its absence while the exercise
    // is open would say nothing.
    ASSERT_TRUE(before.count(Step::FetchKeys));
    work.recordExerciseOpened(Step::DeriveKeys);
    const std::set<Step> waiting = availableSteps(work);
    // The steps after it wait; the steps before it, starting afresh and the decoding do not.
    EXPECT_FALSE(waiting.count(Step::FetchKeys));
    EXPECT_FALSE(waiting.count(Step::TakeOver));
    for (Step step : {Step::Clean, Step::ClearMessage, Step::Restart, Step::OpenCipherText})
        EXPECT_TRUE(waiting.count(step)) << int(step);
    // Solving closes the exercise and files its score under the direction its step belongs to. It
    // does not record the step itself, which is why the offered steps return to exactly the
    // earlier set.
    work.recordExerciseSolved({Step::DeriveKeys, 2, 1, 3, 4000});
    EXPECT_EQ(availableSteps(work), before);
    EXPECT_EQ(work.exerciseScores(work::Direction::Encoding),
              (std::vector<work::ExerciseScore>{{Step::DeriveKeys, 2, 1, 3, 4000}}));
    EXPECT_TRUE(work.exerciseScores(work::Direction::Decoding).empty());
}

TEST(WorkExercises, StartingAfreshKeepsTheSwitchAndDropsTheScores)
{
    Work work;
    work.recordExerciseMode(work::Direction::Encoding, true);
    work.recordExerciseMode(work::Direction::Decoding, true);
    work.recordExerciseSolved({Step::LayBoard, 0, 0, 0, 10});
    // Only the step is passed, and its direction follows from it: Encode is held under the
    // encoding and DeriveDecodingKeys under the decoding, so both can be open at once.
    work.recordExerciseOpened(Step::Encode);
    work.recordExerciseOpened(Step::DeriveDecodingKeys);
    // Clears the open exercise and the scores of the encoding but leaves the mode switched on.
    // restartDecoding does the same for the decoding, where the open exercise and the switch are
    // checked.
    work.restart();
    EXPECT_TRUE(work.exerciseMode(work::Direction::Encoding));
    EXPECT_FALSE(work.openExercise(work::Direction::Encoding));
    EXPECT_TRUE(work.exerciseScores(work::Direction::Encoding).empty());
    // The decoding is a procedure of its own: its exercise stays until it starts afresh.
    EXPECT_EQ(work.openExercise(work::Direction::Decoding), Step::DeriveDecodingKeys);
    work.restartDecoding();
    EXPECT_FALSE(work.openExercise(work::Direction::Decoding));
    EXPECT_TRUE(work.exerciseMode(work::Direction::Decoding));
}

} // namespace
