/*
 * Checks how two keys are derived from date, random number, phrase and agent number, in two forms.
 * deriveKeys refuses bad material with a UserError; workKeys takes typed text and a sheet of
 * earlier cells, stops at the first text it cannot use and keeps the lines already written. Both
 * are measured against one example worked by hand. For workKeys the result is turned into text
 * lines, and a case states how its lines differ from the example. The first word of a line ties
 * linesOf, exampleLinesBefore and replaced together, so a renamed line has to be renamed in the
 * expected lines too.
 */
#include "cipher/key_derivation.h"
#include "text_rules/user_error.h"

#include "tests/whole_procedure/printing.h"

#include <gtest/gtest.h>

using namespace cipher;

namespace {

// Worked by hand from the rules (the same example the main window's test uses):
// date 471776, random number 72401 -> difference 35334, extended 3533488672;
// phrase DERBOTEKAM UMACHTUHRN ranked 3492805617 and 9512380476;
// sums 6925283289, re-coded 8753541547, column order 0852631749.
const QString kDate = QStringLiteral("471776");
const QString kRandom = QStringLiteral("72401");
const QString kPhrase = QStringLiteral("Der Bote kam um acht Uhr nach Haus");

TEST(KeyDerivationRule, DerivesEveryIntermediateOfAHandWorkedExample)
{
    // Agent number 16 is the highest that keeps the fifty-digit block. A length is then at most 16
    // + 9 = 25, so two keys need at most the fifty digits that are read out.
    const KeyDerivation keys = deriveKeys(kDate, kRandom, kPhrase, 16);
    EXPECT_EQ(keys.dateDigits, kDate);
    EXPECT_EQ(keys.randomDigits, kRandom);
    // Random number minus the first five date digits, modulo 10 and without borrowing: 7-4=3,
    // 2-7=5, 4-1=3, 0-7=3, 1-7=4.
    EXPECT_EQ(keys.difference, QStringLiteral("35334"));
    // The difference grows by sums of neighbours modulo 10: 3+5=8, 5+3=8, 3+3=6, 3+4=7, and then 4
    // plus the new 8 gives 2.
    EXPECT_EQ(keys.extendedDigits, QStringLiteral("3533488672"));
    EXPECT_EQ(keys.cleanedPhrase, QStringLiteral("DERBOTEKAMUMACHTUHRNACHHAUS"));
    EXPECT_EQ(keys.leftLetters, QStringLiteral("DERBOTEKAM"));
    EXPECT_EQ(keys.rightLetters, QStringLiteral("UMACHTUHRN"));
    // Alphabetical ranks, equal letters from left to right, with rank 10 written as 0: the two E
    // get 4 and 5, the T gets 0.
    EXPECT_EQ(keys.leftRanks, QStringLiteral("3492805617"));
    EXPECT_EQ(keys.rightRanks, QStringLiteral("9512380476"));
    // Left ranks plus extended digits, without carry: 3+3=6, 4+5=9, 9+3=2.
    EXPECT_EQ(keys.sumRow, QStringLiteral("6925283289"));
    // A sum is used as a label (1 to 9, then 0) for a place in the right ranks: 6 picks the sixth
    // rank, 8, and 9 picks the ninth, 7.
    EXPECT_EQ(keys.recodedRow, QStringLiteral("8753541547"));
    // The re-coded digits are ranked in their turn, equal ones from left to right: 1 gets 1, 3
    // gets 2, the two 4s get 3 and 4, and the 8 comes last as 0.
    EXPECT_EQ(keys.columnOrder, QStringLiteral("0852631749"));
    EXPECT_FALSE(keys.extendedBlock);
    // The first row adds neighbours of the re-coded row: 8+7=5, 7+5=2. Its last digit has no right
    // neighbour and takes the first digit of the new row instead: 7+5=2. The later rows follow
    // from the row above in the same way.
    EXPECT_EQ(keys.chainBlock, QStringLiteral("5288956912" "7067415039" "7631565326" "3946118589" "2307293371"));
    EXPECT_EQ(keys.blankBaseDigits(), QStringLiteral("2307293371"));
    // 16 plus the last two digits 7 and 1; columns by rank 6 3 5 8 2 4 7 1 9 0, five rows each.
    EXPECT_EQ(keys.firstKeyLength, 23);
    EXPECT_EQ(keys.secondKeyLength, 17);
    EXPECT_EQ(keys.readOut, QStringLiteral("65583" "87167" "51619" "13287" "86340"
                                           "94512" "90353" "20693" "29691" "57732"));
    // The second key starts where the first ends. 23 + 17 = 40, so the last ten digits of the
    // read-out go into neither key.
    EXPECT_EQ(keys.key1, keys.readOut.left(23));
    EXPECT_EQ(keys.key2, keys.readOut.mid(23, 17));
}

TEST(KeyDerivationRule, AgentAboveSixteenExtendsTheBlockToAHundredDigits)
{
    // 17 is the lowest agent number with the long block. Its first forty digits are those of the
    // short block; the fifth row is already different, 7639213471 instead of 2307293371.
    const KeyDerivation keys = deriveKeys(kDate, kRandom, kPhrase, 17);
    EXPECT_TRUE(keys.extendedBlock);
    // From cells 48 and 49 (8, 9) on, each digit is the sum of the two before it.
    EXPECT_EQ(keys.chainBlock, QStringLiteral("5288956912" "7067415039" "7631565326" "3946118589"
                                              "7639213471" "8976392134" "7189763921" "3471897639"
                                              "2134718976" "3921347189"));
    // Still the fifth row, although the block now goes on to a tenth.
    EXPECT_EQ(keys.blankBaseDigits(), QStringLiteral("7639213471"));
    // 17 + 7 and 17 + 6, from the end of the ninth row, 2134718976. The fifth row ends in 7 and 1
    // and would give 24 and 18, so it is the second length that shows which row was used.
    EXPECT_EQ(keys.firstKeyLength, 24);
    EXPECT_EQ(keys.secondKeyLength, 23);
    // The column order is unchanged, but a column now has ten digits: the seventh begins 6558 as
    // in the short block and goes on with 323787.
    EXPECT_EQ(keys.readOut, QStringLiteral("6558323787" "8716969141" "5161196914" "1328732378" "8634378732"
                                           "9451237873" "9035419691" "2069691419" "2969141969" "5773787323"));
    EXPECT_EQ(keys.key1, keys.readOut.left(24));
    EXPECT_EQ(keys.key2, keys.readOut.mid(24, 23));
}

struct BadMaterial {
    const char* name;
    QString date;
    QString random;
    QString phrase;
    int agent;
    QString message;
};

// GoogleTest finds this overload through the namespace of the type, so the two must stay together.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const BadMaterial& c, std::ostream* out) { *out << c.name; }

class KeyDerivationRefusal : public ::testing::TestWithParam<BadMaterial> {};

TEST_P(KeyDerivationRefusal, NamesWhatIsWrong)
{
    const BadMaterial& c = GetParam();
    // A call that returns must fail as well: without FAIL() a case accepted by mistake would pass,
    // since no expectation would have run.
    try {
        deriveKeys(c.date, c.random, c.phrase, c.agent);
        FAIL() << "accepted";
    } catch (const text_rules::UserError& e) {
        EXPECT_EQ(e.message(), c.message);
    }
}

// Each case spoils one value and leaves the others at the worked example, so the message can be
// traced to that value. Agent numbers 9 and 26 lie just outside the accepted range.
INSTANTIATE_TEST_SUITE_P(
    Inputs, KeyDerivationRefusal,
    ::testing::Values(
        BadMaterial{"short date", "47177", kRandom, kPhrase, 16, "Das Datum '47177' besteht nicht aus sechs Ziffern."},
        BadMaterial{"date with a letter", "4717x6", kRandom, kPhrase, 16,
                    "Das Datum '4717x6' besteht nicht aus sechs Ziffern."},
        BadMaterial{"random number of four digits", kDate, "7240", kPhrase, 16,
                    "Die Zufallszahl '7240' besteht nicht aus fünf Ziffern."},
        BadMaterial{"random number with a letter", kDate, "7240O", kPhrase, 16,
                    "Die Zufallszahl '7240O' besteht nicht aus fünf Ziffern."},
        // Nineteen letters after cleaning: the ß counts twice, blanks and the comma not at all.
        BadMaterial{"phrase of nineteen letters", kDate, kRandom, "Große Eile, kein Hotel", 16,
                    "Der Kennsatz ergibt nur 19 Buchstaben - gebraucht werden mindestens 20."},
        BadMaterial{"agent nine", kDate, kRandom, kPhrase, 9,
                    "Die Agenten-Kennzahl '9' ist keine ganze Zahl von 10 bis 25."},
        BadMaterial{"agent twenty-six", kDate, kRandom, kPhrase, 26,
                    "Die Agenten-Kennzahl '26' ist keine ganze Zahl von 10 bis 25."}),
    [](const auto& testInfo) {
        // GoogleTest allows letters, digits and underscores in these names, so the hyphen of
        // "twenty-six" has to go as well as the blanks.
        QString name = QString::fromLatin1(testInfo.param.name);
        name.replace(u' ', u'_').replace(u'-', u'_');
        return name.toStdString();
    });

// The derivation on the main window's sheet. A sheet as the window starts: "?" in the date
// and random cells, the rank cells empty.
const KeySheet kStartSheet{QStringList(6, QStringLiteral("?")), QStringList(5, QStringLiteral("?")),
                           QStringList(10, QString()), QStringList(10, QString()), QStringList(10, QString())};
const QString kChain50 = QStringLiteral("5288956912" "7067415039" "7631565326" "3946118589" "2307293371");
const QString kChain100 = QStringLiteral("5288956912" "7067415039" "7631565326" "3946118589" "7639213471"
                                         "8976392134" "7189763921" "3471897639" "2134718976" "3921347189");
// kChain50 read by columns in the order 0852631749; kReadOut17 is kChain100 read in the same
// order, because the agent number has no influence on the column order.
const QString kReadOut16 =
    QStringLiteral("65583" "87167" "51619" "13287" "86340" "94512" "90353" "20693" "29691" "57732");
const QString kReadOut17 = QStringLiteral("6558323787" "8716969141" "5161196914" "1328732378" "8634378732"
                                          "9451237873" "9035419691" "2069691419" "2969141969" "5773787323");

KeyInputs exampleInputs()
{
    // The agent number is text here, not an int as for deriveKeys, so that cases can pass "x" or a
    // number too large for a key.
    return {QStringLiteral("1776"), kDate, kRandom, kPhrase, QStringLiteral("16")};
}

// Every line of a working, one text a line; "_" marks a cell without text.
QStringList linesOf(const KeyWorking& keys)
{
    // The mark keeps the place of a gap visible: without it 5_434_14__ would read 543414 wherever
    // the empty cells stood.
    auto cells = [](const QStringList& texts) {
        QString joined;
        for (const QString& text : texts)
            joined += text.isEmpty() ? QStringLiteral("_") : text;
        return joined;
    };
    // The first word of a line is its name: it must be unique and contain no blank, since
    // replaced() cuts there. The recoded and order lines show the single cells beside the finished
    // row, so a row that stayed incomplete ends in a blank with nothing after it.
    return {QStringLiteral("phrase ") + keys.cleanedPhrase,
            QStringLiteral("date ") + keys.dateDigits,
            QStringLiteral("random ") + keys.randomDigits,
            QStringLiteral("difference ") + keys.difference,
            QStringLiteral("extended ") + keys.extendedDigits,
            QStringLiteral("letters ") + keys.leftLetters + u' ' + keys.rightLetters,
            QStringLiteral("ranks ") + keys.leftRanks + u' ' + keys.rightRanks,
            QStringLiteral("sums ") + keys.sumRow,
            QStringLiteral("recoded ") + cells(keys.recodedCells) + u' ' + keys.recodedRow,
            QStringLiteral("order ") + cells(keys.orderCells) + u' ' + cells(keys.chainHead) + u' ' + keys.columnOrder,
            QStringLiteral("block ") + keys.chainBlock,
            QStringLiteral("lengths %1 %2 %3 %4")
                .arg(keys.firstLengthSum)
                .arg(keys.secondLengthSum)
                .arg(keys.firstKeyLength)
                .arg(keys.secondKeyLength),
            QStringLiteral("read-out ") + keys.readOut,
            QStringLiteral("keys ") + keys.key1 + u' ' + keys.key2};
}

// The lines of the worked example up to (not including) the given line, the rest as an
// untouched working has them.
QStringList exampleLinesBefore(const QString& firstUnreached)
{
    // The list ends with the block. The lines after it depend on the agent number, so cases that
    // get that far add them through replaced().
    const QStringList example = {
        QStringLiteral("phrase DERBOTEKAMUMACHTUHRNACHHAUS"), QStringLiteral("date 471776"),
        QStringLiteral("random 72401"), QStringLiteral("difference 35334"), QStringLiteral("extended 3533488672"),
        QStringLiteral("letters DERBOTEKAM UMACHTUHRN"), QStringLiteral("ranks 3492805617 9512380476"),
        QStringLiteral("sums 6925283289"), QStringLiteral("recoded 8753541547 8753541547"),
        QStringLiteral("order 0852631749 0852631749 0852631749"), QStringLiteral("block ") + kChain50};
    // A fresh KeyWorking supplies the text of lines that were not reached, so its default values
    // need not be spelled out here.
    const QStringList untouched = linesOf(KeyWorking{});
    QStringList lines;
    bool reached = true;
    for (qsizetype i = 0; i < untouched.size(); ++i) {
        // Once false, reached stays false, so no line after the named one is taken from the
        // example. The added blank makes the whole name match. "lengths" names no line of the
        // example, so all eleven of its lines are taken.
        reached = reached && i < example.size() && !example[i].startsWith(firstUnreached + u' ');
        lines << (reached ? example[i] : untouched[i]);
    }
    return lines;
}

// stoppedIn is the step that could not go on; faultyInput is the input to blame for it, which may
// have been read much earlier: a phrase that is too short is noticed in the sums.
struct StoppedCase {
    const char* name;
    KeyInputs inputs;
    KeyStep stoppedIn;
    KeyInput faultyInput;
    QString badText;
    QStringList lines;
};

void PrintTo(const StoppedCase& c, std::ostream* out) { *out << c.name; }

// Changes one or two fields of the worked example, named by pointers to members. secondText is
// read when second is given, so the two belong together.
KeyInputs with(QString KeyInputs::*field, const char* text, QString KeyInputs::*second = nullptr,
               const char* secondText = nullptr)
{
    KeyInputs inputs = exampleInputs();
    inputs.*field = QString::fromUtf8(text);
    if (second)
        inputs.*second = QString::fromUtf8(secondText);
    return inputs;
}

// The lines, each replaced by the change of the same name.
QStringList replaced(QStringList lines, const QStringList& changes)
{
    for (const QString& change : changes) {
        // A change whose name fits no line is dropped without notice, so a misspelt name leaves
        // the old line in the expectation.
        const QString name = change.section(u' ', 0, 0);
        for (QString& line : lines) {
            if (line.section(u' ', 0, 0) == name)
                line = change;
        }
    }
    return lines;
}

class StoppedDerivation : public ::testing::TestWithParam<StoppedCase> {};

TEST_P(StoppedDerivation, KeepsTheLinesWrittenAndNamesTheFirstBadText)
{
    const StoppedCase& c = GetParam();
    // On the start sheet, a cell that the input does not fill still holds "?" or nothing, and that
    // is what the derivation then meets as bad text.
    const KeyWorking keys = workKeys(c.inputs, kStartSheet);
    EXPECT_TRUE(keys.stopped());
    EXPECT_EQ(keys.reached, c.stoppedIn);
    EXPECT_EQ(keys.faultyInput, c.faultyInput);
    EXPECT_EQ(keys.badText, c.badText);
    // Comparing all lines also catches a derivation that goes on writing after the bad text, not
    // just one that loses earlier lines.
    EXPECT_EQ(linesOf(keys), c.lines);
}

// The cases follow the order of the steps, from the year to the key lengths. A letter in the date
// is written into its cell and reported itself, as "x"; a letter in the random number is not
// written, so the old "?" is reported. With agent number "x" the block is expected all the same,
// because its fifty digits are written before the agent number is read. In the last case
// 2147483647 + 7 exceeds the int range, so the sums are shown but both lengths stay 0 and no key
// is cut.
INSTANTIATE_TEST_SUITE_P(
    BadInput, StoppedDerivation,
    ::testing::Values(
        StoppedCase{"year with a letter", with(&KeyInputs::year, "19x9"), KeyStep::Year, KeyInput::Date, "19x9",
                    linesOf(KeyWorking{})},
        StoppedCase{"empty year", with(&KeyInputs::year, ""), KeyStep::Year, KeyInput::Date, "",
                    linesOf(KeyWorking{})},
        // Year 17: the date 4717 leaves its last cells at "?"; 7-4 2-7 4-1 0-7, then 1-"?".
        StoppedCase{"date too short", with(&KeyInputs::year, "17", &KeyInputs::date, "4717"), KeyStep::Subtraction,
                    KeyInput::Date, "?",
                    replaced(exampleLinesBefore(QStringLiteral("extended")),
                             {QStringLiteral("date 4717??"), QStringLiteral("difference 3533")})},
        StoppedCase{"date with a letter", with(&KeyInputs::date, "4x1776"), KeyStep::Subtraction, KeyInput::Date, "x",
                    replaced(exampleLinesBefore(QStringLiteral("extended")),
                             {QStringLiteral("date 4x1776"), QStringLiteral("difference 3")})},
        // A character that is no digit leaves its cell as it was.
        StoppedCase{"random number with a letter", with(&KeyInputs::randomNumber, "7240a"), KeyStep::Subtraction,
                    KeyInput::RandomNumber, "?",
                    replaced(exampleLinesBefore(QStringLiteral("extended")),
                             {QStringLiteral("random 7240?"), QStringLiteral("difference 3533")})},
        StoppedCase{"random number missing digits", with(&KeyInputs::randomNumber, "724"), KeyStep::Subtraction,
                    KeyInput::RandomNumber, "?",
                    replaced(exampleLinesBefore(QStringLiteral("extended")),
                             {QStringLiteral("random 724??"), QStringLiteral("difference 353")})},
        // KURZ ranks K1 R2 U3 Z4; 1+3 3+5 2+3 4+3, then the first empty rank cell.
        StoppedCase{"phrase under ten letters", with(&KeyInputs::phrase, "Kurz!"), KeyStep::Sums, KeyInput::Phrase, "",
                    replaced(exampleLinesBefore(QStringLiteral("recoded")),
                             {QStringLiteral("phrase KURZ"), QStringLiteral("letters KURZ "),
                              QStringLiteral("ranks 1324 "), QStringLiteral("sums 4857")})},
        // UMACHT ranks 6 4 1 2 3 5; the sums' labels 7 to 0 lead to empty rank cells, and the
        // first chain digit adds 5 and the empty second cell.
        StoppedCase{"phrase under twenty letters", with(&KeyInputs::phrase, "Der Bote kam um acht"),
                    KeyStep::FirstChainRow, KeyInput::Phrase, "",
                    replaced(exampleLinesBefore(QStringLiteral("block")),
                             {QStringLiteral("phrase DERBOTEKAMUMACHT"), QStringLiteral("letters DERBOTEKAM UMACHT"),
                              QStringLiteral("ranks 3492805617 641235"), QStringLiteral("recoded 5_434_14__ "),
                              QStringLiteral("order 6_324_15__ 6_324_15__ "), QStringLiteral("block ")})},
        StoppedCase{"agent number that is no number", with(&KeyInputs::agentNumber, "x"), KeyStep::AgentNumber,
                    KeyInput::AgentNumber, "x", exampleLinesBefore(QStringLiteral("lengths"))},
        // The extended block's ninth row ends in 7 and 6: key lengths beyond the whole numbers.
        StoppedCase{"agent number too large for a key length", with(&KeyInputs::agentNumber, "2147483647"),
                    KeyStep::KeyLengths, KeyInput::AgentNumber, "2147483654",
                    replaced(exampleLinesBefore(QStringLiteral("lengths")),
                             {QStringLiteral("block ") + kChain100,
                              QStringLiteral("lengths 2147483654 2147483653 0 0"),
                              QStringLiteral("read-out ") + kReadOut17})}),
    [](const auto& testInfo) {
        return QString::fromLatin1(testInfo.param.name).replace(u' ', u'_').toStdString();
    });

struct CompletedCase {
    const char* name;
    KeyInputs inputs;
    KeySheet sheet;
    QStringList changes; // lines that differ from the worked example with agent 16
};

void PrintTo(const CompletedCase& c, std::ostream* out) { *out << c.name; }

// Starts from the empty sheet and fills one group of cells, as if an earlier derivation had
// written them.
KeySheet sheetWith(QStringList KeySheet::*cells, const QStringList& texts)
{
    KeySheet sheet = kStartSheet;
    sheet.*cells = texts;
    return sheet;
}

class CompletedDerivation : public ::testing::TestWithParam<CompletedCase> {};

TEST_P(CompletedDerivation, GivesEveryLineAndTheKeys)
{
    const CompletedCase& c = GetParam();
    // The worked example carried to its end with agent 16. The lengths line shows each sum and
    // then the length taken from it: 16 + 7 = 23 and 16 + 1 = 17.
    const QStringList example =
        replaced(exampleLinesBefore(QStringLiteral("lengths")),
                 {QStringLiteral("lengths 23 17 23 17"), QStringLiteral("read-out ") + kReadOut16,
                  QStringLiteral("keys ") + kReadOut16.left(23) + u' ' + kReadOut16.mid(23, 17)});
    const KeyWorking keys = workKeys(c.inputs, c.sheet);
    EXPECT_FALSE(keys.stopped()) << keys.badText.toStdString();
    EXPECT_EQ(linesOf(keys), replaced(example, c.changes));
}

// Agent 9 gives 9 + 7 = 16 and 9 + 1 = 10, although deriveKeys refuses it. In the short random
// number, 7240 overwrites the four 9s and the old 1 completes 72401, so no line changes. The right
// ranks left on the sheet are those of UMACHTUHRN, so the short phrase gives the same sums, block
// and keys as the full one.
INSTANTIATE_TEST_SUITE_P(
    UsableInput, CompletedDerivation,
    ::testing::Values(
        CompletedCase{"worked example", exampleInputs(), kStartSheet, {}},
        // The agent number is taken as typed: any whole number, 16 or less keeps the short block.
        CompletedCase{"agent nine", with(&KeyInputs::agentNumber, "9"), kStartSheet,
                      {QStringLiteral("lengths 16 10 16 10"),
                       QStringLiteral("keys ") + kReadOut16.left(16) + u' ' + kReadOut16.mid(16, 10)}},
        // A negative length counts as none.
        CompletedCase{"negative agent number", with(&KeyInputs::agentNumber, "-3"), kStartSheet,
                      {QStringLiteral("lengths 4 -2 4 -2"), QStringLiteral("keys ") + kReadOut16.left(4) + u' '}},
        // A cell the random number does not reach is read as an earlier press left it.
        CompletedCase{"random number short on a written sheet", with(&KeyInputs::randomNumber, "7240"),
                      sheetWith(&KeySheet::randomDigits, {"9", "9", "9", "9", "1"}), {}},
        // Ten letters rank only the left half; the right half's ranks stand from an earlier press.
        CompletedCase{"phrase short on a written sheet", with(&KeyInputs::phrase, "Der Bote kam"),
                      sheetWith(&KeySheet::rightRanks, {"9", "5", "1", "2", "3", "8", "0", "4", "7", "6"}),
                      {QStringLiteral("phrase DERBOTEKAM"), QStringLiteral("letters DERBOTEKAM "),
                       QStringLiteral("ranks 3492805617 ")}}),
    [](const auto& testInfo) {
        return QString::fromLatin1(testInfo.param.name).replace(u' ', u'_').toStdString();
    });

TEST(AgentNumber, OnlyWholeNumbersFromTenToTwentyFive)
{
    EXPECT_EQ(agentNumberOf(QStringLiteral("10")), 10);
    EXPECT_EQ(agentNumberOf(QStringLiteral("25")), 25);
    // A check of the value alone would not do: QString::toInt reads "013" and "+13" as 13, and
    // QChar::isDigit holds for the Arabic-Indic digits at the end. The text itself has to have the
    // plain form.
    for (const char* bad : {"9", "26", "", "1a", " 13", "013", "+13", "13.0", "١٣"}) {
        try {
            agentNumberOf(QString::fromUtf8(bad));
            // ADD_FAILURE lets the loop go on to the remaining texts, where FAIL would leave the
            // test at the first one accepted.
            ADD_FAILURE() << bad << " accepted";
        } catch (const text_rules::UserError& e) {
            EXPECT_EQ(e.message(),
                      QStringLiteral("Die Agenten-Kennzahl '%1' ist keine ganze Zahl von 10 bis 25.").arg(QString::fromUtf8(bad)));
        }
    }
}

} // namespace
