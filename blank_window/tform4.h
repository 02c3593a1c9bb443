#pragma once

#include "controls/form_base.h"

// "Berechnung der Fehlstellen": shows the working of the automatic blank positions. It has
// no handlers of its own; the main window writes it.
class TForm4 : public controls::FormBase {
    Q_OBJECT
public:
    explicit TForm4(controls::AppContext& context);
};
