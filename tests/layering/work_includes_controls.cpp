// Must not build: the work knows no window and none of their platform layer.
#include "controls/form_base.h"
