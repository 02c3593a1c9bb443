#pragma once

#include <QString>

namespace transposition_window {

// Why key 1 cannot be laid over the table, or an empty text when it can.
QString keyProblem(const QString& key);

} // namespace transposition_window
