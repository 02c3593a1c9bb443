#pragma once

#include "controls/form_base.h"

// "Dreieckstransposition - zweite Transposition": the triangular transposition matrix.
class TForm3 : public controls::FormBase {
    Q_OBJECT
public:
    explicit TForm3(controls::AppContext& context);
};
