#pragma once

#include <QString>

class QWidget;

namespace controls {

// The text a line edit, label or memo shows (a memo's with its line breaks as carriage return +
// line feed); empty for any other control.
QString textOf(const QWidget* control);
// Sets it; any other control is left as it is. True when the control takes a text.
bool setTextOf(QWidget* control, const QString& text);

} // namespace controls
