#pragma once

#include "cells/cell_grid.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <utility>
#include <vector>

class QKeyEvent;

namespace cells {

class CellSurface;

// Receives what the learner does on a surface that takes input.
class CellInput {
public:
    virtual ~CellInput() = default;
    // A click on a visible cell of an attached grid (any cell; the receiver decides).
    virtual void cellClicked(CellSurface& surface, const CellGrid& grid, int index) = 0;
    // A key pressed while the surface has the keyboard focus; true when the receiver took it.
    virtual bool cellKeyPressed(CellSurface& surface, const QKeyEvent& event) = 0;
    // The surface got the keyboard focus (Tab, Shift+Tab or a click); reason as Qt gives it.
    virtual void surfaceFocused(CellSurface& surface, Qt::FocusReason reason) = 0;
};

// One painting surface per group box: draws every cell of the grids attached to it in
// one paint event and repaints only the rectangle of a cell that changed. It covers its
// box and lies beneath the box's controls. Without an input it takes no input at all; with
// one it takes clicks on its cells and the keyboard focus, for exercises.
class CellSurface : public QWidget, public CellObserver {
    Q_OBJECT
public:
    explicit CellSurface(QWidget* box);

    // With an input the surface takes mouse clicks on its cells and the keyboard focus (also
    // by Tab); without one (nullptr, as at creation) it lets the mouse through and takes no
    // focus. Taking the input away from a focused surface clears its focus. The input must
    // outlive its use here.
    void setInput(CellInput* input);
    CellInput* input() const { return input_; }

    // The cell that shows the focus frame, or none (grid nullptr). The frame shows while a
    // cell is set, drawn thicker while the surface has the keyboard focus. The grid must be
    // attached and the index inside it; either fault stops the program, as a grid's index
    // does. Repaints only the old and the new cell.
    void setFocusCell(const CellGrid* grid, int index);
    const CellGrid* focusGrid() const { return focusGrid_; }
    int focusIndex() const { return focusIndex_; } // -1 with none

    // The visible cell of an attached grid at a point of the surface, {nullptr, -1} where
    // none; where cells overlap, the one drawn last (on top).
    std::pair<const CellGrid*, int> cellAt(QPoint point) const;

    // The grid must outlive the surface's use of it (both belong to the same window).
    void attach(CellGrid& grid);

    // The tooltip over the visible cells of an attached grid.
    void setHint(const CellGrid& grid, const QString& hint);
    QString hintOf(const CellGrid& grid) const;
    // The hint of the grid whose visible cell lies at the point, or an empty text.
    QString hintAt(QPoint point) const;

    void cellChanged(const CellGrid& grid, int index) override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    // Shows the hints, which reach the box through the surface or past it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // How the device pixels lie under the surface where tiles can be used (see the .cpp).
    struct DeviceGrid;
    // What a panel cell looks like on one device; equal keys draw equal pixels. Where the
    // device ratio is not whole, the cell's place on the device's pixel grid (its phase)
    // changes which pixels the cell covers, so it is part of the key.
    struct Look {
        QString text;
        Rgb background;
        Rgb fontColor;
        int width;
        int height;
        QImage::Format format;
        qreal ratio;
        int phaseX;
        int phaseY;
        bool operator==(const Look&) const = default;
        friend size_t qHash(const Look& look, size_t seed = 0)
        {
            return qHashMulti(seed, look.text, look.background, look.fontColor, look.width, look.height,
                              int(look.format), look.ratio, look.phaseX, look.phaseY);
        }
    };
    // A look's pixels at one device ratio: what drawing the cell puts into the device pixels
    // it covers, transparent in the others, and where the image lies from the cell's top left
    // corner. A null image marks a look whose text reaches past its cell; such a cell is
    // always drawn.
    struct Tile {
        QImage image;
        QPoint offset;
    };
    struct Attached {
        CellGrid* grid;
        QFont font;
        // Panel cells are drawn once per look and then copied: a grid shows few different
        // looks, and laying out a text costs far more than copying its pixels.
        QHash<Look, Tile> tiles;
        QFont resolvedFont;
        QString hint;
    };
    // Draws a panel cell from its tile, making the tile first for a new look.
    void paintPanelCell(QPainter& painter, const DeviceGrid& device, Attached& attached, const Cell& cell);
    // Schedules the repaint of a cell's rectangle with the ring a spilt text may reach.
    void updateCell(const Cell& cell);

    std::vector<Attached> grids_;
    CellInput* input_ = nullptr;
    const CellGrid* focusGrid_ = nullptr;
    int focusIndex_ = -1;
};

// The QFont of a cell style, with the size in pixels.
QFont cellFont(const CellStyle& style);

} // namespace cells
