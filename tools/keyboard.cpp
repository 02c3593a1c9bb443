#include "tools/keyboard.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace tools {
namespace {

// Which other signs need Shift differs between the German and the US layout ("/" is
// Shift+7 on one and a key of its own on the other); these need it on both.
constexpr QStringView kShiftedOnBothLayouts = u"!\"$%&()*:?_>";

Keystroke keystroke(QStringView character)
{
    const char16_t c = character.front().unicode();
    const QString text = character.toString();
    switch (c) {
    case u'\n':
    case u'\r':
        return {Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r")};
    case u'\t':
        return {Qt::Key_Tab, Qt::NoModifier, text};
    case u'\b':
        return {Qt::Key_Backspace, Qt::NoModifier, text};
    case 0x1b:
        return {Qt::Key_Escape, Qt::NoModifier, text};
    case 0x7f:
        return {Qt::Key_Delete, Qt::NoModifier, text};
    default:
        break;
    }
    if (c >= u'a' && c <= u'z')
        return {Qt::Key(Qt::Key_A + (c - u'a')), Qt::NoModifier, text};
    if (c >= u'A' && c <= u'Z')
        return {Qt::Key(c), Qt::ShiftModifier, text};
    // The other printable ASCII characters have key codes of their own value.
    if (c >= 0x20 && c < 0x7f)
        return {Qt::Key(c), kShiftedOnBothLayouts.contains(QChar(c)) ? Qt::ShiftModifier : Qt::NoModifier, text};
    return {Qt::Key_unknown, Qt::NoModifier, text};
}

} // namespace

QList<Keystroke> keystrokes(const QString& text)
{
    QList<Keystroke> result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool pair = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
        result << keystroke(QStringView(text).mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return result;
}

void press(QWidget* target, const Keystroke& keystroke)
{
    QTest::sendKeyEvent(QTest::Click, target, keystroke.key, keystroke.text, keystroke.modifiers);
}

QWidget* keyTarget(QWidget* control)
{
    if (auto* combo = qobject_cast<QComboBox*>(control); combo && combo->lineEdit())
        return combo->lineEdit();
    return control;
}

void typeText(QWidget* control, const QString& text)
{
    const QPointer<QWidget> target = keyTarget(control);
    target->setFocus();
    const bool shown = target->isVisible();
    for (const Keystroke& keystroke : keystrokes(text)) {
        // A key may close the window or disable the field on the way.
        if (!target || !target->isEnabled() || (shown && !target->isVisible()))
            break;
        press(target, keystroke);
    }
}

} // namespace tools
