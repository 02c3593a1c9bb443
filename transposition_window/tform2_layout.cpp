#include "transposition_window/tform2.h"

void TForm2::createControls() {}

void TForm2::FormCreate() {}

void TForm2::connectHandlers() {}
