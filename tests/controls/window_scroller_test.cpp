#include "controls/window_scroller.h"

#include <QApplication>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace controls;

namespace {

struct BoundsCase {
    const char* what;
    QRect bounds;
    QRect area;
    QRect expected;
};

TEST(BoundsWithin, KeepsWhatFitsAndShrinksAndMovesTheRestIntoTheArea)
{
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

// A window with a 400 x 300 layout: one control in each corner.
class ScrolledWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        topLeft_ = new QLineEdit(&window_);
        topLeft_->setGeometry(0, 0, 60, 20);
        bottomRight_ = new QLineEdit(&window_);
        bottomRight_->setGeometry(340, 280, 60, 20);
        window_.resize(400, 300);
        new WindowScroller(&window_, QSize(400, 300));
    }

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
    EXPECT_EQ(horizontal->maximum(), 400 - (250 - vertical->width()));
    EXPECT_EQ(vertical->maximum(), 300 - (200 - horizontal->height()));

    vertical->setValue(vertical->maximum());
    horizontal->setValue(horizontal->maximum());
    EXPECT_EQ(topLeft_->pos(), QPoint(-horizontal->maximum(), -vertical->maximum()));
    EXPECT_EQ(bottomRight_->geometry().bottomRight(), QPoint(vertical->x() - 1, horizontal->y() - 1));

    horizontal->setValue(0);
    vertical->setValue(0);
    EXPECT_EQ(topLeft_->pos(), QPoint(0, 0));
    EXPECT_EQ(bottomRight_->pos(), QPoint(340, 280));
}

TEST_F(ScrolledWindow, OnlyTheShortDirectionGetsABar)
{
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
    window_.resize(400, 300);
    EXPECT_FALSE(bar(Qt::Horizontal)->isVisible());
    EXPECT_FALSE(bar(Qt::Vertical)->isVisible());
    EXPECT_EQ(topLeft_->pos(), QPoint(0, 0));
    EXPECT_EQ(bottomRight_->pos(), QPoint(340, 280));
}

TEST_F(ScrolledWindow, FocusOnAControlOutOfViewScrollsItIntoView)
{
    window_.resize(250, 200);
    window_.show();
    QApplication::setActiveWindow(&window_);
    bottomRight_->setFocus();
    ASSERT_TRUE(bottomRight_->hasFocus());
    const QRect view(0, 0, bar(Qt::Vertical)->x(), bar(Qt::Horizontal)->y());
    EXPECT_TRUE(view.contains(bottomRight_->geometry())) << bottomRight_->x() << ", " << bottomRight_->y();
    topLeft_->setFocus();
    EXPECT_EQ(topLeft_->pos(), QPoint(0, 0));
}

} // namespace
