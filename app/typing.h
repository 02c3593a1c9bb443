#pragma once

#include <QString>

class QWidget;

namespace typing {

// Replaces a control's whole text as a paste would: everything selected, the new text
// inserted through the control's own filter. False for a control that takes no text.
bool pasteText(QWidget* control, const QString& text);

} // namespace typing
