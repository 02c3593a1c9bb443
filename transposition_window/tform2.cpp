#include "transposition_window/tform2.h"

TForm2::TForm2(controls::AppContext& context)
    : FormBase(context, "Form2", QStringLiteral("Spaltentranspositions-Tabelle - erste Transposition"),
               {279, 79, 1398, 917})
{
}
