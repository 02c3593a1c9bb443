#include "tests/support/app_fixture.h"

#include "controls/builders.h"

#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>

using namespace test_support;

namespace {

class ScreenFit : public AppFixture {
protected:
    std::vector<controls::FormBase*> forms() { return {&form1(), &form2(), &form3(), &form4()}; }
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

bool showsScrollBars(const QWidget& form)
{
    int shown = 0;
    for (const QScrollBar* bar : form.findChildren<QScrollBar*>(QString(), Qt::FindDirectChildrenOnly))
        shown += bar->isVisible() ? 1 : 0;
    return shown == 2;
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
        EXPECT_TRUE(showsScrollBars(*form));
        EXPECT_EQ(controlPlaces(*form), before[i]);
    }
}

TEST_F(ScreenFit, WithoutFittingTheWindowsKeepTheLayoutsSizeAndShowNoScrollBars)
{
    for (controls::FormBase* form : forms()) {
        SCOPED_TRACE(form->objectName().toStdString());
        form->show();
        EXPECT_EQ(form->pos(), form->formBounds().topLeft());
        EXPECT_FALSE(showsScrollBars(*form));
    }
}

} // namespace
