/*
 * Stores a grid's cells and reports changes to at most one observer. The setters share one path
 * that checks the index, compares, writes and then notifies.
 */
#include "cells/cell_grid.h"

#include <QtGlobal>

namespace cells {

CellGrid::CellGrid(QString name, CellStyle style) : name_(std::move(name)), style_(std::move(style)) {}

CellGrid::~CellGrid()
{
    // Runs before the members are destroyed, so the observer can still read the grid during the
    // call.
    if (observer_)
        observer_->gridDestroyed(*this);
}

int CellGrid::add(const Cell& cell)
{
    cells_.push_back(cell);
    const int index = size() - 1;
    // The cell is stored first, so the observer finds it at this index.
    if (observer_)
        observer_->cellChanged(*this, index);
    return index;
}

void CellGrid::indexOutside(int index) const
{
    qFatal("Cell grid \"%s\": index %d is outside the grid of %d cells", qUtf8Printable(name_), index, size());
}

template <typename Field, typename Value>
void CellGrid::change(int index, Field Cell::*field, const Value& value)
{
    Cell& cell = cells_[checked(index)];
    // Setting an equal value sends no notice, which spares the view a needless repaint.
    if (cell.*field == value)
        return;
    cell.*field = value;
    if (observer_)
        observer_->cellChanged(*this, index);
}

void CellGrid::setText(int index, const QString& text) { change(index, &Cell::text, text); }
void CellGrid::setBackground(int index, Rgb colour) { change(index, &Cell::background, colour); }
void CellGrid::setFontColor(int index, Rgb colour) { change(index, &Cell::fontColor, colour); }
void CellGrid::setVisible(int index, bool visible) { change(index, &Cell::visible, visible); }
void CellGrid::setExercise(int index, Exercise state) { change(index, &Cell::exercise, state); }

QStringList CellGrid::texts(int first, int count) const
{
    QStringList result;
    result.reserve(count);
    // Each index is checked by text(), so a range running past the end stops the program.
    for (int i = first; i < first + count; ++i)
        result << text(i);
    return result;
}

} // namespace cells
