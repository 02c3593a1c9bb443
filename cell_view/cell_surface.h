#pragma once

#include "cell_view/cell_table.h"
#include "cells/cell_grid.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>
#include <vector>

class QKeyEvent;

namespace cells {

class CellSurface;

// What a grid's cells are to a screen reader: cells of the table, or the heads of its
// columns or rows, which it reads out with the cells beneath or beside them.
enum class GridRole : quint8 { Cells, ColumnHeads, RowHeads };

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
// box and lies beneath the box's controls. Without an input it lets the mouse through and
// takes the keyboard focus by Tab alone, where the arrow keys move a focus cell over its
// cells for reading; with one it takes clicks on its cells and passes the keys on, for
// exercises. To a screen reader it is a table of its visible cells (see CellTable).
class CellSurface : public QWidget, public CellObserver {
    Q_OBJECT
public:
    explicit CellSurface(QWidget* box);
    // Lets go of the grids that are still there, which no longer tell it of their changes.
    ~CellSurface() override;

    // With an input the surface takes mouse clicks on its cells and the keyboard focus (also
    // by Tab); without one (nullptr, as at creation) it lets the mouse through and takes the
    // focus by Tab only, once it has cells. Taking the input away from a focused surface
    // clears its focus. The input must outlive its use here.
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

    // What the cells of an attached grid are: Cells unless set.
    void setRole(const CellGrid& grid, GridRole role);
    GridRole roleOf(const CellGrid& grid) const;
    // What a cell means, for a screen reader's description; without one the grid's hint says it.
    using Meaning = std::function<QString(int index)>;
    void setMeaning(const CellGrid& grid, Meaning meaning);
    // The meaning, then the cell's place in an exercise.
    QString descriptionOf(const CellGrid& grid, int index) const;
    // Cells that carry a corner mark besides their colour, so that colour is never the only
    // cue. The surface asks while it paints a cell: whatever decides must change only with
    // the cells of the grid, whose changes repaint them.
    using Marked = std::function<bool(int index)>;
    void setMarked(const CellGrid& grid, Marked marked);
    bool isMarked(const CellGrid& grid, int index) const;

    // Heads drawn on another surface, as where a box keeps the column heads in place over rows
    // that scroll: that surface's head cells head the cells of this one they stand over or
    // beside on the screen. Both surfaces belong to one window; nullptr for none, as at creation.
    void setHeadsFrom(CellSurface* heads);
    CellSurface* headsFrom() const { return headsFrom_; }

    // The attached grids in their order, and a grid's place among them (-1 for one not attached).
    std::vector<const CellGrid*> grids() const;
    int placeOf(const CellGrid& grid) const;
    // The visible cells as rows and columns, made anew after a cell was added, hidden or shown.
    const CellTable& table() const;

    void cellChanged(const CellGrid& grid, int index) override;
    // A window's grids go before its widgets, whose closing may still take the focus away.
    void gridDestroyed(const CellGrid& grid) override;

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
        GridRole role = GridRole::Cells;
        Meaning meaning;
        Marked marked;
        // The texts and visibility last seen, which tell a change of text or of the table's
        // shape from a change of colour.
        std::vector<QString> texts;
        std::vector<bool> visible;
    };
    Attached* attachedOf(const CellGrid& grid);
    const Attached* attachedOf(const CellGrid& grid) const;
    void updateFocusPolicy();
    // Moves the focus cell without an input; true when the key was one that moves it.
    bool browseKey(const QKeyEvent& event);
    // The first cell of the table's cells, else its first cell.
    void focusFirstCell();
    // Tells a screen reader which cell has the focus, while the surface has it.
    void announceFocus();
    // Queues the screen reader's news of changed cells and sends it once the change is done.
    void queueNews();
    void sendNews();
    // Draws a panel cell from its tile, making the tile first for a new look.
    void paintPanelCell(QPainter& painter, const DeviceGrid& device, Attached& attached, const Cell& cell);
    // Schedules the repaint of a cell's rectangle with the ring a spilt text may reach.
    void updateCell(const Cell& cell);

    std::vector<Attached> grids_;
    CellInput* input_ = nullptr;
    const CellGrid* focusGrid_ = nullptr;
    int focusIndex_ = -1;
    // Where reading left off when the focus went, to start there on coming back.
    const CellGrid* readGrid_ = nullptr;
    int readIndex_ = -1;
    QPointer<CellSurface> headsFrom_;
    mutable CellTable table_;
    mutable bool tableStale_ = true;
    // Cells whose text changed (grid place, index), and whether the table's shape did.
    std::vector<std::pair<int, int>> renamed_;
    bool reshaped_ = false;
    bool newsQueued_ = false;
};

// The QFont of a cell style, with the size in pixels.
QFont cellFont(const CellStyle& style);

} // namespace cells
