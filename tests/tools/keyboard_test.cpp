/*
 * Checks that a text is split into the key presses a real keyboard would give, and that typing it
 * into a widget has the effect a user would see. The first two tests compare the list from
 * tools::keystrokes with expected values. The last two send a text through tools::typeText to a
 * field on a shown window. There KeyPresses, an event filter, turns the received key events back
 * into Keystroke values, so that sent and expected keys compare as one type. PrintTo makes
 * mismatches legible, since control characters would not show in a message.
 */
#include "tools/keyboard.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <ostream>

namespace tools {

// For gtest's messages: the key and modifiers in hex, the text's code points.
void PrintTo(const Keystroke& k, std::ostream* out)
{
    // gtest finds this overload by argument-dependent lookup, so it has to stay in the namespace
    // of Keystroke. toUcs4 joins surrogate pairs: the emoji below prints as one U+1f600, and a tab
    // as U+0009 because of the zero padding to four digits.
    QString codes;
    for (const char32_t c : k.text.toUcs4())
        codes += QStringLiteral(" U+%1").arg(quint32(c), 4, 16, QLatin1Char('0'));
    *out << QStringLiteral("{key 0x%1, modifiers 0x%2, text%3}")
                .arg(int(k.key), 0, 16)
                .arg(int(k.modifiers), 0, 16)
                .arg(codes)
                .toStdString();
}

} // namespace tools

namespace {

using tools::Keystroke;

TEST(Keyboard, EachCharacterComesAsARealKeyboardGivesIt)
{
    struct Case {
        const char* name;
        QString character;
        Keystroke expected;
    };
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    // A character without a key of its own is expected as Key_unknown with its text. Shift is
    // expected only where both layouts need it, so the slash comes without. Both line ends give
    // the text "\r", which is what Qt's Return key carries.
    const Case cases[] = {
        {"small letter", QStringLiteral("q"), {Qt::Key_Q, none, QStringLiteral("q")}},
        {"capital with Shift", QStringLiteral("Q"), {Qt::Key_Q, shift, QStringLiteral("Q")}},
        {"digit", QStringLiteral("7"), {Qt::Key_7, none, QStringLiteral("7")}},
        {"blank", QStringLiteral(" "), {Qt::Key_Space, none, QStringLiteral(" ")}},
        {"full stop", QStringLiteral("."), {Qt::Key_Period, none, QStringLiteral(".")}},
        {"slash: Shift on one layout only", QStringLiteral("/"), {Qt::Key_Slash, none, QStringLiteral("/")}},
        {"minus", QStringLiteral("-"), {Qt::Key_Minus, none, QStringLiteral("-")}},
        {"exclamation mark: Shift on both layouts", QStringLiteral("!"), {Qt::Key_Exclam, shift, QStringLiteral("!")}},
        {"colon: Shift on both layouts", QStringLiteral(":"), {Qt::Key_Colon, shift, QStringLiteral(":")}},
        {"line break is Enter", QStringLiteral("\n"), {Qt::Key_Return, none, QStringLiteral("\r")}},
        {"carriage return is Enter", QStringLiteral("\r"), {Qt::Key_Return, none, QStringLiteral("\r")}},
        {"tab", QStringLiteral("\t"), {Qt::Key_Tab, none, QStringLiteral("\t")}},
        {"backspace", QStringLiteral("\b"), {Qt::Key_Backspace, none, QStringLiteral("\b")}},
        {"escape", QStringLiteral("\x1b"), {Qt::Key_Escape, none, QStringLiteral("\x1b")}},
        {"delete", QStringLiteral("\x7f"), {Qt::Key_Delete, none, QStringLiteral("\x7f")}},
        {"umlaut as text alone", QStringLiteral("ä"), {Qt::Key_unknown, none, QStringLiteral("ä")}},
        {"capital umlaut as text alone", QStringLiteral("Ö"), {Qt::Key_unknown, none, QStringLiteral("Ö")}},
        {"sharp s as text alone", QStringLiteral("ß"), {Qt::Key_unknown, none, QStringLiteral("ß")}},
        {"accented letter as text alone", QStringLiteral("é"), {Qt::Key_unknown, none, QStringLiteral("é")}},
        {"other control character as text alone", QStringLiteral("\x01"), {Qt::Key_unknown, none, QStringLiteral("\x01")}},
        {"surrogate pair in one keystroke", QString::fromUcs4(U"\U0001F600"),
         {Qt::Key_unknown, none, QString::fromUcs4(U"\U0001F600")}},
    };
    for (const Case& c : cases) {
        const QList<Keystroke> strokes = tools::keystrokes(c.character);
        // Guards the index below: with an empty list strokes[0] would be out of range. A wrong
        // size ends the test at this case, while a wrong keystroke lets the remaining cases run.
        ASSERT_EQ(strokes.size(), 1) << c.name;
        EXPECT_EQ(strokes[0], c.expected) << c.name;
    }
}

TEST(Keyboard, ATextIsOneKeystrokePerCharacterInOrder)
{
    // The capital counts as one keystroke here; the separate press of the Shift key is added by
    // typeText, as the combo box test shows.
    const QList<Keystroke> strokes = tools::keystrokes(QStringLiteral("Ab\n"));
    ASSERT_EQ(strokes.size(), 3);
    EXPECT_EQ(strokes[0].text, QStringLiteral("A"));
    EXPECT_EQ(strokes[1].text, QStringLiteral("b"));
    EXPECT_EQ(strokes[2].key, Qt::Key_Return);
    EXPECT_TRUE(tools::keystrokes(QString()).isEmpty());
}

// Records the key presses a widget receives.
class KeyPresses : public QObject {
public:
    using QObject::QObject;
    QList<Keystroke> pressed;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            pressed << Keystroke{Qt::Key(key->key()), key->modifiers(), key->text()};
        }
        // The base class returns false, so the key goes on to the watched widget. Returning true
        // would swallow it and the field would stay empty.
        return QObject::eventFilter(watched, event);
    }
};

TEST(Keyboard, TypingGoesIntoTheComboBoxEditWithShiftPressedForCapitals)
{
    QWidget window;
    auto* combo = new QComboBox(&window);
    combo->setEditable(true);
    window.show();
    // Created after the window, so it is destroyed first and leaves the window's children. In the
    // other order the window would delete an object on the stack.
    KeyPresses presses(&window);
    // The filter sits on the inner edit although typeText is given the combo box: the test shows
    // that the keys arrive there.
    combo->lineEdit()->installEventFilter(&presses);

    tools::typeText(combo, QStringLiteral("Aä\n"));

    EXPECT_EQ(combo->currentText(), QStringLiteral("Aä"));
    // Three characters give four presses, since Shift goes down before the "A". The "ä" has no
    // Shift again, and releases are not recorded.
    const QList<Keystroke> expected = {{Qt::Key_Shift, Qt::ShiftModifier, QString()},
                                       {Qt::Key_A, Qt::ShiftModifier, QStringLiteral("A")},
                                       {Qt::Key_unknown, Qt::NoModifier, QStringLiteral("ä")},
                                       {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")}};
    EXPECT_EQ(presses.pressed, expected);
}

// As when a key closes the window the user types in: the rest of the keys go nowhere.
TEST(Keyboard, TypingStopsOnceAKeyHasHiddenTheField)
{
    QWidget window;
    auto* edit = new QLineEdit(&window);
    window.show();
    // Runs while the second key is still being handled, so the window is already hidden when "3"
    // is due.
    QObject::connect(edit, &QLineEdit::textChanged, &window, [&window](const QString& text) {
        if (text.size() == 2)
            window.hide();
    });

    tools::typeText(edit, QStringLiteral("12345"));

    EXPECT_EQ(edit->text(), QStringLiteral("12"));
}

} // namespace
