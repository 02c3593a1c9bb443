// A message from typing to the finished message of the triangle window, through every window's
// real controls, checked against the reference computed from the same inputs.
#include "tests/whole_procedure/procedure_steps.h"
#include "tests/whole_procedure/printing.h"
#include "tests/whole_procedure/random_inputs.h"
#include "tests/whole_procedure/vic_reference.h"

#include "cipher/vic.h"
#include "controls/message_sink.h"
#include "tools/state_json.h"
#include "main_window/sample_key_material.h"
#include "text_rules/user_error.h"

#include <QApplication>
#include <QClipboard>
#include <QJsonObject>
#include <QTimer>

#include <algorithm>
#include <optional>
#include <string>

using namespace test_support;
namespace ref = vic_reference;

namespace {

struct ProcedureCase {
    std::string name;
    quint32 seed;
    int resetsFirst;               // presses of the reset before the message is typed
    std::optional<QString> message; // nullopt: the text the window starts with
    int day;
    int month;
    QString year;
    QString randomNumber;
    QString phrase;
    int agent;
    QString keyword;                // typed, or the text of the list item chosen
    int keywordItem;                // list item of the keyword box, or -1 to type the keyword
    bool revers;
    std::optional<std::pair<int, int>> handBlanks; // nullopt: computed by the check box
    bool fixedFill;
    bool viewsGroups; // switches the encoded digits and the read-out to five-groups on the way
};

void PrintTo(const ProcedureCase& c, std::ostream* out) { *out << c.name; }

constexpr int kTyped = -1;

const ProcedureCase kCases[] = {
    {"StartValuesDirektAgent13FixedFill", 1, 0, std::nullopt, 17, 11, QStringLiteral("1989"), QStringLiteral("38275"),
     QStringLiteral("Die Sonne steht heute am Himmel über dem stillen Bergsee"), 13, QStringLiteral("GEHEIMAGENT"),
     kTyped, false, std::make_pair(8, 9), true, false},
    {"ReversAgent16HandBlanksFixedFillDigitsUmlautsFiveGroups", 1, 0,
     QStringLiteral("Größe 2x! Treffen am 14.7. um 9 Uhr\nan der Brücke über die Spree."), 14, 7, QStringLiteral("1776"),
     QStringLiteral("72401"), QStringLiteral("Der Bote kam um acht Uhr nach Haus"), 16, QStringLiteral("schwarzwald"),
     kTyped, true, std::make_pair(2, 5), true, true},
    {"DirektAgent17AutomaticBlanksRandomFillKeywordWithJ", 20240607, 0,
     QStringLiteral("Die Lieferung kommt übermorgen mit 3 Kisten.\nTreffpunkt Nordbahnhof, Gleis 12."), 3, 10,
     QStringLiteral("1990"), QStringLiteral("58213"),
     QStringLiteral("Am 3. Oktober feiern wir den Tag der Deutschen Einheit"), 17, QStringLiteral("JAHRESZEIT"), 4,
     false, std::nullopt, false, false},
    {"ReversAgent17HandBlanksOneTwoFixedFill", 5, 0, QStringLiteral("ja. nein. vielleicht 0815 - süß & sauer! ÄÖÜ äöü ß"),
     1, 1, QStringLiteral("1945"), QStringLiteral("13579"),
     QStringLiteral("Morgen früh um 6 Uhr treffen wir uns an der alten Brücke"), 17, QStringLiteral("KUGELSCHREIBER"),
     kTyped, true, std::make_pair(1, 2), true, false},
    {"DirektAgent16AutomaticBlanksRandomFillAfterResetFiveGroups", 99, 1,
     QStringLiteral("Ölpreis steigt um 5 Prozent. Wir kaufen 250 Fässer."), 29, 2, QStringLiteral("2000"),
     QStringLiteral("00917"), QStringLiteral("Zwischen Berlin und Hamburg liegen fast dreihundert Kilometer"), 16,
     QStringLiteral("PFLAUMENKUCHEN"), kTyped, false, std::nullopt, false, true},
    {"ReversAgent16AutomaticBlanksRandomFill", 3, 0, QStringLiteral("Wetter: 20 Grad, Sonne. Abfahrt 7.45 Uhr."), 31, 12,
     QStringLiteral("1999"), QStringLiteral("90210"),
     QStringLiteral("Nachts sind alle Katzen grau, doch der Mond scheint hell"), 16, QStringLiteral("Blitzableiter"),
     kTyped, true, std::nullopt, false, false},
    // Agent 10 with a key 1 of ten digits: the 500 filled-up digits take all 50 rows.
    {"TableFilledToTheLastCellAgent10", 11, 0,
     QStringLiteral("Sehr geehrte Damen und Herren, wir bestätigen hiermit den Eingang Ihrer Lieferung vom 12. März. "
                    "Die 48 Kisten wurden vollständig und unbeschädigt übergeben. Der Fahrer hat die Ware um 7 Uhr "
                    "abgeladen. Bitte senden Sie uns die Rechnung in doppelter Ausfertigung an die bekannte Adresse. "
                    "Für "),
     24, 12, QStringLiteral("1961"), QStringLiteral("00006"),
     QStringLiteral("Wer anderen eine Grube gräbt, fällt selbst hinein"), 10, QStringLiteral("VERSCHLUESSELUNG"), kTyped,
     true, std::make_pair(3, 7), true, false},
    // A message that cleans to exactly the 625 cells of the text view.
    {"FullTextViewDirektAgent17", 12, 0,
     QStringLiteral("Sehr geehrte Damen und Herren, wir bestätigen hiermit den Eingang Ihrer Lieferung vom 12. März. "
                    "Die 48 Kisten wurden vollständig und unbeschädigt übergeben. Der Fahrer hat die Ware um 7 Uhr "
                    "abgeladen. Bitte senden Sie uns die Rechnung in doppelter Ausfertigung an die bekannte Adresse. "
                    "Für Rückfragen steht Ihnen unser Büro montags bis freitags von 9 bis 16 Uhr zur Verfügung. Wir "
                    "danken für die gute Zusammenarbeit und freuen uns auf weitere Aufträge im kommenden Jahr. Bitte "
                    "bestätigen Sie den Empfang dieses Schreibens bis zum 30. Juni. Mit freundlichen Grüßen aus dem "
                    "sonnigen"),
     9, 11, QStringLiteral("1989"), QStringLiteral("31676"),
     QStringLiteral("Ein Geheimnis bleibt nur so lange geheim, wie es niemand weiß"), 17, QStringLiteral("QUADRATWURZEL"),
     kTyped, false, std::make_pair(4, 6), true, false},
};

class WholeProcedure : public ProcedureSteps {
protected:
    void walkAndCompare(const ProcedureCase& c);

    static void pasteInto(controls::Memo* memo, const QString& text)
    {
        QApplication::clipboard()->setText(text);
        memo->setFocus();
        QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    }

    void expectNoMessages(const char* step)
    {
        for (const controls::ShownMessage& shown : messages())
            ADD_FAILURE() << "after " << step << ": " << shown.text.toStdString();
        clearMessages();
    }
};

void WholeProcedure::walkAndCompare(const ProcedureCase& c)
{
    // 1. A fresh message, after as many resets as the case asks for.
    for (int i = 0; i < c.resetsFirst; ++i)
        reset();
    if (!c.fixedFill) {
        // The fill digits are drawn after the text view's letters: the reference needs to
        // draw as the program does, which its letters show.
        ASSERT_EQ(texts(form1().TextCells).join(QString()), ref::textViewLetters(c.seed, c.resetsFirst));
    }
    if (c.message)
        replaceMessage(*c.message);
    const QString message = form1().Memo1->text();
    // Typed key by key, umlauts and line breaks included.
    if (c.message) {
        ASSERT_EQ(message, QString(*c.message).replace(u'\n', QStringLiteral("\r\n")));
    }
    cleanMessage();
    expectNoMessages("cleaning");
    const QString cleaned = ref::cleanMessage(message);
    ASSERT_EQ(work().cleanedText(), cleaned);

    // 2. Key material and key derivation.
    enterDate(c.day, c.month, c.year);
    enterRandomNumber(c.randomNumber);
    enterPhrase(c.phrase);
    setAgentNumber(c.agent);
    if (c.handBlanks)
        setBlanksByHand(c.handBlanks->first, c.handBlanks->second);
    deriveKeys();
    expectNoMessages("key derivation");
    const ref::Keys keys =
        ref::deriveKeys({ref::dateString(c.day, c.month, c.year), c.randomNumber, c.phrase, c.agent});
    EXPECT_EQ(form1().Label6->text(), keys.key1);
    EXPECT_EQ(form1().Label8->text(), keys.key2);

    // 3. Blank positions, by hand or computed.
    std::pair<int, int> blanks;
    if (c.handBlanks) {
        blanks = *c.handBlanks;
    } else {
        // A box left ticked for the message before has had the derivation compute them.
        if (!form1().CheckBox1->isChecked())
            toggleAutomaticBlanks();
        expectNoMessages("automatic blanks");
        blanks = ref::blankSpinnerPositions(ref::computedBlanks(keys.chain.mid(50, 10)));
        EXPECT_TRUE(form4().isVisible());
        EXPECT_EQ(form4().Edit1->text(), keys.chain.mid(50, 10));
    }
    ASSERT_EQ(std::make_pair(form1().UpDown1->position(), form1().UpDown2->position()), blanks);

    // 4.-5. Board and encoding.
    if (c.keywordItem >= 0)
        chooseKeywordItem(c.keywordItem);
    else
        typeKeyword(c.keyword);
    // Typed letters arrive as capitals.
    const QString keyword = c.keyword.toUpper();
    ASSERT_EQ(form1().ComboBox1->currentText(), keyword);
    chooseDirection(c.revers);
    buildBoard();
    expectNoMessages("board");
    encode();
    const ref::Board board = ref::buildBoard(keyword, blanks.first, blanks.second, c.revers);
    const QString codeDigits = ref::encode(cleaned, board);
    EXPECT_EQ(work().codeDigits(), codeDigits);
    EXPECT_EQ(form1().Memo4->text(), codeDigits);
    if (c.viewsGroups) {
        click(&form1(), QStringLiteral("BitBtn8"));
        EXPECT_EQ(form1().Memo4->text(), ref::groupsOfFive(codeDigits));
    }
    const QString date = ref::dateString(c.day, c.month, c.year);
    cipher::KeyMaterial material{keyword,
                                 date,
                                 c.randomNumber,
                                 c.phrase,
                                 QString::number(c.agent),
                                 std::nullopt,
                                 c.revers ? cipher::RestDirection::Reverse : cipher::RestDirection::Forward};
    if (c.handBlanks)
        material.blanks = cipher::Blanks{c.handBlanks->first, c.handBlanks->second};

    // More rows than a table has: refused at the encoding, by the window and the core alike,
    // and the transpositions stay closed.
    const int filledLength = int(codeDigits.size()) + 5 - int(codeDigits.size()) % 5;
    const auto rowsUnder = [filledLength](const QString& key) {
        return (filledLength + int(key.size()) - 1) / int(key.size());
    };
    if (rowsUnder(keys.key1) > 50 || rowsUnder(keys.key2) > 50) {
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_TRUE(messages().front().text.startsWith(QStringLiteral("Die Nachricht passt nicht in die Tabellen")));
        EXPECT_FALSE(form1().BitBtn7->isEnabled());
        try {
            cipher::encode(cipher::Rules{}, material, message);
            ADD_FAILURE() << "the core encodes what the window refuses";
        } catch (const text_rules::UserError& e) {
            EXPECT_EQ(e.message(), messages().front().text);
        }
        clearMessages();
        return;
    }
    expectNoMessages("encoding");

    // 6. First transposition: keys, fill, table, columns.
    openTranspositionWindow();
    ASSERT_TRUE(form2().isVisible());
    fetchKeys();
    chooseFixedFill(c.fixedFill);
    fillUp();
    expectNoMessages("filling up");
    const QString pattern =
        c.fixedFill ? ref::fixedFillPattern() : ref::randomFillPattern(c.seed, 1 + c.resetsFirst);
    const QString filled = ref::fillUp(codeDigits, pattern);
    const int fillCount = int(filled.size() - codeDigits.size());
    EXPECT_EQ(form2().Edit5->text(), pattern);
    EXPECT_EQ(form2().Edit6->text(), QString::number(fillCount));
    EXPECT_EQ(form2().Edit7->text(), pattern.left(fillCount));
    EXPECT_EQ(work().codeDigits(), filled);
    writeTable();
    expectNoMessages("writing the table");
    EXPECT_EQ(form2().Memo1->text(), filled);
    const int key1Length = int(keys.key1.size());
    EXPECT_EQ(form2().Label3->text(), QString::number((filled.size() + key1Length - 1) / key1Length));
    EXPECT_EQ(form2().Label4->text(), QString::number(filled.size()));
    transpose();
    const ref::Transposed transposed = ref::transposeColumns(filled, keys.key1);
    EXPECT_EQ(work().transposition().readOut.value_or(QString()), transposed.readOut);
    EXPECT_EQ(form2().Memo2->text(), transposed.readOut);
    EXPECT_EQ(sortedKeyCells(key1Length), transposed.sortedKey);
    if (c.viewsGroups) {
        click(&form2(), QStringLiteral("BitBtn6"));
        EXPECT_EQ(form2().Memo2->text(), ref::groupsOfFive(transposed.readOut));
        EXPECT_EQ(work().transposition().readOut.value_or(QString()), transposed.readOut);
    }

    // 7. Triangle window: hand-over, triangles, rows.
    openTriangleWindow();
    ASSERT_TRUE(form3().isVisible());
    fetchCodeText();
    markTriangles();
    expectNoMessages("marking the triangles");
    const int key2Length = int(keys.key2.size());
    EXPECT_EQ(triangleCells(key2Length), ref::triangleRows(keys.key2));
    writeIn();
    const std::optional<QString> secondReadOut = ref::triangleTransposition(transposed.readOut, keys.key2);
    const int rows = (int(filled.size()) + key2Length - 1) / key2Length;
    EXPECT_EQ(form3().Label2->text(), QString::number(filled.size()));
    EXPECT_EQ(form3().Edit2->text(), QString::number(filled.size() / key2Length));
    ASSERT_TRUE(secondReadOut);
    expectNoMessages("writing into the matrix");
    EXPECT_EQ(form3().Memo1->text(), transposed.readOut);
    for (int row = 1; row <= TForm3::kRows; ++row)
        EXPECT_EQ(form3().TriRowHeads.at(row - 1).visible, row <= rows) << "row head " << row;

    readOutCipherText();
    expectNoMessages("reading out");
    const QString finished = ref::withIndicator(*secondReadOut, c.randomNumber, date.right(1).toInt());
    EXPECT_EQ(work().triangles().finishedMessage, finished);
    EXPECT_EQ(form3().Memo2->text(), finished);

    // The cipher core, as the command line and the decoding use it, gives the same message
    // and turns it back into the cleaned text followed by what the fill digits spell.
    EXPECT_EQ(cipher::encode(cipher::Rules{}, material, message, pattern).finishedMessage, finished);
    material.randomNumber.clear();
    const QString decoded = cipher::decode(cipher::Rules{}, material, finished).text.text;
    EXPECT_TRUE(decoded.startsWith(cleaned)) << decoded.toStdString();

    // 8. The finished message, pasted into the decoding window, gives the text back.
    click(&form1(), QStringLiteral("BitBtn9"));
    ASSERT_TRUE(form5().isVisible());
    pasteInto(form5().Memo1, finished);
    for (const char* step : {"BitBtn2", "BitBtn3", "BitBtn4", "BitBtn5", "BitBtn6"})
        click(&form5(), QString::fromLatin1(step));
    expectNoMessages("decoding");
    EXPECT_EQ(form5().unitTexts().value(QStringLiteral("IndicatorGroup")), c.randomNumber);
    EXPECT_EQ(form5().results().decodedText, decoded);
    form5().close();
}

const ProcedureCase& caseNamed(const char* name)
{
    return *std::find_if(std::begin(kCases), std::end(kCases), [&](const ProcedureCase& c) { return c.name == name; });
}

// After "Wiederholen" the next message goes through both transposition windows afresh, here
// under keys of other lengths (agent 13, then 16).
TEST_F(WholeProcedure, SecondMessageAfterResetGivesTheRulesResultsAgain)
{
    walkAndCompare(caseNamed("StartValuesDirektAgent13FixedFill"));
    reset();
    EXPECT_FALSE(form2().isVisible());
    EXPECT_FALSE(form3().isVisible());
    walkAndCompare(caseNamed("ReversAgent16HandBlanksFixedFillDigitsUmlautsFiveGroups"));
}

// "Fehlstellen automatisch berechnen?" stays ticked from the first message to the second:
// the second one's blanks come from its own chain block, and both messages decode.
TEST_F(WholeProcedure, SecondMessageWithTheBlankBoxTickedThroughoutTakesItsOwnBlanks)
{
    ProcedureCase first = caseNamed("StartValuesDirektAgent13FixedFill");
    ProcedureCase second = caseNamed("ReversAgent16HandBlanksFixedFillDigitsUmlautsFiveGroups");
    first.handBlanks = second.handBlanks = std::nullopt;
    const auto computed = [](const ProcedureCase& c) {
        const ref::Keys keys =
            ref::deriveKeys({ref::dateString(c.day, c.month, c.year), c.randomNumber, c.phrase, c.agent});
        return ref::blankSpinnerPositions(ref::computedBlanks(keys.chain.mid(50, 10)));
    };
    ASSERT_NE(computed(first), computed(second)) << "the two messages must differ in their blanks";

    walkAndCompare(first);
    reset();
    ASSERT_TRUE(form1().CheckBox1->isChecked());
    walkAndCompare(second);
}

TEST_F(WholeProcedure, ResetReturnsBothTranspositionWindowsToTheirStart)
{
    const QJsonObject atStart = tools::windowsState(project());
    walkAndCompare(caseNamed("ReversAgent16HandBlanksFixedFillDigitsUmlautsFiveGroups"));
    ASSERT_NE(tools::windowsState(project())[QStringLiteral("Form3")], atStart[QStringLiteral("Form3")]);

    reset();

    const QJsonObject afterReset = tools::windowsState(project());
    for (const QString& window : {QStringLiteral("Form2"), QStringLiteral("Form3")})
        EXPECT_EQ(afterReset[window], atStart[window]) << window.toStdString();
    EXPECT_TRUE(form2().Timer1->isActive());
}

// The two cases at the limits reach them: worked out with the reference alone.
TEST(WholeProcedureInputs, EdgeCasesReachTheirLimits)
{
    const auto byName = [](const char* name) {
        return *std::find_if(std::begin(kCases), std::end(kCases), [&](const ProcedureCase& c) { return c.name == name; });
    };
    const ProcedureCase fullTable = byName("TableFilledToTheLastCellAgent10");
    const ref::Keys keys = ref::deriveKeys(
        {ref::dateString(fullTable.day, fullTable.month, fullTable.year), fullTable.randomNumber, fullTable.phrase, 10});
    const ref::Board board = ref::buildBoard(fullTable.keyword, 3, 7, true);
    EXPECT_EQ(keys.key1.size(), 10);
    EXPECT_EQ(ref::fillUp(ref::encode(ref::cleanMessage(*fullTable.message), board), ref::fixedFillPattern()).size(),
              50 * 10);

    EXPECT_EQ(ref::cleanMessage(*byName("FullTextViewDirektAgent17").message).size(), 625);
}

class FixedInputs : public WholeProcedure, public ::testing::WithParamInterface<ProcedureCase> {
protected:
    FixedInputs() { seed_ = GetParam().seed; }
};

TEST_P(FixedInputs, EndResultsMatchTheRules) { walkAndCompare(GetParam()); }

INSTANTIATE_TEST_SUITE_P(WholeProcedure, FixedInputs, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<ProcedureCase>& testInfo) { return testInfo.param.name; });

// Inputs drawn from a generator seeded with the case number. The message is drawn again,
// shorter, until its digits fit into the table of 50 rows under key 1.
ProcedureCase randomCase(int number)
{
    RandomInputs random{unsigned(number)};
    ProcedureCase c;
    c.name = "random" + std::to_string(number);
    c.seed = quint32(1000 + number);
    c.resetsFirst = random.below(2);
    c.day = 1 + random.below(31);
    c.month = 1 + random.below(12);
    c.year = QString::number(1000 + random.below(1031));
    c.randomNumber = random.digits(5);
    c.phrase = random.phrase();
    c.agent = 10 + random.below(16);
    c.revers = random.below(2) == 0;
    if (random.below(2) == 0) {
        const int first = 1 + random.below(8);
        c.handBlanks = std::make_pair(first, first + 1 + random.below(9 - first));
    }
    c.fixedFill = random.below(2) == 0;
    c.viewsGroups = random.below(4) == 0;
    const QStringList& items = main_window::keywordItems();
    c.keywordItem = random.below(3) == 0 ? random.below(int(items.size())) : kTyped;
    if (c.keywordItem != kTyped && distinctLetters(items[c.keywordItem]) < 8)
        c.keywordItem = kTyped;
    c.keyword = c.keywordItem == kTyped ? random.keyword() : items[c.keywordItem];

    // Blanks computed by the check box are only known from the keys; the longest codes
    // (two digits for every symbol) bound what fits in any case.
    const ref::Keys keys = ref::deriveKeys({ref::dateString(c.day, c.month, c.year), c.randomNumber, c.phrase, c.agent});
    const int capacity = 50 * int(keys.key1.size());
    int maxLength = 150;
    do {
        c.message = random.message(maxLength);
        maxLength = std::max(1, maxLength / 2);
    } while (2 * ref::cleanMessage(*c.message).size() + 5 > capacity || ref::cleanMessage(*c.message).size() > 625);
    return c;
}

class DrawnInputs : public WholeProcedure, public ::testing::WithParamInterface<int> {
protected:
    DrawnInputs() : case_(randomCase(GetParam())) { seed_ = case_.seed; }
    const ProcedureCase case_;
};

TEST_P(DrawnInputs, EndResultsMatchTheRules)
{
    SCOPED_TRACE(::testing::PrintToString(case_.message.value_or(QString())));
    walkAndCompare(case_);
}

INSTANTIATE_TEST_SUITE_P(WholeProcedure, DrawnInputs, ::testing::Range(1, 61),
                         [](const ::testing::TestParamInfo<int>& testInfo) { return "seed" + std::to_string(testInfo.param); });

} // namespace
