/*
 * Checks how windows are fitted to the screen and how a window smaller than its layout scrolls its
 * controls. The first three tests are tables of rectangles run through pure functions: fitting
 * into an area, cascading from the previous window, and widening for a scroll bar. The remaining
 * tests attach a WindowScroller to a real window with two fields, shrink the window, and follow
 * the bars' values into the fields' positions. Those tests show the window before asking whether a
 * bar is visible, since a child of a hidden window never counts as visible.
 */
#include "controls/window_scroller.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace controls;

namespace {

// One table row; `what` is printed when the row fails. The rectangles are written as x, y, width,
// height.
struct BoundsCase {
    const char* what;
    QRect bounds;
    QRect area;
    QRect expected;
};

TEST(BoundsWithin, KeepsWhatFitsAndShrinksAndMovesTheRestIntoTheArea)
{
    // Size is cut only where it exceeds the area, and position moves only as far as needed. In the
    // third row 253 + 1447 = 1700 passes the right edge at 1600, so x becomes 1600 - 1447 = 153,
    // while the height of 933 is cut to 860. In the last row both edges overhang: x = 1366 - 848 =
    // 518 and y = 768 - 344 = 424.
    const BoundsCase cases[] = {
        {"fits a large screen", {253, 52, 1447, 933}, {0, 0, 1920, 1080}, {253, 52, 1447, 933}},
        {"larger than a laptop screen", {253, 52, 1447, 933}, {0, 0, 1366, 768}, {0, 0, 1366, 768}},
        {"too tall and too far right", {253, 52, 1447, 933}, {0, 0, 1600, 860}, {153, 0, 1447, 860}},
        {"fits beside a panel at the top", {253, 52, 1447, 933}, {0, 32, 1920, 1048}, {253, 52, 1447, 933}},
        {"under a panel at the top", {203, 4, 1301, 884}, {0, 32, 1920, 1048}, {203, 32, 1301, 884}},
        {"area beside a panel on the left", {253, 52, 1447, 933}, {70, 0, 1296, 740}, {70, 0, 1296, 740}},
        {"small but partly off the area", {823, 435, 848, 344}, {0, 0, 1366, 768}, {518, 424, 848, 344}},
    };
    for (const BoundsCase& c : cases)
        EXPECT_EQ(boundsWithin(c.bounds, c.area), c.expected) << c.what;
}

// `previous` is the top left corner of the window opened before; it matters only when `bounds`
// does not fit the area.
struct CascadeCase {
    const char* what;
    QRect bounds;
    QRect area;
    QPoint previous;
    QRect expected;
};

TEST(CascadedWithin, AWindowThatDoesNotFitOpensOffsetFromTheOneBefore)
{
    const QPoint step(31, 31);
    // A window that does not fit starts one step from the previous corner and is cut at the area's
    // far edges: from (0, 0) it opens at (31, 31) with 1366 - 31 = 1335 by 768 - 31 = 737. A width
    // that the area can hold is kept by moving left: 93 + 31 = 124 leaves too little for 1350, so
    // x becomes 1366 - 1350 = 16. In the last row x would be 731, past half of 1366, so the
    // cascade starts again at the corner.
    const CascadeCase cases[] = {
        {"fits: keeps its place", {279, 79, 1398, 917}, {0, 0, 1920, 1080}, {253, 52}, {279, 79, 1398, 917}},
        {"below the main window on a laptop", {279, 79, 1398, 917}, {0, 0, 1366, 768}, {0, 0}, {31, 31, 1335, 737}},
        {"after that one", {203, 4, 1301, 884}, {0, 0, 1366, 768}, {31, 31}, {62, 62, 1301, 706}},
        {"a small window too far right", {823, 435, 848, 344}, {0, 0, 1366, 768}, {62, 62}, {93, 93, 848, 344}},
        {"keeps its whole width, goes back left", {8, 4, 1350, 890}, {0, 0, 1366, 768}, {93, 93},
         {16, 124, 1350, 644}},
        {"under a panel at the top", {279, 79, 1398, 917}, {0, 32, 1366, 736}, {0, 32}, {31, 63, 1335, 705}},
        {"past half the area: back to its corner", {8, 4, 1424, 890}, {0, 0, 1366, 768}, {700, 62},
         {0, 0, 1366, 768}},
    };
    for (const CascadeCase& c : cases)
        EXPECT_EQ(cascadedWithin(c.bounds, c.area, c.previous, step), c.expected) << c.what;
}

// `fitted` is the window after it was fitted to the screen, `full` the size its layout needs. A
// direction scrolls when `full` is larger there.
struct BarRoomCase {
    const char* what;
    QRect fitted;
    QSize full;
    QRect expected;
};

TEST(WithRoomForScrollBar, AWindowThatScrollsOneWayTakesTheBarsRoomFromTheScreen)
{
    const QRect area(0, 0, 1366, 768);
    // With a bar of 15 pixels, a window that is too tall grows from 1301 to 1316 wide. At x = 60
    // that would end at 1376, so it moves left to 1366 - 1316 = 50. Where 1360 + 15 exceeds the
    // area, the width stops at 1366. A window too large both ways already fills the area and has
    // nothing to gain.
    const BarRoomCase cases[] = {
        {"fits: unchanged", {50, 4, 1301, 700}, {1301, 700}, {50, 4, 1301, 700}},
        {"too tall: wider by the bar", {40, 0, 1301, 768}, {1301, 884}, {40, 0, 1316, 768}},
        {"too tall at the right edge: moved left", {60, 0, 1301, 768}, {1301, 884}, {50, 0, 1316, 768}},
        {"too wide: taller by the bar", {0, 100, 1366, 600}, {1408, 600}, {0, 100, 1366, 615}},
        {"too large both ways: unchanged", {0, 0, 1366, 768}, {1447, 933}, {0, 0, 1366, 768}},
        {"no room beside it: as wide as the area", {0, 0, 1360, 768}, {1360, 900}, {0, 0, 1366, 768}},
    };
    for (const BarRoomCase& c : cases)
        EXPECT_EQ(withRoomForScrollBar(c.fitted, c.full, area, 15), c.expected) << c.what;
}

// A window with a 400 x 300 layout: one control in each corner.
class ScrolledWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Created first because Qt's default tab order follows creation order: Tab leads from this
        // field to bottomRight_.
        topLeft_ = new QLineEdit(&window_);
        topLeft_->setGeometry(0, 0, 60, 20);
        bottomRight_ = new QLineEdit(&window_);
        // Ends exactly at the layout's far corner (340 + 60 = 400, 280 + 20 = 300), so its
        // position shows whether scrolling reaches the full extent.
        bottomRight_->setGeometry(340, 280, 60, 20);
        window_.resize(400, 300);
        new WindowScroller(&window_, QSize(400, 300));
    }

    // Searches direct children only, so a scroll bar inside some nested control is not mistaken
    // for the window's own. A missing bar records a test failure and yields null.
    QScrollBar* bar(Qt::Orientation orientation)
    {
        for (QScrollBar* bar : window_.findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (bar->orientation() == orientation)
                return bar;
        }
        ADD_FAILURE() << "no scroll bar of that orientation";
        return nullptr;
    }

    // The wheel as the window gets it from a control that does not take it (a sent event
    // is not passed on to parents; the X11 test turns the real wheel).
    void wheel(QPoint angle)
    {
        // The angle counts in eighths of a degree: 120 is one 15-degree notch of a common wheel,
        // and a negative y turns it towards the user. The pixel delta stays empty, as with a plain
        // mouse wheel.
        QWheelEvent event(QPointF(100, 100), QPointF(100, 100), {}, angle, Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&window_, &event);
    }

    QWidget window_;
    QLineEdit* topLeft_ = nullptr;
    QLineEdit* bottomRight_ = nullptr;
};

TEST_F(ScrolledWindow, AtFullSizeNoBarShowsAndNothingMoves)
{
    window_.show();
    EXPECT_FALSE(bar(Qt::Horizontal)->isVisible());
    EXPECT_FALSE(bar(Qt::Vertical)->isVisible());
    wheel({0, -120});
    EXPECT_EQ(topLeft_->pos(), QPoint(0, 0));
    EXPECT_EQ(bottomRight_->pos(), QPoint(340, 280));
}

TEST_F(ScrolledWindow, SmallerWindowShowsBothBarsAndScrollsTheControlsTogether)
{
    window_.resize(250, 200);
    window_.show();
    QScrollBar* horizontal = bar(Qt::Horizontal);
    QScrollBar* vertical = bar(Qt::Vertical);
    ASSERT_TRUE(horizontal->isVisible());
    ASSERT_TRUE(vertical->isVisible());
    // Unscrolled, every control is where the layout puts it.
    EXPECT_EQ(topLeft_->pos(), QPoint(0, 0));
    EXPECT_EQ(bottomRight_->pos(), QPoint(340, 280));
    // The bars lie on the window's edges, and their range reaches the layout's far corner.
    EXPECT_EQ(vertical->geometry().right(), 249);
    EXPECT_EQ(horizontal->geometry().bottom(), 199);
    // Each bar covers part of the view in the other direction, so the range must include its
    // thickness. With bars of 15 pixels the horizontal maximum would be 400 - 235 = 165 and the
    // vertical one 300 - 185 = 115. Without that share the last pixels of the layout would stay
    // hidden under the bars.
    EXPECT_EQ(horizontal->maximum(), 400 - (250 - vertical->width()));
    EXPECT_EQ(vertical->maximum(), 300 - (200 - horizontal->height()));

    vertical->setValue(vertical->maximum());
    horizontal->setValue(horizontal->maximum());
    EXPECT_EQ(topLeft_->pos(), QPoint(-horizontal->maximum(), -vertical->maximum()));
    // At both maxima the layout's last pixel lies directly beside the bars, neither covered by
    // them nor with a gap.
    EXPECT_EQ(bottomRight_->geometry().bottomRight(), QPoint(vertical->x() - 1, horizontal->y() - 1));

    horizontal->setValue(0);
    vertical->setValue(0);
    EXPECT_EQ(topLeft_->pos(), QPoint(0, 0));
    EXPECT_EQ(bottomRight_->pos(), QPoint(340, 280));
}

TEST_F(ScrolledWindow, OnlyTheShortDirectionGetsABar)
{
    // The 40 spare pixels leave room for the vertical bar. At exactly 400 its thickness would
    // cover part of the layout and call for a horizontal bar too.
    window_.resize(400 + 40, 150);
    window_.show();
    EXPECT_FALSE(bar(Qt::Horizontal)->isVisible());
    EXPECT_TRUE(bar(Qt::Vertical)->isVisible());
}

TEST_F(ScrolledWindow, WheelScrollsUpDownAndSideways)
{
    window_.resize(250, 200);
    window_.show();
    wheel({0, -120});
    EXPECT_GT(bar(Qt::Vertical)->value(), 0);
    EXPECT_EQ(topLeft_->y(), -bar(Qt::Vertical)->value());
    wheel({-120, 0});
    EXPECT_GT(bar(Qt::Horizontal)->value(), 0);
    EXPECT_EQ(topLeft_->x(), -bar(Qt::Horizontal)->value());
}

TEST_F(ScrolledWindow, GrowingBackToFullSizeHidesTheBarsAndRestoresThePlaces)
{
    window_.resize(250, 200);
    window_.show();
    bar(Qt::Vertical)->setValue(bar(Qt::Vertical)->maximum());
    bar(Qt::Horizontal)->setValue(bar(Qt::Horizontal)->maximum());
    // The window grows while scrolled to the far corner. The offset has to return to zero along
    // with the bars, or the fields would stay shifted with no bar left to bring them back.
    window_.resize(400, 300);
    EXPECT_FALSE(bar(Qt::Horizontal)->isVisible());
    EXPECT_FALSE(bar(Qt::Vertical)->isVisible());
    EXPECT_EQ(topLeft_->pos(), QPoint(0, 0));
    EXPECT_EQ(bottomRight_->pos(), QPoint(340, 280));
}

TEST_F(ScrolledWindow, TabToAControlOutOfViewScrollsItIntoView)
{
    window_.resize(250, 200);
    window_.show();
    // A widget reports hasFocus() only in the active window, so the window is activated before
    // focus is moved.
    QApplication::setActiveWindow(&window_);
    topLeft_->setFocus();
    QTest::keyClick(topLeft_, Qt::Key_Tab);
    ASSERT_TRUE(bottomRight_->hasFocus());
    // The visible part of the window: left of the vertical bar and above the horizontal one.
    const QRect view(0, 0, bar(Qt::Vertical)->x(), bar(Qt::Horizontal)->y());
    EXPECT_TRUE(view.contains(bottomRight_->geometry())) << bottomRight_->x() << ", " << bottomRight_->y();
    QTest::keyClick(bottomRight_, Qt::Key_Backtab);
    ASSERT_TRUE(topLeft_->hasFocus());
    EXPECT_EQ(topLeft_->pos(), QPoint(0, 0));
}

// After a step the program moves the focus on, and Qt hands it on from a button that
// disables itself; the view stays so that the next click lands where the user aims.
TEST_F(ScrolledWindow, AFocusMovedByTheProgramScrollsNothing)
{
    window_.resize(250, 200);
    window_.show();
    QApplication::setActiveWindow(&window_);
    topLeft_->setFocus();
    // setFocus() without an argument carries Qt::OtherFocusReason, unlike the focus change that a
    // Tab key causes.
    bottomRight_->setFocus();
    ASSERT_TRUE(bottomRight_->hasFocus());
    EXPECT_EQ(topLeft_->pos(), QPoint(0, 0));

    topLeft_->setFocus();
    // Disabling the focused field makes Qt pick the next one in the tab order, and it does so with
    // the same focus reason as a Tab key. The reason alone therefore cannot tell this case from
    // the user pressing Tab.
    topLeft_->setEnabled(false);
    ASSERT_TRUE(bottomRight_->hasFocus()) << "Qt passes the focus on to the next control";
    EXPECT_EQ(topLeft_->pos(), QPoint(0, 0));
}

} // namespace
