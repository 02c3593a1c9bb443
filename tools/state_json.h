#pragma once

#include <QJsonObject>

#include <vector>

class Project1;

namespace controls {
struct ShownMessage;
}

namespace tools {

// The state of every named control, grid and working text of the five windows.
QJsonObject windowsState(const Project1& project);

QJsonObject controlState(const QObject* control);

} // namespace tools
