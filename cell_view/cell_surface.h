#pragma once

#include "cells/cell_grid.h"

#include <QFont>
#include <QHash>
#include <QImage>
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

    // The tooltip over the visible cells of an attached grid.
    void setHint(const CellGrid& grid, const QString& hint);
    QString hintOf(const CellGrid& grid) const;
    // The hint of the grid whose visible cell lies at the point, or an empty text.
    QString hintAt(QPoint point) const;

    void cellChanged(const CellGrid& grid, int index) override;

protected:
    void paintEvent(QPaintEvent* event) override;
    // Shows the hints: the surface lets the mouse through to its box.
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

    std::vector<Attached> grids_;
};

// The QFont of a cell style, with the size in pixels.
QFont cellFont(const CellStyle& style);

} // namespace cells
