/*
 * Turns cells that a step has just filled into an exercise, then takes, checks and scores the
 * learner's entries. The constructor copies each solution before it empties the cells. Entries are
 * kept in the targets, but a cell's state is stored only in its grid, so both are updated together
 * through showAs. The grids are not owned and must outlive the exercise. The clock runs from
 * construction until every cell is right or shown.
 */
#include "exercise/step_exercise.h"

namespace exercise {

using cells::Exercise;

// Two passes: all solutions are copied before a cell is emptied, so a cell listed twice still
// yields its text. Targets point to the hints inside parts_, which therefore must not change
// afterwards.
StepExercise::StepExercise(std::vector<Part> parts) : parts_(std::move(parts))
{
    for (const Part& part : parts_) {
        for (qsizetype i = 0; i < part.indexes.size(); ++i) {
            const cells::Cell& cell = part.grid->at(part.indexes[i]);
            const QString solution = i < part.solutions.size() ? part.solutions[i] : cell.text;
            targets_.push_back({part.grid, part.indexes[i], part.takes, &part.hint,
                                {solution, cell.text, cell.background, cell.fontColor}, QString()});
        }
    }
    for (Target& target : targets_)
        showAs(target, Exercise::Open);
    clock_.start();
}

int StepExercise::positionOf(const cells::CellGrid& grid, int index) const
{
    for (int position = 0; position < size(); ++position) {
        if (targets_[std::size_t(position)].grid == &grid && targets_[std::size_t(position)].index == index)
            return position;
    }
    return -1;
}

Exercise StepExercise::state(int position) const
{
    const Target& t = target(position);
    return t.grid->at(t.index).exercise;
}

bool StepExercise::accepts(int position, QChar character) const
{
    switch (target(position).takes) {
    case Takes::Digit:
        return character >= u'0' && character <= u'9';
    case Takes::Any:
        return !character.isSpace() && character.isPrint();
    case Takes::Mark:
        return character == u'x' || character == u'X' || character == u'-';
    case Takes::Letter:
        break;
    }
    // Letter cells end up here: signs such as . and / are taken, digits and spaces are not.
    return !character.isDigit() && !character.isSpace() && character.isPrint();
}

bool StepExercise::enter(int position, QChar character, bool checkNow)
{
    Target& t = target(position);
    if (!accepts(position, character) || state(position) == Exercise::Shown)
        return false;
    // Capitals let a typed x match the mark X. An entry is one character, so a solution must be
    // one too, in capitals if a letter.
    t.entry = QString(character.toUpper());
    if (checkNow)
        markChecked(t);
    else
        showAs(t, Exercise::Open);
    stopClockWhenSolved();
    return true;
}

void StepExercise::erase(int position)
{
    Target& t = target(position);
    if (state(position) == Exercise::Shown)
        return;
    t.entry.clear();
    showAs(t, Exercise::Open);
}

bool StepExercise::markChecked(Target& t)
{
    const bool right = t.entry == t.solution.text;
    showAs(t, right ? Exercise::Right : Exercise::Wrong);
    return right;
}

Tally StepExercise::check()
{
    for (Target& t : targets_) {
        // Blank and shown cells are not judged. A cell still wrong at the next check counts as a
        // mistake again.
        if (t.entry.isEmpty() || t.grid->at(t.index).exercise == Exercise::Shown)
            continue;
        if (!markChecked(t))
            ++score_.mistakes;
    }
    stopClockWhenSolved();
    return tally();
}

Tally StepExercise::tally() const
{
    Tally tally;
    for (int position = 0; position < size(); ++position) {
        const Exercise s = state(position);
        if (s == Exercise::Wrong)
            ++tally.wrong;
        else if (s == Exercise::Open)
            ++tally.open;
    }
    return tally;
}

QString StepExercise::hint(int position)
{
    const Target& t = target(position);
    ++score_.hints;
    // Calling an empty std::function would throw, so a part without a hint gives an empty text.
    return *t.hint ? (*t.hint)(t.index) : QString();
}

void StepExercise::show(int position)
{
    Target& t = target(position);
    const Exercise s = state(position);
    // Skipping these cells keeps showAll from counting cells that it did not have to fill.
    if (s == Exercise::Right || s == Exercise::Shown)
        return;
    t.entry = t.solution.text;
    showAs(t, Exercise::Shown);
    ++score_.shown;
    stopClockWhenSolved();
}

void StepExercise::showAll()
{
    for (int position = 0; position < size(); ++position)
        show(position);
}

bool StepExercise::solved() const
{
    for (int position = 0; position < size(); ++position) {
        const Exercise s = state(position);
        if (s != Exercise::Right && s != Exercise::Shown)
            return false;
    }
    return true;
}

Score StepExercise::score() const
{
    Score score = score_;
    // A running clock gives the time so far; once stopped, the stored time stands.
    if (clock_.isValid())
        score.milliseconds = clock_.elapsed();
    return score;
}

void StepExercise::showAs(Target& t, Exercise state)
{
    const bool solutionLook = state == Exercise::Right || state == Exercise::Shown;
    // Right and shown cells get back the step's own text, which for a mark can differ from the
    // typed X or -.
    t.grid->setText(t.index, solutionLook ? t.solution.cellText : t.entry);
    t.grid->setBackground(t.index, t.solution.background);
    t.grid->setFontColor(t.index, t.solution.fontColor);
    t.grid->setExercise(t.index, state);
}

void StepExercise::stopClockWhenSolved()
{
    if (clock_.isValid() && solved()) {
        score_.milliseconds = clock_.elapsed();
        // Invalidating the clock fixes the time at the first full solution; reopening a cell later
        // does not restart it.
        clock_.invalidate();
    }
}

} // namespace exercise
