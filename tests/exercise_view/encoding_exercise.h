#pragma once

#include "tests/exercise_view/exercise_steps.h"
#include "tests/whole_procedure/random_inputs.h"

#include <functional>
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
    // exercise step, by step.
    std::map<work::Step, QJsonObject> pressUpTo(work::Step last)
    {
        std::map<work::Step, QJsonObject> states;
        for (const Press& p : encodingSteps()) {
            if (p.step > last)
                break;
            p.press();
            if (p.exercise)
                states[p.step] = tools::windowsState(project());
        }
        return states;
    }
    // The normal run up to a step; the windows then start afresh.
    std::map<work::Step, QJsonObject> normalRun(work::Step last = work::Step::ReadOut)
    {
        std::map<work::Step, QJsonObject> states = pressUpTo(last);
        startAfresh();
        return states;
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

    QString message_;
};

} // namespace test_support
