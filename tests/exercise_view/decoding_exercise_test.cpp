// The decoding done by hand: the learner types the indicator group, the chain block, the matrix,
// the table and the plain text; each step is checked against what the window shows without the
// exercise mode.
#include "tests/decode_window/decode_fixture.h"
#include "tests/exercise_view/exercise_steps.h"

#include "exercise/hints.h"
#include "text_rules/user_error.h"

#include <QGroupBox>
#include <QLabel>

using namespace test_support;
using cells::Exercise;

namespace {

// The key helpers of the encoding's exercises, for a fixture of the decoding window.
struct Keys : ExerciseSteps {
    using ExerciseSteps::cellText;
    using ExerciseSteps::clickCell;
    using ExerciseSteps::press;
    using ExerciseSteps::solutionOf;
    using ExerciseSteps::typeKeys;
};

// Typed key by key into the control with the focus, Cyrillic letters too (QTest::keyClicks takes
// Latin-1 only).
void typeText(QWidget* window, const QString& text)
{
    for (QChar c : text) {
        QWidget* focused = window->focusWidget();
        ASSERT_NE(focused, nullptr) << "no control has the focus";
        QTest::sendKeyEvent(QTest::Click, focused, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

const QStringList kSteps = {QStringLiteral("BitBtn2"), QStringLiteral("BitBtn3"), QStringLiteral("BitBtn4"),
                            QStringLiteral("BitBtn5"), QStringLiteral("BitBtn6")};

class DecodingExercise : public DecodeFixture {
protected:
    // The message and key material a test decodes, set again before each run.
    std::function<void()> handOver_;

    void handOverCoreMessage(const QString& message)
    {
        const QString cipherText = encodeAtStart(message).finishedMessage;
        handOver_ = [this, cipherText] { paste(QStringLiteral("Memo1"), cipherText); };
    }
    void handOverHollowNickel()
    {
        handOver_ = [this] { click(&form5(), QStringLiteral("BitBtn8")); };
    }

    // Everything the probe sees, without what only the exercise shows: the bar, the cells' and
    // fields' exercise states, the score, and the room the bar takes from the plain text.
    QJsonObject state()
    {
        QJsonObject windows = withoutExercise(tools::windowsState(project()));
        for (const QString& formName : windows.keys()) {
            QJsonObject form = windows[formName].toObject();
            QJsonObject controls = form[QStringLiteral("controls")].toObject();
            for (const QString& name : controls.keys()) {
                QJsonObject control = controls[name].toObject();
                control.remove(QStringLiteral("exercise"));
                if (formName == QStringLiteral("Form5") &&
                    (name == QStringLiteral("Memo4") || name == QStringLiteral("Memo5")))
                    control.remove(QStringLiteral("height"));
                controls[name] = control;
            }
            form[QStringLiteral("controls")] = controls;
            windows[formName] = form;
        }
        return windows;
    }

    // The states after each step done without the mode; the window then starts afresh.
    std::vector<QJsonObject> normalRun()
    {
        handOver_();
        std::vector<QJsonObject> states;
        for (const QString& step : kSteps) {
            click(&form5(), step);
            states.push_back(state());
        }
        EXPECT_EQ(messages(), std::vector<controls::ShownMessage>());
        return states;
    }

    exercise_view::ExerciseDesk& desk() { return *form5().exerciseDesk(); }
    void switchMode(bool on)
    {
        if (form5().CheckBox2->isChecked() != on)
            click(&form5(), QStringLiteral("CheckBox2"));
    }
    // The step pressed with the mode on; its exercise opens.
    void openStep(int step)
    {
        if (step == 0) {
            switchMode(true);
            handOver_();
        }
        click(&form5(), kSteps[step]);
        ASSERT_TRUE(desk().isOpen()) << kSteps[step].toStdString();
    }
    // What the learner types for the open step: the cells' texts, or the field's, of the normal run.
    static QString solutionOf(const exercise_view::ExerciseDesk& desk, const QJsonObject& normal, int step)
    {
        if (desk.current()->size() > 0)
            return Keys::solutionOf(*desk.current(), normal, QStringLiteral("Form5"));
        const QString field = step == 0 ? QStringLiteral("Edit1") : QStringLiteral("Memo4");
        return normal[QStringLiteral("Form5")][QStringLiteral("controls")][field][QStringLiteral("text")].toString();
    }
    void solveByTyping(int step, const QJsonObject& normal)
    {
        typeText(&form5(), solutionOf(desk(), normal, step));
        Keys::press(&form5(), Qt::Key_Return, Qt::ControlModifier);
    }

    // The whole decoding typed key by key, each step compared with the normal run.
    void walkTheDecoding()
    {
        const std::vector<QJsonObject> normal = normalRun();
        for (int step = 0; step < int(kSteps.size()); ++step) {
            SCOPED_TRACE(kSteps[step].toStdString());
            openStep(step);
            if (HasFatalFailure())
                return;
            // The step left its results to the learner, and the next one waits.
            EXPECT_NE(state(), normal[std::size_t(step)]);
            if (step + 1 < int(kSteps.size())) {
                EXPECT_FALSE(control<QPushButton>(&form5(), kSteps[step + 1])->isEnabled());
            }
            solveByTyping(step, normal[std::size_t(step)]);
            EXPECT_FALSE(desk().isOpen());
            EXPECT_EQ(state(), normal[std::size_t(step)]);
        }
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(messages()[0].caption, QStringLiteral("Auswertung"));
        const QStringList lines = messages()[0].text.split(u'\n');
        ASSERT_EQ(lines.size(), 7);
        EXPECT_EQ(lines[0], QStringLiteral("Auswertung"));
        EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Kenngruppe: 0 Fehler, 0 Tipps, 0 gezeigt"))) << lines[1].toStdString();
        EXPECT_TRUE(lines[5].startsWith(QStringLiteral("Klartext: 0 Fehler, 0 Tipps, 0 gezeigt"))) << lines[5].toStdString();
        switchMode(false);
        EXPECT_EQ(state(), normal.back());
        EXPECT_EQ(form5().Memo4->height(), TForm5::kPlainTextHeight);
    }
};

TEST_F(DecodingExercise, AMessageOfTheCoreTypedStepByStepGivesTheNormalRun)
{
    handOverCoreMessage(QStringLiteral("Treffen morgen um acht."));
    walkTheDecoding();
}

TEST_F(DecodingExercise, TheHollowNickelMessageTypedStepByStepGivesTheNormalRun)
{
    handOverHollowNickel();
    walkTheDecoding();
}

TEST_F(DecodingExercise, RandomMessagesTypedStepByStepGiveTheNormalRun)
{
    Dice dice(5553);
    for (int decoded = 0, tried = 0; decoded < 2; ++tried) {
        ASSERT_LT(tried, 20) << "no random message fitted its keys";
        const DecodeInputs inputs = randomDecodeInputs(dice);
        QString message;
        for (int length = 1 + dice.below(40); message.size() < length;)
            message += dice.pick(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ ."));
        QString cipherText;
        try {
            cipherText = cipher::encode(cipher::Rules{}, inputs.material, message).finishedMessage;
        } catch (const text_rules::UserError&) {
            continue;
        }
        SCOPED_TRACE(QStringLiteral("keyword %1, agent %2, message %3")
                         .arg(inputs.material.keyword, inputs.material.agentNumber, message)
                         .toStdString());
        switchMode(false);
        clearMessages();
        setKeyMaterial(inputs);
        handOver_ = [this, cipherText] { paste(QStringLiteral("Memo1"), cipherText); };
        walkTheDecoding();
        if (HasFailure())
            return;
        ++decoded;
    }
}

class DecodingExerciseOfOneMessage : public DecodingExercise {
protected:
    void SetUp() override
    {
        DecodingExercise::SetUp();
        handOverCoreMessage(QStringLiteral("Ankunft Freitag"));
        normal_ = normalRun();
    }
    // The steps before `step` done with the mode off, `step` opened with it on.
    void openAt(int step)
    {
        handOver_();
        for (int before = 0; before < step; ++before)
            click(&form5(), kSteps[before]);
        switchMode(true);
        click(&form5(), kSteps[step]);
        ASSERT_TRUE(desk().isOpen());
    }
    std::vector<QJsonObject> normal_;
};

TEST_F(DecodingExerciseOfOneMessage, AWrongDigitHoldsTheNextStepBackUntilItIsMended)
{
    openAt(2);
    const exercise::StepExercise& exercise = *desk().current();
    QString typed = solutionOf(desk(), normal_[2], 2);
    const QChar right = typed[4];
    typed[4] = right == u'9' ? u'0' : QChar(right.unicode() + 1);
    Keys::typeKeys(&form5(), typed);
    click(&form5(), QStringLiteral("CheckButton"));
    ASSERT_TRUE(desk().isOpen());
    EXPECT_EQ(exercise.state(4), Exercise::Wrong);
    EXPECT_EQ(exercise.state(3), Exercise::Right);
    EXPECT_EQ(form5().ExerciseBar1->StatusLine->text(), QStringLiteral("0 Zellen offen, 1 falsch."));
    EXPECT_FALSE(form5().BitBtn5->isEnabled());
    // The read-out below the matrix waits for the solution.
    EXPECT_EQ(form5().Memo2->text(), QString());

    Keys::clickCell(&form5(), exercise.gridAt(4), exercise.indexAt(4));
    Keys::typeKeys(&form5(), QString(right));
    Keys::press(&form5(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(desk().isOpen());
    EXPECT_TRUE(form5().BitBtn5->isEnabled());
    EXPECT_EQ(state(), normal_[2]);
    EXPECT_EQ(work().exerciseScores(work::Direction::Decoding).at(0).mistakes, 1);
}

TEST_F(DecodingExerciseOfOneMessage, AWrongIndicatorGroupIsMarkedAndMended)
{
    openAt(0);
    EXPECT_EQ(form5().Edit1->text(), QString());
    EXPECT_FALSE(form5().Edit1->isReadOnly());
    EXPECT_EQ(form5().Label5->text(), QString()) << "the group's number would show where it stands";
    EXPECT_TRUE(form5().Memo1->extraSelections().isEmpty()) << "nor may its mark";
    Keys::typeKeys(&form5(), QStringLiteral("40918"));
    Keys::press(&form5(), Qt::Key_Return, Qt::ControlModifier);
    ASSERT_TRUE(desk().isOpen());
    EXPECT_EQ(form5().Edit1->property("vicExercise").toString(), QStringLiteral("wrong"));
    EXPECT_FALSE(form5().BitBtn3->isEnabled());

    Keys::press(&form5(), Qt::Key_Backspace);
    Keys::press(&form5(), Qt::Key_Backspace);
    Keys::typeKeys(&form5(), QStringLiteral("17"));
    Keys::press(&form5(), Qt::Key_Return, Qt::ControlModifier);
    EXPECT_FALSE(desk().isOpen());
    EXPECT_TRUE(form5().Edit1->isReadOnly());
    EXPECT_TRUE(form5().BitBtn3->isEnabled());
    EXPECT_EQ(form5().Memo1->extraSelections().size(), 1);
    EXPECT_EQ(state(), normal_[0]);
}

TEST_F(DecodingExerciseOfOneMessage, ShowingTheStepFillsExactlyTheNormalRun)
{
    for (int step = 0; step < int(kSteps.size()); ++step) {
        SCOPED_TRACE(kSteps[step].toStdString());
        openAt(step);
        if (HasFatalFailure())
            return;
        Keys::press(&form5(), Qt::Key_F2, Qt::ShiftModifier);
        EXPECT_FALSE(desk().isOpen());
        EXPECT_EQ(state(), normal_[std::size_t(step)]);
        switchMode(false);
    }
    // Each step scored alone, its cells or characters all shown.
    EXPECT_EQ(work().exerciseScores(work::Direction::Decoding).size(), 1u);
    EXPECT_EQ(work().exerciseScores(work::Direction::Decoding).at(0).shown, form5().results().decodedText.size());
}

TEST_F(DecodingExerciseOfOneMessage, SwitchingTheModeOffFillsTheOpenStepAsShown)
{
    for (int step : {1, 3, 4}) {
        SCOPED_TRACE(kSteps[step].toStdString());
        openAt(step);
        if (HasFatalFailure())
            return;
        switchMode(false);
        EXPECT_FALSE(desk().isOpen());
        EXPECT_EQ(state(), normal_[std::size_t(step)]);
    }
    EXPECT_EQ(form5().Memo4->property("vicExercise").toString(), QStringLiteral("shown"));
}

class DecodingHints : public DecodingExercise {
protected:
    // The hint of a cell, or of a field's character after the ones before it are typed.
    QString hintAt(int position, const QString& solution, int& typed)
    {
        const exercise::StepExercise& exercise = *desk().current();
        if (exercise.size() > 0) {
            Keys::clickCell(&form5(), exercise.gridAt(position), exercise.indexAt(position));
        } else {
            typeText(&form5(), solution.mid(typed, position - typed));
            typed = position;
        }
        Keys::press(&form5(), Qt::Key_F1);
        return form5().ExerciseBar1->StatusLine->text();
    }
};

// The 1953 message, with its published figures: the indicator 20818 is the fifth group from the
// end (date digit 5); the block begins 4217809772 6385896498; key 2 is 30274304287712, ranked
// 5 13 2 9 7 6 14 8 3 12 10 11 1 4, so its thirteenth column (key digit 1) is filled first, 73
// rows deep, with the message's first digits 1, 4, …; key 1, 96033183664690475, ranks its sixth
// column first; the board's header is 5073894612 with the rows 6, 1 and 2, and the text begins
// with the number 1 (in number mode 111), a full stop and П.
TEST_F(DecodingHints, NameTheNumbersOfEachCellOfTheHollowNickelMessage)
{
    handOverHollowNickel();
    const std::vector<QJsonObject> normal = normalRun();
    const QString digits = form5().results().messageDigits;
    struct Case {
        int step;
        int position;
        QString hint;
    };
    const Case cases[] = {
        {0, 2,
         QStringLiteral("Sechste Datumsziffer 5: die Kenngruppe ist die 5. Gruppe von hinten, Gruppe 203 von 207; "
                        "ihre 3. Ziffer ist 8")},
        // Block cell 10 adds cells 0 and 1, cell 19 cells 9 and 10.
        {1, 0, QStringLiteral("Kettenaddition: 4 + 2 = 6")},
        {1, 9, QStringLiteral("Kettenaddition: 2 + 6 = 8")},
        {1, 10, QStringLiteral("Kettenaddition: 6 + 3 = 9")},
        {2, 0,
         QStringLiteral("Spalte 13 (Schlüsselziffer 1) wird als 1. gefüllt, von oben nach unten: Zeile 1 erhält die "
                        "1. Ziffer der Nachricht ohne Kenngruppe, 1")},
        {2, 1,
         QStringLiteral("Spalte 13 (Schlüsselziffer 1) wird als 1. gefüllt, von oben nach unten: Zeile 2 erhält die "
                        "2. Ziffer der Nachricht ohne Kenngruppe, 4")},
        {2, 73,
         QStringLiteral("Spalte 3 (Schlüsselziffer 2) wird als 2. gefüllt, von oben nach unten: Zeile 1 erhält die "
                        "74. Ziffer der Nachricht ohne Kenngruppe, ") +
             digits.mid(73, 1)},
        {3, 0,
         QStringLiteral("Spalte 6 (Schlüsselziffer 1) wird als 1. gefüllt, von oben nach unten: Zeile 1 erhält die "
                        "1. Ziffer der ersten Auslesung, 6")},
        {4, 0, QStringLiteral("Code 111: im Ziffernmodus steht jede Ziffer dreimal – die Ziffer 1")},
        {4, 1, QStringLiteral("Code 67: Zeile 6, Spalte 7 – .")},
        {4, 2, QStringLiteral("Code 9: obere Zeile, Spalte 9 – П")},
    };
    int opened = -1;
    int typed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("step %1, position %2").arg(c.step).arg(c.position).toStdString());
        for (; opened < c.step; typed = 0) {
            if (opened >= 0)
                Keys::press(&form5(), Qt::Key_F2, Qt::ShiftModifier);
            openStep(++opened);
            ASSERT_FALSE(HasFatalFailure());
        }
        EXPECT_EQ(hintAt(c.position, solutionOf(desk(), normal[std::size_t(c.step)], c.step), typed), c.hint);
    }
}

// Every cell of the matrix and the table: its hint names its own row and column and the digit
// the normal run wrote into it.
TEST_F(DecodingHints, EachTableCellsHintNamesItsPlaceAndItsDigit)
{
    handOverCoreMessage(QStringLiteral("Ankunft Freitag"));
    const std::vector<QJsonObject> normal = normalRun();
    for (int step = 0; step < 4; ++step) {
        openStep(step);
        ASSERT_FALSE(HasFatalFailure());
        if (step < 2) {
            Keys::press(&form5(), Qt::Key_F2, Qt::ShiftModifier);
            continue;
        }
        const exercise::StepExercise& exercise = *desk().current();
        int typed = 0;
        for (int position = 0; position < exercise.size(); ++position) {
            const int index = exercise.indexAt(position);
            const QString digit = Keys::cellText(normal[std::size_t(step)], QStringLiteral("Form5"),
                                                 exercise.gridAt(position).name(), index);
            const QString hint = hintAt(position, QString(), typed);
            const QString place = QStringLiteral("Zeile %1 erhält die %2. Ziffer")
                                      .arg(index / decode_window::DecodeTable::kColumns + 1)
                                      .arg(position + 1);
            EXPECT_TRUE(hint.startsWith(QStringLiteral("Spalte %1 ").arg(index % decode_window::DecodeTable::kColumns + 1)))
                << position << ": " << hint.toStdString();
            EXPECT_TRUE(hint.contains(place)) << position << ": " << hint.toStdString();
            EXPECT_TRUE(hint.endsWith(QStringLiteral(", ") + digit)) << position << ": " << hint.toStdString();
        }
        Keys::press(&form5(), Qt::Key_F2, Qt::ShiftModifier);
    }
}

} // namespace
