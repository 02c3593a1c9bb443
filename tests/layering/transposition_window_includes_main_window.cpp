// Must not build: the first transposition takes what the main window worked out from the
// work, never from its controls.
#include "main_window/tform1.h"
