#include "cell_view/cell_surface.h"

#include <QHelpEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

namespace cells {
namespace {

QRect rectOf(const Cell& cell) { return {cell.left, cell.top, cell.width, cell.height}; }

constexpr QRgb kBevelLight = 0xFFFFFFFF;
constexpr QRgb kBevelShadow = 0xFF808080;

// The ring around a cell in which a text that reaches past the cell would show.
constexpr int kSpillMargin = 4;
// More looks than this in one grid means its texts are not few after all.
constexpr int kMaxTiles = 4096;

void paintCell(QPainter& painter, const QRect& rect, const Cell& cell, bool panel)
{
    if (panel) {
        painter.fillRect(rect, QColor::fromRgb(QRgb(0xFF000000u | cell.background)));
        painter.setPen(QColor::fromRgba(kBevelLight));
        painter.drawLine(rect.topLeft(), rect.topRight());
        painter.drawLine(rect.topLeft(), rect.bottomLeft());
        painter.setPen(QColor::fromRgba(kBevelShadow));
        painter.drawLine(rect.bottomLeft(), rect.bottomRight());
        painter.drawLine(rect.topRight(), rect.bottomRight());
    }
    if (cell.text.isEmpty())
        return;
    painter.setPen(QColor::fromRgb(QRgb(0xFF000000u | cell.fontColor)));
    const int flags = panel ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop);
    painter.drawText(rect, flags, cell.text);
}

// The 32-bit image the painter draws into, unscaled and painted over; anywhere else
// (a printer, a scaled or translucent painter) tiles are not used.
const QImage* tileImageOf(const QPainter& painter)
{
    const QPaintEngine* engine = painter.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
        engine->paintDevice()->devType() != QInternal::Image)
        return nullptr;
    const auto* image = static_cast<const QImage*>(engine->paintDevice());
    const bool plainFormat =
        image->format() == QImage::Format_RGB32 || image->format() == QImage::Format_ARGB32_Premultiplied;
    const QTransform& toDevice = painter.deviceTransform();
    const bool wholePixelShift = toDevice.type() <= QTransform::TxTranslate && toDevice.dx() == int(toDevice.dx()) &&
                                 toDevice.dy() == int(toDevice.dy());
    if (!plainFormat || !wholePixelShift || image->devicePixelRatio() != 1.0 || painter.opacity() != 1.0 ||
        painter.compositionMode() != QPainter::CompositionMode_SourceOver)
        return nullptr;
    return image;
}

// True when the two images differ only inside the margin-wide frame's interior.
bool sameRing(const QImage& before, const QImage& after, int margin)
{
    const QRect inner = before.rect().adjusted(margin, margin, -margin, -margin);
    for (int y = 0; y < before.height(); ++y) {
        const auto* lineBefore = reinterpret_cast<const QRgb*>(before.constScanLine(y));
        const auto* lineAfter = reinterpret_cast<const QRgb*>(after.constScanLine(y));
        for (int x = 0; x < before.width(); ++x) {
            if (lineBefore[x] != lineAfter[x] && !inner.contains(x, y))
                return false;
        }
    }
    return true;
}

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
    box->installEventFilter(this);
}

void CellSurface::setHint(const CellGrid& grid, const QString& hint)
{
    for (Attached& attached : grids_) {
        if (attached.grid == &grid)
            attached.hint = hint;
    }
}

QString CellSurface::hintOf(const CellGrid& grid) const
{
    for (const Attached& attached : grids_) {
        if (attached.grid == &grid)
            return attached.hint;
    }
    return {};
}

QString CellSurface::hintAt(QPoint point) const
{
    for (const Attached& attached : grids_) {
        for (int i = 0; i < attached.grid->size(); ++i) {
            const Cell& cell = attached.grid->at(i);
            if (cell.visible && rectOf(cell).contains(point))
                return attached.hint;
        }
    }
    return {};
}

bool CellSurface::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const QString hint = hintAt(mapFromParent(help->pos())); !hint.isEmpty()) {
            QToolTip::showText(help->globalPos(), hint, parentWidget());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CellSurface::attach(CellGrid& grid)
{
    grids_.push_back({&grid, cellFont(grid.style()), {}, {}, {}});
    grid.setObserver(this);
    update();
}

void CellSurface::cellChanged(const CellGrid& grid, int index)
{
    const Cell& cell = grid.at(index);
    // Cells from creation can lie outside the surface's first size; grow to hold them.
    const QRect rect = rectOf(cell);
    if (!this->rect().contains(rect))
        resize(std::max(width(), rect.right() + 1), std::max(height(), rect.bottom() + 1));
    // With the ring around it, so that a new look can be kept as a tile (paintPanelCell).
    update(rect.adjusted(-kSpillMargin, -kSpillMargin, kSpillMargin, kSpillMargin));
}

void CellSurface::paintPanelCell(QPainter& painter, const TileTarget& target, Attached& attached, const Cell& cell,
                                 const QRegion& dirty)
{
    const QRect rect = rectOf(cell);
    const Look look{cell.text, cell.background, cell.fontColor, cell.width, cell.height};
    if (const auto tile = attached.tiles.constFind(look); tile != attached.tiles.cend()) {
        if (tile->isNull())
            paintCell(painter, rect, cell, true);
        else
            painter.drawImage(rect.topLeft(), *tile);
        return;
    }

    // A panel covers its rectangle, so what it draws there does not depend on what lay
    // beneath. Its pixels are taken as drawn when the ring around it is painted in this
    // event too, so that a text reaching past the cell shows as a change in the ring.
    const QRect area = rect.adjusted(-kSpillMargin, -kSpillMargin, kSpillMargin, kSpillMargin);
    const QRect areaInImage = area.translated(target.offset);
    if (!target.image->rect().contains(areaInImage) || !QRegion(area).subtracted(dirty).isEmpty()) {
        paintCell(painter, rect, cell, true);
        return;
    }
    const QImage before = target.image->copy(areaInImage);
    paintCell(painter, rect, cell, true);
    const QImage after = target.image->copy(areaInImage);
    if (attached.tiles.size() >= kMaxTiles)
        attached.tiles.clear();
    attached.tiles.insert(look, sameRing(before, after, kSpillMargin)
                                    ? after.copy(kSpillMargin, kSpillMargin, cell.width, cell.height)
                                    : QImage());
}

void CellSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRegion& dirty = event->region();
    const QRect dirtyBounds = event->rect();

    const QImage* tileImage = tileImageOf(painter);
    // Tiles are copied only into images of the format they were taken from.
    if (tileImage && tileImage->format() != tileFormat_) {
        for (Attached& attached : grids_)
            attached.tiles.clear();
        tileFormat_ = tileImage->format();
    }
    const TileTarget target{tileImage, painter.deviceTransform().map(QPoint(0, 0))};

    for (Attached& attached : grids_) {
        const CellGrid& grid = *attached.grid;
        const bool panel = grid.style().panel;
        painter.setFont(attached.font);
        // The painter resolves the cell font against the surface's own, which may change.
        if (const QFont resolved = attached.font.resolve(font()); resolved != attached.resolvedFont) {
            attached.resolvedFont = resolved;
            attached.tiles.clear();
        }
        for (int i = 0; i < grid.size(); ++i) {
            const Cell& cell = grid.at(i);
            const QRect rect = rectOf(cell);
            if (!cell.visible || !dirtyBounds.intersects(rect))
                continue;
            if (panel && tileImage)
                paintPanelCell(painter, target, attached, cell, dirty);
            else
                paintCell(painter, rect, cell, panel);
        }
    }
}

} // namespace cells
