#pragma once

#include <QCoreApplication>
#include <QString>

namespace transposition_window {

// The hint that blinks in both key fields until the keys are fetched.
inline QString keyFieldHint() { return QCoreApplication::translate("TForm2", "hier nichts eintragen"); }

// The text of a table cell that holds no digit.
inline QString emptyCellText() { return QStringLiteral("?"); }

// The captions of the five-group toggle: each names what the next press shows.
inline QString showGroupsCaption() { return QCoreApplication::translate("TForm2", "Fünfer-Gruppen erste Transposition"); }
inline QString showBlockCaption() { return QCoreApplication::translate("TForm2", "Blocktext erste Transposition"); }

} // namespace transposition_window
