/*
 * Reads and writes the text of a control known only as a QWidget by trying the supported types in
 * turn.
 */
#include "controls/control_text.h"

#include "controls/memo.h"

#include <QLabel>
#include <QLineEdit>

namespace controls {

QString textOf(const QWidget* control)
{
    // The cast also accepts subclasses, so a FilteredLineEdit is read here too. A null control
    // fails all three casts and gives an empty text.
    if (auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* memo = qobject_cast<const Memo*>(control))
        return memo->text();
    return {};
}

bool setTextOf(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else if (auto* memo = qobject_cast<Memo*>(control))
        memo->setText(text);
    else
        return false;
    return true;
}

} // namespace controls
