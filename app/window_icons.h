#pragma once

#include <QIcon>

// The program's own window icons, drawn at start.
QIcon mainWindowIcon();
QIcon transpositionWindowIcon();
