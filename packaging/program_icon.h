#pragma once

#include <QIcon>

// The program's icon, rendered from packaging/icon.svg at build time (48 and 256 pixels).
QIcon programIcon();
