#pragma once

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>

class QScrollBar;
class QWidget;

namespace controls {

// The outer bounds a window takes on a screen whose available area is `area`: unchanged
// when they lie inside it, otherwise no larger than the area and moved into it.
QRect boundsWithin(QRect bounds, QRect area);

// Scroll bars for a window smaller than its fixed layout. The window's controls stay its
// children and keep their positions relative to it; scrolling moves them all together, so
// that finding a control by name and reading its place work as before. With the window at
// its full size no scroll bar shows and nothing moves.
class WindowScroller : public QObject {
public:
    WindowScroller(QWidget* window, QSize layoutSize);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void arrange();
    void scrollTo(QPoint offset);
    void reveal(QWidget* focused);
    bool isOwnPart(const QWidget* widget) const;

    QWidget* window_ = nullptr;
    QSize layoutSize_;
    QScrollBar* horizontal_ = nullptr;
    QScrollBar* vertical_ = nullptr;
    QWidget* corner_ = nullptr;
    QSize view_;
    QPoint offset_;
};

} // namespace controls
