#pragma once

#include "controls/form_base.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace controls {
class StatusBar;
}

// "Berechnung der Fehlstellen": shows the working of the automatic blank positions. It has
// no handlers of its own; the main window writes it.
class TForm4 : public controls::FormBase {
    Q_OBJECT
public:
    explicit TForm4(controls::AppContext& context);

    QWidget* Panel1;
    QLabel* StaticText1;
    QGroupBox* GroupBox1;
    QLineEdit* Edit1;
    QLabel* StaticText2;
    QLineEdit* Edit2;
    QLabel* StaticText3;
    QLineEdit* Edit3;
    QLabel* StaticText4;
    QLabel* Panel2;
    QLabel* StaticText5;
    QLabel* Panel3;
    QLabel* StaticText6;
    QLabel* StaticText7;
    QGroupBox* GroupBox2;
    QLabel* StaticText8;
    QLabel* StaticText9;
    QLabel* StaticText10;
    QLabel* StaticText11;
    QLabel* StaticText12;
    QLabel* StaticText13;
    QLabel* StaticText14;
    QLabel* StaticText15;
    controls::StatusBar* StatusBar1;

private:
    void createControls();
    void createBackgroundInfo();
    void createHints();
};
