#include "triangle_window/tform3.h"

TForm3::TForm3(controls::AppContext& context)
    : FormBase(context, "Form3", QStringLiteral("Dreieckstransposition - zweite Transposition"), {203, 4, 1301, 884})
{
}
