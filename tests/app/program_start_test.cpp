#include "tests/support/app_fixture.h"

#include <QMenuBar>
#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QTimer>

using namespace test_support;

namespace {

class ProgramStart : public AppFixture {};

TEST_F(ProgramStart, OnlyTheMainWindowIsShownAndAllFourExist)
{
    struct Expected {
        controls::FormBase* form;
        const char* name;
        const char* caption;
        QRect bounds;
        bool visible;
    };
    const Expected windows[] = {
        {&form1(), "Form1", "DER VIC-Code - Encoding", {253, 52, 1447, 933}, true},
        {&form2(), "Form2", "Spaltentranspositions-Tabelle - erste Transposition", {279, 79, 1398, 917}, false},
        {&form3(), "Form3", "Dreieckstransposition - zweite Transposition", {203, 4, 1301, 884}, false},
        {&form4(), "Form4", "Berechnung der Fehlstellen", {823, 435, 848, 344}, false},
    };
    for (const Expected& w : windows) {
        SCOPED_TRACE(w.name);
        // The main window grows by its menu bar, which the layout was drawn without.
        const QRect bounds = w.bounds.adjusted(0, 0, 0, w.form == &form1() ? form1().MenuBar->height() : 0);
        EXPECT_EQ(w.form->objectName(), QString::fromLatin1(w.name));
        EXPECT_EQ(w.form->windowTitle(), QString::fromUtf8(w.caption));
        EXPECT_EQ(w.form->formBounds(), bounds);
        EXPECT_EQ(w.form->pos(), bounds.topLeft());
        // The client area is the outer size less the frame the layout was drawn with.
        EXPECT_EQ(w.form->size(), QSize(bounds.width() - 16, bounds.height() - 39));
        EXPECT_EQ(w.form->isVisible(), w.visible);
    }
}

TEST_F(ProgramStart, EveryWindowShowsTheProgramIconInBothSizes)
{
    const QIcon programIcon = QGuiApplication::windowIcon();
    ASSERT_FALSE(programIcon.isNull());
    const QList<QSize> sizes = programIcon.availableSizes();
    EXPECT_TRUE(sizes.contains(QSize(48, 48)));
    EXPECT_TRUE(sizes.contains(QSize(256, 256)));
    // The pictures are decoded when first asked for; both are there.
    for (const int size : {48, 256}) {
        const QImage picture = programIcon.pixmap(QSize(size, size), 1.0).toImage();
        EXPECT_EQ(picture.size(), QSize(size, size));
        EXPECT_GT(picture.pixelColor(size / 2, size / 2).alpha(), 0) << size;
    }
    for (QWidget* form : std::initializer_list<QWidget*>{&form1(), &form2(), &form3(), &form4()})
        EXPECT_EQ(form->windowIcon().cacheKey(), programIcon.cacheKey()) << form->objectName().toStdString();
}

TEST_F(ProgramStart, ClosingTheMainWindowEndsTheProgramEvenWithOthersOpen)
{
    form2().show();
    form4().show();
    // The event loop must end by itself once "S&chließen" is pressed; the watchdog would
    // end it with another code.
    QTimer::singleShot(0, &form1(), [this] { click(&form1(), QStringLiteral("BitBtn1")); });
    QTimer::singleShot(5000, &form1(), [] { QCoreApplication::exit(7); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(form1().isVisible());
}

TEST_F(ProgramStart, ClosingASecondaryWindowOnlyHidesIt)
{
    form4().show();
    form4().close();
    EXPECT_FALSE(form4().isVisible());
    EXPECT_TRUE(form1().isVisible());
    form4().show();
    EXPECT_TRUE(form4().isVisible());
}

// The main window is on screen before the others are built; the first step that needs one
// builds all four, and a reset before that leaves them unbuilt.
TEST_F(ProgramStart, TheSecondaryWindowsAreBuiltWhenFirstNeeded)
{
    const controls::AppContext& windows = project().context();
    const auto builtCount = [&] {
        return int(windows.Form2.exists()) + int(windows.Form3.exists()) + int(windows.Form4.exists()) +
               int(windows.Form5.exists());
    };
    EXPECT_EQ(builtCount(), 0);
    click(&form1(), QStringLiteral("BitBtn3"));
    EXPECT_EQ(builtCount(), 0) << "the reset built a window it only had to hide";

    click(&form1(), QStringLiteral("BitBtn9"));
    EXPECT_EQ(builtCount(), 4);
    EXPECT_TRUE(form5().isVisible());
    EXPECT_FALSE(form2().isVisible());
    EXPECT_FALSE(form5().testAttribute(Qt::WA_QuitOnClose));
}

} // namespace
