#pragma once

#include "cells/cell_grid.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QWidget>

#include <optional>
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
    // What a panel cell looks like; equal keys draw equal pixels.
    struct Look {
        QString text;
        Rgb background;
        Rgb fontColor;
        int width;
        int height;
        bool operator==(const Look&) const = default;
        friend size_t qHash(const Look& look, size_t seed = 0)
        {
            return qHashMulti(seed, look.text, look.background, look.fontColor, look.width, look.height);
        }
    };
    struct Attached {
        CellGrid* grid;
        QFont font;
        // Panel cells are drawn once per look and then copied: a grid shows few different
        // looks, and laying out a text costs far more than copying its pixels. A null image
        // marks a look whose text reaches past its cell; such a cell is always drawn.
        QHash<Look, QImage> tiles;
        QFont resolvedFont;
        QString hint;
    };
    // The image a paint event draws into, where copying tiles gives the same pixels as
    // drawing, and where the surface's origin lies in it.
    struct TileTarget {
        const QImage* image;
        QPoint offset;
    };
    // Draws a panel cell from its tile, or draws it and keeps its pixels as the tile.
    void paintPanelCell(QPainter& painter, const TileTarget& target, Attached& attached, const Cell& cell,
                        const QRegion& dirty);

    std::vector<Attached> grids_;
    std::optional<QImage::Format> tileFormat_;
};

// The QFont of a cell style, with the size in pixels.
QFont cellFont(const CellStyle& style);

} // namespace cells
