#include "triangle_window/tform3.h"

void TForm3::createControls() {}

void TForm3::FormCreate() {}

void TForm3::connectHandlers() {}
