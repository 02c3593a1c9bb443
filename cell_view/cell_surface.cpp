#include "cell_view/cell_surface.h"

#include "cell_view/cell_accessible.h"

#include <QAccessible>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <optional>

namespace cells {
namespace {

QRect rectOf(const Cell& cell) { return {cell.left, cell.top, cell.width, cell.height}; }

constexpr QRgb kBevelLight = 0xFFFFFFFF;
constexpr QRgb kBevelShadow = 0xFF808080;
constexpr QRgb kOpenFrame = 0xFF404040;
constexpr QRgb kWrongBackground = 0xFFFF0000;
// Black shows on the light backgrounds, yellow on the dark and the coloured ones.
constexpr QRgb kFocusOuter = 0xFF000000;
constexpr QRgb kFocusInner = 0xFFFFFF00;

// The ring around a cell in which a text that reaches past the cell would show.
constexpr int kSpillMargin = 4;
// More looks than this in one grid means its texts are not few after all.
constexpr int kMaxTiles = 4096;
// Tiles are kept for device ratios in quarter steps (1, 1.25, 1.5, 2 ...): there every cell
// corner falls on a quarter of a device pixel, which floating point holds exactly.
constexpr int kMaxPeriod = 4;

void paintPanel(QPainter& painter, const QRect& rect, const Cell& cell)
{
    painter.fillRect(rect, QColor::fromRgb(QRgb(0xFF000000u | cell.background)));
    painter.setPen(QColor::fromRgba(kBevelLight));
    painter.drawLine(rect.topLeft(), rect.topRight());
    painter.drawLine(rect.topLeft(), rect.bottomLeft());
    painter.setPen(QColor::fromRgba(kBevelShadow));
    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
    painter.drawLine(rect.topRight(), rect.bottomRight());
}

void paintText(QPainter& painter, const QRect& rect, const Cell& cell, bool panel)
{
    if (cell.text.isEmpty())
        return;
    painter.setPen(QColor::fromRgb(QRgb(0xFF000000u | cell.fontColor)));
    const Qt::Alignment alignment = panel ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop);
    painter.drawText(rect, static_cast<int>(alignment), cell.text);
}

void paintCell(QPainter& painter, const QRect& rect, const Cell& cell, bool panel)
{
    if (panel)
        paintPanel(painter, rect, cell);
    paintText(painter, rect, cell, panel);
}

// A one-pixel ring along the inside of the rectangle, `inset` pixels in from its edge.
void fillRing(QPainter& painter, const QRect& rect, int inset, QRgb colour)
{
    const QRect ring = rect.adjusted(inset, inset, -inset, -inset);
    if (ring.width() < 2 || ring.height() < 2)
        return;
    const QColor color = QColor::fromRgba(colour);
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), color);
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), color);
    painter.fillRect(QRect(ring.left(), ring.top() + 1, 1, ring.height() - 2), color);
    painter.fillRect(QRect(ring.right(), ring.top() + 1, 1, ring.height() - 2), color);
}

// A cell still to be filled, or filled wrong: a box of its own that ignores the cell's
// colours, so that the learner's entries look alike wherever the exercise stands. All of it
// lies inside the cell's rectangle.
void paintExerciseBox(QPainter& painter, const QRect& rect, const Cell& cell)
{
    const bool open = cell.exercise == Exercise::Open;
    painter.fillRect(rect, QColor::fromRgba(open ? kOpenFrame : kWrongBackground));
    if (open) {
        painter.fillRect(rect.adjusted(1, 1, -1, -1), Qt::white);
    } else {
        // The stroke tells a wrong entry from a red cell to a learner who cannot tell red.
        painter.setPen(Qt::white);
        painter.drawLine(rect.topLeft() + QPoint(1, 1), rect.bottomRight() - QPoint(1, 1));
    }
    if (cell.text.isEmpty())
        return;
    if (!open) {
        // A ring of background around the text keeps the stroke off its strokes.
        painter.setPen(QColor::fromRgba(kWrongBackground));
        for (const QPoint step : {QPoint(-1, 0), QPoint(1, 0), QPoint(0, -1), QPoint(0, 1), QPoint(-1, -1),
                                  QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1)})
            painter.drawText(rect.translated(step), Qt::AlignCenter, cell.text);
    }
    painter.setPen(open ? Qt::black : Qt::white);
    painter.drawText(rect, Qt::AlignCenter, cell.text);
}

// The side of the corner mark of a cell filled by "Lösung zeigen".
int shownMarkSide(const QRect& rect) { return std::max(3, std::min(rect.width(), rect.height()) * 2 / 7); }

// A right-angled triangle in the top right corner, inside the bevel, in the text's colour,
// which is chosen to stand out from the background; black or white where it is the same.
void paintShownMark(QPainter& painter, const QRect& rect, const Cell& cell)
{
    const QRgb background = 0xFF000000u | cell.background;
    const QRgb ink = cell.fontColor != cell.background ? 0xFF000000u | cell.fontColor
                     : qGray(background) < 0x80                      ? kBevelLight
                                                                     : 0xFF000000u;
    const QColor colour = QColor::fromRgb(ink);
    const int side = shownMarkSide(rect);
    for (int row = 0; row < side; ++row) {
        const int length = side - row;
        painter.fillRect(QRect(rect.right() - length, rect.top() + 1 + row, length, 1), colour);
    }
}

// A right-angled triangle in the bottom left corner, inside the bevel, in the ink the shown
// mark takes: the cue besides the colour for cells a window marks. It keeps off the top
// right corner, where the shown mark goes.
void paintCornerMark(QPainter& painter, const QRect& rect, const Cell& cell)
{
    const QRgb background = 0xFF000000u | cell.background;
    const QRgb ink = cell.fontColor != cell.background ? 0xFF000000u | cell.fontColor
                     : qGray(background) < 0x80                      ? kBevelLight
                                                                     : 0xFF000000u;
    const QColor colour = QColor::fromRgb(ink);
    const int side = shownMarkSide(rect);
    for (int row = 0; row < side; ++row)
        painter.fillRect(QRect(rect.left() + 1, rect.bottom() - 1 - row, side - row, 1), colour);
}

// The keys that move the focus cell of a surface without an input.
std::optional<CellTable::Move> browseMove(const QKeyEvent& key)
{
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    using Move = CellTable::Move;
    if (modifiers == Qt::ControlModifier) {
        if (key.key() == Qt::Key_Home)
            return Move::First;
        if (key.key() == Qt::Key_End)
            return Move::Last;
        return std::nullopt;
    }
    if (modifiers != Qt::NoModifier)
        return std::nullopt;
    switch (key.key()) {
    case Qt::Key_Left:
        return Move::Left;
    case Qt::Key_Right:
        return Move::Right;
    case Qt::Key_Up:
        return Move::Up;
    case Qt::Key_Down:
        return Move::Down;
    case Qt::Key_Home:
        return Move::RowStart;
    case Qt::Key_End:
        return Move::RowEnd;
    case Qt::Key_PageUp:
        return Move::PageUp;
    case Qt::Key_PageDown:
        return Move::PageDown;
    default:
        return std::nullopt;
    }
}

// Solid and two pixels wide while typing goes to the cell; a thin dashed ring while the
// surface waits for the focus. Either way black and yellow, one of which shows on any
// background, and neither hides more of the cell than its bevel and the ring inside it.
void paintFocusFrame(QPainter& painter, const QRect& rect, bool focused)
{
    if (focused) {
        fillRing(painter, rect, 0, kFocusOuter);
        fillRing(painter, rect, 1, kFocusInner);
        return;
    }
    fillRing(painter, rect, 0, kFocusOuter);
    // Dashes of two pixels, yellow on the black ring.
    const QColor dash = QColor::fromRgba(kFocusInner);
    for (int x = rect.left(); x <= rect.right(); ++x) {
        if ((x - rect.left()) % 4 < 2) {
            painter.fillRect(QRect(x, rect.top(), 1, 1), dash);
            painter.fillRect(QRect(x, rect.bottom(), 1, 1), dash);
        }
    }
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
        if ((y - rect.top()) % 4 < 2) {
            painter.fillRect(QRect(rect.left(), y, 1, 1), dash);
            painter.fillRect(QRect(rect.right(), y, 1, 1), dash);
        }
    }
}

// The keys a learner uses in a grid; while a grid has the focus, the window's shortcuts on
// them (F1 opens the guide) give way. Alt and Ctrl with other keys stay the window's.
bool isGridKey(const QKeyEvent& key)
{
    if (key.matches(QKeySequence::Paste))
        return true;
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    const int code = key.key();
    if (modifiers == Qt::ControlModifier)
        return code == Qt::Key_Return || code == Qt::Key_Enter;
    if ((modifiers & ~Qt::ShiftModifier) != Qt::NoModifier)
        return false;
    switch (code) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    case Qt::Key_F1:
        return modifiers == Qt::NoModifier;
    default:
        break;
    }
    const QString text = key.text();
    return text.size() == 1 && text.at(0).isLetterOrNumber();
}

// At a scaled ratio a bevel line is wider than a device pixel and reaches into the pixels
// beside its cell, so a repaint there draws the cell too.
QRect reachOf(const Cell& cell) { return rectOf(cell).adjusted(-1, -1, 1, 1); }

int floorTo(int value, int step) { return value >= 0 ? value / step * step : -((step - 1 - value) / step * step); }
int ceilTo(int value, int step) { return -floorTo(-value, step); }
int modulo(int value, int step) { return value - floorTo(value, step); }
bool isWhole(qreal value) { return value == std::round(value); }

bool covers(const QImage& panel, int x, int y)
{
    return qAlpha(reinterpret_cast<const QRgb*>(panel.constScanLine(y))[x]) != 0;
}

// The device pixels a panel drawn on a transparent image covers.
QRect coveredBounds(const QImage& panel)
{
    QRect bounds;
    for (int y = 0; y < panel.height(); ++y) {
        for (int x = 0; x < panel.width(); ++x) {
            if (covers(panel, x, y))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

// True when the text drawn over the panel touched a pixel the panel does not cover.
bool inkBeyond(const QImage& panel, const QImage& inked)
{
    for (int y = 0; y < panel.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(inked.constScanLine(y));
        for (int x = 0; x < panel.width(); ++x) {
            if (qAlpha(line[x]) != 0 && !covers(panel, x, y))
                return true;
        }
    }
    return false;
}

// The pixels of `drawn` within `cut`, transparent where the panel does not cover; in
// `drawn`'s own format where the panel covers all of them.
QImage coveredPart(const QImage& drawn, const QImage& panel, const QRect& cut)
{
    QImage part = drawn.copy(cut);
    for (int y = cut.top(); y <= cut.bottom(); ++y) {
        for (int x = cut.left(); x <= cut.right(); ++x) {
            if (covers(panel, x, y))
                continue;
            if (part.format() != QImage::Format_ARGB32_Premultiplied)
                part = part.convertToFormat(QImage::Format_ARGB32_Premultiplied);
            part.setPixel(x - cut.left(), y - cut.top(), 0);
        }
    }
    return part;
}

} // namespace

// The image a paint event draws into, where copying tiles gives the same pixels as drawing:
// a 32-bit image painted over without opacity, the painter scaled by the image's ratio alone
// and shifted by whole logical pixels. The image's pixel grid repeats every `period` logical
// pixels, which are `unit` device pixels; `origin` is the surface's origin in the image's
// logical pixels.
struct CellSurface::DeviceGrid {
    QImage::Format format;
    qreal ratio;
    int period;
    int unit;
    QPoint origin;

    // The grid of the painter's image, or none where tiles cannot be used (a printer, a
    // rotated, zoomed or translucent painter, a ratio off the quarter steps).
    static std::optional<DeviceGrid> of(const QPainter& painter)
    {
        const QPaintEngine* engine = painter.paintEngine();
        if (!engine || engine->type() != QPaintEngine::Raster || !engine->paintDevice() ||
            engine->paintDevice()->devType() != QInternal::Image)
            return std::nullopt;
        const auto* image = static_cast<const QImage*>(engine->paintDevice());
        const QImage::Format format = image->format();
        if ((format != QImage::Format_RGB32 && format != QImage::Format_ARGB32_Premultiplied) ||
            painter.opacity() != 1.0 || painter.compositionMode() != QPainter::CompositionMode_SourceOver)
            return std::nullopt;
        const qreal ratio = image->devicePixelRatio();
        const QTransform& toDevice = painter.deviceTransform();
        if (toDevice.type() > QTransform::TxScale || toDevice.m11() != ratio || toDevice.m22() != ratio)
            return std::nullopt;
        int period = 1;
        while (period <= kMaxPeriod && !isWhole(ratio * period))
            ++period;
        const QPointF origin(toDevice.dx() / ratio, toDevice.dy() / ratio);
        if (period > kMaxPeriod || !isWhole(origin.x()) || !isWhole(origin.y()))
            return std::nullopt;
        return DeviceGrid{format, ratio, period, qRound(ratio * period), origin.toPoint()};
    }

    // The cell's top left corner in the image's logical pixels.
    QPoint cornerOf(const Cell& cell) const { return QPoint(cell.left, cell.top) + origin; }

    // Draws a panel cell into an image of its own, at this grid's ratio and with the cell's
    // phase on it, and keeps the device pixels the panel covers, cut at whole periods so
    // that the tile's corner lies on a device pixel corner. A text that touches pixels
    // beyond the panel makes no tile: there it blends with whatever lies beneath.
    Tile makeTile(const Cell& cell, const QFont& font) const
    {
        // The cell, a ring where spilt ink would show, rounded out to whole periods, so that
        // the area's corner lies on a device pixel corner here as in the image.
        const QPoint corner = cornerOf(cell);
        const QPoint areaCorner(floorTo(corner.x() - kSpillMargin, period), floorTo(corner.y() - kSpillMargin, period));
        const QPoint areaEnd(ceilTo(corner.x() + cell.width + kSpillMargin, period),
                             ceilTo(corner.y() + cell.height + kSpillMargin, period));
        const QRect rect(corner - areaCorner, QSize(cell.width, cell.height));
        auto withText = [&](QImage image) {
            QPainter painter(&image);
            painter.setFont(font);
            paintText(painter, rect, cell, true);
            painter.end();
            return image;
        };

        QImage panel(deviceLength(areaEnd.x() - areaCorner.x()), deviceLength(areaEnd.y() - areaCorner.y()),
                     QImage::Format_ARGB32_Premultiplied);
        panel.setDevicePixelRatio(ratio);
        panel.fill(Qt::transparent);
        QPainter painter(&panel);
        paintPanel(painter, rect, cell);
        painter.end();
        const QImage inked = withText(panel);
        const QRect covered = coveredBounds(panel);
        if (covered.isEmpty() || inkBeyond(panel, inked))
            return {};
        // Text blends as the image's own format blends it.
        const QImage drawn = inked.format() == format ? inked : withText(panel.convertToFormat(format));
        const QRect cut(QPoint(floorTo(covered.left(), unit), floorTo(covered.top(), unit)),
                        QPoint(ceilTo(covered.right() + 1, unit) - 1, ceilTo(covered.bottom() + 1, unit) - 1));
        QImage tile = coveredPart(drawn, panel, cut);
        tile.setDevicePixelRatio(ratio);
        return {tile, areaCorner - corner + cut.topLeft() / unit * period};
    }

private:
    int deviceLength(int logical) const { return logical / period * unit; }
};

QFont cellFont(const CellStyle& style)
{
    QFont font(style.fontFamily);
    font.setPixelSize(style.fontPixelSize);
    font.setBold(style.bold);
    return font;
}

CellSurface::CellSurface(QWidget* box) : QWidget(box)
{
    installCellAccessibility();
    // Named after the nearest named box, for the tab order's and the tests' lists.
    for (const QWidget* up = box; up; up = up->parentWidget()) {
        if (!up->objectName().isEmpty() && !up->objectName().startsWith(QLatin1String("qt_"))) {
            setObjectName(up->objectName() + QStringLiteral("Surface"));
            break;
        }
    }
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, box->width(), box->height());
    lower();
    box->installEventFilter(this);
}

CellSurface::~CellSurface()
{
    for (const Attached& attached : grids_)
        attached.grid->setObserver(nullptr);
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
    const Attached* attached = attachedOf(grid);
    return attached ? attached->hint : QString();
}

CellSurface::Attached* CellSurface::attachedOf(const CellGrid& grid)
{
    for (Attached& attached : grids_) {
        if (attached.grid == &grid)
            return &attached;
    }
    return nullptr;
}

const CellSurface::Attached* CellSurface::attachedOf(const CellGrid& grid) const
{
    return const_cast<CellSurface*>(this)->attachedOf(grid);
}

void CellSurface::setRole(const CellGrid& grid, GridRole role)
{
    if (Attached* attached = attachedOf(grid))
        attached->role = role;
}

GridRole CellSurface::roleOf(const CellGrid& grid) const
{
    const Attached* attached = attachedOf(grid);
    return attached ? attached->role : GridRole::Cells;
}

void CellSurface::setMeaning(const CellGrid& grid, Meaning meaning)
{
    if (Attached* attached = attachedOf(grid))
        attached->meaning = std::move(meaning);
}

QString CellSurface::descriptionOf(const CellGrid& grid, int index) const
{
    const Attached* attached = attachedOf(grid);
    if (!attached)
        return {};
    QStringList parts;
    if (const QString meaning = attached->meaning ? attached->meaning(index) : attached->hint; !meaning.isEmpty())
        parts << meaning;
    switch (grid.at(index).exercise) {
    case Exercise::None:
        break;
    case Exercise::Open:
        parts << tr("offen");
        break;
    case Exercise::Right:
        parts << tr("richtig");
        break;
    case Exercise::Wrong:
        parts << tr("falsch");
        break;
    case Exercise::Shown:
        parts << tr("gezeigt");
        break;
    }
    return parts.join(QStringLiteral(", "));
}

void CellSurface::setMarked(const CellGrid& grid, Marked marked)
{
    if (Attached* attached = attachedOf(grid)) {
        attached->marked = std::move(marked);
        update();
    }
}

bool CellSurface::isMarked(const CellGrid& grid, int index) const
{
    const Attached* attached = attachedOf(grid);
    return attached && attached->marked && attached->marked(index);
}

void CellSurface::setHeadsFrom(CellSurface* heads) { headsFrom_ = heads; }

std::vector<const CellGrid*> CellSurface::grids() const
{
    std::vector<const CellGrid*> result;
    result.reserve(grids_.size());
    for (const Attached& attached : grids_)
        result.push_back(attached.grid);
    return result;
}

int CellSurface::placeOf(const CellGrid& grid) const
{
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        if (grids_[i].grid == &grid)
            return int(i);
    }
    return -1;
}

const CellTable& CellSurface::table() const
{
    if (tableStale_) {
        table_ = CellTable(grids());
        tableStale_ = false;
    }
    return table_;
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

std::pair<const CellGrid*, int> CellSurface::cellAt(QPoint point) const
{
    // The last drawn lies on top.
    for (auto attached = grids_.crbegin(); attached != grids_.crend(); ++attached) {
        const CellGrid& grid = *attached->grid;
        for (int i = grid.size() - 1; i >= 0; --i) {
            const Cell& cell = grid.at(i);
            if (cell.visible && rectOf(cell).contains(point))
                return {&grid, i};
        }
    }
    return {nullptr, -1};
}

bool CellSurface::eventFilter(QObject* watched, QEvent* event)
{
    // Taking the mouse, the surface leaves the tooltip events to Qt, which passes them on
    // to the box.
    if (watched == parent() && event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const QString hint = hintAt(mapFromParent(help->pos())); !hint.isEmpty()) {
            QToolTip::showText(help->globalPos(), hint, parentWidget());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool CellSurface::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        const auto& key = *static_cast<QKeyEvent*>(event);
        if (input_ ? isGridKey(key) : browseMove(key).has_value()) {
            event->accept();
            return true;
        }
    }
    return QWidget::event(event);
}

void CellSurface::setInput(CellInput* input)
{
    input_ = input;
    setAttribute(Qt::WA_TransparentForMouseEvents, !input);
    updateFocusPolicy();
    if (!input && hasFocus())
        clearFocus();
}

void CellSurface::updateFocusPolicy()
{
    const bool hasCells = std::any_of(grids_.cbegin(), grids_.cend(), [](const Attached& a) { return a.grid->size() > 0; });
    setFocusPolicy(input_ ? Qt::StrongFocus : hasCells ? Qt::TabFocus : Qt::NoFocus);
}

void CellSurface::setFocusCell(const CellGrid* grid, int index)
{
    if (grid) {
        if (std::none_of(grids_.cbegin(), grids_.cend(), [grid](const Attached& a) { return a.grid == grid; }))
            qFatal("Cell surface: the grid \"%s\" is not attached", qUtf8Printable(grid->name()));
        grid->at(index); // stops the program for an index outside the grid
    } else {
        index = -1;
    }
    if (grid == focusGrid_ && index == focusIndex_)
        return;
    if (focusGrid_)
        updateCell(focusGrid_->at(focusIndex_));
    focusGrid_ = grid;
    focusIndex_ = index;
    if (focusGrid_)
        updateCell(focusGrid_->at(focusIndex_));
    announceFocus();
}

void CellSurface::announceFocus()
{
    if (!focusGrid_ || !hasFocus() || !QAccessible::isActive())
        return;
    const int place = table().placeOf(placeOf(*focusGrid_), focusIndex_);
    if (place < 0)
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(place);
    QAccessible::updateAccessibility(&focused);
}

bool CellSurface::browseKey(const QKeyEvent& event)
{
    const std::optional<CellTable::Move> move = browseMove(event);
    if (!move)
        return false;
    if (!focusGrid_) {
        focusFirstCell();
        return true;
    }
    const CellTable& cells = table();
    const int to = cells.moved(cells.placeOf(placeOf(*focusGrid_), focusIndex_), *move);
    if (to >= 0) {
        const CellTable::Place& place = cells.places()[std::size_t(to)];
        setFocusCell(grids_[std::size_t(place.grid)].grid, place.index);
    }
    return true;
}

void CellSurface::focusFirstCell()
{
    const CellTable& cells = table();
    const auto& places = cells.places();
    const auto first = std::find_if(places.cbegin(), places.cend(), [this](const CellTable::Place& place) {
        return grids_[std::size_t(place.grid)].role == GridRole::Cells;
    });
    if (first != places.cend())
        setFocusCell(grids_[std::size_t(first->grid)].grid, first->index);
    else if (!places.empty())
        setFocusCell(grids_[std::size_t(places.front().grid)].grid, places.front().index);
}

void CellSurface::mousePressEvent(QMouseEvent* event)
{
    const auto [grid, index] = input_ && event->button() == Qt::LeftButton
                                   ? cellAt(event->position().toPoint())
                                   : std::pair<const CellGrid*, int>{nullptr, -1};
    if (!grid) {
        // Beside the cells the click is the box's.
        event->ignore();
        return;
    }
    // Focused first, so that the receiver hears of the focus before the click.
    setFocus(Qt::MouseFocusReason);
    input_->cellClicked(*this, *grid, index);
}

void CellSurface::keyPressEvent(QKeyEvent* event)
{
    if (input_ ? input_->cellKeyPressed(*this, *event) : browseKey(*event))
        return;
    // Ignored, the key goes on to the box and the window.
    QWidget::keyPressEvent(event);
}

// Not QWidget's, which repaints the whole surface: only the focus frame changes.
void CellSurface::focusInEvent(QFocusEvent* event)
{
    if (focusGrid_)
        updateCell(focusGrid_->at(focusIndex_));
    if (input_) {
        input_->surfaceFocused(*this, event->reason());
    } else if (!focusGrid_) {
        // Reading goes on where it left off, where that cell still shows.
        if (readGrid_ && readGrid_->at(readIndex_).visible)
            setFocusCell(readGrid_, readIndex_);
        else
            focusFirstCell();
    }
    // After Qt's news of the surface's focus, which names no cell.
    QMetaObject::invokeMethod(this, &CellSurface::announceFocus, Qt::QueuedConnection);
}

void CellSurface::focusOutEvent(QFocusEvent*)
{
    // A cell read without an input shows its frame only while the surface has the focus.
    if (!input_ && focusGrid_) {
        readGrid_ = focusGrid_;
        readIndex_ = focusIndex_;
        setFocusCell(nullptr, -1);
        return;
    }
    if (focusGrid_)
        updateCell(focusGrid_->at(focusIndex_));
}

void CellSurface::attach(CellGrid& grid)
{
    Attached attached{&grid, cellFont(grid.style()), {}, {}, {}, GridRole::Cells, {}, {}, {}, {}};
    attached.texts.reserve(std::size_t(grid.size()));
    attached.visible.reserve(std::size_t(grid.size()));
    for (int i = 0; i < grid.size(); ++i) {
        attached.texts.push_back(grid.text(i));
        attached.visible.push_back(grid.at(i).visible);
    }
    grids_.push_back(std::move(attached));
    grid.setObserver(this);
    tableStale_ = true;
    updateFocusPolicy();
    update();
}

void CellSurface::cellChanged(const CellGrid& grid, int index)
{
    const Cell& cell = grid.at(index);
    const int gridPlace = placeOf(grid);
    if (gridPlace >= 0) {
        Attached& attached = grids_[std::size_t(gridPlace)];
        const auto at = std::size_t(index);
        if (at >= attached.texts.size()) {
            // A cell added: it follows the grid's last.
            attached.texts.push_back(cell.text);
            attached.visible.push_back(cell.visible);
            tableStale_ = reshaped_ = true;
            if (attached.texts.size() == 1)
                updateFocusPolicy();
        } else {
            if (attached.visible[at] != cell.visible) {
                attached.visible[at] = cell.visible;
                tableStale_ = reshaped_ = true;
            }
            if (attached.texts[at] != cell.text) {
                attached.texts[at] = cell.text;
                if (QAccessible::isActive())
                    renamed_.emplace_back(gridPlace, index);
            }
        }
        if (QAccessible::isActive())
            queueNews();
        else
            reshaped_ = false;
    }
    // Cells from creation can lie outside the surface's first size; grow to hold them.
    const QRect rect = rectOf(cell);
    if (!this->rect().contains(rect))
        resize(std::max(width(), rect.right() + 1), std::max(height(), rect.bottom() + 1));
    updateCell(cell);
}

void CellSurface::gridDestroyed(const CellGrid& grid)
{
    if (focusGrid_ == &grid) {
        focusGrid_ = nullptr;
        focusIndex_ = -1;
    }
    if (readGrid_ == &grid) {
        readGrid_ = nullptr;
        readIndex_ = -1;
    }
    std::erase_if(grids_, [&grid](const Attached& attached) { return attached.grid == &grid; });
    // The queued news name grids by their place, which has changed.
    renamed_.clear();
    tableStale_ = reshaped_ = true;
}

void CellSurface::queueNews()
{
    if (newsQueued_ || (renamed_.empty() && !reshaped_))
        return;
    newsQueued_ = true;
    QMetaObject::invokeMethod(this, &CellSurface::sendNews, Qt::QueuedConnection);
}

void CellSurface::sendNews()
{
    // Many cells at once, as a step writes a whole table, are news of the whole table.
    constexpr std::size_t kSingleNews = 64;
    newsQueued_ = false;
    if (reshaped_ || renamed_.size() > kSingleNews) {
        QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
    } else {
        for (const auto& [gridPlace, index] : renamed_) {
            const int place = table().placeOf(gridPlace, index);
            if (place < 0)
                continue;
            QAccessibleEvent renamed(this, QAccessible::NameChanged);
            renamed.setChild(place);
            QAccessible::updateAccessibility(&renamed);
        }
    }
    reshaped_ = false;
    renamed_.clear();
}

void CellSurface::updateCell(const Cell& cell)
{
    // With the ring around it, where a text that reached past the cell left its ink.
    update(rectOf(cell).adjusted(-kSpillMargin, -kSpillMargin, kSpillMargin, kSpillMargin));
}

void CellSurface::paintPanelCell(QPainter& painter, const DeviceGrid& device, Attached& attached, const Cell& cell)
{
    const QPoint corner = device.cornerOf(cell);
    const Look look{cell.text,
                    cell.background,
                    cell.fontColor,
                    cell.width,
                    cell.height,
                    device.format,
                    device.ratio,
                    modulo(corner.x(), device.period),
                    modulo(corner.y(), device.period)};
    auto tile = attached.tiles.constFind(look);
    if (tile == attached.tiles.cend()) {
        if (attached.tiles.size() >= kMaxTiles)
            attached.tiles.clear();
        tile = attached.tiles.insert(look, device.makeTile(cell, attached.resolvedFont));
    }
    if (tile->image.isNull())
        paintCell(painter, rectOf(cell), cell, true);
    else
        painter.drawImage(QPoint(cell.left, cell.top) + tile->offset, tile->image);
}

void CellSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    const QRect dirty = event->rect();
    const std::optional<DeviceGrid> device = DeviceGrid::of(painter);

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
            if (!cell.visible || !dirty.intersects(reachOf(cell)))
                continue;
            if (cell.exercise == Exercise::Open || cell.exercise == Exercise::Wrong) {
                // Few cells at a time: drawn straight.
                paintExerciseBox(painter, rectOf(cell), cell);
                continue;
            }
            if (panel && device)
                paintPanelCell(painter, *device, attached, cell);
            else
                paintCell(painter, rectOf(cell), cell, panel);
            if (cell.exercise == Exercise::Shown)
                paintShownMark(painter, rectOf(cell), cell);
            if (attached.marked && attached.marked(i))
                paintCornerMark(painter, rectOf(cell), cell);
        }
    }
    if (focusGrid_) {
        const Cell& cell = focusGrid_->at(focusIndex_);
        if (cell.visible && dirty.intersects(reachOf(cell)))
            paintFocusFrame(painter, rectOf(cell), hasFocus());
    }
}

} // namespace cells
