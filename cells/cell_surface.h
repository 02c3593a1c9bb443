#pragma once

#include "cells/cell_grid.h"

#include <QFont>
#include <QWidget>

#include <vector>

namespace cells {

// One painting surface per group box: draws every cell of the grids attached to it in
// one paint event and repaints only the rectangle of a cell that changed. It covers its
// box and lies beneath the box's controls; it takes no input.
class CellSurface : public QWidget, public CellObserver {
    Q_OBJECT
public:
    explicit CellSurface(QWidget* box);

    // The grid must outlive the surface's use of it (both belong to the same window).
    void attach(CellGrid& grid);

    void cellChanged(const CellGrid& grid, int index) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    struct Attached {
        CellGrid* grid;
        QFont font;
    };
    std::vector<Attached> grids_;
};

// The QFont of a cell style, with the size in pixels.
QFont cellFont(const CellStyle& style);

} // namespace cells
