#pragma once

#include "controls/message_sink.h"
#include "work/work_file.h"

#include <QObject>

#include <deque>

class Project1;
class QAbstractButton;

// The work as the user made it, step by step: every press of a step button is kept with the
// inputs of all windows just before it and the answers the user gave to its questions.
// Saving writes that; opening presses the same buttons again, with the same inputs set into
// the fields as typing would, so that every window shows what it showed.
class WorkSession : public QObject {
    Q_OBJECT
public:
    explicit WorkSession(Project1& project, controls::MessageSink& messages);

    // The sink the windows show their boxes through: the program's own, except while the
    // steps of a file are pressed again, when boxes are kept quiet and questions get the
    // answers the user gave.
    controls::MessageSink& sink() { return sink_; }

    // Starts following the step buttons of a window just built.
    void follow(QWidget& window);

    // The work as a document, and the inputs of every window as they stand.
    work::WorkDocument document() const;
    work::WorkInputs inputs() const;

    // Presses the document's steps again on windows at their start; throws a UserError when a
    // field does not take its value or a step cannot be pressed where the file has it.
    void replay(const work::WorkDocument& document);
    // Sets the inputs into the fields as a user would; throws as replay() does.
    void applyInputs(const work::WorkInputs& inputs, const QString& field);

    // Whether anything was done since the work was started, opened or saved.
    bool isModified() const { return modified_; }
    void setModified(bool modified);
    // Forgets the steps: the program is back at its start.
    void clearSteps() { steps_.clear(); }
    bool hasSteps() const { return !steps_.empty(); }

Q_SIGNALS:
    void modifiedChanged(bool modified);

private:
    // Forwards every box; records the answers of a step being taken, and answers from a
    // file's while its steps are pressed again.
    class Sink : public controls::MessageSink {
    public:
        explicit Sink(WorkSession& session, controls::MessageSink& target) : session_(session), target_(target) {}
        void show(QWidget* parent, const QString& caption, const QString& text) override;
        bool ask(QWidget* parent, const QString& text) override;
        SaveChoice askToSave(QWidget* parent, const QString& text) override { return target_.askToSave(parent, text); }

    private:
        WorkSession& session_;
        controls::MessageSink& target_;
    };

    void beginStep(work::Window window, const QString& name);
    void endStep();
    QAbstractButton* button(const work::StepButton& step) const;

    Project1& project_;
    Sink sink_;
    std::vector<work::StepTaken> steps_;
    // The step whose button is down, until its handler has run.
    std::optional<work::StepTaken> pending_;
    bool replaying_ = false;
    std::deque<bool> answers_;
    bool modified_ = false;
};
