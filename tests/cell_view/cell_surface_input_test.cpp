// A surface with an input takes the learner's clicks on its cells and the keys typed into
// it; without one it lets the mouse through and is only a stop of Tab, for reading.
#include "cell_view/cell_surface.h"
#include "cells/cell_grid.h"

#include <QAction>
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QTest>
#include <QToolTip>
#include <gtest/gtest.h>

using namespace cells;
using namespace cells::colours;

namespace {

// Both logs below drop a modifier pressed on its own, so Ctrl+V leaves one entry rather than two.
bool isModifier(int key)
{
    return key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta;
}

// What the surface told its input, in order.
struct RecordingInput : CellInput {
    // Grows over the whole test. A test that checks one step clears it just before, since taking
    // the focus also adds an entry.
    QStringList log;
    // The keys the input takes; the others go on.
    QList<int> taken{Qt::Key_7, Qt::Key_F1, Qt::Key_V, Qt::Key_Return, Qt::Key_Left};

    void cellClicked(CellSurface&, const CellGrid& grid, int index) override
    {
        log << QStringLiteral("click %1 %2").arg(grid.name()).arg(index);
    }
    // The result decides where the key goes next: true ends it here, false lets it go on to the
    // box. The entry is written before that choice, so refused keys are in the log too.
    bool cellKeyPressed(CellSurface&, const QKeyEvent& event) override
    {
        // QTest presses a key's modifiers first, as keys of their own.
        if (isModifier(event.key()))
            return false;
        log << QStringLiteral("key %1").arg(QKeySequence(event.keyCombination()).toString());
        return taken.contains(event.key());
    }
    void surfaceFocused(CellSurface&, Qt::FocusReason reason) override
    {
        log << QStringLiteral("focus %1").arg(int(reason));
    }
};

// What reached the box beneath the surface.
struct BoxLog : QObject {
    QStringList log;
    // Installed on the box alone, so it sees a press or key only when the surface lets it through
    // or leaves it unaccepted and Qt passes it on to the parent. Returning false lets the event
    // continue, so logging changes nothing.
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            log << QStringLiteral("press");
        else if (event->type() == QEvent::KeyPress && !isModifier(static_cast<QKeyEvent*>(event)->key()))
            log << QStringLiteral("key %1").arg(
                       QKeySequence(static_cast<QKeyEvent*>(event)->keyCombination()).toString());
        return false;
    }
};

// Returns the widget so that a member initialiser can create and place it in one expression.
QWidget* sized(QWidget* widget, QRect geometry)
{
    widget->setGeometry(geometry);
    return widget;
}

// Lists compare as one text, which a failure shows readably.
std::string joined(const QStringList& list) { return list.join(QStringLiteral("; ")).toStdString(); }

// Must build the same text as RecordingInput::surfaceFocused, because expected logs are compared
// with it word for word.
QString focus(Qt::FocusReason reason) { return QStringLiteral("focus %1").arg(int(reason)); }

// A window with a line edit, a box holding a surface with two grids and a button over the
// surface, and another line edit: the tab order runs in that order.
class CellSurfaceInput : public ::testing::Test {
protected:
    // Parent of the widgets below, directly or through the box, and so their owner. As the first
    // member it is destroyed last: the surface goes after the grids and the input it was given.
    QWidget window;
    // Qt's tab order follows the order of creation, so the order of these members is what makes
    // Tab run from this edit to the surface and then to the other edit.
    QLineEdit* before = new QLineEdit(&window);
    QWidget* box = sized(new QWidget(&window), {5, 30, 200, 80});
    CellSurface* surface = new CellSurface(box);
    QLineEdit* after = new QLineEdit(&window);
    QPushButton* button = nullptr;
    // Three cells in a row, the last hidden, and one under the button; two larger ones below.
    CellGrid upper{QStringLiteral("upper"), {QStringLiteral("Arial"), 11, true, true}};
    CellGrid lower{QStringLiteral("lower"), {QStringLiteral("Arial"), 13, true, true}};
    RecordingInput input;
    BoxLog boxLog;

    void SetUp() override
    {
        window.resize(300, 120);
        before->setGeometry(5, 5, 80, 20);
        after->setGeometry(210, 5, 80, 20);
        // Cells are 15 wide at a step of 16, so they start at 10, 26 and 42 with one free pixel
        // between them, at 25 and 41.
        for (int i = 0; i < 3; ++i)
            upper.add({10 + 16 * i, 10, 15, 15, QString(), clSkyBlue, clBlack, true});
        upper.setVisible(2, false);
        upper.add({150, 10, 15, 15, QString(), clSkyBlue, clBlack, true});
        // These cover x 10 to 33 and 35 to 58, both y 40 to 63.
        for (int i = 0; i < 2; ++i)
            lower.add({10 + 25 * i, 40, 24, 24, QString(), clYellow, clRed, true});
        surface->attach(upper);
        surface->attach(lower);
        // A control of the box over the fourth cell, as the windows put them above.
        button = new QPushButton(QStringLiteral("X"), box);
        // Covers 145 to 169 across and 5 to 29 down, which encloses the fourth cell at 150 to 164
        // and 10 to 24. Created after the surface, the button lies above it.
        button->setGeometry(145, 5, 25, 25);
        // Keeps the button out of the tab order and stops a click on it from moving the focus.
        button->setFocusPolicy(Qt::NoFocus);
        box->installEventFilter(&boxLog);
        window.show();
        QApplication::setActiveWindow(&window);
        // Focus and typed keys depend on an active window. A failure here is fatal, so the test
        // body does not run.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // A click where the user makes it: found by the window under the point.
    void clickAt(QPoint onSurface, Qt::MouseButton mouseButton = Qt::LeftButton)
    {
        // Sending the click to the window handle makes Qt look up the widget at that point. Sent
        // to the surface directly, it would bypass both the mouse transparency and the button
        // above. The handle exists only once the window is shown.
        QTest::mouseClick(window.windowHandle(), mouseButton, {}, surface->mapTo(&window, onSurface));
    }
    // A key typed into whatever has the focus, shortcuts first, as the user types it.
    void type(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // Looked up again for each key, because a Tab typed before may have moved the focus.
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClick(focused, Qt::Key(key), modifiers);
    }
};

TEST_F(CellSurfaceInput, WithoutAnInputTheSurfaceLetsTheMouseThroughAndTakesTheFocusByTabAlone)
{
    // Run twice, before any input was set and after one was taken away, to show that removal
    // restores the first state in full.
    auto expectOutOfTheWay = [&] {
        EXPECT_TRUE(surface->testAttribute(Qt::WA_TransparentForMouseEvents));
        EXPECT_EQ(surface->focusPolicy(), Qt::TabFocus);
        boxLog.log.clear();
        before->setFocus();
        clickAt({15, 15});
        EXPECT_EQ(joined(boxLog.log), "press") << "the box gets the click";
        EXPECT_FALSE(surface->hasFocus()) << "a click does not focus it";
        type(Qt::Key_Tab);
        EXPECT_TRUE(surface->hasFocus()) << "Tab stops at the cells, for reading";
        type(Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), after);
        EXPECT_EQ(joined(input.log), "");
    };
    {
        SCOPED_TRACE("as created");
        expectOutOfTheWay();
    }

    surface->setInput(&input);
    EXPECT_EQ(surface->input(), &input);
    EXPECT_FALSE(surface->testAttribute(Qt::WA_TransparentForMouseEvents));
    EXPECT_EQ(surface->focusPolicy(), Qt::StrongFocus);
    clickAt({15, 15});
    ASSERT_TRUE(surface->hasFocus());

    // The click above logged a focus and a click entry. With those gone, the last check of the
    // lambda also covers the removal itself: the input must hear nothing from here on.
    input.log.clear();
    surface->setInput(nullptr);
    EXPECT_FALSE(surface->hasFocus());
    SCOPED_TRACE("the input taken away from the focused surface");
    expectOutOfTheWay();
}

TEST(CellSurfaceFocus, ASurfaceWithoutCellsIsNoTabStopUntilItsGridGetsOne)
{
    QWidget box;
    CellSurface surface(&box);
    EXPECT_EQ(surface.focusPolicy(), Qt::NoFocus);
    CellGrid grid(QStringLiteral("grid"), {QStringLiteral("Arial"), 11, true, true});
    surface.attach(grid);
    EXPECT_EQ(surface.focusPolicy(), Qt::NoFocus) << "an empty grid";
    // The grid is already attached, so the surface has to notice the new cell by itself and change
    // its focus policy.
    grid.add({0, 0, 15, 15, QStringLiteral("1"), clSkyBlue, clBlack, true});
    EXPECT_EQ(surface.focusPolicy(), Qt::TabFocus);
}

TEST_F(CellSurfaceInput, AClickOnAVisibleCellFocusesTheSurfaceThenTellsItsGridAndIndex)
{
    surface->setInput(&input);
    struct Case {
        QPoint point;
        const CellGrid* grid;
        int index;
    };
    // The edges follow from the cell sizes: a cell at 10 with width 15 ends at pixel 24, so 25 is
    // the gap and 26 belongs to the next cell.
    const Case cases[] = {
        {{10, 10}, &upper, 0}, // the corner
        {{24, 24}, &upper, 0}, // the last pixel
        {{26, 10}, &upper, 1},
        {{25, 10}, nullptr, -1}, // the gap between
        {{45, 17}, nullptr, -1}, // the hidden cell
        {{10, 40}, &lower, 0},
        {{58, 63}, &lower, 1},
        {{59, 63}, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.point.x() << ", " << c.point.y());
        EXPECT_EQ(surface->cellAt(c.point), std::pair(c.grid, c.index));
        if (!c.grid)
            continue;
        // Without the focus, each click has to bring it, so the log must hold the focus entry
        // first and the click second.
        surface->clearFocus();
        input.log.clear();
        clickAt(c.point);
        EXPECT_TRUE(surface->hasFocus());
        EXPECT_EQ(joined(input.log), joined({focus(Qt::MouseFocusReason),
                                             QStringLiteral("click %1 %2").arg(c.grid->name()).arg(c.index)}));
    }
    // Once focused, a click tells the cell alone.
    input.log.clear();
    // The last case has no cell and is skipped before clearFocus, so the surface still has the
    // focus from the click on {58, 63}.
    clickAt({50, 50});
    EXPECT_EQ(joined(input.log), "click lower 1");
}

TEST_F(CellSurfaceInput, ClicksBesideTheCellsWithTheRightButtonOrOnAControlAboveAreNotTheInputs)
{
    surface->setInput(&input);
    int buttonClicks = 0;
    QObject::connect(button, &QPushButton::clicked, &window, [&buttonClicks] { ++buttonClicks; });
    struct Case {
        const char* what;
        QPoint point;
        Qt::MouseButton button;
        const char* boxGets;
    };
    const Case cases[] = {
        {"between two cells", {25, 15}, Qt::LeftButton, "press"},
        {"on the hidden cell", {45, 15}, Qt::LeftButton, "press"},
        {"with the right button", {15, 15}, Qt::RightButton, "press"},
        {"on the button over a cell", {157, 17}, Qt::LeftButton, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxLog.log.clear();
        clickAt(c.point, c.button);
        EXPECT_EQ(joined(boxLog.log), c.boxGets);
        // Only click entries are ruled out. The log is not cleared between cases, and a focus
        // entry in it is allowed.
        EXPECT_TRUE(std::none_of(input.log.cbegin(), input.log.cend(),
                                 [](const QString& entry) { return entry.startsWith(QStringLiteral("click")); }))
            << joined(input.log);
    }
    EXPECT_EQ(buttonClicks, 1);
}

TEST_F(CellSurfaceInput, TabAndShiftTabFocusTheSurfaceAndTellTheReason)
{
    surface->setInput(&input);
    before->setFocus();
    type(Qt::Key_Tab);
    EXPECT_TRUE(surface->hasFocus());
    type(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), after);
    // Qt reports Shift+Tab as a key of its own, Key_Backtab, with Shift still held.
    type(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_TRUE(surface->hasFocus());
    // Two entries for three focus changes: the input is told when the surface gains the focus, not
    // when it loses it.
    EXPECT_EQ(joined(input.log), joined({focus(Qt::TabFocusReason), focus(Qt::BacktabFocusReason)}));
}

TEST_F(CellSurfaceInput, KeysGoToTheInputAndThoseItLeavesGoOnToTheBox)
{
    surface->setInput(&input);
    surface->setFocus();
    input.log.clear();
    type(Qt::Key_7);
    type(Qt::Key_Left);
    type(Qt::Key_X);
    type(Qt::Key_Escape);
    // The input sees all four keys, but takes only 7 and Left, so X and Escape alone reach the
    // box.
    EXPECT_EQ(joined(input.log), "key 7; key Left; key X; key Esc");
    EXPECT_EQ(joined(boxLog.log), "key X; key Esc") << "the keys the input leaves";
    EXPECT_TRUE(surface->hasFocus());
}

TEST_F(CellSurfaceInput, AFocusedSurfaceKeepsTheGridKeysFromTheWindowsShortcuts)
{
    surface->setInput(&input);
    struct Case {
        QKeyCombination key;
        bool grids;
    };
    const Case cases[] = {
        {Qt::Key_F1, true},
        {Qt::Key_5, true},
        {Qt::Key_Q, true},
        {Qt::ShiftModifier | Qt::Key_Q, true},
        {Qt::Key_Backspace, true},
        {Qt::Key_Delete, true},
        {Qt::Key_Right, true},
        {Qt::Key_End, true},
        {Qt::ControlModifier | Qt::Key_V, true},
        {Qt::ControlModifier | Qt::Key_Return, true},
        {Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Enter, true},
        // The window's, as everywhere.
        {Qt::ControlModifier | Qt::Key_S, false},
        {Qt::AltModifier | Qt::Key_B, false},
        {Qt::ShiftModifier | Qt::Key_F1, false},
        {Qt::Key_F2, false},
    };
    // Keyed by key and modifiers together, so that Q and Shift+Q are counted apart.
    std::map<int, int> triggered;
    for (const Case& c : cases) {
        auto* action = new QAction(&window);
        action->setShortcut(QKeySequence(c.key));
        window.addAction(action);
        // The slot refers to the element of cases itself, so that array has to outlive every key
        // press of the test.
        QObject::connect(action, &QAction::triggered, &window, [&triggered, &c] { ++triggered[c.key.toCombined()]; });
    }
    for (const Case& c : cases) {
        const std::string name = QKeySequence(c.key).toString().toStdString();
        SCOPED_TRACE(name);
        // Elsewhere in the window the shortcut works.
        surface->clearFocus();
        QTest::keyClick(&window, c.key.key(), c.key.keyboardModifiers());
        EXPECT_EQ(triggered[c.key.toCombined()], 1) << "the test's shortcut works";

        surface->setFocus();
        input.log.clear();
        type(c.key.key(), c.key.keyboardModifiers());
        // The first press, without the surface's focus, made the count 1. A key of the grids must
        // leave it there, a key of the window raises it to 2. Q stays at 1 although the input does
        // not take it, so the surface claims a key whatever the input answers.
        EXPECT_EQ(triggered[c.key.toCombined()], c.grids ? 1 : 2);
        EXPECT_EQ(input.log.size(), c.grids ? 1 : 0) << joined(input.log);
    }
}

// Paint events of the surface as the window delivers them.
struct PaintLog : QObject {
    // Joins the regions of several paint events, so a change that is painted in parts still
    // compares as one region.
    QRegion painted;
    int events = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted += static_cast<QPaintEvent*>(event)->region();
            ++events;
        }
        return false;
    }
};

TEST_F(CellSurfaceInput, TheFocusFrameAndTheFocusRepaintOnlyTheCellsThatChange)
{
    surface->setInput(&input);
    PaintLog paints;
    surface->installEventFilter(&paints);
    // The cell with the ring a text that reaches past it may ink.
    auto around = [](const CellGrid& grid, int index) {
        const Cell& cell = grid.at(index);
        // Compared for equality, so painting too much fails as well as too little. For the second
        // upper cell, at 26, 10 and 15 wide, this is 22 to 44 across and 6 to 28 down.
        return QRegion(QRect(cell.left, cell.top, cell.width, cell.height).adjusted(-4, -4, 4, 4));
    };
    auto paintedAfter = [&](auto&& change) {
        // Lets paints still pending from an earlier step arrive before the log is reset, or they
        // would count towards this change.
        QTest::qWait(0);
        paints.painted = {};
        paints.events = 0;
        change();
        EXPECT_TRUE(QTest::qWaitFor([&paints] { return paints.events > 0; }, 2000));
        return paints.painted;
    };
    EXPECT_EQ(paintedAfter([&] { surface->setFocusCell(&upper, 1); }), around(upper, 1));
    // Moving the frame has to repaint the cell it leaves as well as the one it enters.
    EXPECT_EQ(paintedAfter([&] { surface->setFocusCell(&lower, 0); }), around(upper, 1) + around(lower, 0));
    // The frame looks different with and without the focus, so gaining or losing it repaints the
    // framed cell and no other.
    EXPECT_EQ(paintedAfter([&] { surface->setFocus(); }), around(lower, 0));
    EXPECT_EQ(paintedAfter([&] { before->setFocus(); }), around(lower, 0));
    EXPECT_EQ(paintedAfter([&] { lower.setExercise(1, Exercise::Open); }), around(lower, 1));
    EXPECT_EQ(surface->focusGrid(), &lower);
    EXPECT_EQ(surface->focusIndex(), 0);
    // Without a grid the index given does not count: 1 goes in and -1 is read back.
    surface->setFocusCell(nullptr, 1);
    EXPECT_EQ(surface->focusGrid(), nullptr);
    EXPECT_EQ(surface->focusIndex(), -1);
}

TEST_F(CellSurfaceInput, TheHintShowsOverACellWhileTheSurfaceTakesTheMouse)
{
    surface->setHint(lower, QStringLiteral("Ziffern"));
    surface->setInput(&input);
    const QPoint onCell(20, 50);
    // The event is built and sent by hand, which avoids waiting for the hover delay. The point
    // lies in the first cell of the lower grid, the one that has the hint.
    QHelpEvent help(QEvent::ToolTip, onCell, surface->mapToGlobal(onCell));
    QApplication::sendEvent(surface, &help);
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Ziffern"));
    // The tooltip belongs to the whole application, so it is hidden here to keep it out of later
    // tests.
    QToolTip::hideText();
}

} // namespace
