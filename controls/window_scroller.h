#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QFocusEvent;
class QScrollBar;
class QWidget;

namespace controls {

// The outer bounds a window takes on a screen whose available area is `area`: unchanged
// when they lie inside it, otherwise no larger than the area and moved into it.
QRect boundsWithin(QRect bounds, QRect area);

// The outer bounds of a window opened after one whose top-left corner is `previous`:
// unchanged when they lie inside the area; otherwise offset from the previous window by
// `step` (right and down), so that no window opens exactly over the one before it. Along a
// side the area can hold whole, the window keeps its length and goes back as far as it
// must; along a longer side it keeps the offset and is shortened to the area. Where the
// offset would leave less than half the area, the window starts at the area's corner.
QRect cascadedWithin(QRect bounds, QRect area, QPoint previous, QPoint step);

// Fitted bounds of a window whose layout needs `full`, grown by a scroll bar's extent where
// the window scrolls one way only and the area has room: the bar then takes no room from
// the layout, and the window need not scroll the other way too.
QRect withRoomForScrollBar(QRect fitted, QSize full, QRect area, int barExtent);

// Scroll bars for a window smaller than its fixed layout. The window's controls stay its
// children and keep their positions relative to it; scrolling moves them all together, so
// that finding a control by name and reading its place work as before. With the window at
// its full size no scroll bar shows and nothing moves.
// The view follows the keyboard: a control reached with Tab, Shift+Tab or its Alt+letter
// comes into view. Nothing else scrolls the window by itself: not a click, and not a step
// that moves the focus on (a disabled or hidden button hands it to the next control), so a
// control stays under the pointer for the next click.
class WindowScroller : public QObject {
public:
    WindowScroller(QWidget* window, QSize layoutSize);

    // The width of the vertical bar, the height of the horizontal one.
    int barExtent() const;
    // Room above the layout for a bar added after the controls were placed (a menu bar):
    // every control moves down by `height` and the layout grows by it.
    void makeRoomAbove(int height);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    void scrollTo(QPoint offset);
    void moveControls(QPoint delta);
    void reveal(QWidget* focused);
    // Whether a control that just got the focus was reached by the user's keyboard.
    bool reachedByKeyboard(const QFocusEvent& event) const;
    bool isOwnPart(const QWidget* widget) const;
    bool isInWindow(const QObject* object) const;

    QWidget* window_ = nullptr;
    QSize layoutSize_;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    QWidget* corner_ = nullptr;
    QSize view_;
    QPoint offset_;
    // Whether the control that lost the focus last could still have kept it.
    bool leftUsable_ = true;
};

} // namespace controls
