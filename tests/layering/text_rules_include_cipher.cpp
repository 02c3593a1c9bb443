// Must not build: the text rules are below the cipher core.
#include "cipher/vic.h"
