#pragma once

#include "controls/form_base.h"
#include "work/work.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace controls {
class StatusBar;
}

// "Berechnung der Fehlstellen": shows the working of the automatic blank positions as the
// main window's step records it in the work. It has no handlers of its own.
class TForm4 : public controls::FormBase {
    Q_OBJECT
public:
    // The status bar's value panels, each right of its caption (both blanks after one).
    enum StatusPanel { kBasePanel = 1, kPositionsPanel = 3, kSumsPanel = 5, kSmallerBlankPanel = 7, kLargerBlankPanel = 8 };

    explicit TForm4(controls::AppContext& context);

    QWidget* Panel1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* Panel2 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* Panel3 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* StaticText7 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* StaticText13 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLabel* StaticText15 = nullptr;
    controls::StatusBar* StatusBar1 = nullptr;

private:
    // Shows what a step of the blank positions recorded.
    void followWork(work::Step step);

    void createControls();
    void createBackgroundInfo();
    void createHints();
};
