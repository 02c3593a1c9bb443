// Must not build: the read-out takes the indicator group from the work, not from the main
// window's cells.
#include "main_window/tform1.h"
