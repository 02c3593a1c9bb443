#include "transposition_window/tform2.h"

void TForm2::connectGroupToggle() {}
