/*
 * Exercises the small controls directly and checks how guarded event handlers turn thrown errors
 * into message boxes. The control tests build real Qt widgets on an unshown parent and drive them
 * by calls or simulated clicks. The guard tests hand a MessageRecorder to runGuarded, so the box
 * that a failing handler would raise becomes a caption and text to compare. The nested cases rely
 * on setText emitting textChanged synchronously: the inner guarded handler has finished before the
 * outer one reaches its next statement.
 */
#include "controls/guard.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/radio_group.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"
#include "text_rules/conversion.h"

#include <QLineEdit>

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace controls;

namespace {

TEST(UpDown, HoldsItsPositionInsideTheRange)
{
    QWidget parent;
    // The arguments are minimum, maximum and start position. The start of 20 lies above the
    // maximum of 8, so the control opens at 8.
    UpDown upDown(&parent, 1, 8, 20);
    EXPECT_EQ(upDown.position(), 8);
    upDown.setPosition(0);
    EXPECT_EQ(upDown.position(), 1);
    upDown.setPosition(5);
    EXPECT_EQ(upDown.position(), 5);
}

TEST(UpDown, UserClickMovesByOneThenReportsAndCodeStaysSilent)
{
    QWidget parent;
    UpDown upDown(&parent, 10, 12, 11);
    // The size fixes where the arrows are: at 25 pixels high, a click at y = 2 hits the upper
    // arrow and one at y = 22 the lower.
    upDown.resize(17, 25);
    int positionSeenByHandler = -1;
    // Records the position while the signal is being delivered. A handler reads the position to
    // act on the click, so it must have changed before clicked is emitted.
    QObject::connect(&upDown, &UpDown::clicked, &parent, [&] { positionSeenByHandler = upDown.position(); });
    QSignalSpy clicks(&upDown, &UpDown::clicked);

    upDown.setPosition(10);
    EXPECT_EQ(clicks.count(), 0);

    QTest::mouseClick(&upDown, Qt::LeftButton, {}, QPoint(8, 2));
    EXPECT_EQ(upDown.position(), 11);
    EXPECT_EQ(positionSeenByHandler, 11);
    QTest::mouseClick(&upDown, Qt::LeftButton, {}, QPoint(8, 2));
    QTest::mouseClick(&upDown, Qt::LeftButton, {}, QPoint(8, 2));
    EXPECT_EQ(upDown.position(), 12) << "no wrap at the top";
    QTest::mouseClick(&upDown, Qt::LeftButton, {}, QPoint(8, 22));
    EXPECT_EQ(upDown.position(), 11);
    // Each click on the enabled control counts, even the third, which could not move beyond 12: 10
    // to 11, 11 to 12, 12 stays, then 12 to 11.
    EXPECT_EQ(clicks.count(), 4);

    // Disabling blocks press() called from code as well as the mouse: neither the position nor the
    // signal count changes.
    upDown.setEnabled(false);
    upDown.press(UpDown::Up);
    EXPECT_EQ(upDown.position(), 11);
    EXPECT_EQ(clicks.count(), 4);
}

TEST(StatusBar, PanelsKeepTheirWidthsAndTexts)
{
    QWidget window;
    StatusBar bar(&window, {{QStringLiteral("Agent"), 50}, {QStringLiteral("13"), 30}});
    bar.setPanelText(1, QStringLiteral("17"));
    EXPECT_EQ(bar.panelTexts(), QStringList({"Agent", "17"}));
    EXPECT_EQ(bar.panelWidth(0), 50);
}

// A panel or item number is the program's own: one out of range is a fault that stops the
// program with a message, never an exception that could leave a handler's guard.
TEST(ControlsDeathTest, NumbersOutsideABarOrGroupStopWithAMessage)
{
    QWidget window;
    StatusBar bar(&window, {{QStringLiteral("Agent"), 50}, {QStringLiteral("13"), 30}});
    // The fault message names the control by its object name, so the name must be set before the
    // death checks.
    bar.setObjectName(QStringLiteral("StatusBar1"));
    // Two panels are numbered 0 and 1, so 2 is the first number out of range. The expected text is
    // a regular expression, hence the escaped parentheses. The statement runs in a child process,
    // and this bar lives on for the next check.
    EXPECT_DEATH(bar.setPanelText(2, QString()), "StatusBar1 has no panel 2 \\(it has 2\\)");
    EXPECT_DEATH(bar.panelText(-1), "has no panel -1");
    RadioGroup group(&window, QStringLiteral("Richtung"), {QStringLiteral("revers"), QStringLiteral("direkt")}, 0);
    group.setObjectName(QStringLiteral("RadioGroup1"));
    EXPECT_DEATH(group.item(2), "RadioGroup1 has no item 2");
}

TEST(Memo, LineBreaksReadAsCarriageReturnLineFeed)
{
    QWidget parent;
    Memo memo(&parent);
    memo.setText(QStringLiteral("ab\r\ncd"));
    // Qt's document stores a line break as a single line feed; text() puts the carriage return
    // back, so what was set reads back unchanged.
    EXPECT_EQ(memo.toPlainText(), QStringLiteral("ab\ncd"));
    EXPECT_EQ(memo.text(), QStringLiteral("ab\r\ncd"));
    memo.clear();
    EXPECT_EQ(memo.text(), QString());
}

TEST(HandlerGuard, ConversionErrorEndsTheHandlerWithTheErrorBox)
{
    MessageRecorder recorder;
    QStringList steps;
    runGuarded(recorder, nullptr, [&] {
        steps << QStringLiteral("before");
        // The throw leaves the lambda here, so "after" is never appended and the guard turns the
        // error into one recorded message.
        text_rules::toInteger(QStringLiteral("19x9"));
        steps << QStringLiteral("after");
    });
    EXPECT_EQ(steps, QStringList{QStringLiteral("before")});
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("'19x9' ist kein gültiger Integerwert"));
    EXPECT_EQ(recorder.messages()[0].caption, MessageSink::errorCaption());

    runGuarded(recorder, nullptr, [] { throw text_rules::UserError(text_rules::ErrorCode::DivisionByZero); });
    EXPECT_EQ(recorder.messages().back(), (ShownMessage{MessageSink::errorCaption(), QStringLiteral("Division durch Null")}));

    // A handler that succeeds adds no message, so the count stays at the two from the failures
    // above.
    runGuarded(recorder, nullptr, [&] { steps << QStringLiteral("fine"); });
    EXPECT_EQ(recorder.messages().size(), 2u);
}

TEST(HandlerGuard, RefusedCipherInputShowsTheAchtungBox)
{
    MessageRecorder recorder;
    // The guard's result tells whether the handler ran to its end. This error code gets the
    // Achtung caption instead of the error caption, and its two numbers, 12 and 20, fill the
    // places in the text.
    EXPECT_FALSE(runGuarded(recorder, nullptr, [] {
        throw text_rules::UserError(text_rules::ErrorCode::PhraseTooShort, 12, 20);
    }));
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].caption, MessageSink::achtungCaption());
    EXPECT_EQ(recorder.messages()[0].text,
              QStringLiteral("Der Kennsatz ergibt nur 12 Buchstaben - gebraucht werden mindestens 20."));
    EXPECT_TRUE(runGuarded(recorder, nullptr, [] {}));
}

// A handler that changes a field whose own guarded change handler fails: the error is shown
// once, by the outer guard, and the outer handler ends at its check instead of going on.
struct NestedHandlers : ::testing::Test {
    // Shared by the inner and outer guards, so a count of one message proves that a nested failure
    // was not shown twice.
    MessageRecorder recorder;
    QLineEdit field;
    QStringList steps;

    void SetUp() override
    {
        QObject::connect(&field, &QLineEdit::textChanged, &field, [this](const QString& text) {
            runGuarded(recorder, &field, [&] {
                steps << QStringLiteral("inner");
                text_rules::toInteger(text);
            });
        });
    }
};

TEST_F(NestedHandlers, OuterHandlerStopsAtItsCheckAfterTheInnerFailed)
{
    const bool ranToEnd = runGuarded(recorder, nullptr, [&] {
        // The inner guard absorbs the error from "12a", so setText returns normally. Without the
        // check on the next line the outer handler would carry on with a field whose change
        // handler had failed.
        field.setText(QStringLiteral("12a"));
        stopIfInnerHandlerFailed();
        steps << QStringLiteral("outer went on");
    });
    EXPECT_FALSE(ranToEnd);
    EXPECT_EQ(steps, QStringList{QStringLiteral("inner")});
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("'12a' ist kein gültiger Integerwert"));

    // The failure was taken: the next handler starts clean.
    EXPECT_TRUE(runGuarded(recorder, nullptr, [&] { field.setText(QStringLiteral("12")); stopIfInnerHandlerFailed(); }));
    EXPECT_EQ(recorder.messages().size(), 1u);
}

TEST_F(NestedHandlers, InnerFailureWithoutACheckIsShownWhenTheOuterHandlerEnds)
{
    // The outer lambda itself runs to its end, yet the guard returns false: the inner failure
    // stays pending until the outermost guard ends and shows it.
    EXPECT_FALSE(runGuarded(recorder, nullptr, [&] { field.setText(QStringLiteral("x")); }));
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("'x' ist kein gültiger Integerwert"));
}

TEST_F(NestedHandlers, AnInnerHandlerAloneShowsItsOwnBox)
{
    // With no outer guard running, the field's own guard is the outermost. It shows the box at
    // once and leaves nothing pending, so the later check does not throw.
    field.setText(QStringLiteral("y"));
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("'y' ist kein gültiger Integerwert"));
    EXPECT_NO_THROW(stopIfInnerHandlerFailed());
}

} // namespace
