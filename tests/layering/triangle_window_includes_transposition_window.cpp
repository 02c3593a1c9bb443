// Must not build: the triangle window takes over from the work, not from the first
// transposition's controls.
#include "transposition_window/tform2.h"
