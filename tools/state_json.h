#pragma once

#include <QJsonObject>

#include <vector>

class Project1;

namespace controls {
class FormBase;
struct ShownMessage;
}

namespace tools {

// The state of every named control, grid and working text of the five windows.
QJsonObject windowsState(const Project1& project);
// The same of one window.
QJsonObject formState(const controls::FormBase& form);

QJsonObject controlState(const QObject* control);

} // namespace tools
