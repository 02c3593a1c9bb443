/*
 * Paints the cells of its attached grids and keeps itself large enough to show them. attach()
 * makes the surface the grid's observer, so later changes arrive in cellChanged(), which only
 * schedules a repaint; paintEvent() then reads the current cells from the grids. Grids are painted
 * in the order they were attached, so a later one covers an earlier one where cells overlap.
 */
#include "cells/cell_surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace cells {
namespace {

QRect rectOf(const Cell& cell) { return {cell.left, cell.top, cell.width, cell.height}; }

constexpr QRgb kBevelLight = 0xFFFFFFFF;
constexpr QRgb kBevelShadow = 0xFF808080;

} // namespace

QFont cellFont(const CellStyle& style)
{
    QFont font(style.fontFamily);
    font.setPixelSize(style.fontPixelSize);
    font.setBold(style.bold);
    return font;
}

CellSurface::CellSurface(QWidget* box) : QWidget(box)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, box->width(), box->height());
    lower();
}

void CellSurface::attach(CellGrid& grid)
{
    // A grid offers no way to change its style, so the font is made once here and not for each
    // paint.
    grids_.push_back({&grid, cellFont(grid.style())});
    grid.setObserver(this);
    // Cells added before the observer was set were never reported, hence one repaint of the whole
    // surface.
    update();
}

void CellSurface::cellChanged(const CellGrid& grid, int index)
{
    const Cell& cell = grid.at(index);
    // Cells from creation can lie outside the surface's first size; grow to hold them.
    const QRect rect = rectOf(cell);
    // QRect::right() is left + width - 1: a cell at 35 that is 15 wide has right() 49 and needs a
    // surface 50 wide. The surface grows this way but never shrinks.
    if (!this->rect().contains(rect))
        resize(std::max(width(), rect.right() + 1), std::max(height(), rect.bottom() + 1));
    update(rect);
}

void CellSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    for (const Attached& attached : grids_) {
        const CellGrid& grid = *attached.grid;
        const bool panel = grid.style().panel;
        painter.setFont(attached.font);
        for (int i = 0; i < grid.size(); ++i) {
            const Cell& cell = grid.at(i);
            const QRect rect = rectOf(cell);
            // Skipping a hidden cell is enough to make it vanish, since its old pixels are erased
            // before the paint event.
            if (!cell.visible || !dirty.intersects(rect))
                continue;
            if (panel) {
                painter.fillRect(rect, QColor::fromRgb(QRgb(0xFF000000u | cell.background)));
                painter.setPen(QColor::fromRgba(kBevelLight));
                painter.drawLine(rect.topLeft(), rect.topRight());
                painter.drawLine(rect.topLeft(), rect.bottomLeft());
                // The shadow lines come after the light ones, so the two corners they share,
                // bottom left and top right, end up in the shadow colour.
                painter.setPen(QColor::fromRgba(kBevelShadow));
                painter.drawLine(rect.bottomLeft(), rect.bottomRight());
                painter.drawLine(rect.topRight(), rect.bottomRight());
            }
            if (cell.text.isEmpty())
                continue;
            painter.setPen(QColor::fromRgb(QRgb(0xFF000000u | cell.fontColor)));
            const int flags = panel ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop);
            painter.drawText(rect, flags, cell.text);
        }
    }
}

} // namespace cells
