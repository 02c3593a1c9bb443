#include "controls/group_box_frame_style.h"

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>

namespace controls {

namespace {

// Fusion's frame keeps 6 pixels at each side unstretched and begins 3 pixels below the top
// of the box, or below its title.
constexpr int kRing = 6;
constexpr int kGapAboveFrame = 3;
// A blend of 96 spans or more goes to Qt's thread pool, whose start costs more than the
// blend; bands of 32 rows stay well below that, also where the widget's clip splits rows.
constexpr int kRowsPerBand = 32;

bool movesByWholePixelsOnly(const QPainter& painter)
{
    const QTransform transform = painter.deviceTransform();
    return transform.type() <= QTransform::TxTranslate && transform.dx() == qRound(transform.dx())
           && transform.dy() == qRound(transform.dy());
}

// Pixels on a raster device only: a printer gets the base style's drawing.
bool drawsPlainly(const QPainter& painter)
{
    return painter.paintEngine() != nullptr && painter.paintEngine()->type() == QPaintEngine::Raster
           && painter.opacity() == 1.0 && painter.compositionMode() == QPainter::CompositionMode_SourceOver
           && movesByWholePixelsOnly(painter);
}

QImage filledImage(QSize size, QRgb colour)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace

GroupBoxFrameStyle::GroupBoxFrameStyle(QStyle* base) : QProxyStyle(base) {}

void GroupBoxFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const
{
    if (element == PE_FrameGroupBox && option != nullptr && painter != nullptr && drawsPlainly(*painter)) {
        const int top = frameTop(*option, widget);
        const QRect middle = option->rect.adjusted(kRing, top + kRing, -kRing, -kRing);
        if (const std::optional<QColor> colour = middle.isValid() ? middleColour(*option, widget, top) : std::nullopt) {
            drawRingAndFill(*option, *painter, widget, middle, *colour);
            ++filledFrames_;
            return;
        }
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
}

int GroupBoxFrameStyle::frameTop(const QStyleOption& option, const QWidget* widget) const
{
    const auto* box = qobject_cast<const QGroupBox*>(widget);
    if (box != nullptr && !box->isCheckable() && box->title().isEmpty())
        return kGapAboveFrame;
    return qMax(pixelMetric(PM_ExclusiveIndicatorHeight, &option, widget), option.fontMetrics.height())
           + kGapAboveFrame;
}

std::optional<QColor> GroupBoxFrameStyle::middleColour(const QStyleOption& option, const QWidget* widget,
                                                       int top) const
{
    const FrameKind kind{top, option.palette.cacheKey(), option.state.testFlag(State_Enabled)};
    if (const auto known = middleColours_.find(kind); known != middleColours_.end())
        return known->second;

    // A small frame drawn by the base on nothing gives the colour at its middle; on a
    // background, the base's frame and the filled one must agree in every pixel.
    QStyleOption probe(option);
    probe.rect = QRect(0, 0, 4 * kRing + 23, top + 4 * kRing + 18);
    const QRect middle = probe.rect.adjusted(kRing, top + kRing, -kRing, -kRing);
    const auto drawnByBase = [&](QRgb background) {
        QImage image = filledImage(probe.rect.size(), background);
        QPainter painter(&image);
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, &probe, &painter, widget);
        return image;
    };
    const QColor colour = QColor::fromRgba(qUnpremultiply(drawnByBase(0).pixel(middle.center())));
    constexpr QRgb kBackground = 0xffd4d0c8;
    QImage filled = filledImage(probe.rect.size(), kBackground);
    {
        QPainter painter(&filled);
        drawRingAndFill(probe, painter, widget, middle, colour);
    }
    std::optional<QColor> result;
    if (filled == drawnByBase(kBackground))
        result = colour;
    middleColours_.emplace(kind, result);
    return result;
}

void GroupBoxFrameStyle::drawRingAndFill(const QStyleOption& option, QPainter& painter, const QWidget* widget,
                                         const QRect& middle, const QColor& colour) const
{
    const auto drawRingClippedTo = [&](const QRegion& piece) {
        painter.save();
        painter.setClipRegion(piece, Qt::IntersectClip);
        QProxyStyle::drawPrimitive(PE_FrameGroupBox, &option, &painter, widget);
        painter.restore();
    };
    const int left = option.rect.left();
    const int width = option.rect.width();
    drawRingClippedTo(QRect(left, middle.top() - kRing, width, kRing));
    drawRingClippedTo(QRect(left, middle.bottom() + 1, width, kRing));
    // Band by band: the ring's two sides and the middle between them, which do not overlap.
    for (int row = middle.top(); row <= middle.bottom(); row += kRowsPerBand) {
        const int rows = qMin(kRowsPerBand, middle.bottom() - row + 1);
        drawRingClippedTo(QRegion(left, row, kRing, rows) + QRegion(middle.right() + 1, row, kRing, rows));
        painter.fillRect(QRect(middle.left(), row, middle.width(), rows), colour);
    }
}

void fillGroupBoxFrames()
{
    QApplication::setStyle(new GroupBoxFrameStyle(QStyleFactory::create(QApplication::style()->name())));
}

} // namespace controls
