#pragma once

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
class QWidget;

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
};

// Drives one run of the program, seeded, through its real widgets with random actions a
// user could take, and checks after every action what must always hold. Message boxes
// are answered at once. The same seed gives the same actions, so that a finding can be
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
    };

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

    QList<QWidget*> windows() const;
    QList<QWidget*> visibleWindows() const;
    // Enabled, visible controls of type T in the visible windows.
    template <typename T>
    QList<T*> usable() const;
    QList<QWidget*> editableFields() const;

    std::uint64_t seed_;
    RandomChoice random_;
    controls::MessageRecorder messages_;
    std::unique_ptr<Project1> project_;
    RunFigures figures_;
    std::function<void(long long, const QString&)> listener_;
};

// The step buttons of the procedure, window by window in their order, as "Form2.BitBtn3".
const QStringList& procedureSteps();

// "Form2.BitBtn3", the name a finding uses for a control.
QString controlName(const QWidget* control);

} // namespace exerciser
