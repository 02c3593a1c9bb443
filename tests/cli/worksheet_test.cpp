/*
 * Runs vic-cli as a separate process and checks the worksheets and answer keys it writes by what
 * pdftotext and pdfinfo read from the PDFs. The expected values come from two sides:
 * cipher::encode called directly, and the encode command of vic-cli. Because the layout spreads
 * digits over cells and breaks lines, small helpers first join or remove the white space so that
 * the text can be searched. Single sheets are checked for each key case, then a class set of
 * thirty, a refused call and the English output.
 */
#include "cipher/vic.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// vic-cli worksheet, read back as a user's PDF viewer reads it: pdftotext and pdfinfo.
namespace {

struct ProgramRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the program, feeds it the input and waits up to 60 seconds for its end. A program that
// cannot be started or does not end in time adds a failure and yields exit code -1 with no output,
// so a caller's check for 0 fails as well.
ProgramRun run(const QString& program, const QStringList& arguments, const QByteArray& input = {})
{
    QProcess process;
    process.start(program, arguments);
    process.write(input);
    // Gives the program its end of input; one that reads its input to the end would otherwise wait
    // until the timeout.
    process.closeWriteChannel();
    ProgramRun result;
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << program.toStdString() << " did not finish";
        process.kill();
        return result;
    }
    // After a crash the exit code means nothing, so a crash is reported as -1 too.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

ProgramRun vicCli(const QStringList& arguments, const QByteArray& input = {})
{
    return run(QStringLiteral(VIC_CLI_PATH), arguments, input);
}

QString pdfText(const QString& path)
{
    // With -layout the cells of a row stay on one line, which squeezedLines relies on; the last
    // "-" sends the text to standard output.
    const ProgramRun text = run(QStringLiteral("pdftotext"), {"-layout", path, "-"});
    EXPECT_EQ(text.exitCode, 0) << text.err.toStdString();
    return text.out;
}

// The text with every run of white space one blank: words in order, whatever the line breaks.
QString words(const QString& text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    return QString(text).replace(whiteSpace, QStringLiteral(" "));
}

// Each line without its white space: the digits of a row of cells as one text.
QString squeezedLines(const QString& text)
{
    // Line breaks stay, so "7 1 1" above "9 8" becomes "711" above "98" and a match cannot run
    // from one row into the next.
    static const QRegularExpression blanks(QStringLiteral("[ \\t]+"));
    return QString(text).replace(blanks, QString());
}

const QByteArray kMessage = "Treffen morgen um acht.\n";
const QString kPhrase = QStringLiteral("Die Sonne steht heute am Himmel");

// One key held twice: as options for vic-cli and as material for the core. Both must describe the
// same key, or the expected values belong to a different one.
struct KeyCase {
    const char* name;
    QStringList options;
    cipher::KeyMaterial material;
};

// gtest finds this overload through the namespace of KeyCase and prints the case's name instead of
// its bytes.
void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

// The date in the material is the last digit of the day, the last digit of the month and the year:
// 17.11.1989 gives 7, 1 and 1989, so "711989", and 03.04.2021 gives "342021". The second keyword
// goes to vic-cli in mixed case and to the core in capitals.
const KeyCase kKeyCases[] = {
    {"blanks_set_short_block",
     {"--keyword", "SCHWARZWALD", "--date", "17.11.1989", "--random", "38275", "--phrase", kPhrase, "--agent", "13"},
     {"SCHWARZWALD", "711989", "38275", kPhrase, "13", cipher::Blanks{}, cipher::RestDirection::Forward}},
    // Computed blanks add their step; an agent number above 16 extends the block to ten rows.
    {"blanks_computed_extended_block",
     {"--keyword", "Wolkenbruch", "--date", "03.04.2021", "--random", "90412", "--phrase",
      "Über sieben Brücken musst du gehen", "--agent", "21", "--auto-blanks", "--direction", "revers"},
     {"WOLKENBRUCH", "342021", "90412", "Über sieben Brücken musst du gehen", "21", std::nullopt,
      cipher::RestDirection::Reverse}},
};

// The lines of the key derivation a worksheet leaves to the learner, as the core has them.
QStringList keyLines(const cipher::KeyDerivation& keys)
{
    QStringList lines = {keys.dateDigits, keys.difference,  keys.extendedDigits, keys.leftRanks,
                         keys.rightRanks, keys.sumRow,      keys.recodedRow,     keys.columnOrder};
    // The block is one long text; pieces of ten digits match the rows as squeezedLines leaves
    // them.
    for (qsizetype row = 0; row < keys.chainBlock.size(); row += 10)
        lines << keys.chainBlock.mid(row, 10);
    return lines;
}

class WorksheetOf : public ::testing::TestWithParam<KeyCase> {
protected:
    // Runs before each test, so every test has its own folder and its own pair of PDFs. A fatal
    // failure here keeps the test body from running without them.
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        const KeyCase& c = GetParam();
        const ProgramRun written = vicCli(QStringList{"worksheet", "--out", path("blatt.pdf"), "--solution",
                                                      path("loesung.pdf")} +
                                              c.options,
                                   kMessage);
        ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
        // The core gets the message without the line end that kMessage carries for vic-cli.
        encoding = cipher::encode(cipher::Rules{}, c.material, QStringLiteral("Treffen morgen um acht."));
        encoded = vicCli(QStringList{"encode"} + c.options, kMessage).out.trimmed();
    }
    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
    void expectInputs(const QString& text) const
    {
        const KeyCase& c = GetParam();
        // Looks at the odd positions, where the values stand as long as each option has one. In
        // the second case --auto-blanks at position 10 has none, so position 11 holds
        // "--direction", which the test for a leading '-' skips, and "revers" at 12 is not looked
        // at.
        for (qsizetype i = 1; i < c.options.size(); i += 2) {
            if (c.options[i - 1] == u"--keyword")
                EXPECT_TRUE(text.contains(c.options[i].toUpper())) << c.options[i].toStdString();
            else if (!c.options[i].startsWith(u'-') && c.options[i - 1] != u"--direction") {
                EXPECT_TRUE(text.contains(c.options[i])) << c.options[i].toStdString();
            }
        }
        EXPECT_TRUE(text.contains(QStringLiteral("Treffen morgen um acht.")));
    }

    QTemporaryDir folder;
    cipher::Encoding encoding;
    QString encoded;
};

TEST_P(WorksheetOf, AnswerKeyHoldsTheInputsEveryKeyLineAndTheFinishedGroups)
{
    const QString text = pdfText(path("loesung.pdf"));
    expectInputs(text);
    const QString squeezed = squeezedLines(text);
    for (const QString& line : keyLines(encoding.keys))
        EXPECT_TRUE(squeezed.contains(line)) << line.toStdString();
    const QString inWords = words(text);
    // The blanks on both sides demand a whole word, so the key does not match inside a longer row
    // of digits.
    EXPECT_TRUE(inWords.contains(u' ' + encoding.keys.key1 + u' ')) << encoding.keys.key1.toStdString();
    EXPECT_TRUE(inWords.contains(u' ' + encoding.keys.key2 + u' ')) << encoding.keys.key2.toStdString();
    // words() has turned line breaks into single blanks, so groups that run over several lines
    // still match as one text.
    EXPECT_TRUE(inWords.contains(cipher::fiveDigitGroups(encoding.keys.readOut).join(u' ')));
    EXPECT_TRUE(inWords.contains(cipher::fiveDigitGroups(encoding.firstTransposition).join(u' ')));
    // The finished message as vic-cli encode prints it.
    EXPECT_EQ(encoded, encoding.finishedMessage);
    EXPECT_TRUE(inWords.contains(encoded)) << encoded.toStdString();
}

TEST_P(WorksheetOf, WorksheetHoldsTheInputsAndNoResult)
{
    const QString text = pdfText(path("blatt.pdf"));
    expectInputs(text);
    const QString squeezed = squeezedLines(text);
    // Searched in the squeezed text, since a result given away in separate cells would not show up
    // as one word.
    for (const QString& line : keyLines(encoding.keys))
        EXPECT_FALSE(squeezed.contains(line)) << line.toStdString();
    // Compared as whole words: a group whose digits merely occur inside a longer number does not
    // count as shown.
    const QStringList shownWords = words(text).split(u' ');
    for (const QString& result : QStringList{encoding.keys.key1, encoding.keys.key2} + encoding.groups) {
        // The indicator group is the random number, an input.
        if (result != encoding.keys.randomDigits) {
            EXPECT_FALSE(shownWords.contains(result)) << result.toStdString();
        }
    }
}

TEST_P(WorksheetOf, BothSheetsAreA4AndTakeTheSamePages)
{
    const ProgramRun sheet = run(QStringLiteral("pdfinfo"), {path("blatt.pdf")});
    const ProgramRun key = run(QStringLiteral("pdfinfo"), {path("loesung.pdf")});
    // A4 measures about 595.28 by 841.89 points, so the height may be printed as 841 with decimals
    // or rounded to 842.
    static const QRegularExpression a4(QStringLiteral("Page size:\\s+595(\\.\\d+)? x 84[12](\\.\\d+)? pts"));
    static const QRegularExpression pages(QStringLiteral("Pages:\\s+(\\d+)"));
    EXPECT_TRUE(a4.match(sheet.out).hasMatch()) << sheet.out.toStdString();
    EXPECT_TRUE(a4.match(key.out).hasMatch()) << key.out.toStdString();
    // Without a match the captured text is empty and toInt gives 0, which the next check refuses.
    const int pageCount = pages.match(sheet.out).captured(1).toInt();
    EXPECT_GE(pageCount, 2);
    EXPECT_EQ(pages.match(key.out).captured(1).toInt(), pageCount);
    // arg fills both places marked %1, so two pages give "Seite 2 von 2", the numbering of the
    // last page.
    EXPECT_TRUE(pdfText(path("blatt.pdf")).contains(QStringLiteral("Seite %1 von %1").arg(pageCount)));
}

INSTANTIATE_TEST_SUITE_P(KeyMaterial, WorksheetOf, ::testing::ValuesIn(kKeyCases));

// What one sheet of a class set's answer key says in its inputs and its finished message.
struct SolvedSheet {
    QString random;
    QString date;
    QString agent;
    QString groups;
};

// Cuts the text at the numbered headings and reads one sheet from each piece. The sheet name
// becomes part of a pattern, so it must hold no characters with a special meaning there.
std::vector<SolvedSheet> solvedSheets(const QString& text, const QString& sheetName)
{
    std::vector<SolvedSheet> sheets;
    const QStringList parts = text.split(QRegularExpression(sheetName + QStringLiteral(" Nr\\. \\d+")));
    static const QRegularExpression random(QStringLiteral("Zufallszahl:\\s+(\\d{5})"));
    static const QRegularExpression date(QStringLiteral("Datum:\\s+(\\S+)"));
    static const QRegularExpression agent(QStringLiteral("Agenten-Kennzahl:\\s+(\\d+)"));
    // The captured part ends at a line break, so a finished message is read in full only if its
    // groups fit on one line.
    static const QRegularExpression groups(QStringLiteral("Fünfergruppen:\\s+([0-9 ]+)"));
    // Piece 0 is what stands before the first heading. A label that is not found leaves its field
    // empty.
    for (qsizetype i = 1; i < parts.size(); ++i)
        sheets.push_back({random.match(parts[i]).captured(1), date.match(parts[i]).captured(1),
                          agent.match(parts[i]).captured(1), groups.match(parts[i]).captured(1).trimmed()});
    return sheets;
}

// The parameter tells whether the set is made with --vary-keys.
class ClassSet : public ::testing::TestWithParam<bool> {};

// Thirty sheets with thirty random numbers (and, with --vary-keys, their own date and agent
// number), numbered, each solution the one vic-cli encode gives for its sheet.
TEST_P(ClassSet, OfThirtyDiffersInTheRandomNumberAndEachSolutionIsTheEncoding)
{
    const bool varyKeys = GetParam();
    QTemporaryDir folder;
    const QString sheetsPath = folder.filePath(QStringLiteral("klasse.pdf"));
    const QString keyPath = folder.filePath(QStringLiteral("loesungen.pdf"));
    QStringList arguments = {"worksheet", "--keyword", "SCHWARZWALD", "--date", "17.11.1989", "--random", "38275",
                             "--phrase", kPhrase, "--agent", "13", "--count", "30", "--out", sheetsPath,
                             "--solution", keyPath};
    if (varyKeys)
        arguments << "--vary-keys";
    const ProgramRun written = vicCli(arguments, kMessage);
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();

    const std::vector<SolvedSheet> solved = solvedSheets(pdfText(keyPath), QStringLiteral("Lösungsblatt"));
    const std::vector<SolvedSheet> handedOut = solvedSheets(pdfText(sheetsPath), QStringLiteral("Arbeitsblatt"));
    // Both sizes must be right before the loop, which uses one index for both lists.
    ASSERT_EQ(solved.size(), 30u);
    ASSERT_EQ(handedOut.size(), 30u);
    QSet<QString> randoms;
    QSet<QString> keyMaterials;
    for (std::size_t i = 0; i < solved.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "sheet " << i + 1);
        const SolvedSheet& sheet = solved[i];
        randoms.insert(sheet.random);
        keyMaterials.insert(sheet.date + u' ' + sheet.agent);
        // The same order in both files: the worksheet's inputs are the solution's.
        EXPECT_EQ(handedOut[i].random, sheet.random);
        EXPECT_EQ(handedOut[i].date, sheet.date);
        EXPECT_EQ(handedOut[i].agent, sheet.agent);
        EXPECT_TRUE(handedOut[i].groups.isEmpty());
        // Encodes anew with the date, random number and agent number read from the answer key, so
        // a solution made with other values than those printed on its sheet fails.
        const ProgramRun encoded = vicCli({"encode", "--keyword", "SCHWARZWALD", "--date", sheet.date, "--random", sheet.random,
                                    "--phrase", kPhrase, "--agent", sheet.agent},
                                   kMessage);
        EXPECT_EQ(sheet.groups, encoded.out.trimmed());
    }
    EXPECT_EQ(solved.front().random, QStringLiteral("38275"));
    // A set drops duplicates, so 30 entries from 30 sheets mean that no random number occurs
    // twice.
    EXPECT_EQ(randoms.size(), 30);
    if (varyKeys)
        EXPECT_GT(keyMaterials.size(), 1);
    else
        EXPECT_EQ(keyMaterials, QSet<QString>{QStringLiteral("17.11.1989 13")});
    const QString sheetsText = pdfText(sheetsPath);
    EXPECT_TRUE(sheetsText.contains(QStringLiteral("Arbeitsblatt Nr. 30")));
    // The pages are counted per sheet: the thirtieth starts again at page 1.
    EXPECT_TRUE(sheetsText.contains(QStringLiteral("Blatt 30, Seite 1 von")));
}

INSTANTIATE_TEST_SUITE_P(Keys, ClassSet, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& param) { return param.param ? "varied" : "kept"; });

// A refused call writes no file.
TEST(WorksheetRefusal, LeavesNoFileBehind)
{
    QTemporaryDir folder;
    const QString sheetPath = folder.filePath(QStringLiteral("blatt.pdf"));
    const ProgramRun refused = vicCli({"worksheet", "--keyword", "SCHWARZWALD", "--date", "17.11.1989", "--random", "38275",
                                "--phrase", "zu kurz", "--agent", "13", "--out", sheetPath},
                               kMessage);
    // The exact code tells a refusal from a crash or a timeout, which run() reports as -1.
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_FALSE(QFile::exists(sheetPath));
}

} // namespace

namespace {

// The sheets in English carry the same cipher: the same groups under the same keys, the
// headings and the confirmation in English.
TEST(WorksheetInEnglish, HoldsTheSameCipherUnderEnglishHeadings)
{
    QTemporaryDir folder;
    const QString sheetsPath = folder.filePath(QStringLiteral("sheets.pdf"));
    const QString keyPath = folder.filePath(QStringLiteral("answers.pdf"));
    // Shared by the worksheet call and the encode call below, so both work with the same key.
    const QStringList keys = {"--keyword", "SCHWARZWALD", "--date", "17.11.1989", "--random", "38275",
                              "--phrase", kPhrase, "--agent", "13"};
    const ProgramRun written = vicCli(QStringList{"--lang", "en", "worksheet", "--count", "2", "--out", sheetsPath,
                                                  "--solution", keyPath} + keys,
                                      kMessage);
    ASSERT_EQ(written.exitCode, 0) << written.err.toStdString();
    EXPECT_EQ(written.out, QStringLiteral("2 worksheets in %1, the answer keys in %2.\n").arg(sheetsPath, keyPath));

    const QString answers = words(pdfText(keyPath));
    for (const char* heading : {"Answer key no. 1", "Inputs", "Key phrase", "Agent number", "Checkerboard",
                                "Finished message", "Sheet 2, Page 1 of"})
        EXPECT_TRUE(answers.contains(QString::fromLatin1(heading))) << heading;
    for (const char* german : {"Lösungsblatt", "Kennsatz", "Eingaben", "Seite"})
        EXPECT_FALSE(answers.contains(QString::fromUtf8(german))) << german;
    EXPECT_TRUE(words(pdfText(sheetsPath)).contains(QStringLiteral("Worksheet no. 2")));
    // The first sheet's groups are those vic-cli encode gives in German.
    const QString groups = vicCli(QStringList{"encode"} + keys, kMessage).out.trimmed();
    // Every text contains the empty text, so without this the next check would pass even if encode
    // had printed nothing.
    ASSERT_FALSE(groups.isEmpty());
    EXPECT_TRUE(answers.contains(groups)) << groups.toStdString();
}

} // namespace
