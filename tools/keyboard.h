#pragma once

#include <QList>
#include <QString>
#include <Qt>

class QWidget;

namespace tools {

// One key press as the keyboard delivers it: the key, the modifiers held and the text.
struct Keystroke {
    Qt::Key key = Qt::Key_unknown;
    Qt::KeyboardModifiers modifiers;
    QString text;

    bool operator==(const Keystroke&) const = default;
};

// The keystrokes that type a text, one per character, as a German or US keyboard gives
// them: letters, digits and ASCII signs on their own keys (Shift for capitals and for the
// signs that need it on both layouts), a line break as Enter, Tab, Backspace, Esc and
// Delete as those keys; umlauts, other letters and control characters come as text alone,
// the way an input method delivers them (a surrogate pair is one keystroke).
QList<Keystroke> keystrokes(const QString& text);

// Presses and releases the key on the widget (Shift is pressed around it when held).
void press(QWidget* target, const Keystroke& keystroke);

// The widget that takes the keys typed into a control: a combo box's edit, else itself.
QWidget* keyTarget(QWidget* control);

// Focuses the control and types the text key by key, so that key filters apply. Once a
// key has hidden or disabled the control, the rest of the text goes nowhere.
void typeText(QWidget* control, const QString& text);

} // namespace tools
