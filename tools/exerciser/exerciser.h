#pragma once

#include "tools/exerciser/hand_over.h"
#include "tools/exerciser/held_repaints.h"
#include "tools/exerciser/random_choice.h"

#include "controls/message_sink.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class Project1;
class QPoint;
class QPushButton;
class QWidget;
namespace exercise_view {
class ExerciseDesk;
}

namespace exerciser {

// A breach found after an action: which action it was and what no longer held.
struct Finding {
    std::uint64_t seed = 0;
    long long actionIndex = 0;
    QString action;
    QStringList breaches;
    QStringList recentActions;
};

struct RunFigures {
    long long actions = 0;
    int programRuns = 1;
    long long messages = 0;
    // How often each control was used, by "Window.Control".
    QMap<QString, long long> uses;
    // Presses of each decoding step ("Form5.BitBtn2") that went through without a message.
    QMap<QString, long long> decodingStepsDone;
    // Messages handed to the decoding window, by where they came from, and how many of them
    // with key material that matches.
    QMap<QString, long long> handOvers;
    long long matchingHandOvers = 0;
    // Finished messages of the main window the core decoded back, and those it could not be
    // asked to, by the reason.
    long long finishedDecoded = 0;
    QMap<QString, long long> finishedUndecodable;
    // Plain texts of the decoding window held to the message they came from.
    long long plainTextsChecked = 0;
};

// Drives one run of the program, seeded, through its real widgets with random actions a
// user could take, and checks after every action what must always hold. Now and then it
// hands a message to the decoding window and follows with its steps; the digits of every
// finished message and of every decoding whose key material matched are held to the
// message they came from. Message boxes are answered at once. The windows paint what
// changed every few actions, and before a click into a text field, which lands where the
// user would see it. The same seed gives the same actions, so that a finding can be
// replayed with the seed and the action count.
class Exerciser {
public:
    explicit Exerciser(std::uint64_t seed);
    ~Exerciser();
    Exerciser(const Exerciser&) = delete;
    Exerciser& operator=(const Exerciser&) = delete;

    // Called before each action with its index and description (tracing, crash reports).
    void onAction(std::function<void(long long, const QString&)> listener) { listener_ = std::move(listener); }

    // Performs up to `actions` actions; stops at the first breach.
    std::optional<Finding> run(long long actions);
    const RunFigures& figures() const { return figures_; }

    // The program being driven (tests look at it between runs).
    Project1& project() { return *project_; }

private:
    struct Action {
        QString description;
        std::function<void()> perform;
        // The window the user works in: it becomes the active one first, as with a click.
        QWidget* window = nullptr;
        // Typing, pasting or an editing key: the user changed a text by hand.
        bool editsText = false;
        // A click into a text field: where it lands depends on the part of the text the
        // field shows, which the field works out when it paints.
        bool pointsIntoText = false;
    };

    // What the checks after an action compare with.
    struct Before {
        QString finishedMessage;
        QString decodedText;
        bool encodingOpen = false;
        bool keyFetchOpen = false;
        bool transpositionOpen = false;
        bool keyLayingOpen = false;
    };

    // Texts the user changed by hand where a transposition window takes them over: key 2 in
    // Form2 after it was fetched, which Form3 lays over its matrix, and Form2's read-out after
    // the transposition, which Form3 writes in; and whether Form3 took either so changed.
    struct HandOverEdits {
        bool key2 = false;
        bool readOut = false;
        bool key2Laid = false;
        bool readOutWritten = false;
    };

    // Where a message handed to the decoding window comes from.
    enum class Source { MainWindow, Core, HollowNickel, Garbage };
    struct HandOver {
        Source source = Source::Garbage;
        cipher::Variant variant = cipher::Variant::Workbench;
        QString cipherText;
        // The key material the user enters: the message's, or a mistaken one.
        std::optional<cipher::KeyMaterial> keyMaterial;
        bool mistaken = false;
        // The message with its plain text, when it is known to decode.
        std::optional<MessageToDecode> known;
    };

    // A click on a control as the user makes it: at its centre, or at a point of it.
    static Action clickOn(QWidget* control);
    static Action clickOn(QWidget* control, QPoint at);
    // Among the windows' buttons, the procedure's deepest step that is open now; nullptr for none.
    static QPushButton* deepestStep(const QList<QWidget*>& windows);

    void startProgram();
    Action nextAction();
    std::optional<Action> clickButton();
    std::optional<Action> pressNextStep();
    std::optional<Action> clickCheckBox();
    std::optional<Action> clickRadioItem();
    std::optional<Action> typeIntoField();
    std::optional<Action> pasteLongRun();
    std::optional<Action> pressEditingKey();
    std::optional<Action> chooseListItem();
    std::optional<Action> clickSpinner();
    std::optional<Action> closeWindow();
    std::optional<Action> endProgram();
    std::optional<Action> tickTimer();
    std::optional<Action> pressReset();
    std::optional<Action> pressWindowKey();
    // With a step open as an exercise: right or wrong keys into its cells, Prüfen, Tipp, Lösung zeigen.
    std::optional<Action> workExercise();
    // The learner at a memo the open step left to them.
    std::optional<Action> workExerciseText(exercise_view::ExerciseDesk& desk);
    std::optional<Action> handOverMessage();
    std::optional<Action> pressDecodingStep();
    std::optional<Action> pressEncodingStep();

    static QString sourceName(Source source);
    HandOver chooseHandOver();
    // Opens the decoding window when it is closed and hands the message over as chosen.
    void handOver(const HandOver& handOver);

    Before stateBefore() const;
    // Follows what the action changed of the procedure and checks the digits it produced.
    QStringList afterAction(const Action& action, const Before& before);
    QString whyUndecodable(const cipher::KeyMaterial& shown) const;
    QStringList checkFinishedMessage();
    QStringList checkPlainText();

    QList<QWidget*> windows() const;
    QList<QWidget*> visibleWindows() const;
    // Enabled, visible controls of type T in the visible windows.
    template <typename T>
    QList<T*> usable() const;
    QList<QWidget*> editableFields() const;

    std::uint64_t seed_;
    RandomChoice random_;
    controls::MessageRecorder messages_;
    HeldRepaints repaints_;
    std::unique_ptr<Project1> project_;
    RunFigures figures_;
    std::function<void(long long, const QString&)> listener_;

    // The blank positions the main window's encoding read from its spinners.
    std::optional<cipher::Blanks> blanksAtEncoding_;
    HandOverEdits handOverEdits_;
    // The main window's finished message as the core decoded it back, with the key material.
    std::optional<MessageToDecode> finishedInMainWindow_;
    // The message last handed to the decoding window, the inputs that carried it, and whether
    // its key material matched.
    std::optional<MessageToDecode> handedOver_;
    DecodeInputs handedOverInputs_;
    bool handedOverMatches_ = false;
    // Actions left in which the decoding window's next step is pressed more often than not.
    int decodingPlan_ = 0;
    // The same for the encoding's next step, after a cleaning.
    int encodingPlan_ = 0;
};

// The step buttons of the procedure, window by window in their order, as "Form2.BitBtn3".
const QStringList& procedureSteps();

// "Form2.BitBtn3", the name a finding uses for a control.
QString controlName(const QWidget* control);

} // namespace exerciser
