#include "main_window/tform1.h"

void TForm1::connectKeyHandlers() {}
