#include "tests/support/app_fixture.h"

#include "controls/builders.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

using namespace test_support;

namespace {

class ScreenFit : public AppFixture {
protected:
    std::vector<controls::FormBase*> forms() { return {&form1(), &form2(), &form3(), &form4(), &form5()}; }
};

// Every named control's place, relative to its parent.
QMap<QString, QRect> controlPlaces(const QWidget& form)
{
    QMap<QString, QRect> places;
    for (const QWidget* child : form.findChildren<QWidget*>()) {
        if (!controls::kindOf(child).isEmpty())
            places.insert(child->objectName(), child->geometry());
    }
    return places;
}

// The window's own scroll bars that show, by orientation.
std::vector<Qt::Orientation> shownScrollBars(const QWidget& form)
{
    std::vector<Qt::Orientation> shown;
    for (const QScrollBar* bar : form.findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (bar->isVisible())
            shown.push_back(bar->orientation());
    }
    return shown;
}

// The offscreen platform's screen (800 x 600) is smaller than each of the four windows.
TEST_F(ScreenFit, OnASmallScreenEveryWindowFitsAndScrollsWithItsControlsInPlace)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    std::vector<QMap<QString, QRect>> before;
    for (controls::FormBase* form : forms()) {
        ASSERT_FALSE(area.contains(form->formBounds())) << "the test needs a screen smaller than the window";
        before.push_back(controlPlaces(*form));
        ASSERT_FALSE(before.back().isEmpty());
    }

    project().fitWindowsToScreen();
    const QSize frame(2 * controls::FormBase::kFrameSide, controls::FormBase::kFrameTop + controls::FormBase::kFrameSide);
    for (std::size_t i = 0; i < forms().size(); ++i) {
        controls::FormBase* form = forms()[i];
        SCOPED_TRACE(form->objectName().toStdString());
        form->show();
        const QRect outer(form->pos(), form->size() + frame);
        EXPECT_TRUE(area.contains(outer)) << outer.x() << ", " << outer.y() << ", " << outer.width() << " x " << outer.height();
        EXPECT_FALSE(shownScrollBars(*form).empty());
        EXPECT_EQ(controlPlaces(*form), before[i]);
    }
}

// The blank window is wider than the screen but not taller: it takes the room of its
// scroll bar from the screen and scrolls sideways only.
TEST_F(ScreenFit, AWindowTooWideOnlyScrollsSideways)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_GT(form4().formBounds().width(), area.width());
    ASSERT_LT(form4().formBounds().height() + 40, area.height());
    project().fitWindowsToScreen();
    form4().show();
    EXPECT_EQ(shownScrollBars(form4()), std::vector<Qt::Orientation>{Qt::Horizontal});
}

// Each window that does not fit opens offset from the one before it, never exactly over it.
TEST_F(ScreenFit, WindowsThatDoNotFitOpenCascaded)
{
    project().fitWindowsToScreen();
    const std::vector<controls::FormBase*> windows = forms();
    for (std::size_t i = 1; i < windows.size(); ++i) {
        SCOPED_TRACE(windows[i]->objectName().toStdString());
        EXPECT_NE(windows[i]->pos(), windows[i - 1]->pos());
        EXPECT_GT(windows[i]->y(), windows[i - 1]->y());
    }
}

TEST_F(ScreenFit, WithoutFittingTheWindowsKeepTheLayoutsSizeAndShowNoScrollBars)
{
    for (controls::FormBase* form : forms()) {
        SCOPED_TRACE(form->objectName().toStdString());
        form->show();
        EXPECT_EQ(form->pos(), form->formBounds().topLeft());
        EXPECT_TRUE(shownScrollBars(*form).empty());
    }
}

} // namespace
