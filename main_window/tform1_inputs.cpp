#include "main_window/tform1.h"

void TForm1::connectInputHandlers() {}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    return FormBase::eventFilter(watched, event);
}
