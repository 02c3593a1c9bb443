#include "transposition_window/form2_texts.h"
#include "transposition_window/tform2.h"

#include <QLineEdit>

using transposition_window::keyFieldHint;

void TForm2::Timer1Timer()
{
    // Only Edit1 decides the phase, so whatever was typed into either field goes at the next tick.
    const QString next = Edit1->text() == keyFieldHint() ? QString() : keyFieldHint();
    Edit1->setText(next);
    Edit2->setText(next);
}
