#pragma once

#include "cell_view/cell_surface.h"
#include "controls/form_base.h"
#include "exercise_view/exercise_bar.h"
#include "exercise/step_exercise.h"
#include "exercise/text_exercise.h"
#include "work/work.h"

#include <QObject>
#include <QWidget>

#include <memory>
#include <vector>

class QLineEdit;

namespace controls {
class Memo;
class StatusBar;
}

namespace exercise_view {

// A memo the learner types a step's text into.
struct TextPart {
    controls::Memo* memo = nullptr;
    // The text as the step shows it.
    QString solution;
    exercise::Takes takes = exercise::Takes::Digit;
    // Given the index of a character among the text's characters without blanks.
    exercise::HintOf hint;
};

// A line edit the learner types a step's short result into, checked as a memo's text is; a
// wrong entry marks the whole field.
struct LinePart {
    QLineEdit* edit = nullptr;
    QString solution;
    exercise::Takes takes = exercise::Takes::Digit;
    exercise::HintOf hint;
};

// A window's exercise: with the procedure's exercise mode on, a step hands the cells it just
// wrote to the desk, which empties them for the learner, takes the keys typed into them, and
// checks, hints and shows on the bar's buttons. Once every cell is right or shown the work
// learns that the step is solved, and the next step becomes available.
class ExerciseDesk : public QObject, public cells::CellInput {
    Q_OBJECT
public:
    // While a step is open the window's steps leave the focus in its grid; once it is solved the
    // focus goes on to the window's next step ready.
    ExerciseDesk(controls::FormBase& window, work::Work& work, work::Direction direction, ExerciseBar* bar);

    // The surfaces whose grids a step may open, with the grids each shows.
    void addSurface(cells::CellSurface* surface, std::vector<const cells::CellGrid*> grids);

    bool modeOn() const { return work_.exerciseMode(direction_); }
    // Switches the procedure's mode; off fills an open step in as shown.
    void setMode(bool on);

    // Called by a step after it wrote its results: with the mode on, the parts' cells become
    // the learner's to fill, and the steps after this one wait until they are solved.
    void openStep(work::Step step, std::vector<exercise::Part> parts, std::vector<TextPart> texts = {},
                  std::vector<LinePart> lines = {});
    // Texts the window shows that would give the open step's solution away: empty until it is solved.
    void concealUntilSolved(std::vector<QWidget*> controls);
    // Cells that repeat the open cells' solutions: empty until the step is solved.
    // shownMeanwhile: what the cells show until then, by index (empty where not given).
    void concealUntilSolved(cells::CellGrid& grid, const QList<int>& indexes, const QStringList& shownMeanwhile = {});
    // A status-bar panel that repeats what the learner works out.
    void concealUntilSolved(controls::StatusBar& bar, int panel);
    bool isOpen() const { return exercise_ != nullptr; }
    // The memos of the open step, in their order.
    std::vector<controls::Memo*> openTexts() const;
    // The memos and line edits of the open step, in their order.
    std::vector<QWidget*> openFields() const;
    // The text an open memo or line edit takes, as the step shows it; empty for any other.
    QString textSolution(const QWidget* field) const;
    const exercise::StepExercise* current() const { return exercise_.get(); }
    int focusPosition() const { return focus_; }

    void check();
    void hint();
    void showFocused();
    void showStep();

    // The open or last solved step's figures, as the window lists them.
    QString scoreText() const;
    // The German summary of every step done as an exercise in the procedure.
    QString summary() const;
    // What the bar's line says.
    QString statusText() const;

    bool eventFilter(QObject* watched, QEvent* event) override;
    void cellClicked(cells::CellSurface& surface, const cells::CellGrid& grid, int index) override;
    bool cellKeyPressed(cells::CellSurface& surface, const QKeyEvent& event) override;
    void surfaceFocused(cells::CellSurface& surface, Qt::FocusReason reason) override;

    // The button caption of a step, as the summary names it.
    static QString stepName(work::Step step);

Q_SIGNALS:
    // The open step is solved; the summary may follow.
    void stepSolved(work::Step step);

private:
    struct Surface {
        cells::CellSurface* surface;
        std::vector<const cells::CellGrid*> grids;
    };
    cells::CellSurface* surfaceOf(const cells::CellGrid& grid) const;
    void focusOn(int position);
    // The next position in a direction on the grid as it is drawn; -1 where none.
    int neighbour(int position, int dx, int dy) const;
    void type(QChar character);
    void paste();
    void eraseBack();
    void say(const QString& text);
    void sayTally();
    void finishWhenSolved();
    // Lets go of the open step without a score: its cells stay as they are.
    void drop();
    void followMode();
    void revealConcealed();

    struct Text {
        // A memo, or a line edit.
        QWidget* control = nullptr;
        std::unique_ptr<exercise::TextExercise> exercise;
        bool readOnly = true;
        cells::Exercise state = cells::Exercise::Open;
        // A line edit's look before it was marked wrong.
        QPalette palette;
        QFont font;
    };
    void addText(QWidget* control, const QString& solution, exercise::Takes takes, const exercise::HintOf& hint);
    Text* openText(const QObject* memo);
    void setTextState(Text& text, cells::Exercise state);
    // Marks the characters at the places wrong, or none; a line edit as a whole.
    void markWrong(Text& text, const std::vector<qsizetype>& places);
    // Marks the wrong characters; true when the text is right, which then shows as the step shows it.
    bool checkText(Text& text, bool countMistakes);
    void showText(Text& text);
    void textKey(Text& text, const QKeyEvent& event, bool& taken);
    bool textsSolved() const;
    exercise::Score score() const;

    controls::FormBase& window_;
    work::Work& work_;
    work::Direction direction_;
    ExerciseBar* bar_;
    std::vector<Surface> surfaces_;
    std::unique_ptr<exercise::StepExercise> exercise_;
    std::vector<Text> texts_;
    // The mistakes, hints and shown characters of the step's texts.
    exercise::Score textScore_;
    // Every text a step opened since the procedure started: its state stays until a new start.
    std::vector<QWidget*> markedTexts_;
    work::Step step_ = work::Step::Clean;
    int focus_ = -1;
    QString status_;
    std::optional<work::ExerciseScore> lastScore_;
    std::vector<std::pair<QWidget*, QString>> concealed_;
    struct ConcealedCell {
        cells::CellGrid* grid;
        int index;
        QString text;
    };
    std::vector<ConcealedCell> concealedCells_;
    struct ConcealedPanel {
        controls::StatusBar* bar;
        int panel;
        QString text;
    };
    std::vector<ConcealedPanel> concealedPanels_;
};

} // namespace exercise_view
