#pragma once

#include "tests/exercise_view/exercise_steps.h"
#include "tests/whole_procedure/random_inputs.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace test_support {

// The key material and message of one encoding; the fill is always the fixed one, so that a
// normal run and an exercise run fill alike.
struct EncodingInputs {
    std::string name;
    std::optional<QString> message; // none: the message the window starts with
    int day = 17;
    int month = 11;
    QString year = QStringLiteral("1989");
    QString randomNumber = QStringLiteral("38275");
    QString phrase = QStringLiteral("Die Sonne steht heute am Himmel über dem stillen Bergsee");
    int agent = 13;
    QString keyword = QStringLiteral("GEHEIMAGENT");
};

inline void PrintTo(const EncodingInputs& inputs, std::ostream* out) { *out << inputs.name; }

// The inputs the windows start with.
inline EncodingInputs startInputs()
{
    EncodingInputs inputs;
    inputs.name = "StartInputs";
    return inputs;
}

// Inputs drawn from a seeded generator: a short message, so that a walk stays quick.
inline EncodingInputs drawnInputs(unsigned seed)
{
    RandomInputs random{seed};
    EncodingInputs inputs;
    inputs.name = "seed" + std::to_string(seed);
    inputs.day = 1 + random.below(28);
    inputs.month = 1 + random.below(12);
    inputs.year = QString::number(1900 + random.below(120));
    inputs.randomNumber = random.digits(5);
    inputs.phrase = random.phrase();
    inputs.agent = 10 + random.below(16);
    inputs.keyword = random.keyword();
    inputs.message = random.message(60);
    return inputs;
}

// The encoding through all three windows, each step pressed as the user presses it; the
// steps that may be exercises are named by the step they record.
class EncodingExercise : public ExerciseSteps {
protected:
    void enterInputs(const EncodingInputs& inputs)
    {
        enterDate(inputs.day, inputs.month, inputs.year);
        enterRandomNumber(inputs.randomNumber);
        enterPhrase(inputs.phrase);
        setAgentNumber(inputs.agent);
        typeKeyword(inputs.keyword);
        message_ = inputs.message.value_or(form1().Memo1->text());
        startAfresh();
    }
    // Both runs start from a reset, so that they start alike.
    void startAfresh()
    {
        reset();
        form1().Memo1->setText(message_);
        cleanMessage();
        chooseFixedFill(true);
    }

    // Each step of the encoding in order: what presses it and whether it may be an exercise.
    struct Press {
        work::Step step;
        std::function<void()> press;
        bool exercise;
    };
    std::vector<Press> encodingSteps()
    {
        return {{work::Step::DeriveKeys, [this] { deriveKeys(); }, true},
                {work::Step::LayBoard, [this] { buildBoard(); }, true},
                {work::Step::Encode, [this] { encode(); }, true},
                {work::Step::OpenTransposition, [this] { openTranspositionWindow(); }, false},
                {work::Step::FetchKeys, [this] { fetchKeys(); }, false},
                {work::Step::FillUp, [this] { fillUp(); }, false},
                {work::Step::WriteTable, [this] { writeTable(); }, false},
                {work::Step::Transpose, [this] { transpose(); }, true},
                {work::Step::OpenTriangles, [this] { openTriangleWindow(); }, false},
                {work::Step::TakeOver, [this] { fetchCodeText(); }, false},
                {work::Step::MarkTriangles, [this] { markTriangles(); }, true},
                {work::Step::WriteIn, [this] { writeIn(); }, true},
                {work::Step::ReadOut, [this] { readOutCipherText(); }, true}};
    }
    // The steps up to the one given, pressed without the mode; returns the state after each
    // exercise step from the first one asked for, by step.
    std::map<work::Step, QJsonObject> pressUpTo(work::Step last, work::Step firstKept = work::Step::Clean)
    {
        std::map<work::Step, QJsonObject> states;
        for (const Press& p : encodingSteps()) {
            if (p.step > last)
                break;
            p.press();
            if (p.exercise && p.step >= firstKept)
                states[p.step] = p.step == work::Step::ReadOut ? tools::windowsState(project()) : encodingState();
        }
        return states;
    }
    // The normal run, the state after each exercise step from firstKept on; the windows then
    // start afresh.
    std::map<work::Step, QJsonObject> normalRun(work::Step firstKept = work::Step::Clean)
    {
        std::map<work::Step, QJsonObject> states = pressUpTo(work::Step::ReadOut, firstKept);
        startAfresh();
        return states;
    }
    // The normal run up to a step, and the state after it.
    QJsonObject normalRunTo(work::Step last)
    {
        const QJsonObject state = pressUpTo(last, last).at(last);
        startAfresh();
        return state;
    }

    // The three windows of the encoding as the probe shows them; the others stay as they are.
    QJsonObject encodingState()
    {
        return {{QStringLiteral("Form1"), tools::formState(form1())},
                {QStringLiteral("Form2"), tools::formState(form2())},
                {QStringLiteral("Form3"), tools::formState(form3())}};
    }
    // The windows a normal run's state holds equal it, the exercise's own marks aside.
    void expectAsNormalRun(const QJsonObject& normal)
    {
        if (normal.contains(QStringLiteral("Form5"))) {
            expectNormalRun(normal);
            return;
        }
        const QJsonObject now = withoutExercise(encodingState());
        const QJsonObject expected = withoutExercise(normal);
        if (now != expected)
            ADD_FAILURE() << firstDifference(now, expected).toStdString();
    }

    // The window a step of the encoding is taken in.
    QWidget* windowOf(work::Step step)
    {
        if (step >= work::Step::TakeOver)
            return &form3();
        return step >= work::Step::FetchKeys ? static_cast<QWidget*>(&form2()) : &form1();
    }
    exercise_view::ExerciseDesk& deskOf(work::Step step)
    {
        if (step >= work::Step::TakeOver)
            return *form3().exerciseDesk();
        return step >= work::Step::FetchKeys ? *form2().exerciseDesk() : desk1();
    }

    // What the learner types into the open cells, from a normal run: the cells' texts, and for
    // a marking x where the run coloured the cell as a triangle's, - elsewhere.
    static QString typedSolution(const exercise::StepExercise& exercise, const QJsonObject& normalRun,
                                 const QString& formName)
    {
        QString solution;
        const QJsonObject grids = normalRun[formName].toObject()[QStringLiteral("grids")].toObject();
        for (int position = 0; position < exercise.size(); ++position) {
            const QJsonObject cell =
                grids[exercise.gridAt(position).name()].toArray()[exercise.indexAt(position)].toObject();
            if (exercise.takes(position) != exercise::Takes::Mark)
                solution += cell[QStringLiteral("text")].toString();
            else
                solution += cell[QStringLiteral("background")].toString() == QStringLiteral("#C0DCC0") ? u'x' : u'-';
        }
        return solution;
    }
    // The open step typed in key by key from the first cell on, its memos typed whole, then checked.
    void solveStep(work::Step step, const QJsonObject& normalRun)
    {
        exercise_view::ExerciseDesk& desk = deskOf(step);
        QWidget* window = windowOf(step);
        ASSERT_TRUE(desk.isOpen());
        if (desk.current()->size() > 0) {
            clickCell(window, desk.current()->gridAt(0), desk.current()->indexAt(0));
            typeKeys(window, typedSolution(*desk.current(), normalRun, window->objectName()));
        }
        for (controls::Memo* memo : desk.openTexts())
            tools::typeText(memo, controlText(normalRun, window->objectName(), memo->objectName()).remove(u'\r'));
        press(window, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_FALSE(desk.isOpen()) << desk.statusText().toStdString();
    }

    // The steps before it pressed without the mode, then the step with the mode on.
    void openAsExercise(work::Step step)
    {
        for (const Press& p : encodingSteps()) {
            if (p.step == step) {
                switchExerciseMode(true);
                p.press();
                return;
            }
            p.press();
        }
    }

    // One wrong character typed among the right ones: in the cells at a position, or in the
    // memo at an index among its characters without blanks.
    struct WrongEntry {
        work::Step step;
        bool inMemo;
        int at;
        // The steps that must wait until it is mended.
        std::vector<QString> waiting;
    };
    // The place in a text of its n-th character that is no blank (counted from 0).
    static qsizetype placeOfCharacter(const QString& text, int n)
    {
        for (qsizetype place = 0; place < text.size(); ++place) {
            if (!text[place].isSpace() && n-- == 0)
                return place;
        }
        return -1;
    }
    static QChar otherThan(QChar c, exercise::Takes takes)
    {
        if (takes == exercise::Takes::Mark)
            return c == u'x' ? u'-' : u'x';
        return c == u'9' ? u'0' : QChar(c.unicode() + 1);
    }
    // Prüfen finds the wrong character and the next steps wait; mended, the step is solved and
    // the windows are as a normal run left them.
    void expectHeldBackUntilMended(const WrongEntry& c)
    {
        const QJsonObject normal = normalRunTo(c.step);
        openAsExercise(c.step);
        exercise_view::ExerciseDesk& desk = deskOf(c.step);
        QWidget* window = windowOf(c.step);
        ASSERT_TRUE(desk.isOpen());
        const exercise::StepExercise& exercise = *desk.current();
        QString cells = typedSolution(exercise, normal, window->objectName());
        const QChar right = c.inMemo ? QChar() : cells[c.at];
        if (!c.inMemo)
            cells[c.at] = otherThan(right, exercise.takes(c.at));
        if (!cells.isEmpty()) {
            clickCell(window, exercise.gridAt(0), exercise.indexAt(0));
            typeKeys(window, cells);
        }
        controls::Memo* memo = desk.openTexts().empty() ? nullptr : desk.openTexts().front();
        const QString text = memo ? controlText(normal, window->objectName(), memo->objectName()).remove(u'\r') : QString();
        if (memo) {
            QString typed = text;
            if (c.inMemo) {
                const qsizetype place = placeOfCharacter(typed, c.at);
                typed[place] = otherThan(typed[place], exercise::Takes::Digit);
            }
            tools::typeText(memo, typed);
        }
        click(window, QStringLiteral("CheckButton"));
        ASSERT_TRUE(desk.isOpen());
        if (c.inMemo)
            EXPECT_EQ(memo->property("vicExercise").toString(), QStringLiteral("wrong"));
        else
            EXPECT_EQ(exercise.state(c.at), cells::Exercise::Wrong);
        EXPECT_TRUE(desk.statusText().contains(QStringLiteral("1 falsch"))) << desk.statusText().toStdString();
        for (const QString& name : c.waiting)
            EXPECT_FALSE(findControl(windowOf(c.step), name)->isEnabled()) << name.toStdString();

        if (c.inMemo) {
            memo->setFocus();
            QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
            tools::typeText(memo, text);
        } else {
            clickCell(window, exercise.gridAt(c.at), exercise.indexAt(c.at));
            typeKeys(window, QString(right));
        }
        press(window, Qt::Key_Return, Qt::ControlModifier);
        EXPECT_FALSE(desk.isOpen()) << desk.statusText().toStdString();
        for (const QString& name : c.waiting)
            EXPECT_TRUE(findControl(windowOf(c.step), name)->isEnabled()) << name.toStdString();
        EXPECT_EQ(work().exerciseScores(work::Direction::Encoding).back().mistakes, 1);
        expectAsNormalRun(normal);
    }

    QString message_;
};

} // namespace test_support
