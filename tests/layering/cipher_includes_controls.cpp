// Must not build: the cipher core is below the windows' platform layer.
#include "controls/guard.h"
