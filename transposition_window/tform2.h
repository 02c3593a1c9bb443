#pragma once

#include "controls/form_base.h"

// "Spaltentranspositions-Tabelle - erste Transposition": the columnar transposition.
class TForm2 : public controls::FormBase {
    Q_OBJECT
public:
    explicit TForm2(controls::AppContext& context);
};
