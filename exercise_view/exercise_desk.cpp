/*
 * Runs one step of a message as an exercise: the learner fills cells and text fields, and the desk
 * checks, hints, shows and scores. openStep builds the state, key and button handlers change it,
 * and the paths that can complete the step end in finishWhenSolved, which puts concealed values
 * back, closes the exercise and reports the score. exercise_ is non-null while a step is open,
 * even one with text fields alone, so handlers test it first. Values must be concealed after
 * openStep, since that call drops earlier ones and concealing does nothing without an exercise.
 */
#include "exercise_view/exercise_desk.h"

#include "controls/control_text.h"
#include "controls/memo.h"
#include "controls/status_bar.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTextCursor>

#include <cstdlib>
#include <limits>

namespace exercise_view {

using cells::Exercise;

namespace {

using controls::setTextOf;
using controls::textOf;

// The two kinds of field a text is typed into.
void setReadOnly(QWidget* control, bool readOnly)
{
    if (auto* memo = qobject_cast<controls::Memo*>(control))
        memo->setReadOnly(readOnly);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setReadOnly(readOnly);
}

// A control of neither kind counts as read-only, in keeping with setReadOnly, which leaves such a
// control as it is.
bool isReadOnly(const QWidget* control)
{
    if (auto* memo = qobject_cast<const controls::Memo*>(control))
        return memo->isReadOnly();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->isReadOnly();
    return true;
}

int cursorPlace(const QWidget* control)
{
    if (auto* memo = qobject_cast<const controls::Memo*>(control))
        return memo->textCursor().position();
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->cursorPosition();
    return 0;
}

// What the learner typed, with the memo's line breaks as the document holds them, so that a
// place in it is a place in the document.
QString entryOf(const QWidget* control)
{
    if (auto* memo = qobject_cast<const controls::Memo*>(control))
        return memo->toPlainText();
    return textOf(control);
}

// Signals stay on here, unlike in checkText and showText: the change must reach the handler
// connected in addText, which clears old marks or checks the entry anew.
void setEntryWithCursorAtEnd(QWidget* control, const QString& entry)
{
    if (auto* memo = qobject_cast<controls::Memo*>(control)) {
        memo->setPlainText(entry);
        memo->moveCursor(QTextCursor::End);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(entry);
        edit->end(false);
    }
}

// Letter and Any leave the switch and share the last message.
QString refusalOf(exercise::Takes takes)
{
    switch (takes) {
    case exercise::Takes::Digit:
        return ExerciseDesk::tr("Diese Zelle nimmt nur eine Ziffer.");
    case exercise::Takes::Mark:
        return ExerciseDesk::tr("Diese Zelle nimmt nur x (markiert) oder - (frei).");
    case exercise::Takes::Letter:
    case exercise::Takes::Any:
        break;
    }
    return ExerciseDesk::tr("Diese Zelle nimmt nur einen Buchstaben.");
}

} // namespace

ExerciseDesk::ExerciseDesk(controls::FormBase& window, work::Work& work, work::Direction direction, ExerciseBar* bar)
    : QObject(&window), window_(window), work_(work), direction_(direction), bar_(bar)
{
    window_.keepFocusWhile([this] { return isOpen(); });
    connect(bar_->CheckButton, &QPushButton::clicked, this, &ExerciseDesk::check);
    connect(bar_->HintButton, &QPushButton::clicked, this, &ExerciseDesk::hint);
    // Shift with the click shows the whole step.
    connect(bar_->ShowButton, &QPushButton::clicked, this, [this] {
        if (QApplication::keyboardModifiers() & Qt::ShiftModifier)
            showStep();
        else
            showFocused();
    });
    // Return is the main key and Enter the one on the keypad; Qt tells them apart, so each needs
    // its own shortcut. The isOpen test keeps the keys silent when nothing is open, whereas the
    // button then gets a message from check.
    for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
        auto* shortcut = new QShortcut(keys, &window_);
        connect(shortcut, &QShortcut::activated, this, [this] {
            if (isOpen())
                check();
        });
    }
    // The signal names the direction it concerns; a change for another direction leaves this desk
    // alone.
    connect(&work_, &work::Work::exerciseModeChanged, this, [this](work::Direction changed) {
        if (changed == direction_)
            followMode();
    });
    // step_ keeps its value after drop, so OpenCipherText counts as a fresh start unless the step
    // opened last was OpenCipherText itself.
    connect(&work_, &work::Work::changed, this, [this](work::Step step) {
        // Starting afresh puts the cells back as they were at start; the exercise goes with them.
        const bool afresh = step == work::Step::Restart || step == work::Step::RestartDecoding ||
                            (step == work::Step::OpenCipherText && step_ != work::Step::OpenCipherText);
        if (!afresh)
            return;
        // The state property outlives drop, so that a solved field keeps its look; a fresh start
        // has to clear it separately. markedTexts_ remembers the fields for this, as texts_ is
        // empty by then.
        drop();
        for (QWidget* control : markedTexts_)
            control->setProperty("vicExercise", QVariant());
        markedTexts_.clear();
    });
    followMode();
}

void ExerciseDesk::addSurface(cells::CellSurface* surface, std::vector<const cells::CellGrid*> grids)
{
    surfaces_.push_back({surface, std::move(grids)});
}

// The mode is held by work_; the bar and an open step are adjusted in followMode, when
// exerciseModeChanged arrives.
void ExerciseDesk::setMode(bool on) { work_.recordExerciseMode(direction_, on); }

void ExerciseDesk::followMode()
{
    // Switched off: the open step is filled in as shown, and the steps go on as without the mode.
    if (!modeOn() && isOpen())
        showStep();
    bar_->setVisible(modeOn() || isOpen());
}

// Opens a step, replacing one still open without scoring it. The order matters: drop gives the
// fields back their own look and read-only state before addText records these again, and the
// surfaces get their input only once there is something to fill in.
void ExerciseDesk::openStep(work::Step step, std::vector<exercise::Part> parts, std::vector<TextPart> texts,
                            std::vector<LinePart> lines)
{
    if (!modeOn())
        return;
    drop();
    exercise_ = std::make_unique<exercise::StepExercise>(std::move(parts));
    step_ = step;
    textScore_ = {};
    for (const LinePart& part : lines)
        addText(part.edit, part.solution, part.takes, part.hint);
    for (const TextPart& part : texts)
        addText(part.memo, part.solution, part.takes, part.hint);
    // A step with neither cells nor texts must not stay open: exercise_ is what marks an open
    // step, so it is reset before anything is recorded or focused.
    if (exercise_->size() == 0 && texts_.empty()) {
        exercise_.reset();
        return;
    }
    for (const Surface& s : surfaces_)
        s.surface->setInput(this);
    work_.recordExerciseOpened(step);
    bar_->setVisible(true);
    if (exercise_->size() > 0)
        focusOn(0);
    else
        texts_.front().control->setFocus(Qt::OtherFocusReason);
    sayTally();
}

// Turns a field into an open text. Its read-only state, palette and font are saved before anything
// is changed, for markWrong and drop to restore. The field is emptied before the change signal is
// connected, so that emptying it does not run the handler.
void ExerciseDesk::addText(QWidget* control, const QString& solution, exercise::Takes takes,
                           const exercise::HintOf& hint)
{
    Text text{control, std::make_unique<exercise::TextExercise>(solution, takes, hint), isReadOnly(control),
              Exercise::Open, control->palette(), control->font()};
    setTextOf(control, QString());
    setReadOnly(control, false);
    control->installEventFilter(this);
    const auto followEntry = [this, control] {
        // Looked up by control at each change: a pointer kept from here would dangle when texts_
        // grows or is cleared.
        Text* t = openText(control);
        if (!t || t->state == Exercise::Shown || t->state == Exercise::Right)
            return;
        // With checking at once, each edit checks the whole entry. This may finish the step and
        // destroy the Text, so t is not to be used after finishWhenSolved. Without it, an edit
        // takes away the marks of the last check, whose places may no longer fit.
        if (bar_->CheckAtOnce->isChecked()) {
            checkText(*t, true);
            finishWhenSolved();
        } else {
            markWrong(*t, {});
            setTextState(*t, Exercise::Open);
        }
    };
    if (auto* memo = qobject_cast<controls::Memo*>(control))
        connect(memo, &QPlainTextEdit::textChanged, this, followEntry);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        connect(edit, &QLineEdit::textChanged, this, followEntry);
    // A field can be opened many times between fresh starts but is listed once.
    if (std::find(markedTexts_.begin(), markedTexts_.end(), control) == markedTexts_.end())
        markedTexts_.push_back(control);
    texts_.push_back(std::move(text));
    setTextState(texts_.back(), Exercise::Open);
}

// Gives the memos alone; openFields includes the line edits too.
std::vector<controls::Memo*> ExerciseDesk::openTexts() const
{
    std::vector<controls::Memo*> memos;
    for (const Text& text : texts_) {
        if (auto* memo = qobject_cast<controls::Memo*>(text.control))
            memos.push_back(memo);
    }
    return memos;
}

std::vector<QWidget*> ExerciseDesk::openFields() const
{
    std::vector<QWidget*> fields;
    for (const Text& text : texts_)
        fields.push_back(text.control);
    return fields;
}

// Gives an empty string for a field that is not an open text.
QString ExerciseDesk::textSolution(const QWidget* field) const
{
    for (const Text& text : texts_) {
        if (text.control == field)
            return text.exercise->solution();
    }
    return {};
}

ExerciseDesk::Text* ExerciseDesk::openText(const QObject* memo)
{
    for (Text& text : texts_) {
        if (text.control == memo)
            return &text;
    }
    return nullptr;
}

// The state is also published as a property on the control. Its name is picked by the enumerator's
// number, so kNames must keep the order of Exercise and gain an entry with each new state.
void ExerciseDesk::setTextState(Text& text, Exercise state)
{
    text.state = state;
    static const char* const kNames[] = {"", "open", "right", "wrong", "shown"};
    text.control->setProperty("vicExercise", QString::fromLatin1(kNames[int(state)]));
}

// Replaces all earlier marks, so an empty list clears them. Places are offsets in the entry as
// entryOf returns it, blanks included.
void ExerciseDesk::markWrong(Text& text, const std::vector<qsizetype>& places)
{
    if (auto* memo = qobject_cast<controls::Memo*>(text.control)) {
        QList<QTextEdit::ExtraSelection> marks;
        QTextCharFormat wrong;
        wrong.setBackground(QColor(Qt::red));
        wrong.setForeground(QColor(Qt::white));
        // Not by colour alone: the wrong characters are struck through.
        wrong.setFontStrikeOut(true);
        for (qsizetype place : places) {
            QTextCursor cursor(memo->document());
            // Selects one character: place 3 anchors the cursor at 3 and extends it to 4. The
            // place must come from the memo's present text.
            cursor.setPosition(int(place));
            cursor.setPosition(int(place) + 1, QTextCursor::KeepAnchor);
            marks.push_back({cursor, wrong});
        }
        memo->setExtraSelections(marks);
        return;
    }
    // A line edit marks no single characters: the whole field shows wrong, struck through.
    QPalette palette = text.palette;
    // Starting from the saved palette and font, not the current ones, is what makes an empty list
    // restore the field.
    QFont font = text.font;
    if (!places.empty()) {
        palette.setColor(QPalette::Base, QColor(Qt::red));
        palette.setColor(QPalette::Text, QColor(Qt::white));
        font.setStrikeOut(true);
    }
    text.control->setPalette(palette);
    text.control->setFont(font);
}

// Compares the present entry and sets marks, state and score from it. Returns true when the text
// is right, and then writes the solution over the entry, which may differ in case or blanks.
bool ExerciseDesk::checkText(Text& text, bool countMistakes)
{
    const QString entry = entryOf(text.control);
    const exercise::TextExercise::Compared compared = text.exercise->compare(entry);
    if (compared.right()) {
        markWrong(text, {});
        setTextState(text, Exercise::Right);
        // Shown as the step shows it, groups and line breaks included.
        const QSignalBlocker quiet(text.control);
        setTextOf(text.control, text.exercise->solution());
        return true;
    }
    // Characters still missing are no mistakes. For 12345 the entry 1294 has one wrong and one
    // missing and adds 1; the entry 123456 has one beyond the end and also adds 1.
    if (countMistakes)
        textScore_.mistakes += int(compared.wrongAt.size() + std::size_t(compared.beyond));
    markWrong(text, compared.wrongAt);
    // An entry that is right so far but short stays Open. One that is too long is Wrong even if no
    // place is marked, as characters beyond the end are counted but have no entry in wrongAt.
    setTextState(text, compared.wrongAt.empty() && compared.beyond == 0 ? Exercise::Open : Exercise::Wrong);
    return false;
}

void ExerciseDesk::showText(Text& text)
{
    if (text.state == Exercise::Right || text.state == Exercise::Shown)
        return;
    const exercise::TextExercise::Compared compared = text.exercise->compare(entryOf(text.control));
    // Only what the learner had not got right counts as shown: for 12345 the entry 129 adds 3, one
    // wrong and two missing. Must run before the solution overwrites the entry.
    textScore_.shown += int(compared.wrongAt.size() + std::size_t(compared.missing));
    markWrong(text, {});
    setTextState(text, Exercise::Shown);
    // Keeps the change signal from running the field's handler, which could otherwise finish the
    // step and clear texts_ while showStep is still looping over it.
    const QSignalBlocker quiet(text.control);
    setTextOf(text.control, text.exercise->solution());
}

// True when there are no texts, so a step of cells alone depends on the cells only.
bool ExerciseDesk::textsSolved() const
{
    return std::all_of(texts_.begin(), texts_.end(),
                       [](const Text& t) { return t.state == Exercise::Right || t.state == Exercise::Shown; });
}

// Cells are scored by exercise_ and texts by textScore_, so the counts are added. The time comes
// from exercise_ alone and covers both.
exercise::Score ExerciseDesk::score() const
{
    exercise::Score score = exercise_ ? exercise_->score() : exercise::Score{};
    score.mistakes += textScore_.mistakes;
    score.hints += textScore_.hints;
    score.shown += textScore_.shown;
    return score;
}

// Qt sends a ShortcutOverride before it looks for a shortcut. Accepting it makes the same key
// arrive again as a KeyPress, which goes to textKey. A text already right or shown is passed by,
// so its keys work as usual, Ctrl+Enter through the window's shortcut.
bool ExerciseDesk::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride)
        return QObject::eventFilter(watched, event);
    Text* text = openText(watched);
    if (!text || text->state == Exercise::Right || text->state == Exercise::Shown)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    const bool ownKey = key->key() == Qt::Key_F1 || key->key() == Qt::Key_F2 ||
                        ((key->modifiers() & Qt::ControlModifier) &&
                         (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter));
    if (event->type() == QEvent::ShortcutOverride) {
        // The exercise's keys are the memo's while it is open, before any window shortcut.
        if (ownKey)
            event->accept();
        return false;
    }
    bool taken = false;
    textKey(*text, *key, taken);
    return taken;
}

// Handles the exercise's keys and refuses unfit characters. taken starts out true and is set to
// false only at the end, so each early return keeps the key from the field.
void ExerciseDesk::textKey(Text& text, const QKeyEvent& event, bool& taken)
{
    taken = true;
    const bool control = event.modifiers() & Qt::ControlModifier;
    if (control && (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)) {
        check();
        return;
    }
    if (event.key() == Qt::Key_F1) {
        const QString entry = entryOf(text.control);
        ++textScore_.hints;
        // The hint is for the character after the cursor. With the cursor at the end of a right
        // but short entry, that is the next one to type.
        const QString hint =
            text.exercise->hint(exercise::TextExercise::characterIndexAt(entry, cursorPlace(text.control)));
        say(hint.isEmpty() ? tr("Für dieses Zeichen gibt es keinen Tipp.") : hint);
        return;
    }
    if (event.key() == Qt::Key_F2) {
        if (event.modifiers() & Qt::ShiftModifier) {
            showStep();
            return;
        }
        if (const std::optional<QString> mended = text.exercise->withNextCharacterShown(entryOf(text.control))) {
            ++textScore_.shown;
            // The change signal may check the entry, finish the step and destroy text, so text
            // must not be touched from here on. sayTally copes with that by testing exercise_
            // first.
            setEntryWithCursorAtEnd(text.control, *mended);
        }
        sayTally();
        return;
    }
    const QString typed = event.text();
    // Backspace, Return and the like carry no printable text, so they pass on to the field for
    // editing.
    if (!control && typed.size() == 1 && typed[0].isPrint() && !text.exercise->accepts(typed[0])) {
        say(text.exercise->takes() == exercise::Takes::Digit ? tr("Hier gehören nur Ziffern hin.")
                                                             : tr("Hier gehören nur Buchstaben hin."));
        return;
    }
    taken = false;
}

// Saves each text and blanks the control until the step is solved. Call it once per control and
// step: a second call would save the blank and put that back last. The control must live until the
// texts are revealed or dropped.
void ExerciseDesk::concealUntilSolved(std::vector<QWidget*> controls)
{
    if (!exercise_)
        return;
    for (QWidget* control : controls) {
        concealed_.emplace_back(control, textOf(control));
        setTextOf(control, QString());
    }
}

void ExerciseDesk::concealUntilSolved(cells::CellGrid& grid, const QList<int>& indexes, const QStringList& shownMeanwhile)
{
    if (!exercise_)
        return;
    for (int index : indexes) {
        concealedCells_.push_back({&grid, index, grid.text(index)});
        // shownMeanwhile is looked up by cell index, not by position in indexes. An index past its
        // end gives an empty string: with three entries, cell 5 goes blank.
        grid.setText(index, shownMeanwhile.value(index));
    }
}

void ExerciseDesk::concealUntilSolved(controls::StatusBar& bar, int panel)
{
    if (!exercise_)
        return;
    concealedPanels_.push_back({&bar, panel, bar.panelText(panel)});
    bar.setPanelText(panel, QString());
}

// Must run before drop, which empties these lists without writing them back.
void ExerciseDesk::revealConcealed()
{
    for (const auto& [control, text] : concealed_)
        setTextOf(control, text);
    for (const ConcealedCell& cell : concealedCells_)
        cell.grid->setText(cell.index, cell.text);
    for (const ConcealedPanel& panel : concealedPanels_)
        panel.bar->setPanelText(panel.panel, panel.text);
    concealed_.clear();
    concealedCells_.clear();
    concealedPanels_.clear();
}

// Closes the exercise without recording a score. The concealed lists are cleared even when nothing
// is open. textScore_ and step_ are left alone; openStep sets both for the next step.
void ExerciseDesk::drop()
{
    // A step taken again, or a start afresh, writes those texts itself.
    concealed_.clear();
    concealedCells_.clear();
    concealedPanels_.clear();
    if (!exercise_)
        return;
    for (const Surface& s : surfaces_) {
        s.surface->setFocusCell(nullptr, -1);
        s.surface->setInput(nullptr);
    }
    for (Text& text : texts_) {
        text.control->removeEventFilter(this);
        // Cuts every connection from the field to the desk; otherwise a field opened again would
        // run its handler twice for each change.
        disconnect(text.control, nullptr, this, nullptr);
        markWrong(text, {});
        setReadOnly(text.control, text.readOnly);
    }
    texts_.clear();
    exercise_.reset();
    focus_ = -1;
}

cells::CellSurface* ExerciseDesk::surfaceOf(const cells::CellGrid& grid) const
{
    for (const Surface& s : surfaces_) {
        for (const cells::CellGrid* g : s.grids) {
            if (g == &grid)
                return s.surface;
        }
    }
    return nullptr;
}

void ExerciseDesk::focusOn(int position)
{
    if (!exercise_ || position < 0 || position >= exercise_->size())
        return;
    // Set before setFocus below: the focus event that follows calls back into surfaceFocused,
    // which finds the focused cell on that surface and leaves it alone.
    focus_ = position;
    const cells::CellGrid& grid = exercise_->gridAt(position);
    cells::CellSurface* target = surfaceOf(grid);
    for (const Surface& s : surfaces_) {
        if (s.surface != target)
            s.surface->setFocusCell(nullptr, -1);
    }
    // A grid that was not registered with addSurface has no surface; its cell is still the current
    // one but no focus is shown.
    if (target) {
        target->setFocusCell(&grid, exercise_->indexAt(position));
        target->setFocus(Qt::OtherFocusReason);
    }
}

void ExerciseDesk::cellClicked(cells::CellSurface&, const cells::CellGrid& grid, int index)
{
    if (!exercise_)
        return;
    if (const int position = exercise_->positionOf(grid, index); position >= 0)
        focusOn(position);
}

void ExerciseDesk::surfaceFocused(cells::CellSurface& surface, Qt::FocusReason reason)
{
    // A click is left to cellClicked, which knows the cell that was hit.
    if (!exercise_ || reason == Qt::MouseFocusReason)
        return;
    if (focus_ >= 0 && surfaceOf(exercise_->gridAt(focus_)) == &surface)
        return;
    // Tab into a grid: the first cell of it still to do, else its first cell.
    int first = -1;
    for (int position = 0; position < exercise_->size(); ++position) {
        if (surfaceOf(exercise_->gridAt(position)) != &surface)
            continue;
        if (first < 0)
            first = position;
        const Exercise state = exercise_->state(position);
        if (state == Exercise::Open || state == Exercise::Wrong) {
            first = position;
            break;
        }
    }
    // first is still -1 when the surface has no cell of this exercise, and focusOn ignores that.
    focusOn(first);
}

// Returns the position of the nearest exercise cell of the same grid in the given direction, or -1
// at the edge. Exactly one of dx and dy is to be 1 or -1.
int ExerciseDesk::neighbour(int position, int dx, int dy) const
{
    const cells::CellGrid& grid = exercise_->gridAt(position);
    const cells::Cell& from = grid.at(exercise_->indexAt(position));
    int best = -1;
    long bestDistance = std::numeric_limits<long>::max();
    for (int other = 0; other < exercise_->size(); ++other) {
        if (other == position || &exercise_->gridAt(other) != &grid)
            continue;
        const cells::Cell& to = grid.at(exercise_->indexAt(other));
        const int ax = to.left - from.left;
        // The product tests the side. From left 40 with dx 1, cells at 20, 60 and 80 give offsets
        // -20, 20 and 40; the first is on the wrong side and 60 is the nearest.
        const int ay = to.top - from.top;
        // Along the direction only: the same row for left and right, the same column for up and down.
        const bool along = dx != 0 ? (ay == 0 && ax * dx > 0) : (ax == 0 && ay * dy > 0);
        if (!along)
            continue;
        const long distance = std::labs(ax) + std::labs(ay);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = other;
        }
    }
    return best;
}

bool ExerciseDesk::cellKeyPressed(cells::CellSurface&, const QKeyEvent& event)
{
    if (!exercise_ || focus_ < 0)
        return false;
    // Enter on the keypad comes with KeypadModifier; unless it is masked out, the comparison with
    // ControlModifier below would fail for it.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const int key = event.key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        // Let through, Enter would press the window's default button, which switches the
        // message's view; a learner presses it out of habit after a digit.
        if (modifiers == Qt::ControlModifier)
            check();
        else
            say(tr("Strg+Eingabe prüft die Zellen."));
        return true;
    }
    if (event.matches(QKeySequence::Paste)) {
        paste();
        return true;
    }
    // Takes the key even when there is no neighbour, so an arrow at the edge goes no further than
    // this grid.
    auto move = [this](int position) {
        if (position >= 0)
            focusOn(position);
        return true;
    };
    switch (key) {
    case Qt::Key_F1:
        hint();
        return true;
    case Qt::Key_F2:
        if (modifiers & Qt::ShiftModifier)
            showStep();
        else
            showFocused();
        return true;
    case Qt::Key_Backspace:
        eraseBack();
        return true;
    case Qt::Key_Delete:
        exercise_->erase(focus_);
        sayTally();
        return true;
    case Qt::Key_Home:
        return move(0);
    case Qt::Key_End:
        return move(exercise_->size() - 1);
    case Qt::Key_Left:
        return move(neighbour(focus_, -1, 0));
    case Qt::Key_Right:
        return move(neighbour(focus_, 1, 0));
    case Qt::Key_Up:
        return move(neighbour(focus_, 0, -1));
    case Qt::Key_Down:
        return move(neighbour(focus_, 0, 1));
    default:
        break;
    }
    const QString text = event.text();
    // Combinations with Ctrl, Alt or Meta are not typing; they return false and stay free for the
    // window.
    if (text.size() == 1 && text[0].isPrint() && !text[0].isSpace() &&
        !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        type(text[0]);
        return true;
    }
    return false;
}

// Needs an open exercise and a focused cell, which its callers ensure. The focus moves on before
// the step can finish, and paste judges by that move whether the character went in.
void ExerciseDesk::type(QChar character)
{
    if (!exercise_->accepts(focus_, character)) {
        say(refusalOf(exercise_->takes(focus_)));
        return;
    }
    if (!exercise_->enter(focus_, character, bar_->CheckAtOnce->isChecked())) {
        say(tr("Diese Zelle wurde gezeigt."));
        return;
    }
    // Stops at the last cell: with 5 cells and focus on 4, the smaller of 5 and 4 keeps it there.
    focusOn(std::min(focus_ + 1, exercise_->size() - 1));
    sayTally();
    finishWhenSolved();
}

void ExerciseDesk::paste()
{
    const QString text = QApplication::clipboard()->text();
    for (QChar character : text) {
        if (character.isSpace())
            continue;
        // Tested for each character, as type may solve the step and close the exercise in the
        // middle of the text.
        if (!exercise_)
            return;
        const int before = focus_;
        type(character);
        // A refused character, or the last cell filled, ends the paste.
        if (!exercise_ || focus_ == before)
            return;
    }
}

void ExerciseDesk::eraseBack()
{
    // Typing leaves the focus on the cell after the one filled, so on an empty cell Backspace goes
    // back and erases there. A filled cell is erased in place. At cell 0 there is nowhere to go
    // back to.
    if (exercise_->entry(focus_).isEmpty() && focus_ > 0)
        focusOn(focus_ - 1);
    exercise_->erase(focus_);
    sayTally();
}

void ExerciseDesk::check()
{
    if (!exercise_) {
        say(tr("Kein Schritt ist offen."));
        return;
    }
    exercise_->check();
    for (Text& text : texts_) {
        // Texts already right or shown are settled; checking a shown one again would turn it into
        // a right one.
        if (text.state != Exercise::Right && text.state != Exercise::Shown)
            checkText(text, true);
    }
    // The tally comes first, so that the message of a solved step replaces it and is the one that
    // stays.
    sayTally();
    finishWhenSolved();
}

void ExerciseDesk::hint()
{
    if (!exercise_ || focus_ < 0)
        return;
    const QString text = exercise_->hint(focus_);
    say(text.isEmpty() ? tr("Für diese Zelle gibt es keinen Tipp.") : text);
}

void ExerciseDesk::showFocused()
{
    if (!exercise_ || focus_ < 0)
        return;
    exercise_->show(focus_);
    focusOn(std::min(focus_ + 1, exercise_->size() - 1));
    sayTally();
    finishWhenSolved();
}

// Fills in every cell and text, then finishes the step. Also used by followMode when the mode is
// switched off, so a step is never left half done.
void ExerciseDesk::showStep()
{
    if (!exercise_)
        return;
    exercise_->showAll();
    for (Text& text : texts_)
        showText(text);
    sayTally();
    finishWhenSolved();
}

void ExerciseDesk::say(const QString& text)
{
    // The message is also kept for statusText, so it can be read without the bar.
    status_ = text;
    bar_->StatusLine->setText(text);
}

void ExerciseDesk::sayTally()
{
    if (!exercise_)
        return;
    exercise::Tally tally = exercise_->tally();
    for (const Text& text : texts_) {
        if (text.state == Exercise::Right || text.state == Exercise::Shown)
            continue;
        // Counted from the present entry, not from the last marks: for 12345 the entry 129 adds 2
        // open and 1 wrong, even before any check.
        const exercise::TextExercise::Compared compared = text.exercise->compare(entryOf(text.control));
        tally.open += int(compared.missing);
        tally.wrong += int(compared.wrongAt.size() + std::size_t(compared.beyond));
    }
    say(tr("%1 Zellen offen, %2 falsch.").arg(tally.open).arg(tally.wrong));
}

// Closes the step once every cell and text is settled; otherwise it does nothing, so it may be
// called after any change. The score has to be read and the concealed values revealed before drop
// discards them.
void ExerciseDesk::finishWhenSolved()
{
    if (!exercise_ || !exercise_->solved() || !textsSolved())
        return;
    const exercise::Score score = this->score();
    const work::ExerciseScore record{step_, score.mistakes, score.hints, score.shown, score.milliseconds};
    lastScore_ = record;
    // Copied because a slot on stepSolved may open the next step, which overwrites step_. The
    // signal goes out after drop, so that slot finds no exercise open.
    const work::Step step = step_;
    revealConcealed();
    drop();
    say(tr("Gelöst: %1.").arg(stepName(step)));
    bar_->setVisible(modeOn());
    work_.recordExerciseSolved(record);
    Q_EMIT stepSolved(step);
    window_.focusFirstStepReady();
}

QString ExerciseDesk::statusText() const { return status_; }

namespace {

QString figuresOf(const work::ExerciseScore& score)
{
    // The calls to arg fill %1 to %4 in turn: 3, 1, 12 and 95000 ms read as 3 Fehler, 1 Tipps, 12
    // gezeigt, 95 s.
    return ExerciseDesk::tr("%1 Fehler, %2 Tipps, %3 gezeigt, %4 s")
        .arg(score.mistakes)
        .arg(score.hints)
        .arg(score.shown)
        .arg(score.milliseconds / 1000);
}

} // namespace

// Gives the running score while a step is open, then that of the step solved last, and an empty
// string before any is solved.
QString ExerciseDesk::scoreText() const
{
    if (exercise_) {
        const exercise::Score score = this->score();
        return stepName(step_) + QStringLiteral(": ") +
               figuresOf({step_, score.mistakes, score.hints, score.shown, score.milliseconds});
    }
    return lastScore_ ? stepName(lastScore_->step) + QStringLiteral(": ") + figuresOf(*lastScore_) : QString();
}

QString ExerciseDesk::summary() const
{
    QStringList lines{tr("Auswertung")};
    // Gathers sums only; its step is not read. With no scores recorded, the closing line shows
    // zeros.
    work::ExerciseScore total{};
    for (const work::ExerciseScore& score : work_.exerciseScores(direction_)) {
        lines << stepName(score.step) + QStringLiteral(": ") + figuresOf(score);
        total.mistakes += score.mistakes;
        total.hints += score.hints;
        total.shown += score.shown;
        total.milliseconds += score.milliseconds;
    }
    lines << tr("Zusammen: %1").arg(figuresOf(total));
    return lines.join(u'\n');
}

QString ExerciseDesk::stepName(work::Step step)
{
    using work::Step;
    switch (step) {
    case Step::DeriveKeys: return tr("Schlüsselableitung");
    case Step::LayBoard: return tr("Checkerboard");
    case Step::Encode: return tr("Codierung");
    case Step::WriteTable: return tr("Codesatz abholen");
    case Step::Transpose: return tr("Spalten-Transposition");
    case Step::MarkTriangles: return tr("Transpositions-Matrix");
    case Step::WriteIn: return tr("Einschreiben in die Dreiecksmatrix");
    case Step::ReadOut: return tr("Geheimtext auslesen");
    case Step::OpenCipherText: return tr("Kenngruppe");
    case Step::DeriveDecodingKeys: return tr("Schlüssel der Entschlüsselung");
    case Step::UndoSecondTransposition: return tr("Zweite Transposition rückgängig");
    case Step::UndoFirstTransposition: return tr("Erste Transposition rückgängig");
    case Step::ReadPlainText: return tr("Klartext");
    // Steps without an exercise name of their own, such as Restart, get this general word.
    default: return tr("Schritt");
    }
}

} // namespace exercise_view
