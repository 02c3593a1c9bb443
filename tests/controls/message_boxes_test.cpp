// The real boxes, answered from a timer while they wait for the user.
#include "controls/message_sink.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// A style whose boxes offer no selection of their text, as some platforms' styles do.
class NoSelectionStyle : public QProxyStyle {
public:
    // Wraps a new instance of the current style, found by its name, because QApplication deletes
    // the style it holds when another is set.
    NoSelectionStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_MessageBox_TextInteractionFlags)
            return Qt::NoTextInteraction;
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

// Shows that the box lets its text be selected even where the style's hint forbids it.
TEST(ModalMessageBoxes, AShownTextCanBeSelectedAndCopiedFromTheBoxWithItsOneButton)
{
    const QString styleName = QApplication::style()->name();
    QApplication::setStyle(new NoSelectionStyle);
    controls::ModalMessageBoxes boxes;
    QWidget parent;
    const QString text = QStringLiteral("Auswertung\nZusammen: 1 Fehler, 0 Tipps, 0 gezeigt, 12 s");
    QString copied;
    int buttons = 0;
    // Has to be set up before show(), which returns only once the box is closed. The timer fires
    // in the event loop that runs while the box waits.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        buttons = int(box->buttons().size());
        QLabel* label = nullptr;
        // A box holds several labels, such as the one for its icon, so the right one is found by
        // its text.
        for (QLabel* candidate : box->findChildren<QLabel*>()) {
            if (candidate->text() == text)
                label = candidate;
        }
        if (label) {
            label->setFocus();
            QTest::keyClick(label, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            copied = QApplication::clipboard()->text();
        }
        // Closes the box and lets show() return.
        box->button(QMessageBox::Ok)->click();
    });
    // Emptied first, so the text compared below can only come from the copy.
    QApplication::clipboard()->clear();
    boxes.show(&parent, QStringLiteral("Auswertung"), text);
    QApplication::setStyle(styleName);
    EXPECT_EQ(copied, text);
    EXPECT_EQ(buttons, 1);
}

} // namespace
