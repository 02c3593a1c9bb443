// Must not build: the decoding window takes the key material over from the work.
#include "main_window/tform1.h"
