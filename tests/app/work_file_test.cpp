/*
 * Drives the program's windows with text actions and checks that work survives saving and
 * reopening, that a spoiled file is refused, and that unsaved changes go only after a question. A
 * Program bundles the windows, a recorder of their messages and a runner for the actions; its
 * state() turns what the windows show into JSON, and firstDifference compares two such states. The
 * usual path is to build a Program, perform a slice of kEncodingSteps, save or open through the
 * project, then compare states and messages. The recorder gathers messages until cleared and takes
 * queued answers, so clearing and queuing must come before the call under test. Failing saves and
 * command-line encodings run in processes of their own, where limits and exit codes apply.
 */
#include "app/project1.h"
#include "main_window/tform1.h"
#include "transposition_window/tform2.h"
#include "controls/message_sink.h"
#include "text_rules/user_error.h"
#include "tools/script_runner.h"
#include "tools/state_json.h"
#include "work/work_file.h"

#include <QAction>
#include <QDir>
#include <QMenu>
#include <QPushButton>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Each Program here starts from this seed, so a difference between two of them does not come from
// the seed. The probe gets the same number spelled out as "--seed 7" in its shell commands; change
// them together.
constexpr quint32 kSeed = 7;

// The program as the probe builds it, with a script of user actions to perform.
struct Program {
    // The order of these three members matters. C++ initialises members as they are declared and
    // destroys them in reverse: the recorder must exist before the project is given it, and the
    // project before the runner.
    controls::MessageRecorder recorder;
    Project1 project{recorder, kSeed};
    tools::ScriptRunner runner{project};

    // The main window is shown at once, as at a real start. The closing tests rely on it: after
    // Cancel they expect form1 still visible, which would fail for a window never shown.
    Program() { project.showMainWindow(); }
    void perform(const QStringList& lines)
    {
        for (const QString& line : lines)
            runner.perform(line, 0);
    }
    // An object keyed by window name. Tests reach into it by those names, such as Form3, then
    // "visible" or "texts", and one test takes Form4 out before comparing.
    QJsonObject state() const { return tools::windowsState(project); }
};

// The first place where two states differ, for a readable failure.
QString firstDifference(const QJsonValue& a, const QJsonValue& b, const QString& path = {})
{
    // Most states agree: one comparison instead of a walk that names every value.
    if (a == b)
        return {};
    // Also catches a key that b lacks: QJsonObject::value gives an undefined value for it, whose
    // type differs from that of a stored value, so the failure reads like ".Form3.visible: type".
    if (a.type() != b.type())
        return path + QStringLiteral(": type");
    if (a.isObject()) {
        const QJsonObject x = a.toObject();
        const QJsonObject y = b.toObject();
        // Walks the keys of a and returns at the first difference found deeper down. An empty
        // string means equal throughout, which is why the tests compare the result with "".
        for (auto it = x.begin(); it != x.end(); ++it) {
            if (const QString d = firstDifference(it.value(), y.value(it.key()), path + u'.' + it.key()); !d.isEmpty())
                return d;
        }
        // At this point each key of a has an equal partner in b, so a larger b must hold keys that
        // a does not have. The sizes reveal that without a second walk.
        return x.size() == y.size() ? QString() : path + QStringLiteral(": keys");
    }
    if (a.isArray()) {
        const QJsonArray x = a.toArray();
        const QJsonArray y = b.toArray();
        // Lengths are compared before the elements, so y[i] below stays in range for each i of x.
        if (x.size() != y.size())
            return path + QStringLiteral(": length");
        for (qsizetype i = 0; i < x.size(); ++i) {
            if (const QString d = firstDifference(x[i], y[i], QStringLiteral("%1[%2]").arg(path).arg(i)); !d.isEmpty())
                return d;
        }
        return {};
    }
    // Two single values of the same type are left here. The path starts with a dot because the
    // root's path is empty, as in ".Form3.visible: 'true' / 'false'"; each value is cut to 60
    // characters so that a long text does not flood the failure.
    return a == b ? QString()
                  : QStringLiteral("%1: '%2' / '%3'")
                        .arg(path, a.toVariant().toString().left(60), b.toVariant().toString().left(60));
}

// Seventeen clicks in the order the windows need them. Other tests cut this list by position, so
// inserting or moving a line changes what they test: mid(0, 2) ends with Form1.BitBtn6, mid(0, 6)
// with the first click in Form2, mid(0, 9) with Form2.BitBtn4 and mid(0, 15) with Form3.BitBtn5.
// No line sets a message or a key, so the clicks work on the inputs the main window starts with.
const QStringList kEncodingSteps{
    QStringLiteral("click Form1.BitBtn2"), QStringLiteral("click Form1.BitBtn6"), QStringLiteral("click Form1.Button1"),
    QStringLiteral("click Form1.Button2"), QStringLiteral("click Form1.BitBtn7"), QStringLiteral("click Form2.BitBtn2"),
    QStringLiteral("click Form2.BitBtn7"), QStringLiteral("click Form2.BitBtn3"), QStringLiteral("click Form2.BitBtn4"),
    QStringLiteral("click Form2.BitBtn6"), QStringLiteral("click Form2.BitBtn5"), QStringLiteral("click Form3.BitBtn2"),
    QStringLiteral("click Form3.BitBtn3"), QStringLiteral("click Form3.BitBtn4"), QStringLiteral("click Form3.BitBtn5"),
    QStringLiteral("click Form1.BitBtn4"), QStringLiteral("click Form1.BitBtn8")};

// The list does not open Form5 or fill its fields. The procedures that use it first click
// Form1.BitBtn9, then Form5.BitBtn8 or Form5.BitBtn7.
const QStringList kDecodingSteps{QStringLiteral("click Form5.BitBtn2"), QStringLiteral("click Form5.BitBtn3"),
                                 QStringLiteral("click Form5.BitBtn4"), QStringLiteral("click Form5.BitBtn5"),
                                 QStringLiteral("click Form5.BitBtn6")};

// Inputs of a whole procedure drawn from a seed: a message, key material, the blanks
// computed or not, either direction, the fixed or the random fill.
QStringList randomProcedure(quint32 seed)
{
    // One generator feeds the whole procedure, so a seed repeats its lines from run to run and a
    // failure can be replayed. Each draw moves the generator on: adding or moving one changes the
    // values drawn after it.
    QRandomGenerator random(seed);
    // Twenty-five letters, without J.
    const QString letters = QStringLiteral("ABCDEFGHIKLMNOPQRSTUVWXYZ");
    // Captures the generator by reference, so its draws belong to the same sequence as those
    // outside. A copy would leave the outer generator where it stood.
    const auto word = [&](int length) {
        QString text;
        for (int i = 0; i < length; ++i)
            text += letters[random.bounded(int(letters.size()))];
        return text;
    };
    QString message;
    // The number of words, 3 to 10, is drawn once in the loop's first part and not again on each
    // turn. A word has 2 to 8 letters and is followed by a space or, one time in four, by " 42 ".
    // The longest message is therefore 10 * (8 + 4) = 120 characters, well below the 625 at which
    // a work file's message is refused.
    for (int i = 0, words = 3 + random.bounded(8); i < words; ++i)
        message += word(2 + random.bounded(7)) + (random.bounded(4) == 0 ? QStringLiteral(" 42 ") : QStringLiteral(" "));
    // Shuffling keeps the same fifteen capitals, T among them twice, and changes only their order.
    // The keyword field accepts capitals only, so a shuffled word is still one it takes.
    QString keyword = QStringLiteral("QUERSCHNITTBALD");
    std::shuffle(keyword.begin(), keyword.end(), random);
    // bounded(n) gives 0 to n - 1. The number for ComboBox2 lies between 10000 and 99999 and so
    // has five digits without padding, Edit7 gets 10 to 28, Edit5 10 to 25, and the radio group's
    // item is 0 or 1. The inputs are set before the first button is clicked, because the steps
    // work on what the fields hold then.
    QStringList lines{QStringLiteral("set Form1.Memo1 ") + message,
                      QStringLiteral("set Form1.ComboBox1 ") + keyword,
                      QStringLiteral("set Form1.ComboBox2 %1").arg(10000 + random.bounded(90000)),
                      QStringLiteral("set Form1.Edit7 %1").arg(10 + random.bounded(19)),
                      QStringLiteral("set Form1.Edit5 %1").arg(10 + random.bounded(16)),
                      QStringLiteral("click Form1.RadioGroup1.%1").arg(random.bounded(2)),
                      QStringLiteral("click Form1.BitBtn2"), QStringLiteral("click Form1.BitBtn6")};
    // Clicked in about half of the procedures, and placed between Form1.BitBtn6 and Form1.Button1,
    // so the steps that follow run with either setting of the box.
    if (random.bounded(2) == 0)
        lines << QStringLiteral("click Form1.CheckBox1");
    lines << QStringLiteral("click Form1.Button1") << QStringLiteral("click Form1.Button2")
          << QStringLiteral("click Form1.BitBtn7") << QStringLiteral("click Form2.BitBtn2");
    if (random.bounded(2) == 0)
        lines << QStringLiteral("click Form2.CheckBox1");
    lines << QStringLiteral("click Form2.BitBtn7") << QStringLiteral("click Form2.BitBtn3")
          << QStringLiteral("click Form2.BitBtn4") << QStringLiteral("click Form2.BitBtn5")
          << QStringLiteral("click Form3.BitBtn2") << QStringLiteral("click Form3.BitBtn3")
          << QStringLiteral("click Form3.BitBtn4") << QStringLiteral("click Form3.BitBtn5");
    return lines;
}

// One parameter of the round trip. The name, with its spaces removed, becomes part of the test's
// name and must stay unique after that.
struct Procedure {
    const char* name;
    QStringList lines;
    // Saved after every action, or only after the last.
    bool everyStage;
};

class WorkFileRoundTrip : public ::testing::TestWithParam<Procedure> {};

// Saved at a stage and opened in a fresh program, every window shows what it showed.
TEST_P(WorkFileRoundTrip, OpenedInAFreshProgramEveryWindowShowsWhatItShowed)
{
    const Procedure& procedure = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("arbeit.vic"));
    Program original;
    // With everyStage the loop starts at 0, so the first file is saved before any action and the
    // seventeen encoding clicks give eighteen round trips. Otherwise the whole list is performed
    // here and the loop body runs once, with stage equal to the number of lines.
    const qsizetype first = procedure.everyStage ? 0 : procedure.lines.size();
    original.perform(procedure.lines.mid(0, first));
    for (qsizetype stage = first; stage <= procedure.lines.size(); ++stage) {
        // Stage n means that n actions are done. At the first stage they were performed above, so
        // nothing is added; from then on the original goes one action further on each turn and is
        // never rebuilt.
        if (stage > first)
            original.perform({procedure.lines[stage - 1]});
        // The same path is written at each stage, so from the second one on this also replaces an
        // earlier file.
        ASSERT_TRUE(original.project.saveWork(path)) << stage;
        // A new Program for each stage: nothing left in its windows by an earlier opening can hide
        // a value the file failed to bring back.
        Program opened;
        // What is streamed behind the macro is evaluated only when the assertion fails. back()
        // then counts on openWork having recorded its refusal, which WorkFileRefused checks.
        ASSERT_TRUE(opened.project.openWork(path)) << opened.recorder.messages().back().text.toStdString();
        // value() rather than [] in the failure text: at stage 0 the index is -1, for which
        // value() returns an empty string.
        EXPECT_EQ(firstDifference(original.state(), opened.state()).toStdString(), "")
            << procedure.name << " after " << stage << " actions: "
            << procedure.lines.value(stage - 1).left(60).toStdString();
        // Opening must not leave a message on the way, and work just opened counts as unchanged,
        // so closing it would not ask to save.
        EXPECT_TRUE(opened.recorder.messages().empty());
        EXPECT_FALSE(opened.project.session().isModified());
    }
}

// Two of the procedures save at each stage, and each stage builds another Program. The others are
// saved once at their end and mix what a plain run does not: fields changed after a step has used
// them, a step repeated, a window closed, or a restart before a second message.
INSTANTIATE_TEST_SUITE_P(
    Procedures, WorkFileRoundTrip,
    ::testing::Values(
        Procedure{"Encoding", kEncodingSteps, true},
        Procedure{"Hollow Nickel decoded",
                  QStringList{QStringLiteral("click Form1.BitBtn9"), QStringLiteral("click Form5.BitBtn8")} +
                      kDecodingSteps,
                  true},
        // The main window's finished message decoded, the decoding window's fields typed over.
        Procedure{"Encoded then decoded",
                  kEncodingSteps.mid(0, 15) +
                      QStringList{QStringLiteral("click Form1.BitBtn9"), QStringLiteral("click Form5.BitBtn7"),
                                  QStringLiteral("set Form5.Memo1 12345 67890 11111 22222 33333 44444")} +
                      kDecodingSteps.mid(0, 2) + QStringList{QStringLiteral("set Form5.Edit2 SNOWFALL")} +
                      kDecodingSteps,
                  false},
        // Inputs changed after the steps that used them, key 2 typed over, a window closed.
        Procedure{"Inputs edited between steps",
                  {QStringLiteral("click Form1.BitBtn2"), QStringLiteral("set Form1.Edit9 19x9"),
                   QStringLiteral("click Form1.BitBtn6"), QStringLiteral("set Form1.Edit9 1989"),
                   QStringLiteral("click Form1.BitBtn6"), QStringLiteral("click Form1.Button1"),
                   QStringLiteral("click Form1.Button2"), QStringLiteral("click Form1.BitBtn7"),
                   QStringLiteral("click Form2.BitBtn2"), QStringLiteral("set Form2.Edit2 4567890"),
                   QStringLiteral("click Form2.BitBtn7"), QStringLiteral("set Form1.ComboBox2 12345"),
                   QStringLiteral("click Form1.BitBtn6"), QStringLiteral("click Form2.BitBtn3"),
                   QStringLiteral("click Form2.BitBtn4"), QStringLiteral("click Form2.BitBtn5"),
                   QStringLiteral("click Form3.BitBtn2"), QStringLiteral("set Form3.Edit1 4567890"),
                   QStringLiteral("click Form3.BitBtn3"), QStringLiteral("close Form4"),
                   QStringLiteral("set Form1.Memo1 Noch nicht bereinigt")},
                  false},
        // "Wiederholen" half-way, a second message through to the end.
        Procedure{"Repeated midway",
                  kEncodingSteps.mid(0, 9) +
                      QStringList{QStringLiteral("click Form1.BitBtn3"),
                                  QStringLiteral("set Form1.Memo1 Zweite Nachricht, kurz."),
                                  QStringLiteral("click Form1.CheckBox1")} +
                      kEncodingSteps.mid(0, 15),
                  false},
        Procedure{"Random inputs 1", randomProcedure(1), false},
        Procedure{"Random inputs 2", randomProcedure(2), false},
        Procedure{"Random inputs 3", randomProcedure(3), false}),
    [](const ::testing::TestParamInfo<Procedure>& param) {
        // GoogleTest accepts only letters, digits and underscores in a parameter's name, so
        // "Random inputs 1" becomes "Randominputs1".
        QString name = QString::fromLatin1(param.param.name);
        name.remove(u' ');
        return name.toStdString();
    });

// A good file to spoil: the main window's first steps and the decoding window opened.
QJsonObject goodDocument()
{
    // Six actions leave several steps in the document, so steps[0] exists for firstStep to change.
    Program program;
    program.perform(kEncodingSteps.mid(0, 6));
    // The document comes from the program's own writer and not from text kept in the test, so it
    // follows the format when that changes. No file is written; the bytes are parsed again to make
    // single fields editable.
    return QJsonDocument::fromJson(work::writeWorkDocument(program.project.session().document())).object();
}

// Makes one change to an otherwise good document, so the refusal that follows can be traced to
// that change.
QByteArray spoiled(const std::function<void(QJsonObject&)>& spoil)
{
    QJsonObject document = goodDocument();
    spoil(document);
    return QJsonDocument(document).toJson();
}

// Sets a field of the final main inputs.
std::function<void(QJsonObject&)> mainField(const char* key, const QJsonValue& value)
{
    // The lambda keeps the pointer key, not a copy of its characters. That holds for the string
    // literals passed here; a buffer that ends before the lambda runs would not do.
    return [key, value](QJsonObject& document) {
        // Reading a nested QJsonObject gives a copy. The changed "main" must go back into "inputs"
        // and "inputs" back into the document, or the change would be lost. An undefined value
        // means that the field is taken out, as in the MissingField case.
        QJsonObject inputs = document[QStringLiteral("inputs")].toObject();
        QJsonObject main = inputs[QStringLiteral("main")].toObject();
        if (value.isUndefined())
            main.remove(QLatin1String(key));
        else
            main[QLatin1String(key)] = value;
        inputs[QStringLiteral("main")] = main;
        document[QStringLiteral("inputs")] = inputs;
    };
}

// Works as mainField does, on the first entry of "steps", with the same writing back from the
// inside out. It sets or adds a field and has no way to remove one.
std::function<void(QJsonObject&)> firstStep(const char* key, const QJsonValue& value)
{
    return [key, value](QJsonObject& document) {
        QJsonArray steps = document[QStringLiteral("steps")].toArray();
        QJsonObject step = steps[0].toObject();
        step[QLatin1String(key)] = value;
        steps[0] = step;
        document[QStringLiteral("steps")] = steps;
    };
}

// The bytes come from a function, so they are made when the test runs and not when the parameters
// are listed. goodDocument builds windows, and widgets need a QApplication to exist first.
struct BadFile {
    const char* kind;
    std::function<QByteArray()> bytes;
    // What the message says after the file's name.
    QString reason;
};

class WorkFileRefused : public ::testing::TestWithParam<BadFile> {};

TEST_P(WorkFileRefused, SaysWhatIsWrongAndLeavesTheWindowsAsTheyWere)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("kaputt.vic"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(GetParam().bytes());
    // Closed before the program opens it: until then the bytes may still sit in the QFile's
    // buffer.
    file.close();

    Program program;
    // The windows hold work of their own here, so an opening that cleared or partly filled them
    // before failing would show in the comparison at the end.
    program.perform(kEncodingSteps.mid(0, 6));
    const QJsonObject before = program.state();
    // Drops what the steps may have recorded, so the count of one below belongs to openWork alone.
    program.recorder.clear();

    EXPECT_FALSE(program.project.openWork(path));
    ASSERT_EQ(program.recorder.messages().size(), 1u);
    // The message names the file without its folder, which is why the text can be fixed although
    // the temporary folder's path differs from run to run.
    EXPECT_EQ(program.recorder.messages()[0].text.toStdString(),
              QString(QStringLiteral("Die Datei 'kaputt.vic' lässt sich nicht öffnen:\n") + GetParam().reason).toStdString());
    EXPECT_EQ(firstDifference(before, program.state()).toStdString(), "");
}

using text_rules::errorText;
using text_rules::ErrorCode;

// The kinds run from bytes that are no JSON, through wrong fields, to values and steps that only
// the windows refuse. Several sit just past a limit: 1024 * 1024 + 1 = 1048577 bytes against
// 1048576, or three fill digits where ten are wanted, so the range reads 10 to 10. Field paths
// count steps from 0, as in steps[0], while the refused step is reported as number 1.
INSTANTIATE_TEST_SUITE_P(
    Kinds, WorkFileRefused,
    ::testing::Values(
        BadFile{"NotJson", [] { return QByteArray("Liebe Grüße aus Moskau"); },
                errorText(ErrorCode::FileNotJson, {QStringLiteral("1")})},
        BadFile{"Empty", [] { return QByteArray(); }, errorText(ErrorCode::FileNotJson, {QStringLiteral("0")})},
        BadFile{"Truncated",
                [] {
                    // The compact form is cut after 200 bytes, and the position expected in the
                    // message is 201, just past the end. The case needs a document longer than 200
                    // bytes in this form; a shorter one would come through whole.
                    const QByteArray whole = QJsonDocument(goodDocument()).toJson(QJsonDocument::Compact);
                    return whole.left(200);
                },
                errorText(ErrorCode::FileNotJson, {QStringLiteral("201")})},
        BadFile{"OtherFormat",
                [] { return spoiled([](QJsonObject& d) { d[QStringLiteral("format")] = QStringLiteral("odt"); }); },
                errorText(ErrorCode::FileOtherFormat, {QStringLiteral("odt")})},
        BadFile{"NewerVersion", [] { return spoiled([](QJsonObject& d) { d[QStringLiteral("version")] = 2; }); },
                errorText(ErrorCode::FileNewerVersion, {QStringLiteral("2"), QStringLiteral("1")})},
        BadFile{"VersionAsText",
                [] { return spoiled([](QJsonObject& d) { d[QStringLiteral("version")] = QStringLiteral("1"); }); },
                errorText(ErrorCode::FileFieldType, {QStringLiteral("version"), QStringLiteral("eine ganze Zahl")})},
        BadFile{"MissingField", [] { return spoiled(mainField("phrase", QJsonValue::Undefined)); },
                errorText(ErrorCode::FileFieldMissing, {QStringLiteral("inputs.main.phrase")})},
        BadFile{"WrongType", [] { return spoiled(mainField("keyword", 5)); },
                errorText(ErrorCode::FileFieldType, {QStringLiteral("inputs.main.keyword"), QStringLiteral("ein Text")})},
        BadFile{"BlankOutOfRange", [] { return spoiled(mainField("firstBlank", 12)); },
                errorText(ErrorCode::FileFieldOutOfRange,
                          {QStringLiteral("inputs.main.firstBlank"), QStringLiteral("12"), QStringLiteral("0"),
                           QStringLiteral("9")})},
        BadFile{"LettersInTheFillDigits",
                [] { return spoiled(firstStep("randomDigits", QStringLiteral("12a45b7890"))); },
                errorText(ErrorCode::FileFieldNotDigits,
                          {QStringLiteral("steps[0].randomDigits"), QStringLiteral("12a45b7890")})},
        BadFile{"MessageOverTheLimit", [] { return spoiled(mainField("message", QString(700, u'A'))); },
                errorText(ErrorCode::FileMessageTooLong,
                          {QStringLiteral("inputs.main.message"), QStringLiteral("700"), QStringLiteral("625")})},
        BadFile{"OverOneMegabyte", [] { return QByteArray(1024 * 1024 + 1, ' '); },
                errorText(ErrorCode::FileTooLarge, {QStringLiteral("1048577"), QStringLiteral("1048576")})},
        BadFile{"UnknownStep", [] { return spoiled(firstStep("step", QStringLiteral("sprengen"))); },
                errorText(ErrorCode::FileFieldUnknown,
                          {QStringLiteral("steps[0].step"), QStringLiteral("sprengen"),
                           QStringLiteral("clean, clearMessage, deriveKeys, layBoard, encode, openTransposition, "
                                          "restart, messageGroups, codeGroups, openDecoding")})},
        BadFile{"RandomDigitsCut", [] { return spoiled(firstStep("randomDigits", QStringLiteral("123"))); },
                errorText(ErrorCode::FileFieldOutOfRange,
                          {QStringLiteral("steps[0].randomDigits"), QStringLiteral("3"), QStringLiteral("10"),
                           QStringLiteral("10")})},
        // Past the checks of the format: the keyword field takes capitals only, as typed.
        BadFile{"KeywordTheFieldRefuses", [] { return spoiled(mainField("keyword", QStringLiteral("geheim"))); },
                errorText(ErrorCode::FileFieldRefused, {QStringLiteral("inputs.main.keyword"), QStringLiteral("geheim")})},
        BadFile{"AgentBeyondItsSpinner",
                [] {
                    // Text and position both say 40, so the two agree with each other and the
                    // refusal comes from the spinner's own range. The message names the position's
                    // path, not the text's.
                    return spoiled(mainField("agent", QJsonObject{{QStringLiteral("text"), QStringLiteral("40")},
                                                                  {QStringLiteral("position"), 40}}));
                },
                errorText(ErrorCode::FileFieldRefused, {QStringLiteral("inputs.main.agent.position"), QStringLiteral("40")})},
        // A step the program does not offer at that point: the board laid before the cleaning.
        BadFile{"StepNotPossibleThere", [] { return spoiled(firstStep("step", QStringLiteral("layBoard"))); },
                errorText(ErrorCode::FileStepRefused,
                          {QStringLiteral("1"), QStringLiteral("main"), QStringLiteral("layBoard")})}),
    [](const ::testing::TestParamInfo<BadFile>& param) { return std::string(param.param.kind); });

} // namespace

namespace {

// The probe saves after the first steps, in a shell that may limit it first; returns the
// messages it showed.
QJsonArray saveThroughProbe(const QString& shellPrefix, const QString& path)
{
    QProcess shell;
    // The six actions and the save go to the probe's standard input, one to a line. The path is
    // put in as it stands, so it must not contain a line break.
    const QString script = kEncodingSteps.mid(0, 6).join(u'\n') + QStringLiteral("\nsave ") + path + u'\n';
    // With bash -c, the first argument after the command becomes $0. The probe's path thus arrives
    // as one word, whatever characters it holds, and is not pasted into the command. The prefixes
    // used end in exec, so the probe takes the shell's place and keeps its limits, and its exit
    // code is the one read below.
    shell.start(QStringLiteral("bash"),
                {QStringLiteral("-c"), shellPrefix + QStringLiteral(" \"$0\" --seed 7"), QStringLiteral(VIC_PROBE_PATH)});
    shell.write(script.toUtf8());
    // Gives the reader the end of its input; one that reads to the end would otherwise wait until
    // the timeout.
    shell.closeWriteChannel();
    // The probe must exit with 0 even when its save fails, for a refused save is reported as a
    // message and not as a crash. Any other exit, or more than 60 seconds, adds a failure and
    // returns an empty array, which then fails the caller's count of messages as well.
    if (!shell.waitForFinished(60000) || shell.exitCode() != 0) {
        ADD_FAILURE() << "probe failed: " << shell.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(shell.readAllStandardOutput()).object().value(QStringLiteral("messages")).toArray();
}

// One way to make a save fail: through what the shell sets before the probe starts, through the
// folder's permissions, or both.
struct FailedSave {
    const char* kind;
    // Runs the probe so that its save must fail.
    QString shellPrefix;
    // Whether the folder is made read-only.
    bool readOnlyFolder;
    // What the message says after the file's name and the line break, as in BadFile.
    QString reason;
};

class WorkFileSaveFails : public ::testing::TestWithParam<FailedSave> {};

TEST_P(WorkFileSaveFails, KeepsTheOldFileByteForByteAndSaysWhy)
{
    QTemporaryDir folder;
    // Open to the unprivileged user the probe may run as.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                             QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
    const QString path = folder.filePath(QStringLiteral("alt.vic"));
    // An empty document as the writer gives it, so the old file is a proper work file whose bytes
    // can be compared later.
    const QByteArray old = work::writeWorkDocument({});
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // The file itself stays writable: only the folder refuses.
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther |
                                    QFileDevice::WriteOther);
    // On Unix, creating, renaming or removing a file needs write permission on its folder, while
    // writing into an existing file needs it on the file. With the file left writable, a refusal
    // can come only from the folder.
    if (GetParam().readOnlyFolder)
        QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner |
                                                 QFileDevice::ReadOther | QFileDevice::ExeOther);

    const QJsonArray messages = saveThroughProbe(GetParam().shellPrefix, path);
    // Given back before the assertions, since a failed one leaves the test at once. Without write
    // permission on the folder, QTemporaryDir could not remove the file in it.
    QFile::setPermissions(folder.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][QStringLiteral("text")].toString().toStdString(),
              QString(QStringLiteral("Die Datei 'alt.vic' lässt sich nicht speichern:\n") + GetParam().reason)
                  .toStdString());
    // Nothing left beside it from the write that failed.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("alt.vic")});
}

// Both settings outlast exec. An ignored signal stays ignored in the new program, so passing the
// size limit makes the write return an error instead of ending the probe by XFSZ. bash counts
// ulimit -f in blocks of 1024 bytes; the probe's output goes to a pipe, which this limit does not
// touch. In the first case root takes the inner exec, which therefore repeats the seed, and other
// users go on to the common end of the command.
INSTANTIATE_TEST_SUITE_P(
    Faults, WorkFileSaveFails,
    ::testing::Values(
        // Root may write anywhere: the probe runs as an unprivileged user then.
        FailedSave{"ReadOnlyFolder",
                   QStringLiteral("if [ \"$(id -u)\" = 0 ]; then exec setpriv --reuid=65534 --regid=65534 "
                                  "--clear-groups \"$0\" --seed 7; fi; exec"),
                   true, QStringLiteral("Keine Schreibberechtigung für den Ordner.")},
        // A file-size limit stands in for a full disk: the write stops half-way.
        FailedSave{"DiskFull", QStringLiteral("trap '' XFSZ; ulimit -f 1; exec"), false,
                   QStringLiteral("Sie wurde nicht vollständig geschrieben - ist der Datenträger voll?")}),
    [](const ::testing::TestParamInfo<FailedSave>& param) { return std::string(param.param.kind); });

TEST(WorkFileSave, ReplacesTheOldFileWithTheWork)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("arbeit.vic"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Not a work file at all: saving must replace what is there without needing to understand
        // it.
        file.write("alt");
    }
    Program program;
    program.perform(kEncodingSteps.mid(0, 2));
    EXPECT_TRUE(program.project.session().isModified());
    ASSERT_TRUE(program.project.saveWork(path));
    EXPECT_FALSE(program.project.session().isModified());
    EXPECT_EQ(program.project.workFile(), path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Reads the file back with the reader itself and opens no second program, so steps and inputs
    // can be checked by name. Two clicks give two steps, the second of them deriveKeys.
    const work::WorkDocument saved = work::readWorkDocument(file.readAll());
    ASSERT_EQ(saved.steps.size(), 2u);
    EXPECT_EQ(saved.steps[1].name, QStringLiteral("deriveKeys"));
    EXPECT_EQ(saved.inputs.main.keyword, program.project.work().mainInputs().keyword);
}

} // namespace

namespace {

using controls::MessageSink;

const QString kCaption = QStringLiteral("DER VIC-Code - Encoding");
const QString kSaveQuestion =
    QStringLiteral("Die Arbeit hat ungespeicherte Änderungen.\nVor dem Schließen speichern?");

TEST(WorkTitle, ShowsTheFileNameAndAStarWhileChangesAreUnsaved)
{
    QTemporaryDir folder;
    Program program;
    TForm1& form = program.project.form1();
    EXPECT_EQ(form.windowTitle(), kCaption);
    EXPECT_FALSE(form.isWindowModified());

    program.perform({QStringLiteral("click Form1.BitBtn2")});
    EXPECT_TRUE(form.isWindowModified());
    ASSERT_TRUE(program.project.saveWork(folder.filePath(QStringLiteral("brief.vic"))));
    // "[*]" is Qt's placeholder, and windowTitle() returns it as it stands. The star is drawn in
    // its place only while isWindowModified() is true, so title and flag are checked separately.
    EXPECT_EQ(form.windowTitle(), QStringLiteral("brief.vic[*] - ") + kCaption);
    EXPECT_FALSE(form.isWindowModified());

    // A field typed into is a change as much as a step.
    program.perform({QStringLiteral("type Form1.Edit5 1")});
    EXPECT_TRUE(form.isWindowModified());

    // The field typed into has left unsaved changes, and no answer is queued here. The
    // expectations below rely on the recorder letting the work go when it has been given no
    // choice.
    form.ActionNew->trigger();
    EXPECT_EQ(form.windowTitle(), kCaption);
    EXPECT_FALSE(form.isWindowModified());
}

// What closing the main window asks, and what each answer does.
struct CloseCase {
    const char* name;
    QStringList actions;
    // Left empty where nothing is unsaved: the question about quitting is a different one, and the
    // test then goes by the recorder's own answer to it.
    std::optional<MessageSink::SaveChoice> choice;
    QString question;
    bool closed;
};

class ClosingTheMainWindow : public ::testing::TestWithParam<CloseCase> {};

TEST_P(ClosingTheMainWindow, AsksOneQuestion)
{
    Program program;
    program.perform(GetParam().actions);
    // The steps may have recorded messages of their own; from here on the list holds only what
    // closing asks.
    program.recorder.clear();
    if (GetParam().choice)
        program.recorder.chooseNext(*GetParam().choice);
    program.project.form1().close();
    // Exactly one question: with unsaved work the one about saving stands in place of the one
    // about quitting and is not followed by it.
    ASSERT_EQ(program.recorder.messages().size(), 1u);
    EXPECT_EQ(program.recorder.messages()[0].text.toStdString(), GetParam().question.toStdString());
    EXPECT_EQ(program.project.form1().isVisible(), !GetParam().closed);
}

const QString kQuitQuestion =
    QStringLiteral("Das Programm beenden?\nDie Nachricht und alle Zwischenergebnisse gehen verloren.");

INSTANTIATE_TEST_SUITE_P(
    Answers, ClosingTheMainWindow,
    ::testing::Values(CloseCase{"UnsavedCancelled", {QStringLiteral("click Form1.BitBtn2")},
                                MessageSink::SaveChoice::Cancel, kSaveQuestion, false},
                      CloseCase{"UnsavedDiscarded", {QStringLiteral("click Form1.BitBtn2")},
                                MessageSink::SaveChoice::Discard, kSaveQuestion, true},
                      // Nothing to save: the question before quitting, as ever.
                      CloseCase{"NothingUnsaved", {}, std::nullopt, kQuitQuestion, true}),
    [](const ::testing::TestParamInfo<CloseCase>& param) { return std::string(param.param.name); });

TEST(WorkNew, AsksBeforeUnsavedChangesGoAndStartsAfresh)
{
    Program program;
    program.perform(kEncodingSteps.mid(0, 6));
    TForm1& form = program.project.form1();
    // The answer has to be queued before the action is triggered, since the question is asked and
    // answered inside trigger(). Each of the two triggers gets its own.
    program.recorder.chooseNext(MessageSink::SaveChoice::Cancel);
    form.ActionNew->trigger();
    // After Cancel the transposition window and the steps must still be there. The work is then
    // still unsaved, so the second trigger asks again.
    EXPECT_TRUE(program.project.form2().isVisible());
    EXPECT_TRUE(program.project.session().hasSteps());

    program.recorder.chooseNext(MessageSink::SaveChoice::Discard);
    form.ActionNew->trigger();
    EXPECT_FALSE(program.project.form2().isVisible());
    EXPECT_FALSE(program.project.session().hasSteps());
    EXPECT_TRUE(form.BitBtn2->isEnabled());
    EXPECT_FALSE(form.Button2->isEnabled());
    // The recorder is not cleared in between, so two messages mean one question for each trigger.
    EXPECT_EQ(program.recorder.messages().size(), 2u);
}

TEST(WorkOpen, AsksBeforeUnsavedChangesGoAndKeepsThemWhenCancelled)
{
    Program program;
    program.perform(kEncodingSteps.mid(0, 2));
    const QJsonObject before = program.state();
    // The test names no file to open, so Cancel has to end the action at the question, before a
    // file would be needed.
    program.recorder.chooseNext(MessageSink::SaveChoice::Cancel);
    program.project.form1().ActionOpen->trigger();
    ASSERT_EQ(program.recorder.messages().size(), 1u);
    EXPECT_EQ(program.recorder.messages()[0].text, kSaveQuestion);
    EXPECT_EQ(firstDifference(before, program.state()).toStdString(), "");
}

TEST(WorkMenu, ItemsHaveTheirShortcuts)
{
    Program program;
    const TForm1& form = program.project.form1();
    const std::pair<QAction*, QKeySequence> items[] = {
        {form.ActionNew, QKeySequence(QStringLiteral("Ctrl+N"))},
        {form.ActionOpen, QKeySequence(QStringLiteral("Ctrl+O"))},
        {form.ActionSave, QKeySequence(QStringLiteral("Ctrl+S"))},
        {form.ActionSaveAs, QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
        {form.ActionPrint, QKeySequence(QStringLiteral("Ctrl+P"))},
        {form.ActionQuit, QKeySequence(QStringLiteral("Ctrl+Q"))}};
    for (const auto& [action, keys] : items) {
        EXPECT_EQ(action->shortcut(), keys) << action->text().toStdString();
        // Reachable from the window itself, with no menu open.
        EXPECT_TRUE(form.actions().contains(action)) << action->text().toStdString();
    }
    // The ampersand marks the letter that opens the menu with Alt: D here, H for the help menu.
    EXPECT_EQ(form.FileMenu->title(), QStringLiteral("&Datei"));
    EXPECT_EQ(form.HelpMenu->title(), QStringLiteral("&Hilfe"));
}

} // namespace

namespace {

// Opened over other work, the windows show what a fresh program shows after opening; the
// blank window keeps its working until the next computation, as after "Wiederholen".
TEST(WorkFileOpen, OverOtherWorkShowsWhatAFreshProgramShows)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("arbeit.vic"));
    {
        // A block of its own, so that the program that wrote the file is gone before the two to be
        // compared are built.
        Program original;
        original.perform(kEncodingSteps.mid(0, 15));
        ASSERT_TRUE(original.project.saveWork(path));
    }
    Program fresh;
    ASSERT_TRUE(fresh.project.openWork(path));

    Program used;
    // Leaves traces in several windows: nine steps, a restart, another message cleaned and the
    // decoding window begun. Whatever opening failed to reset would differ from the fresh program.
    used.perform(kEncodingSteps.mid(0, 9) +
                 QStringList{QStringLiteral("click Form1.BitBtn3"), QStringLiteral("set Form1.Memo1 Anderes."),
                             QStringLiteral("click Form1.CheckBox1"), QStringLiteral("click Form1.RadioGroup1.0"),
                             QStringLiteral("click Form1.BitBtn2"), QStringLiteral("click Form1.BitBtn9"),
                             QStringLiteral("click Form5.BitBtn8"), QStringLiteral("click Form5.BitBtn2")});
    used.recorder.clear();
    // This program has unsaved steps, yet openWork must ask nothing. The question about saving
    // belongs to the menu's action, which WorkOpen tests.
    ASSERT_TRUE(used.project.openWork(path));
    EXPECT_TRUE(used.recorder.messages().empty());
    QJsonObject expected = fresh.state();
    QJsonObject opened = used.state();
    // Taken out on both sides. Removed from one only, the window would be reported as a missing or
    // an extra key.
    expected.remove(QStringLiteral("Form4"));
    opened.remove(QStringLiteral("Form4"));
    EXPECT_EQ(firstDifference(expected, opened).toStdString(), "");
}


// What `vic-cli encode --save` wrote opens in the program and shows the same finished message
// as the command printed, with nothing refused on the way.
struct SavedEncoding {
    const char* name;
    QString message;
    QStringList options;
};

TEST(WorkFromCommandLine, OpensAndShowsTheFinishedMessageTheCommandPrinted)
{
    const QString phrase = QStringLiteral("Die Sonne steht heute am Himmel über dem stillen Bergsee");
    const QStringList common{QStringLiteral("--random"), QStringLiteral("38275"), QStringLiteral("--phrase"), phrase};
    // The three cases differ in how the blanks are given (the defaults, --auto-blanks,
    // --blanks=2,6), in direction and fill, and in how the date is written, with and without
    // leading zeros. The last message has two lines, digits and umlauts, so it also tests the path
    // through standard input in UTF-8.
    const SavedEncoding cases[] = {
        {"blanks set, fixed fill", QStringLiteral("Treffen morgen um acht am Bahnhof."),
         {QStringLiteral("--keyword=GEHEIMAGENT"), QStringLiteral("--date=17.11.1989"), QStringLiteral("--agent=13")}},
        {"blanks computed, reverse rest, random fill", QStringLiteral("Treffen morgen um acht am Bahnhof."),
         {QStringLiteral("--keyword=SCHWARZWALD"), QStringLiteral("--date=05.03.2001"), QStringLiteral("--agent=13"),
          QStringLiteral("--auto-blanks"), QStringLiteral("--direction=revers"), QStringLiteral("--fill=random")}},
        {"blanks by hand, extended block, two lines", QStringLiteral("Zeile eins 123\nZeile zwei: Ärger über Öl!"),
         {QStringLiteral("--keyword=SCHWARZWALD"), QStringLiteral("--date=1.1.2020"), QStringLiteral("--agent=25"),
          QStringLiteral("--blanks=2,6")}},
    };
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // One path for the three cases: the second and third encodings write over the file of the one
    // before, and the exit code is checked before it is opened.
    const QString path = dir.filePath(QStringLiteral("encoded.vic"));
    for (const SavedEncoding& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess cli;
        cli.start(QStringLiteral(VIC_CLI_PATH), QStringList{QStringLiteral("encode")} + c.options + common +
                                                    QStringList{QStringLiteral("--save"), path});
        cli.write(c.message.toUtf8());
        cli.closeWriteChannel();
        ASSERT_TRUE(cli.waitForFinished(30000));
        ASSERT_EQ(cli.exitCode(), 0) << cli.readAllStandardError().toStdString();
        // trimmed() takes off the line end that follows the printed message, so it can be compared
        // exactly with the text in the window.
        const QString printed = QString::fromUtf8(cli.readAllStandardOutput()).trimmed();

        Program opened;
        ASSERT_TRUE(opened.project.openWork(path)) << opened.recorder.messages().back().text.toStdString();
        EXPECT_TRUE(opened.recorder.messages().empty());
        const QJsonObject form3 = opened.state()[QStringLiteral("Form3")].toObject();
        EXPECT_TRUE(form3[QStringLiteral("visible")].toBool());
        // A name missing on the way gives an undefined value and then an empty string, so a
        // renamed text shows up as a mismatch with the printed message and not as a crash.
        EXPECT_EQ(form3[QStringLiteral("texts")][QStringLiteral("FinalCipherText")].toString(), printed);
    }
}

TEST(WorkFromCommandLine, IsRefusedWhereTheWindowsCannotShowItAndLeavesNoFile)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("refused.vic"));
    // Handed to both commands. Each option is one argument with its value behind "=", so the
    // spaces in the phrase need no quoting.
    const QStringList material{QStringLiteral("--date=17.11.1989"), QStringLiteral("--agent=13"),
                               QStringLiteral("--phrase=Die Sonne steht heute am Himmel über dem stillen Bergsee")};
    const struct {
        const char* name;
        QStringList arguments;
        const char* message;
    } cases[] = {
        {"decode", QStringList{QStringLiteral("decode"), QStringLiteral("--keyword=GEHEIMAGENT")},
         "Die Option --save gibt es nur bei encode."},
        {"1953", QStringList{QStringLiteral("encode"), QStringLiteral("--variant=1953"), QStringLiteral("--random=38275")},
         "Eine Arbeit für das Programm gibt es nur für die Variante standard, nicht für 1953."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QProcess cli;
        cli.start(QStringLiteral(VIC_CLI_PATH), c.arguments + material + QStringList{QStringLiteral("--save"), path});
        // Groups of digits serve both commands as input; the refusal has to come whatever the text
        // is.
        cli.write("12345 67890\n");
        cli.closeWriteChannel();
        ASSERT_TRUE(cli.waitForFinished(30000));
        // The code 2 and the message together show that the option was refused for the stated
        // reason. contains() leaves room for other text on standard error.
        EXPECT_EQ(cli.exitCode(), 2);
        const QString error = QString::fromUtf8(cli.readAllStandardError());
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.message))) << error.toStdString();
        EXPECT_FALSE(QFile::exists(path));
    }
}

} // namespace
