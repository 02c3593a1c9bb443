/*
 * Ends the program with a message naming the window that was missing.
 */
#include "controls/app_context.h"

#include <QtGlobal>

namespace controls {

void failMissingWindow(const char* name)
{
    // qFatal does not come back, which the [[noreturn]] declaration relies on.
    qFatal("%s is used before it was created", name);
}

} // namespace controls
