#include "controls/form_base.h"

#include "controls/builders.h"
#include "controls/fonts.h"
#include "controls/window_scroller.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace controls {
namespace {

// Controls whose tops differ by no more than this stand on one line.
constexpr int kLineTolerance = 8;

// The child widgets of a box in reading order: by lines from the top, left to right in a line.
std::vector<QWidget*> inReadingOrder(QWidget* box)
{
    std::vector<QWidget*> children;
    for (QObject* child : box->children()) {
        if (auto* widget = qobject_cast<QWidget*>(child); widget && !widget->isWindow())
            children.push_back(widget);
    }
    std::stable_sort(children.begin(), children.end(), [](QWidget* a, QWidget* b) { return a->y() < b->y(); });
    std::vector<QWidget*> ordered;
    for (auto line = children.begin(); line != children.end();) {
        const int top = (*line)->y();
        const auto lineEnd =
            std::find_if(line, children.end(), [top](QWidget* w) { return w->y() - top > kLineTolerance; });
        std::stable_sort(line, lineEnd, [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
        ordered.insert(ordered.end(), line, lineEnd);
        line = lineEnd;
    }
    return ordered;
}

// A control that Tab stops at is taken whole; anything else is a box to look into.
void collectTabStops(QWidget* box, std::vector<QWidget*>& stops)
{
    for (QWidget* child : inReadingOrder(box)) {
        if (child->focusPolicy() & Qt::TabFocus)
            stops.push_back(child);
        else
            collectTabStops(child, stops);
    }
}

} // namespace

FormBase::FormBase(AppContext& context, const char* name, const QString& caption, QRect bounds)
    : context_(context), bounds_(bounds)
{
    setObjectName(QString::fromLatin1(name));
    setKind(this, "window");
    setWindowTitle(caption);
    setFont(windowFont());
    placeOuterBounds(bounds);
    new WindowScroller(this, size());
}

void FormBase::fitIntoScreen()
{
    placeOuterBounds(boundsWithin(bounds_, screen()->availableGeometry()));
}

void FormBase::placeOuterBounds(QRect outer)
{
    move(outer.topLeft());
    resize(outer.width() - 2 * kFrameSide, outer.height() - kFrameTop - kFrameSide);
}

void FormBase::setKeyRoles(QAbstractButton* cancel, std::vector<QAbstractButton*> defaults)
{
    cancelButton_ = cancel;
    defaultButtons_ = std::move(defaults);
}

void FormBase::keyPressEvent(QKeyEvent* event)
{
    auto usable = [](QAbstractButton* b) { return b && b->isEnabled() && b->isVisible(); };
    if (event->key() == Qt::Key_Escape && usable(cancelButton_)) {
        cancelButton_->click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()); focused && usable(focused)) {
            focused->click();
            return;
        }
        for (QAbstractButton* button : defaultButtons_) {
            if (usable(button)) {
                button->click();
                return;
            }
        }
    }
    QWidget::keyPressEvent(event);
}

void FormBase::orderTabsByLayout()
{
    std::vector<QWidget*> stops;
    collectTabStops(this, stops);
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
}

void FormBase::showInFront(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace controls
