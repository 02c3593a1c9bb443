/*
 * Runs the vic-cli program as a child process and holds its exit code, standard output and
 * standard error against fixed texts and against what the cipher library computes in this process.
 * The keys exist twice, as command-line options and as the core's key material, and the
 * comparisons hold only while both describe the same keys. Refusals stand in a table of BadInput
 * rows, run in German and in English, whose helpers change single options of an otherwise complete
 * call. The round trips draw from a seeded Dice, take the core's encode as the expected result and
 * feed the program's own output back to decode. The child inherits this process's environment
 * unless a test replaces it, so the German texts expected without --lang need a locale that is not
 * English.
 */
#include "tests/support/dice.h"
#include "cipher/hayhanen.h"
#include "cipher/russian_text.h"
#include "cipher/vic.h"
#include "tests/whole_procedure/printing.h"
#include "text_rules/cleaning.h"
#include "text_rules/user_error.h"

#include <QDir>
#include <QProcess>
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include <fcntl.h>
#include <unistd.h>

namespace {

// What one run left behind. The defaults are also the answer for a run that did not finish: exit
// code -1 equals neither 0 nor 2, the two codes the tests expect, so a later comparison fails as
// well.
struct CliRun {
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

// vic-cli on the input; prepareOutput, when given, runs in the child before the program
// starts and may put another standard output in place.
CliRun vicCli(const QStringList& arguments, const QByteArray& input = {},
              const std::function<void()>& prepareOutput = {})
{
    // Each call starts a fresh process and blocks until it ends, so runs share nothing but the
    // file system and the inherited environment.
    QProcess process;
    // The modifier runs in the child between fork and exec, after QProcess has set up the pipes;
    // only there can it replace descriptor 1 without touching the output of the test program
    // itself. Code run at that point should keep to plain system calls such as dup2, open and
    // close.
    if (prepareOutput)
        process.setChildProcessModifier(prepareOutput);
    // The path comes from a macro set by the build. The arguments go over as a list without a
    // shell, so phrases with blanks and empty values arrive unchanged.
    process.start(QStringLiteral(VIC_CLI_PATH), arguments);
    // QProcess buffers the input and sends it while waitForFinished runs. Closing the channel
    // afterwards lets the child see the end of its input once the buffer is sent; without it, a
    // program that reads to the end would wait until the time limit.
    process.write(input);
    process.closeWriteChannel();
    CliRun run;
    // The limit is one minute, in milliseconds. The wait also returns false when the program could
    // not be started, so a wrong path reports the same failure. ADD_FAILURE marks the test as
    // failed without leaving this function, which has to return a value and so cannot use a fatal
    // assertion.
    if (!process.waitForFinished(60000)) {
        ADD_FAILURE() << "vic-cli did not finish";
        process.kill();
        return run;
    }
    // The exit code means something only after a normal exit, so a death by signal is kept apart
    // as crashed.
    run.crashed = process.exitStatus() != QProcess::NormalExit;
    run.exitCode = process.exitCode();
    // Both streams are read as UTF-8, because the messages contain umlauts and the 1953 texts are
    // Cyrillic.
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Names and values alternate, which decodeWith relies on when it replaces a value. The agent pair
// must stay last: the random decoding test takes the first six entries and adds an agent number of
// its own. --random is absent because decode refuses it; encode calls add it themselves.
const QStringList kKeyOptions = {"--keyword", "SCHWARZWALD", "--date", "17.11.1989", "--phrase",
                                 "Die Sonne steht heute am Himmel", "--agent", "13"};

// The keys of kKeyOptions in the core's form, with the random number 38275 that the encode calls
// pass. The date is the last digit of the day, the last digit of the month and the full year:
// 17.11.1989 gives 7, 1 and 1989, so 711989. Default blanks and the forward direction stand for
// calls without --blanks, --auto-blanks and --direction. A change here needs the same change in
// kKeyOptions.
cipher::KeyMaterial keyMaterial()
{
    return {QStringLiteral("SCHWARZWALD"), QStringLiteral("711989"), QStringLiteral("38275"),
            QStringLiteral("Die Sonne steht heute am Himmel"), QStringLiteral("13"), cipher::Blanks{},
            cipher::RestDirection::Forward};
}

TEST(VicCli, EncodesTheExampleAndDecodesItBack)
{
    // The input ends in a line break and the message given to the core below does not, so the
    // comparison also proves that the program drops the final one.
    const CliRun encoded = vicCli(QStringList{"encode", "--random", "38275"} + kKeyOptions, "Treffen morgen um acht.\n");
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err.toStdString();
    EXPECT_TRUE(encoded.err.isEmpty());
    // The core's finished message for the same input, with the final line break dropped.
    const QString message = QStringLiteral("Treffen morgen um acht.");
    EXPECT_EQ(encoded.out, cipher::encode(cipher::Rules{}, keyMaterial(), message).finishedMessage + u'\n');
    // Date 17.11.1989 gives D = 9: with nine message groups the indicator is the second group.
    EXPECT_EQ(encoded.out.split(u' ').value(1), QStringLiteral("38275"));

    // No --random here: decode has to find the random number in the indicator group of the message
    // itself.
    const CliRun decoded = vicCli(QStringList{"decode"} + kKeyOptions, encoded.out.toUtf8());
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err.toStdString();
    // Only the beginning is compared, because the fill digits added by encode decode to a few more
    // characters after the text. Blanks of the message come back as slashes.
    EXPECT_TRUE(decoded.out.startsWith(QStringLiteral("TREFFEN/MORGEN/UM/ACHT.")));
    EXPECT_TRUE(decoded.out.endsWith(u'\n'));
}

// Whichever way the lines end, an inner line break is a blank of the message and a final one
// is no part of it.
TEST(VicCli, InnerLineBreaksAreBlanksOfTheMessageTheLastOneIsNot)
{
    // One expected text serves all four inputs. A pair of carriage return and line feed must count
    // as one blank, not two, or the second input would give a different cipher text from the
    // first. The third input has no final break, so nothing may be cut from it.
    const QStringList arguments = QStringList{"encode", "--random", "38275"} + kKeyOptions;
    const QString expected =
        cipher::encode(cipher::Rules{}, keyMaterial(), QStringLiteral("ERSTE\r\nZWEITE")).finishedMessage + u'\n';
    for (const char* input : {"ERSTE\nZWEITE\n", "ERSTE\r\nZWEITE\r\n", "ERSTE\r\nZWEITE", "ERSTE\rZWEITE\r"})
        EXPECT_EQ(vicCli(arguments, input).out, expected) << QByteArray(input).toPercentEncoding().constData();
}

TEST(VicCli, LettersWithDiacriticsKeepTheirBaseLetter)
{
    // The three letters cover two kinds of accent: é and à can be split by Unicode into a base
    // letter and a mark, while Ø has no such decomposition and needs a rule of its own to become
    // O.
    const CliRun encoded =
        vicCli(QStringList{"encode", "--random", "38275"} + kKeyOptions, QString::fromUtf8("Café à Øre\n").toUtf8());
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err.toStdString();
    const CliRun decoded = vicCli(QStringList{"decode"} + kKeyOptions, encoded.out.toUtf8());
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err.toStdString();
    EXPECT_TRUE(decoded.out.startsWith(QStringLiteral("CAFE/A/ORE"))) << decoded.out.toStdString();
}

// Text copied from a web page or a word processor keeps its non-breaking blanks.
TEST(VicCli, NonBreakingBlanksBetweenGroupsAreBlanks)
{
    const CliRun encoded = vicCli(QStringList{"encode", "--random", "38275"} + kKeyOptions, "Treffen morgen um acht.");
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err.toStdString();
    // Decoding the untouched text first gives the reference, so the loop compares complete
    // outputs, including the characters the fill makes.
    const CliRun plain = vicCli(QStringList{"decode"} + kKeyOptions, encoded.out.toUtf8());
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    // The no-break space, the narrow no-break space and the thin space, each put in place of every
    // ordinary blank between the groups.
    for (const QString& blank : {QStringLiteral("\u00a0"), QStringLiteral("\u202f"), QStringLiteral("\u2009")}) {
        // QString::replace changes the string it is called on, so it works on a copy; otherwise
        // the second round would find no ordinary blanks left to replace.
        const QString copied = QString(encoded.out).replace(u' ', blank);
        const CliRun decoded = vicCli(QStringList{"decode"} + kKeyOptions, copied.toUtf8());
        EXPECT_EQ(decoded.exitCode, 0) << decoded.err.toStdString();
        EXPECT_EQ(decoded.out, plain.out);
    }
}

// The result that could not be written is a failure the caller can see, never a silent 0.
TEST(VicCli, AnOutputThatCannotBeWrittenFailsWithAMessage)
{
    // The same valid encode call serves every case, so the replaced standard output is the only
    // reason for a failure.
    const QStringList arguments = QStringList{"encode", "--random", "38275"} + kKeyOptions;
    // Each row sets up one broken standard output in the child and names the reason expected in
    // both languages. Writes to /dev/full fail with the error of a full disk, and a closed
    // descriptor 1 fails as a bad descriptor.
    const struct {
        const char* where;
        std::function<void()> prepareOutput;
        QString reason;
        QString english;
    } cases[] = {
        {"full disk", [] { ::dup2(::open("/dev/full", O_WRONLY), STDOUT_FILENO); },
         QStringLiteral("kein Platz mehr auf dem Datenträger"), QStringLiteral("no space left on the disk")},
        {"closed output", [] { ::close(STDOUT_FILENO); }, QStringLiteral("die Standardausgabe ist geschlossen"),
         QStringLiteral("the standard output is closed")},
        {"reader gone",
         [] {
             // Closing the read end before the program starts makes its first write hit a pipe
             // without a reader. By default that raises SIGPIPE and ends the process, so the
             // crashed check below proves that the program turns this into an ordinary error. If
             // pipe fails, the normal output stays in place and the exit code check reports it.
             int ends[2];
             if (::pipe(ends) == 0) {
                 ::close(ends[0]);
                 ::dup2(ends[1], STDOUT_FILENO);
             }
         },
         QStringLiteral("der Empfänger hat die Ausgabe geschlossen"), QStringLiteral("the receiver closed the output")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        // --help takes no message, but its text goes to standard output too and has to report the
        // failed write in the same way.
        for (const QStringList& call : {arguments, QStringList{"--help"}}) {
            const CliRun run = vicCli(call, "Hallo", c.prepareOutput);
            EXPECT_FALSE(run.crashed);
            EXPECT_EQ(run.exitCode, 2);
            EXPECT_EQ(run.err, QStringLiteral("Das Ergebnis ließ sich nicht schreiben: %1.\n").arg(c.reason));
        }
        // --lang stands before the command here, and the reason inside the message has to change
        // language along with the sentence around it.
        const CliRun english = vicCli(QStringList{"--lang", "en"} + arguments, "Hallo", c.prepareOutput);
        EXPECT_EQ(english.exitCode, 2);
        EXPECT_EQ(english.err, QStringLiteral("The result could not be written: %1.\n").arg(c.english));
    }
}

TEST(VicCli, HelpExplainsEveryOptionWithAnExampleInEitherLanguage)
{
    for (const auto& [language, example] : {std::pair{"de", "Beispiel: "}, std::pair{"en", "Example: "}}) {
        SCOPED_TRACE(language);
        const CliRun help = vicCli({"--lang", language, "--help"});
        EXPECT_EQ(help.exitCode, 0);
        // Builds the text each option must have in the help, such as "Beispiel: --date" or
        // "Example: --date"; only help has the program name in front, as in "Beispiel: vic-cli
        // --help". Comparing with std::string compares the characters, where two char pointers
        // would compare addresses. A new option of the program needs an entry here to be covered.
        for (const char* option : {"variant", "keyword", "date", "random", "phrase", "agent", "blanks", "auto-blanks",
                                   "direction", "fill", "start", "save", "out", "solution", "count", "vary-keys", "lang",
                                   "help"})
            EXPECT_TRUE(help.out.contains(QString::fromLatin1(example) +
                                          (option == std::string("help") ? "vic-cli --" : "--") +
                                          QString::fromLatin1(option)))
                << option;
        // Help wins over a command, works in its short form, and obeys a --lang that comes after
        // it on the command line.
        EXPECT_EQ(vicCli({"encode", "-h", "--lang", language}).out, help.out);
    }
    // German is the default; English leaves no German heading behind.
    const CliRun german = vicCli({"--help"});
    // Asking for German must change nothing against the default, and the fixed beginnings below
    // make sure that the two languages are not both the same text.
    EXPECT_EQ(vicCli({"--lang", "de", "--help"}).out, german.out);
    EXPECT_TRUE(german.out.startsWith(QStringLiteral("vic-cli - der VIC-Code auf der Kommandozeile\n\nAufruf:\n")));
    const CliRun english = vicCli({"--lang=en", "--help"});
    EXPECT_TRUE(english.out.startsWith(QStringLiteral("vic-cli - the VIC cipher on the command line\n\nUsage:\n")));
    for (const char* word : {"Aufruf:", "Optionen:", "Beispiel", "Rückgabewert", "nur bei"})
        EXPECT_FALSE(english.out.contains(QString::fromUtf8(word))) << word;
}

// The language a run speaks: --lang, else English under an English system locale, else
// German. The same refusal shows which.
TEST(VicCli, SpeaksTheLanguageAskedForElseTheSystemsElseGerman)
{
    // A decode call without any key option is refused for the missing date in every case, so only
    // the language of the sentence can differ.
    const char* const german = "Die Option --date fehlt (Hilfe: vic-cli --help).\n";
    const char* const english = "The option --date is missing (help: vic-cli --help).\n";
    // Each row holds environment settings, language arguments and the sentence expected. French
    // shows that a language the program lacks falls back to German, and the rows with both a
    // locale and --lang show that the argument wins.
    const struct {
        QStringList environment;
        QStringList language;
        const char* message;
    } cases[] = {
        {{"LC_ALL=C.UTF-8"}, {}, german},
        {{"LC_ALL=en_US.UTF-8"}, {}, english},
        {{"LC_ALL=en_GB.UTF-8"}, {}, english},
        {{"LC_ALL=de_DE.UTF-8"}, {}, german},
        {{"LC_ALL=fr_FR.UTF-8"}, {}, german},
        {{"LANG=en_US.UTF-8"}, {}, english},
        {{"LC_ALL=en_US.UTF-8"}, {"--lang", "de"}, german},
        {{"LC_ALL=de_DE.UTF-8"}, {"--lang", "en"}, english},
        {{"LC_ALL=C.UTF-8"}, {"--lang=en"}, english},
        // The command line's last word counts, as for every option.
        {{"LC_ALL=C.UTF-8"}, {"--lang", "en", "--lang", "de"}, german},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.environment + c.language).join(u' ').toStdString());
        // The process is started directly, since vicCli has no way to give the child another
        // environment.
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // These four variables decide the message language on Unix systems, and LC_ALL overrides
        // LANG. If the machine's own values stayed, the row that sets only LANG could be decided
        // by an inherited LC_ALL. The rest of the environment is kept for the program to run in.
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
            environment.remove(QString::fromLatin1(name));
        // Splits at the first equals sign: LC_ALL=C.UTF-8 becomes the name LC_ALL and the value
        // C.UTF-8.
        for (const QString& setting : c.environment)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        process.setProcessEnvironment(environment);
        process.start(QStringLiteral(VIC_CLI_PATH), QStringList{"decode"} + c.language);
        process.closeWriteChannel();
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 2);
        EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()), QString::fromUtf8(c.message));
    }
}

// A language that is not there is refused in the language the run would otherwise speak,
// before anything is read or written.
TEST(VicCli, RefusesALanguageItDoesNotSpeak)
{
    // Three ways to name a language that is not there: a separate value, a value behind an equals
    // sign whose capitals do not match en, and an empty value, which has to be refused as a value
    // and not taken for a missing one.
    for (const QStringList& call : {QStringList{"--lang", "xx", "--help"}, QStringList{"--lang=EN", "decode"},
                                    QStringList{"encode", "--lang", "", "--random", "38275"} + kKeyOptions}) {
        SCOPED_TRACE(call.join(u' ').toStdString());
        const CliRun run = vicCli(call, "Hallo");
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.out.isEmpty());
        // Finds the value the message must quote: EN for the joined form, otherwise the argument
        // after --lang, which for the third call is the empty string.
        const QString asked =
            call[0] == u"--lang=EN" ? QStringLiteral("EN") : call[call.indexOf(QStringLiteral("--lang")) + 1];
        EXPECT_EQ(run.err, QStringLiteral("Die Sprache '%1' gibt es nicht - erlaubt sind de und en.\n").arg(asked));
    }
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("en_US.UTF-8"));
    process.setProcessEnvironment(environment);
    // The write channel stays open here, so a program that read its input to the end before
    // checking the language would run into the time limit.
    process.start(QStringLiteral(VIC_CLI_PATH), {"--lang", "fr", "--help"});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 2);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardError()),
              QStringLiteral("There is no language 'fr' - choose de or en.\n"));
    // Without a value it is a missing value, as for every option.
    EXPECT_EQ(vicCli({"decode", "--lang"}).err, QStringLiteral("Die Option --lang braucht einen Wert.\n"));
    // The earlier --lang en already decides the language of the complaint about the later --lang
    // without a value.
    EXPECT_EQ(vicCli({"--lang", "en", "decode", "--lang"}).err, QStringLiteral("The option --lang needs a value.\n"));
}

using test_support::Dice;

// Seeded random key material and messages through both commands: encode prints exactly the
// core's finished message, decode gives back the cleaned message and what the fill digits make.
TEST(VicCli, RoundTripsRandomMessages)
{
    // The fixed seed makes every run draw the same keys and messages, so a failing round can be
    // repeated. The draws depend on their order: a draw added or moved changes all values after
    // it.
    Dice dice(17);
    int roundTrips = 0;
    for (int round = 0; round < 40; ++round) {
        QString keyword;
        // Letters are added until the core accepts the keyword, and then a further one follows in
        // about one case of three, which gives keywords of different lengths with repeated
        // letters. The command line gets the mixed case and the core the capitals, so the program
        // has to convert them itself.
        while (!cipher::isUsableKeyword(keyword.toUpper()) || dice.below(3) == 0)
            keyword += dice.pick(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
        // Day and month are drawn independently, so a date such as 31.02. can occur; the keys use
        // only its digits.
        const int day = 1 + dice.below(31);
        const int month = 1 + dice.below(12);
        const QString year = QString::number(1000 + dice.below(9000));
        // At least 20 letters are needed after cleaning. With 24 characters the phrase has room
        // for a few blanks and commas, which are no letters.
        QString phrase;
        while (phrase.size() < 24)
            phrase += dice.pick(QStringLiteral("abcdefghijklmnopqrstuvwxyz äöüß,"));
        const QString agent = QString::number(10 + dice.below(16));
        const QString random = dice.digits(5);
        QStringList keyOptions = {"--keyword", keyword, "--date",
                                  QStringLiteral("%1.%2.%3").arg(day).arg(month, 2, 10, QLatin1Char('0')).arg(year),
                                  "--phrase", phrase, "--agent", agent};
        // The same keys for the core. The date is built from last digits: 31.12.2045 gives 1, 2
        // and 2045, so 122045. The option above pads the month with a zero but not the day, so the
        // program also meets days of one digit.
        cipher::KeyMaterial material{keyword.toUpper(), QString::number(day % 10) + QString::number(month % 10) + year,
                                     random, phrase, agent, cipher::Blanks{}, cipher::RestDirection::Forward};
        // Each choice changes the options and the core's material together: no option keeps the
        // default blanks, --auto-blanks matches an empty value, and --blanks gives a pair.
        switch (dice.below(3)) {
        case 0: break;
        case 1: keyOptions << "--auto-blanks"; material.blanks.reset(); break;
        default: {
            // The second position is always greater than the first, because equal ones are
            // refused. With first 8 only 9 remains; with first 3 the second is one of 4 to 9.
            const int first = 1 + dice.below(8);
            const int second = first + 1 + dice.below(9 - first);
            keyOptions << "--blanks" << QStringLiteral("%1,%2").arg(first).arg(second);
            material.blanks = cipher::Blanks{first, second};
        }
        }
        if (dice.below(2) == 0) {
            keyOptions << "--direction" << "revers";
            material.direction = cipher::RestDirection::Reverse;
        }
        // Random fill digits cannot be predicted, so for such rounds only the length of the cipher
        // text and the decoded result are checked.
        const bool randomFill = dice.below(2) == 0;
        QString message;
        // About one message in four may have up to 625 characters, the others up to 100, so that
        // long texts occur without filling the test with them. The limit is drawn once, when the
        // loop starts.
        for (int length = 1 + dice.below(dice.below(4) == 0 ? 625 : 100); length > 0; --length)
            message += dice.pick(QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ .\n0123456789äöüß,!"));
        // A line break at the very end is no part of the message for vic-cli.
        if (message.endsWith(u'\n'))
            message += u'x';
        // The core gets line breaks as carriage return and line feed, while the program gets plain
        // line feeds and has to arrive at the same text. The lambda holds the message by
        // reference, so each call sees the characters removed meanwhile.
        const auto withLineBreaks = [&message] { return QString(message).replace(u'\n', QStringLiteral("\r\n")); };
        // Cleaning can lengthen a text, as digits take more than one character, so the raw length
        // says too little. The message is cut one character at a time and cleaned again until it
        // fits.
        while (text_rules::CleanInputText(withLineBreaks()).size() > cipher::kLongestCleanedText)
            message.chop(1);
        const QString cleaned = text_rules::CleanInputText(withLineBreaks());
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << keyOptions.join(u' ').toStdString());

        QStringList encodeArguments = QStringList{"encode", "--random", random} + keyOptions;
        if (randomFill)
            encodeArguments << "--fill" << "random";
        // The program runs first and the core decides afterwards which outcome was right: if the
        // core throws, the program must have refused with the same words, otherwise it must have
        // succeeded.
        const CliRun encoded = vicCli(encodeArguments, message.toUtf8());
        QString expected;
        try {
            expected = cipher::encode(cipher::Rules{}, material, withLineBreaks()).finishedMessage;
        } catch (const text_rules::UserError& e) {
            // Too many digits for a table under these keys.
            EXPECT_EQ(encoded.exitCode, 2);
            EXPECT_EQ(encoded.err, e.message() + u'\n');
            continue;
        }
        ASSERT_EQ(encoded.exitCode, 0) << encoded.err.toStdString();
        if (!randomFill) {
            EXPECT_EQ(encoded.out, expected + u'\n');
        }
        // Holds for both kinds of fill, since the fill changes digits but not their number. The
        // one extra character is the final line break.
        EXPECT_EQ(encoded.out.size(), expected.size() + 1);

        const CliRun decoded = vicCli(QStringList{"decode"} + keyOptions, encoded.out.toUtf8());
        ASSERT_EQ(decoded.exitCode, 0) << decoded.err.toStdString();
        EXPECT_TRUE(decoded.out.startsWith(cleaned)) << decoded.out.toStdString();
        // One to five fill digits make at most five characters more.
        EXPECT_LE(decoded.out.size(), cleaned.size() + 5 + 1);
        ++roundTrips;
    }
    // Rounds the core refuses are skipped above. This bound keeps the test from passing when too
    // many of the 40 rounds end that way.
    EXPECT_GT(roundTrips, 30);
}

// One refused call with its message in both languages. The name becomes part of the test name, so
// it must be unique and may contain only letters, digits and underscores.
struct BadInput {
    const char* name;
    QStringList arguments;
    QByteArray input;
    QString message; // the German one
    QString english;
};

// GoogleTest finds this function by the type of its argument, so it has to stay in the namespace
// of BadInput. It makes a failure show the short name instead of the bytes of the struct.
void PrintTo(const BadInput& c, std::ostream* out) { *out << c.name; }

class VicCliRefusal : public ::testing::TestWithParam<BadInput> {};

// German by default (the tests run under the C locale) and with --lang de alike.
TEST_P(VicCliRefusal, PrintsTheGermanMessageAndExitsWithTwo)
{
    const BadInput& c = GetParam();
    // The language arguments go in front of the command, so every row also checks that options may
    // stand before it.
    for (const QStringList& language : {QStringList{}, QStringList{"--lang", "de"}}) {
        SCOPED_TRACE(language.join(u' ').toStdString());
        const CliRun run = vicCli(language + c.arguments, c.input);
        EXPECT_FALSE(run.crashed);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, QString(c.message + u'\n'));
        // A refused call must leave standard output empty, so that a caller who redirects it does
        // not take an error text for a result.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST_P(VicCliRefusal, PrintsTheEnglishMessageWithLangEn)
{
    const BadInput& c = GetParam();
    // The same rows as in the German test, so a message changed in one language shows up here if
    // the other was forgotten.
    const CliRun run = vicCli(QStringList{"--lang", "en"} + c.arguments, c.input);
    EXPECT_FALSE(run.crashed);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, QString(c.english + u'\n'));
    EXPECT_TRUE(run.out.isEmpty());
}

// Builds a decode call from kKeyOptions with some options changed; the list must alternate names
// and values. A known option gets its value replaced, so {"--agent", "9"} turns 13 into 9, and an
// unknown one such as --blanks is added at the end with its value. A single name left over at the
// end is ignored, so options without a value, such as --auto-blanks, have to be added by the
// caller.
QStringList decodeWith(const QStringList& changed)
{
    QStringList arguments = QStringList{"decode"} + kKeyOptions;
    for (qsizetype i = 0; i + 1 < changed.size(); i += 2) {
        const qsizetype at = arguments.indexOf(changed[i]);
        if (at >= 0)
            arguments[at + 1] = changed[i + 1];
        else
            arguments << changed[i] << changed[i + 1];
    }
    return arguments;
}

// Takes the arguments of decodeWith and exchanges the command, which works because the command is
// the first entry. The random number that encode requires is added unless the caller sets one, so
// tests for a missing number must build their list by hand.
QStringList encodeWith(const QStringList& changed)
{
    QStringList arguments = decodeWith(changed);
    arguments[0] = QStringLiteral("encode");
    if (!changed.contains(QStringLiteral("--random")))
        arguments << "--random" << "38275";
    return arguments;
}

// The worksheet command writes into a folder of its own unless an argument says otherwise.
QStringList worksheetWith(const QStringList& changed)
{
    // encodeWith has already added the random number, which worksheet takes as well; only the
    // command in the first entry changes.
    QStringList arguments = encodeWith(changed);
    arguments[0] = QStringLiteral("worksheet");
    if (!changed.contains(QStringLiteral("--out")))
        arguments << "--out" << QDir::temp().filePath(QStringLiteral("vic-worksheet-refused.pdf"));
    return arguments;
}

// Three complete groups of digits, so the text itself passes the checks for characters and length
// and a refusal has to come from the options.
const QByteArray kCipherText = "12345 67890 12345\n";

// The key material of the 1953 message on the command line.
const QString kHistoricalPhrase = QStringLiteral("Только слышно на улице где-то одинокая бродит гармонь");
// No --keyword, because this variant brings its own fixed board.
const QStringList kHistoricalOptions = {"--variant", "1953", "--date", "03.09.1945", "--phrase", kHistoricalPhrase,
                                        "--agent", "13"};
const cipher::Rules k1953 = cipher::rulesOf(cipher::Variant::Hayhanen1953);

// Unlike decodeWith, this one only appends. A row that gives another --phrase therefore sends the
// option twice and relies on the last one counting. encode gets a random number unless the row
// brings one.
QStringList historicalWith(const char* command, const QStringList& more)
{
    QStringList arguments = QStringList{QString::fromLatin1(command)} + kHistoricalOptions + more;
    if (arguments[0] == u"encode" && !more.contains(QStringLiteral("--random")))
        arguments << "--random" << "20818";
    return arguments;
}

// The refusal of a message too long for the tables, with its numbers in their places.
const char* const kTableRefusalGerman =
    "Die Nachricht passt nicht in die Tabellen: Codesatz und Füllziffern ergeben 1255 Ziffern, das sind unter dem "
    "ersten Schlüssel (%1 Ziffern) %2 Zeilen und unter dem zweiten (%3 Ziffern) %4 Zeilen - die Tabelle der ersten "
    "Transposition und die Dreiecksmatrix haben je nur 50 Zeilen. Bitte den bereinigten Text um %5 Zeichen kürzen.";
// The markers stand in another order than in the German text. QString::arg fills the lowest number
// still present, not the first in the sentence, so one chain of calls in tableRefusal serves both
// texts. A new marker has to keep this numbering.
const char* const kTableRefusalEnglish =
    "The message does not fit the tables: the code digits and the fill make 1255 digits, which is %2 rows under the "
    "first key (%1 digits) and %4 rows under the second (%3 digits) - the table of the first transposition and the "
    "triangle table have only 50 rows each. Please shorten the cleaned text by %5 characters.";

// 625 times Q, a letter of the lower rows under this keyword: 625 signs of two digits, 1255
// digits with the fill, too many for the tables under the example's keys; the signs that fit
// the narrower one may stay.
QString tableRefusal(const char* text)
{
    // The key lengths come from the core's own derivation, so the expected numbers follow the
    // example's keys and are not written down twice.
    const cipher::KeyDerivation keys =
        cipher::keysAndBoard(cipher::Rules{}, keyMaterial(), QStringLiteral("38275")).keys;
    // Rows needed for 1255 digits, rounded up, because a row begun counts as a whole one: at a
    // width of 20, 1274 / 20 gives 63.
    const auto rows = [](int width) { return (1255 + width - 1) / width; };
    // The signs that still fit the narrower table of 50 rows, with at least one place left for the
    // fill. At a width of 20 there are 1000 places: (1000 - 1) / 2 gives 499 signs, which make 998
    // digits and 1000 with the fill. 500 signs would already fill the table and need five fill
    // digits more. The message would then ask to cut 625 - 499 = 126 characters.
    const int signsKept = (std::min(keys.firstKeyLength, keys.secondKeyLength) * 50 - 1) / 2;
    return QString::fromUtf8(text)
        .arg(keys.firstKeyLength)
        .arg(rows(keys.firstKeyLength))
        .arg(keys.secondKeyLength)
        .arg(rows(keys.secondKeyLength))
        .arg(625 - signsKept);
}

// Every row runs in both tests above. Positions in the messages count from 1, so the x in "12345
// 678x0" is at 10, blank included; for broken UTF-8 the bytes are counted, as byte 4 in
// "Hal\xfflo". The limits are met closely: 313 digits clean to 626 characters, one above the
// maximum, and "Die Sonne steht" has 3 + 5 + 5 = 13 letters. The function at the end takes each
// row's name as its test name.
INSTANTIATE_TEST_SUITE_P(
    Inputs, VicCliRefusal,
    ::testing::Values(
        BadInput{"letter_in_cipher_text", decodeWith({}), "12345 678x0",
                 "Der Geheimtext enthält an Stelle 10 das Zeichen 'x' - erlaubt sind nur Ziffern, Leerzeichen, "
                 "Tabulatoren und Zeilenumbrüche.",
                 "The cipher text has the character 'x' at position 10 - only digits, spaces, tabs and line breaks "
                 "are allowed."},
        BadInput{"digit_count_not_a_multiple_of_five", decodeWith({}), "12345 6789\n",
                 "Der Geheimtext hat 9 Ziffern - das ist kein Vielfaches von fünf.",
                 "The cipher text has 9 digits - that is not a multiple of five."},
        BadInput{"one_group", decodeWith({}), "12345\n",
                 "Der Geheimtext hat nur eine Fünfergruppe - nötig sind mindestens zwei Fünfergruppen, die Kenngruppe "
                 "und eine Gruppe der Nachricht.",
                 "The cipher text has only one group of five - it needs at least two: the indicator group and one "
                 "group of the message."},
        BadInput{"keyword_the_board_refuses", decodeWith({"--keyword", "ABCDEFGA"}), kCipherText,
                 "... das Keyword braucht mindestens acht verschiedene Buchstaben und darf nur die Buchstaben A bis Z "
                 "enthalten!",
                 "... the keyword needs at least eight different letters and may contain only the letters A to Z!"},
        BadInput{"short_phrase", decodeWith({"--phrase", "Die Sonne steht"}), kCipherText,
                 "Der Kennsatz ergibt nur 13 Buchstaben - gebraucht werden mindestens 20.",
                 "The key phrase gives only 13 letters - at least 20 are needed."},
        BadInput{"date_of_a_two_digit_year", decodeWith({"--date", "17.11.89"}), kCipherText,
                 "Das Datum '17.11.89' hat nicht die Form TT.MM.JJJJ und ergibt so keine sechs Ziffern.",
                 "The date '17.11.89' is not of the form DD.MM.YYYY and so gives no six digits."},
        BadInput{"agent_not_a_whole_number", decodeWith({"--agent", "13.5"}), kCipherText,
                 "Die Agenten-Kennzahl '13.5' ist keine ganze Zahl von 10 bis 25.",
                 "The agent number '13.5' is not a whole number from 10 to 25."},
        BadInput{"agent_out_of_range", encodeWith({"--agent", "9"}), "Hallo",
                 "Die Agenten-Kennzahl '9' ist keine ganze Zahl von 10 bis 25.",
                 "The agent number '9' is not a whole number from 10 to 25."},
        BadInput{"equal_blanks", encodeWith({"--blanks", "4,4"}), "Hallo",
                 "... die Fehlstellenpositionen dürfen nicht gleich sein!",
                 "... the two blank positions must not be the same!"},
        BadInput{"blanks_not_a_pair", encodeWith({"--blanks", "4;5"}), "Hallo",
                 "Die Fehlstellen '4;5' haben nicht die Form A,B mit zwei Spalten von 1 bis 9.",
                 "The blank positions '4;5' are not of the form A,B with two columns from 1 to 9."},
        BadInput{"both_blank_options", encodeWith({"--blanks", "4,5"}) + QStringList{"--auto-blanks"}, "Hallo",
                 "--blanks und --auto-blanks schließen einander aus.",
                 "--blanks and --auto-blanks cannot be used together."},
        BadInput{"random_number_of_six_digits", encodeWith({"--random", "382751"}), "Hallo",
                 "Die Zufallszahl '382751' besteht nicht aus fünf Ziffern.",
                 "The random number '382751' does not consist of five digits."},
        BadInput{"too_many_digits_for_the_table", encodeWith({}), QByteArray(625, 'Q'),
                 tableRefusal(kTableRefusalGerman), tableRefusal(kTableRefusalEnglish)},
        BadInput{"message_cleaning_to_626_characters", encodeWith({}), QByteArray(313, '1'),
                 "maximale Zeichenzahl beträgt 625!",
                 "at most 625 characters are allowed!"},
        BadInput{"empty_message", encodeWith({}), "\n", "Die Eingabeseite darf nicht leer sein!",
                 "The message must not be empty!"},
        BadInput{"message_without_letters_or_digits", encodeWith({}), "!!! 😀 ... ?\n",
                 "Der Text enthält weder Buchstaben noch Ziffern - es bliebe nichts zu verschlüsseln.",
                 "The text contains neither letters nor digits - there would be nothing left to encipher."},
        BadInput{"message_not_utf8", encodeWith({}), "Hal\xfflo\n",
                 "Die Eingabe ist an Byte 4 (0xFF) kein gültiges UTF-8.",
                 "The input is not valid UTF-8 at byte 4 (0xFF)."},
        BadInput{"message_ending_inside_a_character", encodeWith({}), "caf\xc3",
                 "Die Eingabe ist an Byte 4 (0xC3) kein gültiges UTF-8.",
                 "The input is not valid UTF-8 at byte 4 (0xC3)."},
        BadInput{"cipher_text_not_utf8", decodeWith({}), "12345 \xed\xa0\x80 12345",
                 "Die Eingabe ist an Byte 7 (0xED) kein gültiges UTF-8.",
                 "The input is not valid UTF-8 at byte 7 (0xED)."},
        // A lone accent shows as nothing: it is named by its code point.
        BadInput{"invisible_character_in_cipher_text", decodeWith({}), "12345 \xcc\x81 12345",
                 "Der Geheimtext enthält an Stelle 7 das Zeichen U+0301 - erlaubt sind nur Ziffern, Leerzeichen, "
                 "Tabulatoren und Zeilenumbrüche.",
                 "The cipher text has the character U+0301 at position 7 - only digits, spaces, tabs and line breaks "
                 "are allowed."},
        BadInput{"fill_for_decoding", decodeWith({"--fill", "fixed"}), kCipherText,
                 "Die Option --fill gibt es nur bei encode.",
                 "The option --fill is for encode only."},
        BadInput{"random_for_decoding", decodeWith({"--random", "38275"}), kCipherText,
                 "Die Option --random gibt es nur bei encode.",
                 "The option --random is for encode only."},
        BadInput{"unknown_fill", encodeWith({"--fill", "zero"}), "Hallo",
                 "Die Füllart 'zero' gibt es nicht - erlaubt sind fixed und random.",
                 "There is no fill 'zero' - the fills are fixed and random."},
        BadInput{"unknown_direction", encodeWith({"--direction", "rueckwaerts"}), "Hallo",
                 "Die Arbeitsrichtung 'rueckwaerts' gibt es nicht - erlaubt sind direkt und revers.",
                 "There is no direction 'rueckwaerts' - the directions are direkt (in order) and revers (reversed)."},
        BadInput{"missing_random_number", QStringList{"encode"} + kKeyOptions, "Hallo",
                 "Die Option --random fehlt (Hilfe: vic-cli --help).",
                 "The option --random is missing (help: vic-cli --help)."},
        BadInput{"missing_value_at_the_end", QStringList{"decode"} + kKeyOptions + QStringList{"--blanks"},
                 kCipherText, "Die Option --blanks braucht einen Wert.",
                 "The option --blanks needs a value."},
        BadInput{"unknown_option", decodeWith({"--colour", "red"}), kCipherText,
                 "Unbekannte Option '--colour' (Hilfe: vic-cli --help).",
                 "Unknown option '--colour' (help: vic-cli --help)."},
        BadInput{"no_command", kKeyOptions, kCipherText,
                 "Es fehlt der Befehl: encode, decode oder worksheet (Hilfe: vic-cli --help).",
                 "The command is missing: encode, decode or worksheet (help: vic-cli --help)."},
        BadInput{"unknown_command", QStringList{"encrypt"} + kKeyOptions, kCipherText,
                 "Unbekannter Befehl 'encrypt' - erlaubt sind encode, decode und worksheet.",
                 "Unknown command 'encrypt' - the commands are encode, decode and worksheet."},
        BadInput{"worksheet_count_zero", worksheetWith({"--count", "0"}), "Hallo",
                 "Die Anzahl '0' ist keine ganze Zahl von 1 bis 100.",
                 "The count of sheets '0' is not a whole number from 1 to 100."},
        BadInput{"worksheet_count_too_large", worksheetWith({"--count", "101"}), "Hallo",
                 "Die Anzahl '101' ist keine ganze Zahl von 1 bis 100.",
                 "The count of sheets '101' is not a whole number from 1 to 100."},
        BadInput{"worksheet_count_no_number", worksheetWith({"--count", "dreißig"}), "Hallo",
                 "Die Anzahl 'dreißig' ist keine ganze Zahl von 1 bis 100.",
                 "The count of sheets 'dreißig' is not a whole number from 1 to 100."},
        BadInput{"worksheet_without_out", QStringList{"worksheet", "--random", "38275"} + kKeyOptions, "Hallo",
                 "Die Option --out fehlt (Hilfe: vic-cli --help).",
                 "The option --out is missing (help: vic-cli --help)."},
        BadInput{"worksheet_of_1953", QStringList{"worksheet", "--out", "/tmp/x.pdf"} + kHistoricalOptions, "Привет",
                 "Arbeitsblätter gibt es nur für die Variante standard, nicht für 1953.",
                 "Worksheets are made only for the variant standard, not for 1953."},
        BadInput{"worksheet_into_missing_folder", worksheetWith({"--out", "/nicht/da/blatt.pdf"}), "Hallo",
                 "Die Datei '/nicht/da/blatt.pdf' lässt sich nicht schreiben.",
                 "The file '/nicht/da/blatt.pdf' cannot be written."},
        BadInput{"worksheet_message_without_letters", worksheetWith({}), "...",
                 "Der Text enthält weder Buchstaben noch Ziffern - es bliebe nichts zu verschlüsseln.",
                 "The text contains neither letters nor digits - there would be nothing left to encipher."},
        BadInput{"count_with_encode", encodeWith({"--count", "3"}), "Hallo",
                 "Die Option --count gibt es nur bei worksheet.",
                 "The option --count is for worksheet only."},
        BadInput{"vary_keys_with_decode", decodeWith({}) << "--vary-keys", kCipherText,
                 "Die Option --vary-keys gibt es nur bei worksheet.",
                 "The option --vary-keys is for worksheet only."},
        BadInput{"unknown_variant", decodeWith({"--variant", "1954"}), kCipherText,
                 "Die Variante '1954' gibt es nicht - erlaubt sind standard und 1953.",
                 "There is no variant '1954' - the variants are standard and 1953."},
        BadInput{"start_in_the_own_variant", encodeWith({"--start", "3"}), "Hallo",
                 "Die Option --start gibt es bei der Variante standard nicht.",
                 "The variant standard has no option --start."},
        BadInput{"blanks_in_1953", historicalWith("decode", {"--blanks", "2,5"}), kCipherText,
                 "Die Option --blanks gibt es bei der Variante 1953 nicht.",
                 "The variant 1953 has no option --blanks."},
        BadInput{"direction_in_1953", historicalWith("encode", {"--direction", "revers"}), "Привет",
                 "Die Option --direction gibt es bei der Variante 1953 nicht.",
                 "The variant 1953 has no option --direction."},
        BadInput{"start_for_decoding_in_1953", historicalWith("decode", {"--start", "3"}), kCipherText,
                 "Die Option --start gibt es nur bei encode.",
                 "The option --start is for encode only."},
        BadInput{"start_not_a_number", historicalWith("encode", {"--start", "-1"}), "Привет",
                 "Der Beginn '-1' ist keine ganze Zahl ab 0.",
                 "The start '-1' is not a whole number of 0 or more."},
        // А н/ц 1 2 н/ц: symbol 2 is the first digit of the number.
        BadInput{"start_inside_a_number", historicalWith("encode", {"--start", "2"}), "А 12",
                 "Der Geheimtext kann nicht mit Zeichen 2 beginnen - möglich sind 0 bis 4, nur nicht innerhalb "
                 "einer Zahl.",
                 "The cipher text cannot begin at character 2 - it can begin at 0 to 4, but not inside a number."},
        BadInput{"keyword_other_than_the_1953_board", historicalWith("decode", {"--keyword", "SCHWARZWALD"}),
                 kCipherText,
                 "Die Variante Häyhänen 1953 hat ein festes Checkerboard aus dem Keyword СНЕГОПАД - das Keyword "
                 "'SCHWARZWALD' gehört nicht dazu.",
                 "The Häyhänen 1953 variant has a fixed checkerboard built from the keyword СНЕГОПАД - the keyword "
                 "'SCHWARZWALD' does not belong to it."},
        BadInput{"german_phrase_in_1953", historicalWith("decode", {"--phrase", "Die Sonne steht heute am Himmel"}),
                 kCipherText, "Der Kennsatz ergibt nur 0 Buchstaben - gebraucht werden mindestens 20.",
                 "The key phrase gives only 0 letters - at least 20 are needed."},
        BadInput{"latin_text_in_1953", historicalWith("encode", {}), "Hello",
                 "Der Text enthält kein Zeichen des russischen Checkerboards (russische Buchstaben, Ziffern, \". , "
                 "№\").",
                 "The text contains no character of the Russian checkerboard (Russian letters, digits, \". , №\")."}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(VicCli1953, DecodesTheHollowNickelMessageIntoOneLineOfRussian)
{
    const QString message = cipher::hollowNickelMessage();
    // The options are a copy of the core's key material for this message. The full comparison with
    // the core's decode below fails if the two drift apart.
    const CliRun run = vicCli(historicalWith("decode", {}), message.toUtf8() + '\n');
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith(QStringLiteral("1.ПОЗДРАВЛЯЕМСБЛАГОПОЛУЧНЫМПРИБЫТИЕМ."))) << run.out.toStdString();
    EXPECT_EQ(run.out, cipher::decode(k1953, cipher::hollowNickelKeyMaterial(), message).text.text + u'\n');
    // The only line break is the one the program adds at the end, so the text itself comes out as
    // a single line.
    EXPECT_EQ(run.out.count(u'\n'), 1);
    // The keyword may be given, in either case.
    EXPECT_EQ(vicCli(historicalWith("decode", {"--keyword", "снегопад"}), message.toUtf8()).out, run.out);
}

// Seeded random Russian texts, key material and starting points: encode prints the core's
// finished message, decode gives the text back as the reader reads it, split where the
// sender began, the fill's symbols between the two parts.
TEST(VicCli1953, RoundTripsRandomRussianTexts)
{
    Dice dice(1953);
    const QString letters = QStringLiteral("абвгдеёжзийклмнопрстуфхцчшщъыьэюяАБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ");
    // Digits and the signs of the Russian board, mixed with blanks, a line break and characters
    // the board lacks, such as ! and Z, which must not upset the round trip.
    const QString others = QStringLiteral("0123456789 .,№\n!-?Zä");
    int roundTrips = 0;
    int withNumbers = 0;
    for (int round = 0; round < 30; ++round) {
        QString phrase;
        // The length is measured after cleaning, since blanks do not count towards the 20 letters.
        // Once there are enough, a further character follows in about one case of five.
        while (cipher::cleanRussianPhrase(phrase).size() < 20 || dice.below(5) == 0)
            phrase += dice.below(5) == 0 ? QChar(u' ') : dice.pick(letters);
        const QString random = dice.digits(5);
        const QString agent = QString::number(10 + dice.below(16));
        const int day = 1 + dice.below(31);
        const int month = 1 + dice.below(12);
        const QString year = QString::number(1000 + dice.below(9000));
        // The month is not padded here, so dates such as 3.9.1945 are covered too.
        const QStringList keyOptions = {"--variant", "1953", "--date",
                                        QStringLiteral("%1.%2.%3").arg(day).arg(month).arg(year), "--phrase", phrase,
                                        "--agent", agent};
        // Starts from the core's material for this variant and replaces the four values drawn
        // above, so what the options do not name keeps the value this variant uses.
        cipher::KeyMaterial material = cipher::hollowNickelKeyMaterial();
        material.date = QString::number(day % 10) + QString::number(month % 10) + year;
        material.randomNumber = random;
        material.phrase = phrase;
        material.agentNumber = agent;

        QString message;
        for (int length = 1 + dice.below(dice.below(4) == 0 ? 1500 : 150); length > 0; --length)
            message += dice.below(4) == 0 ? dice.pick(others) : dice.pick(letters);
        // A Russian letter at the end gives every message at least one character of the board and
        // keeps it from ending in a line break, which the program would drop and the core would
        // not.
        message += dice.pick(letters);
        const QStringList symbols = cipher::russianSymbols(message);
        // The start counts symbols and not characters: "А 12" has five of them, А, н/ц, 1, 2 and
        // н/ц, because the blank gives none and the number gets a sign before and after it.
        int start = dice.below(int(symbols.size()));
        // Moves back from a place inside a number until the core allows the start. In the example
        // above a drawn 2 is not allowed and the search goes on at 1. The loop relies on 0 being
        // allowed.
        while (!cipher::canBeginAt(symbols, start))
            --start;
        const bool randomFill = dice.below(2) == 0;
        SCOPED_TRACE(testing::Message() << "round " << round << " start " << start);

        // --start goes to encode alone, as decode refuses it; decode has to find the beginning of
        // the text without being told.
        QStringList encodeArguments = QStringList{"encode", "--random", random, "--start", QString::number(start)} +
                                      keyOptions;
        if (randomFill)
            encodeArguments << "--fill" << "random";
        const CliRun encoded = vicCli(encodeArguments, message.toUtf8());
        QString expected;
        try {
            // The start is the last parameter, so the fixed fill has to be named explicitly even
            // though the program uses it by default.
            expected = cipher::encode(k1953, material, message, cipher::fixedFillPattern(), start).finishedMessage;
        } catch (const text_rules::UserError& e) {
            // Only a block of one repeated digit is refused.
            EXPECT_EQ(encoded.exitCode, 2);
            EXPECT_EQ(encoded.err, e.message() + u'\n');
            continue;
        }
        ASSERT_EQ(encoded.exitCode, 0) << encoded.err.toStdString();
        if (!randomFill) {
            EXPECT_EQ(encoded.out, expected + u'\n');
        }
        EXPECT_EQ(encoded.out.size(), expected.size() + 1);

        const CliRun decoded = vicCli(QStringList{"decode"} + keyOptions, encoded.out.toUtf8());
        ASSERT_EQ(decoded.exitCode, 0) << decoded.err.toStdString();
        // The two parts as decode shows them. The sender enciphers from the start to the end and
        // then the beginning, and the reader gets them back in their natural order with the fill
        // between them.
        const QString before = cipher::shownText(symbols.mid(0, start));
        const QString fromStart = cipher::shownText(symbols.mid(start));
        const QString read = decoded.out.chopped(1);
        // With a start of 0 there is no part before it: the text comes first and the fill after
        // it, so the end of the output cannot be checked. In the other rounds the output begins
        // with one part and ends with the other.
        EXPECT_TRUE(read.startsWith(start == 0 ? fromStart : before)) << read.toStdString();
        if (start > 0) {
            EXPECT_TRUE(read.endsWith(fromStart)) << read.toStdString();
        }
        // One to five fill digits make at most five symbols of up to three characters.
        EXPECT_LE(read.size(), before.size() + fromStart.size() + 15);
        // Counts the rounds whose text contains a number, so that the check after the loop can
        // prove that the number sign was really exercised.
        withNumbers += symbols.contains(cipher::kNumberSign) ? 1 : 0;
        ++roundTrips;
    }
    // Both bounds guard against a test that passes without testing: enough of the 30 rounds must
    // get past the core's refusals, and enough of them must contain numbers.
    EXPECT_GT(roundTrips, 25);
    EXPECT_GT(withNumbers, 10);
}

// Random characters of every kind, lengths 0 to 5000: decode answers with a text or a
// message, and never crashes.
TEST(VicCli, RandomCipherTextsNeverCrashTheDecoding)
{
    Dice dice(4711);
    // Digits are repeated four times and blanks stand in it several times, so a mixed text looks
    // like a cipher text with some foreign characters in it.
    const QString pool = QStringLiteral("0123456789012345678901234567890123456789    \t\r\n\aAbz.,-ÄßЖ€😀\u00a0");
    int decoded = 0;
    for (int round = 0; round < 60; ++round) {
        // About a third of the texts consist of digits alone, because a single foreign character
        // is enough for a refusal and long mixed texts would hardly ever reach the decoding
        // itself.
        const bool digitsOnly = dice.below(3) == 0;
        QString text;
        for (int length = dice.below(5001); length > 0; --length)
            text += digitsOnly ? QChar(u'0' + dice.below(10)) : dice.pick(pool);
        // Cuts the text to whole groups of five, as 4998 digits lose 3 and leave 4995; otherwise
        // the digit count alone would cause the refusal.
        if (digitsOnly)
            text.chop(text.size() % 5);
        QByteArray bytes = text.toUtf8();
        // The length 3 is given because the bytes end in a zero, which would end a plain C string
        // early. The bytes 0xFF and 0xFE do not occur in valid UTF-8, and the insertion can hit
        // digit texts as well.
        if (dice.below(8) == 0)
            bytes.insert(dice.below(int(bytes.size()) + 1), "\xff\xfe\x00", 3); // not UTF-8 at all
        // The first six entries of kKeyOptions are keyword, date and phrase; the agent number is
        // drawn anew for each round.
        const CliRun run = vicCli(QStringList{"decode", "--agent", QString::number(10 + dice.below(16))} +
                                   kKeyOptions.mid(0, 6),
                               bytes);
        ASSERT_FALSE(run.crashed) << "round " << round;
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 2) << "round " << round;
        // An exit code of 2 and a message on standard error must come together: no refusal without
        // a reason, and no complaint beside a success.
        EXPECT_EQ(run.exitCode == 2, !run.err.isEmpty()) << "round " << round;
        decoded += run.exitCode == 0 ? 1 : 0;
    }
    // Some texts must really be decoded, or the test would exercise nothing but the checks of the
    // input.
    EXPECT_GT(decoded, 3);
}

} // namespace
