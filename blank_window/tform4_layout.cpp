#include "blank_window/tform4.h"

void TForm4::createControls() {}
