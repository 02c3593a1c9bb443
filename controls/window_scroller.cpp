/*
 * Fits windows onto a screen and scrolls those smaller than their layout. The free functions only
 * compute bounds; the scroller reacts to the window's resize events by working out the bars and
 * their ranges. Scrolling by bar, wheel or keyboard focus ends in a bar's value change, and
 * scrollTo() then moves the controls by the difference from offset_. The controls' places, offset_
 * and the bar values must therefore agree, so code that moves controls by itself has to allow for
 * the current offset.
 */
#include "controls/window_scroller.h"

#include <QApplication>
#include <QFocusEvent>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <utility>

namespace controls {

namespace {

// How far to scroll so that [start, start + length) comes into [0, viewLength), start first.
int shiftToShow(int start, int length, int viewLength)
{
    // The negative shift scrolls back until the start lies at 0.
    if (start < 0)
        return start;
    // Scrolls just far enough to show the end, but not past the start. In a view of 100, start 90
    // with length 30 gives min(90, 20) = 20; with length 150 it gives min(90, 140) = 90, so the
    // start shows and the end is cut off.
    return std::min(start, std::max(0, start + length - viewLength));
}

} // namespace

QRect boundsWithin(QRect bounds, QRect area)
{
    if (area.contains(bounds))
        return bounds;
    const QSize size = bounds.size().boundedTo(area.size());
    // The size is already limited to the area, so the upper limit of the clamp cannot fall below
    // the lower one. In an area from 0, 1000 wide, a window 300 wide at 900 moves to 700.
    const int left = std::clamp(bounds.left(), area.left(), area.left() + area.width() - size.width());
    const int top = std::clamp(bounds.top(), area.top(), area.top() + area.height() - size.height());
    return {QPoint(left, top), size};
}

namespace {

// One axis of a cascaded window: from `wanted` on where its whole length fits, moved back
// where it fits the area only so, shortened where it is longer than the area. {start, length}
std::pair<int, int> cascadedSpan(int wanted, int length, int areaStart, int areaEnd)
{
    // areaEnd is exclusive. In an area from 0 to 1000, a length of 600 wanted at 300 stays there,
    // and wanted at 500 it moves back to 400. A length of 1200 wanted at 100 becomes {100, 900}.
    if (wanted + length <= areaEnd)
        return {wanted, length};
    if (length <= areaEnd - areaStart)
        return {areaEnd - length, length};
    return {wanted, areaEnd - wanted};
}

} // namespace

QRect cascadedWithin(QRect bounds, QRect area, QPoint previous, QPoint step)
{
    if (area.contains(bounds))
        return bounds;
    QPoint corner = previous + step;
    // QRect::right() is the last pixel inside, hence the + 1. In an area from 0, 1000 wide, a
    // corner at 520 leaves 480, less than half, so the cascade starts again at the area's corner
    // in both directions.
    if (!area.contains(corner) || area.right() + 1 - corner.x() < area.width() / 2 ||
        area.bottom() + 1 - corner.y() < area.height() / 2)
        corner = area.topLeft();
    const auto [left, width] = cascadedSpan(corner.x(), bounds.width(), area.left(), area.right() + 1);
    const auto [top, height] = cascadedSpan(corner.y(), bounds.height(), area.top(), area.bottom() + 1);
    return {left, top, width, height};
}

QRect withRoomForScrollBar(QRect fitted, QSize full, QRect area, int barExtent)
{
    QRect bounds = fitted;
    // A layout of 800 x 900 fitted to 800 x 600 needs only the vertical bar; with an extent of 16
    // the window becomes 816 wide, if the area allows. At most one of the two conditions can hold.
    if (fitted.height() < full.height() && fitted.width() == full.width())
        bounds.setWidth(std::min(fitted.width() + barExtent, area.width()));
    if (fitted.width() < full.width() && fitted.height() == full.height())
        bounds.setHeight(std::min(fitted.height() + barExtent, area.height()));
    // The added extent may have pushed an edge out of the area: 816 wide at 200 in an area from 0,
    // 1000 wide, moves to 184.
    bounds.moveLeft(std::min(bounds.left(), area.right() + 1 - bounds.width()));
    bounds.moveTop(std::min(bounds.top(), area.bottom() + 1 - bounds.height()));
    return bounds;
}

// The bars, the corner and this object are children of the window and are deleted with it. Nothing
// is arranged yet; that waits for the first resize event or makeRoomAbove().
WindowScroller::WindowScroller(QWidget* window, QSize layoutSize)
    : QObject(window),
      window_(window),
      layoutSize_(layoutSize),
      horizontal_(new QScrollBar(Qt::Horizontal, window)),
      vertical_(new QScrollBar(Qt::Vertical, window)),
      corner_(new QWidget(window)),
      view_(layoutSize)
{
    corner_->setAutoFillBackground(true);
    for (QScrollBar* bar : {horizontal_, vertical_}) {
        bar->hide();
        bar->setSingleStep(20);
        bar->setFocusPolicy(Qt::NoFocus);  // the window's tab order stays its controls'
        // Both values are read whichever bar moved, so the offset is complete.
        connect(bar, &QScrollBar::valueChanged, this,
                [this] { scrollTo({horizontal_->value(), vertical_->value()}); });
    }
    corner_->hide();
    // The focus events of the window's controls come here too, with their reasons.
    qApp->installEventFilter(this);
}

int WindowScroller::barExtent() const
{
    return vertical_->sizeHint().width();
}

bool WindowScroller::eventFilter(QObject* watched, QEvent* event)
{
    // The focus leaves one control before it enters the next, so the flag is set when the FocusIn
    // branch reads it. isInWindow() has established that the object is a widget, which the static
    // casts rely on.
    if (event->type() == QEvent::FocusOut && isInWindow(watched)) {
        const auto* leaving = static_cast<QWidget*>(watched);
        leftUsable_ = leaving->isEnabled() && leaving->isVisible();
    }
    if (event->type() == QEvent::FocusIn && isInWindow(watched)) {
        if (reachedByKeyboard(*static_cast<QFocusEvent*>(event)))
            reveal(static_cast<QWidget*>(watched));
        // Back to the default, so that a later FocusIn without a FocusOut before it is not judged
        // by an old value.
        leftUsable_ = true;
    }
    if (watched == window_ && event->type() == QEvent::Resize)
        arrange();
    if (watched == window_ && event->type() == QEvent::Wheel) {
        // The wheel over any part of the layout that does not take it itself scrolls the
        // window, sideways when the wheel turns sideways.
        auto* wheel = static_cast<QWheelEvent*>(event);
        QScrollBar* bar = wheel->angleDelta().x() != 0 ? horizontal_ : vertical_;
        // A bar with nothing to scroll leaves the event to its usual handling.
        if (bar->maximum() > 0) {
            QCoreApplication::sendEvent(bar, event);
            return true;
        }
    }
    return false;
}

void WindowScroller::arrange()
{
    const QSize area = window_->size();
    const int barWidth = vertical_->sizeHint().width();
    const int barHeight = horizontal_->sizeHint().height();
    // One bar can make the other necessary. With a layout of 800 x 600, bars of 16 and a window of
    // 810 x 500, the height is short; the vertical bar then leaves a width of 794, so the
    // horizontal bar is needed too and the view is 794 x 484.
    bool sideways = area.width() < layoutSize_.width();
    bool upright = area.height() < layoutSize_.height();
    // Each bar takes room from the other direction.
    sideways = sideways || (upright && area.width() - barWidth < layoutSize_.width());
    upright = upright || (sideways && area.height() - barHeight < layoutSize_.height());
    view_ = QSize(area.width() - (upright ? barWidth : 0), area.height() - (sideways ? barHeight : 0));

    // A smaller range can clamp the bar's value, which emits valueChanged and moves the controls
    // back. A window enlarged to full size thus returns to offset 0.
    horizontal_->setRange(0, sideways ? layoutSize_.width() - view_.width() : 0);
    horizontal_->setPageStep(view_.width());
    vertical_->setRange(0, upright ? layoutSize_.height() - view_.height() : 0);
    vertical_->setPageStep(view_.height());

    horizontal_->setGeometry(0, view_.height(), view_.width(), barHeight);
    vertical_->setGeometry(view_.width(), 0, barWidth, view_.height());
    corner_->setGeometry(view_.width(), view_.height(), barWidth, barHeight);
    horizontal_->setVisible(sideways);
    vertical_->setVisible(upright);
    corner_->setVisible(sideways && upright);
    // The bars are siblings of the controls, which could otherwise cover them when scrolled.
    for (QWidget* part : {static_cast<QWidget*>(horizontal_), static_cast<QWidget*>(vertical_), corner_})
        part->raise();
}

void WindowScroller::scrollTo(QPoint offset)
{
    // Controls move against the scrolling: going from offset 0 to 30 moves them by -30.
    const QPoint delta = offset_ - offset;
    if (delta.isNull())
        return;
    offset_ = offset;
    moveControls(delta);
}

void WindowScroller::moveControls(QPoint delta)
{
    for (QObject* child : window_->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // Only direct children are moved, since nested ones go with their parents. Dialogs owned
        // by the window keep their place on the screen.
        if (widget && !widget->isWindow() && !isOwnPart(widget))
            widget->move(widget->pos() + delta);
    }
}

void WindowScroller::makeRoomAbove(int height)
{
    // offset_ stays as it is, because the layout itself has moved, not the view. A bar that is
    // already a child of the window moves down too.
    moveControls({0, height});
    layoutSize_.rheight() += height;
    arrange();
}

bool WindowScroller::reachedByKeyboard(const QFocusEvent& event) const
{
    switch (event.reason()) {
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
        // Qt passes the focus on with the reason of a Tab when it takes it from a control
        // that is disabled or hidden; that is the program's doing, not the user's.
        return leftUsable_;
    case Qt::ShortcutFocusReason: return true;
    default: return false;
    }
}

void WindowScroller::reveal(QWidget* focused)
{
    if (isOwnPart(focused))
        return;
    // The place is measured as currently scrolled, so the shifts below are added to the bars'
    // present values.
    const QRect place(focused->mapTo(window_, QPoint(0, 0)), focused->size());
    horizontal_->setValue(horizontal_->value() + shiftToShow(place.left(), place.width(), view_.width()));
    vertical_->setValue(vertical_->value() + shiftToShow(place.top(), place.height(), view_.height()));
}

bool WindowScroller::isInWindow(const QObject* object) const
{
    const auto* widget = qobject_cast<const QWidget*>(object);
    // A control inside a dialog owned by this window has that dialog as its window() and does not
    // count.
    return widget && widget != window_ && widget->window() == window_;
}

bool WindowScroller::isOwnPart(const QWidget* widget) const
{
    return widget == horizontal_ || widget == vertical_ || widget == corner_;
}

} // namespace controls
