#include "blank_window/tform4.h"

TForm4::TForm4(controls::AppContext& context)
    : FormBase(context, "Form4", QStringLiteral("Berechnung der Fehlstellen"), {823, 435, 848, 344})
{
    createControls();
    createHints();
}
