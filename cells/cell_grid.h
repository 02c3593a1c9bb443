#pragma once

#include "cells/cell.h"

#include <QStringList>

#include <cstddef>
#include <vector>

namespace cells {

class CellGrid;

// Told about every change of a cell, so that a view can redraw just that cell.
class CellObserver {
public:
    virtual ~CellObserver() = default;
    virtual void cellChanged(const CellGrid& grid, int index) = 0;
    // The grid is going: a view that outlives it lets go of it. An observer that goes first
    // unsets itself (setObserver(nullptr)).
    virtual void gridDestroyed(const CellGrid&) {}
};

// A fixed run of cells of one style, built once with its window. Indexes count from 0;
// a window that counts from 1 translates at its own accessors. An index outside the grid
// is a fault of the program, not of the user's input: it stops the program in every build
// type with a message naming the grid, so no write can ever land beside the grid and no
// exception can escape through Qt's event loop.
class CellGrid {
public:
    CellGrid(QString name, CellStyle style);
    ~CellGrid();
    CellGrid(const CellGrid&) = delete;
    CellGrid& operator=(const CellGrid&) = delete;

    // Creation only: appends a cell and returns its index.
    int add(const Cell& cell);
    void reserve(int count) { cells_.reserve(static_cast<std::size_t>(count)); }

    const QString& name() const { return name_; }
    const CellStyle& style() const { return style_; }
    int size() const { return int(cells_.size()); }
    const Cell& at(int index) const { return cells_[checked(index)]; }

    const QString& text(int index) const { return at(index).text; }
    // The texts of count cells from first on, or of the whole grid.
    QStringList texts(int first, int count) const;
    QStringList texts() const { return texts(0, size()); }
    void setText(int index, const QString& text);
    void setBackground(int index, Rgb colour);
    void setFontColor(int index, Rgb colour);
    void setVisible(int index, bool visible);
    void setExercise(int index, Exercise state);

    void setObserver(CellObserver* observer) { observer_ = observer; }

private:
    std::size_t checked(int index) const
    {
        if (index < 0 || index >= size()) [[unlikely]]
            indexOutside(index);
        return static_cast<std::size_t>(index);
    }
    [[noreturn]] void indexOutside(int index) const;

    template <typename Field, typename Value>
    void change(int index, Field Cell::*field, const Value& value);

    QString name_;
    CellStyle style_;
    std::vector<Cell> cells_;
    CellObserver* observer_ = nullptr;
};

} // namespace cells
