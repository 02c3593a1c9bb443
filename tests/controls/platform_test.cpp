#include "controls/guard.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"
#include "text_rules/conversion.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

using namespace controls;

namespace {

TEST(UpDown, HoldsItsPositionInsideTheRange)
{
    QWidget parent;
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
    upDown.resize(17, 25);
    int positionSeenByHandler = -1;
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
    EXPECT_EQ(clicks.count(), 4);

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
    EXPECT_THROW(bar.setPanelText(2, QString()), std::out_of_range);
}

TEST(Memo, LineBreaksReadAsCarriageReturnLineFeed)
{
    QWidget parent;
    Memo memo(&parent);
    memo.setText(QStringLiteral("ab\r\ncd"));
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
        text_rules::toInteger(QStringLiteral("19x9"));
        steps << QStringLiteral("after");
    });
    EXPECT_EQ(steps, QStringList{QStringLiteral("before")});
    ASSERT_EQ(recorder.messages().size(), 1u);
    EXPECT_EQ(recorder.messages()[0].text, QStringLiteral("'19x9' ist kein gültiger Integerwert"));
    EXPECT_EQ(recorder.messages()[0].caption, MessageSink::errorCaption());

    runGuarded(recorder, nullptr, [] { throw text_rules::DivisionByZero(); });
    EXPECT_EQ(recorder.messages().back().text, QStringLiteral("Division durch Null"));

    runGuarded(recorder, nullptr, [&] { steps << QStringLiteral("fine"); });
    EXPECT_EQ(recorder.messages().size(), 2u);
}

} // namespace
