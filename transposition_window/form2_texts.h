#pragma once

#include <QString>

namespace transposition_window {

// The hint that blinks in both key fields until the keys are fetched.
inline QString keyFieldHint() { return QStringLiteral("hier nichts eintragen"); }

} // namespace transposition_window
