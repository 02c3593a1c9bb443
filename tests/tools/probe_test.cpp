/*
 * Tests the probe program from outside, as a process of its own. A script of one action per line
 * goes to its standard input, and the state of the windows, the messages shown and the actions
 * refused come back as one JSON object on its standard output. A run starts afresh, so the tests
 * share no state, and what is random in it depends on the seed passed as an argument.
 */
#include "tests/support/app_fixture.h"

#include "controls/memo.h"
#include "tools/script_runner.h"
#include "tools/state_json.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

using namespace test_support;

namespace {

// Returns the state the probe printed. A timeout or an exit code other than 0 is recorded with
// ADD_FAILURE, since ASSERT cannot be used in a function that returns a value, and gives an empty
// object; lookups in that yield default values, so the caller fails its expectations without
// crashing.
QJsonObject runProbe(const QByteArray& script, const QStringList& arguments = {QStringLiteral("--seed"), QStringLiteral("1")})
{
    QProcess probe;
    probe.start(QStringLiteral(VIC_PROBE_PATH), arguments);
    probe.write(script);
    // Tells the probe that the script is complete. QProcess closes the channel once the written
    // data has gone out, and a program reading to the end of its input would otherwise wait until
    // the timeout.
    probe.closeWriteChannel();
    // The wait comes first in the condition because the exit code means something only after the
    // process has finished.
    if (!probe.waitForFinished(60000) || probe.exitCode() != 0) {
        ADD_FAILURE() << "probe failed: " << probe.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(probe.readAllStandardOutput()).object();
}

// Joins the texts in the order of the array; a cell without a text adds nothing.
QString cellTexts(const QJsonArray& cells)
{
    QString joined;
    for (const QJsonValue& cell : cells)
        joined += cell.toObject().value(QStringLiteral("text")).toString();
    return joined;
}

TEST(Probe, CleaningTheInitialMessageShowsItInTheTextView)
{
    const QJsonObject state = runProbe("click Form1.BitBtn2\n");
    const QJsonObject form1 = state[QStringLiteral("windows")][QStringLiteral("Form1")].toObject();
    EXPECT_TRUE(form1[QStringLiteral("visible")].toBool());
    // A step leaves changes to save: the title carries the mark.
    EXPECT_EQ(form1[QStringLiteral("caption")].toString(), QStringLiteral("DER VIC-Code - Encoding*"));
    const QString cleaned = form1[QStringLiteral("texts")][QStringLiteral("CleanedText")].toString();
    EXPECT_EQ(cleaned.size(), 355);
    EXPECT_EQ(form1[QStringLiteral("texts")][QStringLiteral("TextLength")].toString(), QStringLiteral("355"));
    const QJsonArray textCells = form1[QStringLiteral("grids")][QStringLiteral("TextCells")].toArray();
    // The cells not reached by the message show "?": 625 cells less 355 characters leave the 270
    // expected next.
    ASSERT_EQ(textCells.size(), 625);
    EXPECT_EQ(cellTexts(textCells), cleaned + QString(270, u'?'));
    const QJsonObject first = textCells[0].toObject();
    EXPECT_EQ(first[QStringLiteral("background")].toString(), QStringLiteral("#A6CAF0"));
    EXPECT_EQ(first[QStringLiteral("fontColor")].toString(), QStringLiteral("#000000"));
    EXPECT_TRUE(first[QStringLiteral("visible")].toBool());

    const QJsonObject controls = form1[QStringLiteral("controls")].toObject();
    const QJsonObject button = controls[QStringLiteral("BitBtn2")].toObject();
    EXPECT_EQ(button[QStringLiteral("kind")].toString(), QStringLiteral("button"));
    EXPECT_EQ(button[QStringLiteral("text")].toString(), QStringLiteral("Eingabetext &bereinigen"));
    // The step has been done, so its button is disabled although it stays visible.
    EXPECT_FALSE(button[QStringLiteral("enabled")].toBool());
    EXPECT_TRUE(button[QStringLiteral("visible")].toBool());
    const QJsonObject upDown = controls[QStringLiteral("UpDown1")].toObject();
    // The position stands at the upper limit of its range of 1 to 8.
    EXPECT_EQ(upDown[QStringLiteral("position")].toInt(), 8);
    EXPECT_EQ(upDown[QStringLiteral("min")].toInt(), 1);
    EXPECT_EQ(upDown[QStringLiteral("max")].toInt(), 8);
    EXPECT_EQ(controls[QStringLiteral("StatusBar1")][QStringLiteral("panels")][1].toString(), QStringLiteral("355"));
    EXPECT_EQ(controls[QStringLiteral("RadioGroup1")][QStringLiteral("itemIndex")].toInt(), 1);
    EXPECT_EQ(controls[QStringLiteral("ComboBox1")][QStringLiteral("items")].toArray().size(), 50);
    // -1 means that none of the 50 entries is chosen.
    EXPECT_EQ(controls[QStringLiteral("ComboBox1")][QStringLiteral("itemIndex")].toInt(), -1);
    EXPECT_EQ(controls[QStringLiteral("Memo1")][QStringLiteral("kind")].toString(), QStringLiteral("memo"));

    for (const char* name : {"Form2", "Form3", "Form4"})
        EXPECT_FALSE(state[QStringLiteral("windows")][QString::fromLatin1(name)][QStringLiteral("visible")].toBool()) << name;
    EXPECT_TRUE(state[QStringLiteral("messages")].toArray().isEmpty());
    EXPECT_TRUE(state[QStringLiteral("refused")].toArray().isEmpty());
}

TEST(Probe, RecordsMessagesAndRefusesWhatCannotBeDone)
{
    const QJsonObject state = runProbe("set Form1.Memo1 \n"
                                       "click Form1.BitBtn2\n"
                                       "click Form1.Button2\n"
                                       "click Form1.NoSuchButton\n"
                                       "frobnicate Form1.BitBtn2\n");
    const QJsonArray messages = state[QStringLiteral("messages")].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][QStringLiteral("caption")].toString(), QStringLiteral("Achtung"));
    EXPECT_EQ(messages[0][QStringLiteral("text")].toString(), QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
    const QJsonArray refused = state[QStringLiteral("refused")].toArray();
    ASSERT_EQ(refused.size(), 3);
    EXPECT_EQ(refused[0][QStringLiteral("line")].toInt(), 3);
    EXPECT_EQ(refused[0][QStringLiteral("action")].toString(), QStringLiteral("click Form1.Button2"));
    EXPECT_EQ(refused[0][QStringLiteral("why")].toString(), QStringLiteral("disabled"));
    EXPECT_EQ(refused[1][QStringLiteral("line")].toInt(), 4);
    EXPECT_EQ(refused[2][QStringLiteral("line")].toInt(), 5);
}

TEST(Probe, TypedAndPastedTextsWithEscapes)
{
    // Two levels of escapes meet here. "\\n" in this source reaches the probe as a backslash and
    // an n, which it turns into a line break within the text, while "\n" ends the script line. In
    // the same way "\\\\" arrives as two backslashes and stands for one. The second action adds to
    // the text that the first one set.
    const QJsonObject state = runProbe("set Form1.Memo1 ab\\ncd\n"
                                       "type Form1.Memo1 \\nx\\\\y\n"
                                       "click Form1.BitBtn2\n");
    const QJsonObject form1 = state[QStringLiteral("windows")][QStringLiteral("Form1")].toObject();
    // "ab", line break, "cd", line break typed with Enter, "x\y": the backslash is dropped.
    EXPECT_EQ(form1[QStringLiteral("texts")][QStringLiteral("CleanedText")].toString(), QStringLiteral("AB/CD/XY"));
}

TEST(Probe, SeedMakesTheRandomLettersRepeatable)
{
    // With an empty script the cells are read as they stand at the start, before any action.
    const auto letters = [](const QJsonObject& state) {
        return cellTexts(state[QStringLiteral("windows")][QStringLiteral("Form1")][QStringLiteral("grids")]
                             [QStringLiteral("TextCells")].toArray());
    };
    EXPECT_EQ(letters(runProbe("")), letters(runProbe("")));
    // The runs above use the default arguments with seed 1, so the seed is all that differs here.
    EXPECT_NE(letters(runProbe("")), letters(runProbe("", {QStringLiteral("--seed"), QStringLiteral("2")})));
}

} // namespace

namespace {

// The key derivation through the probe, on the example worked out by hand in
// tests/main_window/key_derivation_test.cpp: date 14.07.1776, random number 72401, phrase
// "Der Bote kam um acht Uhr nach Haus", agent number 16.
TEST(Probe, KeyDerivationGivesTheHandWorkedDigits)
{
    QByteArray script;
    // These steps count from the values the controls start with, as do the three "up" steps below.
    // A change of those start values would move the date and the agent number, and with them
    // nearly all digits expected here.
    for (int i = 0; i < 3; ++i)
        script += "down Form1.UpDown3\n";
    for (int i = 0; i < 4; ++i)
        script += "down Form1.UpDown4\n";
    script += "set Form1.Edit9 1776\n"
              "set Form1.ComboBox2 72401\n"
              "set Form1.ComboBox3 Der Bote kam um acht Uhr nach Haus\n";
    for (int i = 0; i < 3; ++i)
        script += "up Form1.UpDown6\n";
    script += "click Form1.BitBtn2\nclick Form1.BitBtn6\n";

    const QJsonObject state = runProbe(script);
    EXPECT_TRUE(state[QStringLiteral("messages")].toArray().isEmpty());
    // Checked before the digits: a refused line would leave an input at its old value, and the
    // wrong results further down would not tell why. It also shows that BitBtn6 was enabled after
    // BitBtn2.
    EXPECT_TRUE(state[QStringLiteral("refused")].toArray().isEmpty());
    const QJsonObject form1 = state[QStringLiteral("windows")][QStringLiteral("Form1")].toObject();
    const QJsonObject controls = form1[QStringLiteral("controls")].toObject();
    const auto text = [&](const char* name) { return controls[QString::fromLatin1(name)][QStringLiteral("text")].toString(); };
    // The end of 14 7 1776 written without a leading zero.
    EXPECT_EQ(text("Label7"), QStringLiteral("471776"));
    // The first five digits are the random number less the start of 471776, without borrowing:
    // 72401 - 47177 gives 35334. The other five add neighbours without carrying: 3+5=8, 5+3=8,
    // 3+3=6, 3+4=7, 4+8=2.
    EXPECT_EQ(text("Edit6"), QStringLiteral("3533488672"));
    EXPECT_EQ(form1[QStringLiteral("texts")][QStringLiteral("CleanedPhrase")].toString(),
              QStringLiteral("DERBOTEKAMUMACHTUHRNACHHAUS"));

    const QJsonArray basis = form1[QStringLiteral("grids")][QStringLiteral("BasisCells")].toArray();
    QString row5;
    // The grid has 21 cells to a row, so row 5, counted from 0, begins at index 105.
    for (int column = 0; column < 10; ++column)
        row5 += basis[5 * 21 + column][QStringLiteral("text")].toString();
    EXPECT_EQ(row5, QStringLiteral("0852631749"));

    const QString chain = cellTexts(form1[QStringLiteral("grids")][QStringLiteral("ChainCells")].toArray());
    // From the third row on, a digit is the sum, without carrying, of the digit ten places back
    // and the one after that. So 5288956912 leads to 7067415039: 5+2=7, 2+8=0, 8+8=6, and the last
    // digit uses the new row's first, 2+7=9.
    EXPECT_EQ(chain.left(60), QStringLiteral("0852631749" "5288956912" "7067415039" "7631565326" "3946118589"
                                             "2307293371"));
    // The five rows below the first are read column by column in the order given by the first row,
    // with 0 as the tenth. The 1 stands over the seventh column of the rows, which holds 6, 5, 5,
    // 8, 3.
    const QString readOut = QStringLiteral("65583" "87167" "51619" "13287" "86340" "94512" "90353" "20693" "29691" "57732");
    EXPECT_EQ(text("Memo2"), readOut);
    EXPECT_EQ(text("Label3"), QStringLiteral("16"));
    // The two lengths are the agent number plus the last two digits of the chain's sixth row, 7
    // and 1: 16+7=23 and 16+1=17. The keys are cut from the read-out one after the other and use
    // 40 of its 50 digits.
    EXPECT_EQ(text("Label4"), QStringLiteral("23"));
    EXPECT_EQ(text("Label5"), QStringLiteral("17"));
    EXPECT_EQ(text("Label6"), readOut.left(23));
    EXPECT_EQ(text("Label8"), readOut.mid(23, 17));
}

} // namespace

namespace {

// The probe speaks the language asked for: the program's own boxes and buttons in English,
// the same in German as without --lang; a language it does not have is refused.
TEST(Probe, SpeaksTheLanguageAskedFor)
{
    // Cleaning an empty message is a short way to make the program show a box of its own.
    const QByteArray emptyMessage = "set Form1.Memo1 \nclick Form1.BitBtn2\n";
    const struct {
        QStringList arguments;
        const char* caption;
        const char* text;
        const char* retry;
    } cases[] = {
        {{}, "Achtung", "Die Eingabeseite darf nicht leer sein!", "&Wiederholen"},
        {{"--lang", "de"}, "Achtung", "Die Eingabeseite darf nicht leer sein!", "&Wiederholen"},
        {{"--lang", "en"}, "Attention", "The message must not be empty!", "&Start over"},
    };
    for (const auto& c : cases) {
        // Names the arguments in any failure below, including one recorded inside runProbe.
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const QJsonObject state = runProbe(emptyMessage, c.arguments);
        // Comparing the whole array also shows that there was exactly one box.
        EXPECT_EQ(state[QStringLiteral("messages")].toArray(),
                  (QJsonArray{QJsonObject{{QStringLiteral("caption"), QString::fromUtf8(c.caption)},
                                          {QStringLiteral("text"), QString::fromUtf8(c.text)}}}));
        EXPECT_EQ(state[QStringLiteral("windows")][QStringLiteral("Form1")][QStringLiteral("controls")]
                       [QStringLiteral("BitBtn3")][QStringLiteral("text")]
                           .toString(),
                  QString::fromUtf8(c.retry));
    }
    // Started directly, because runProbe treats an exit code other than 0 as a failure and here it
    // is the expected result.
    QProcess refused;
    refused.start(QStringLiteral(VIC_PROBE_PATH), {"--lang", "xx"});
    refused.closeWriteChannel();
    ASSERT_TRUE(refused.waitForFinished(60000));
    EXPECT_EQ(refused.exitCode(), 2);
    // No state is printed for a refused language. The complaint goes to standard error, in German,
    // the language used without --lang.
    EXPECT_TRUE(refused.readAllStandardOutput().isEmpty());
    EXPECT_TRUE(QString::fromUtf8(refused.readAllStandardError())
                    .contains(QStringLiteral("Die Sprache 'xx' gibt es nicht - erlaubt sind de und en.")));
}

} // namespace
