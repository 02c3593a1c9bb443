/*
 * Gives the windows their common frame: placement on the screen, key handling, tab order and the
 * movement of focus through a sequence of step buttons. The outer bounds, frame included, are kept
 * in bounds_, and each placement is worked out from them and ends in placeOuterBounds. Key roles
 * and step order are registered by the window and consulted on later key presses and clicks, with
 * usable() deciding which buttons count at that moment.
 */
#include "controls/form_base.h"

#include "controls/builders.h"
#include "controls/fonts.h"
#include "controls/window_scroller.h"

#include <QKeyEvent>
#include <QMenuBar>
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
        // A line is measured from its topmost control, not from neighbour to neighbour: tops 10,
        // 16 and 20 give one line of 10 and 16, while 20 starts the next. The first control always
        // belongs to its line, so the loop advances.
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
    // The scroller receives the inner size, so it has to be created after the bounds have been
    // applied.
    scroller_ = new WindowScroller(this, size());
}

void FormBase::fitIntoScreen()
{
    // Fitting starts from bounds_ rather than the present geometry, so repeated calls do not
    // shrink or shift the window further.
    const QRect area = screen()->availableGeometry();
    placeFitted(boundsWithin(bounds_, area), area);
}

void FormBase::fitIntoScreenAfter(const FormBase& previous)
{
    const QRect area = screen()->availableGeometry();
    placeFitted(cascadedWithin(bounds_, area, previous.pos(), QPoint(kFrameTop, kFrameTop)), area);
}

void FormBase::placeFitted(QRect fitted, QRect area)
{
    placeOuterBounds(withRoomForScrollBar(fitted, bounds_.size(), area, scroller_->barExtent()));
}

void FormBase::placeOuterBounds(QRect outer)
{
    // move() positions the frame but resize() sets the area inside it, so the frame is subtracted:
    // a side strip left and right, the title at the top and a strip of side width below.
    move(outer.topLeft());
    resize(outer.width() - 2 * kFrameSide, outer.height() - kFrameTop - kFrameSide);
}

void FormBase::putMenuBarAbove(QMenuBar* bar)
{
    const int height = bar->sizeHint().height();
    scroller_->makeRoomAbove(height);
    bar->setGeometry(0, 0, width(), height);
    // The window grows by the bar's height, so the contents keep their room. This returns the
    // window to its unfitted bounds, so fitting into the screen must come afterwards. A second
    // call would add the height again.
    bounds_.setHeight(bounds_.height() + height);
    placeOuterBounds(bounds_);
}

void FormBase::setKeyRoles(QAbstractButton* cancel, std::vector<QAbstractButton*> defaults)
{
    cancelButton_ = cancel;
    // Order matters: Enter clicks the first usable button in this list.
    defaultButtons_ = std::move(defaults);
}

namespace {
// A button also counts as invisible while its window or a box around it is hidden.
bool usable(const QAbstractButton* button) { return button && button->isEnabled() && button->isVisible(); }
} // namespace

void FormBase::setStepOrder(std::vector<QAbstractButton*> steps, std::vector<QAbstractButton*> openers)
{
    steps_ = std::move(steps);
    // Slots run in the order they were connected. Handlers connected before this call have
    // finished, and enabled or disabled buttons, by the time the focus moves.
    for (std::size_t i = 0; i < steps_.size(); ++i)
        connect(steps_[i], &QAbstractButton::clicked, this, [this, i] { focusStepAfter(int(i)); });
    for (QAbstractButton* opener : openers)
        connect(opener, &QAbstractButton::clicked, this, [this] { focusStepAfter(-1); });
}

void FormBase::focusStepAfter(int done)
{
    // A step to be pressed again may have put the focus where its input needs mending.
    if (keepsFocus_ && keepsFocus_())
        return;
    QWidget* focused = focusWidget();
    // The focus stays in an input field only while the finished step can be pressed again; a
    // focused button does not hold it.
    if (done >= 0 && usable(steps_[std::size_t(done)]) && focused && !qobject_cast<QAbstractButton*>(focused))
        return;
    const int count = int(steps_.size());
    // The steps after the one done, then that one again, then those before it.
    std::vector<int> candidates;
    // With four steps and done = 1 the order tried is 2, 3, 1, 0. With done = -1, as after an
    // opener, it is 0, 1, 2, 3.
    for (int i = done + 1; i < count; ++i)
        candidates.push_back(i);
    if (done >= 0)
        candidates.push_back(done);
    for (int i = 0; i < done; ++i)
        candidates.push_back(i);
    for (int i : candidates) {
        if (usable(steps_[std::size_t(i)])) {
            steps_[std::size_t(i)]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (focused)
        focused->clearFocus();
}

void FormBase::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        // Without a usable cancel button Escape closes the window, except one that takes part in
        // quitting the application. The key is consumed in either case.
        if (usable(cancelButton_))
            cancelButton_->click();
        else if (!testAttribute(Qt::WA_QuitOnClose))
            close();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A focused push button takes precedence over the defaults. If no button is usable, the
        // key goes to the base class.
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
    // Chains each stop to the one before it, so the controls must already exist and be in place.
    for (std::size_t i = 1; i < stops.size(); ++i)
        setTabOrder(stops[i - 1], stops[i]);
}

void FormBase::showInFront(FormBase* window)
{
    window->show();
    window->raise();
    window->activateWindow();
    // This must follow show(): until the window is visible no step is usable and none would get
    // the focus.
    window->focusStepAfter(-1);
}

} // namespace controls
