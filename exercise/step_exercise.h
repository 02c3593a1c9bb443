#pragma once

#include "cells/cell_grid.h"

#include <QElapsedTimer>
#include <QList>
#include <QStringList>
#include <QString>

#include <functional>
#include <vector>

// An exercise: a step leaves some of the cells it wrote to the learner, who types them in and
// has them checked. The model knows each cell's solution, the learner's entry and its state;
// the cells show entry and state, so every view of a grid shows the exercise as it stands.
namespace exercise {

// What a cell takes from the keyboard: a digit, a letter or sign, any of them (a plain text
// with numbers in it), or a mark, which says whether the cell belongs to a marked region:
// X it does, - it does not.
enum class Takes { Digit, Letter, Any, Mark };

// The rule of one cell spelt out with its numbers, for "Tipp"; given the cell's index in its grid.
using HintOf = std::function<QString(int index)>;

// The cells of one grid a step leaves to the learner, in the order the step fills them.
struct Part {
    cells::CellGrid* grid = nullptr;
    QList<int> indexes;
    Takes takes = Takes::Digit;
    HintOf hint;
    // What the learner types for each index, where that is not the cell's text (a mark for
    // a cell the step coloured); empty: the cells' texts.
    QStringList solutions = {};
};

// How one step went: wrong cells found at checks, hints asked for, cells shown, time taken.
struct Score {
    int mistakes = 0;
    int hints = 0;
    int shown = 0;
    qint64 milliseconds = 0;
    bool operator==(const Score&) const = default;
};

// The cells still to fill or mend.
struct Tally {
    int open = 0;
    int wrong = 0;
    bool operator==(const Tally&) const = default;
};

class StepExercise {
public:
    // Takes over the cells of the parts as the step has just written them: each cell's text and
    // colours are its solution; the cell then shows open and empty. Positions count through the
    // parts in their order.
    explicit StepExercise(std::vector<Part> parts);
    StepExercise(const StepExercise&) = delete;
    StepExercise& operator=(const StepExercise&) = delete;

    int size() const { return int(targets_.size()); }
    // The position of a grid's cell, or -1 where the cell is not part of the exercise.
    int positionOf(const cells::CellGrid& grid, int index) const;
    const cells::CellGrid& gridAt(int position) const { return *target(position).grid; }
    int indexAt(int position) const { return target(position).index; }
    Takes takes(int position) const { return target(position).takes; }
    QString solution(int position) const { return target(position).solution.text; }
    QString entry(int position) const { return target(position).entry; }
    cells::Exercise state(int position) const;

    // Whether the cell takes the character: a digit in a digit cell, a letter or sign in a letter cell.
    bool accepts(int position, QChar character) const;
    // Puts the character into the cell (letters in capitals); refused (false) when the cell does
    // not take it or was shown. checkNow marks the cell right or wrong at once.
    bool enter(int position, QChar character, bool checkNow);
    // Empties a cell the learner filled; a shown cell stays.
    void erase(int position);
    // Marks every filled cell right or wrong; each wrong cell counts as a mistake.
    Tally check();
    Tally tally() const;
    // The rule of the cell with its numbers; counts as a hint.
    QString hint(int position);
    // Fills the cell, or every cell not yet right, with its solution, marked shown.
    void show(int position);
    void showAll();
    // Every cell right or shown.
    bool solved() const;
    Score score() const;

private:
    struct Solution {
        // What the learner types, and the cell's text once right or shown.
        QString text;
        QString cellText;
        cells::Rgb background = 0;
        cells::Rgb fontColor = 0;
    };
    struct Target {
        cells::CellGrid* grid = nullptr;
        int index = 0;
        Takes takes = Takes::Digit;
        const HintOf* hint = nullptr;
        Solution solution;
        QString entry;
    };
    const Target& target(int position) const { return targets_.at(std::size_t(position)); }
    Target& target(int position) { return targets_.at(std::size_t(position)); }
    // Shows the target's entry with the given state, the solution's colours where it is right or shown.
    void showAs(Target& target, cells::Exercise state);
    bool markChecked(Target& target);
    void stopClockWhenSolved();

    std::vector<Part> parts_;
    std::vector<Target> targets_;
    Score score_;
    QElapsedTimer clock_;
};

} // namespace exercise
