#pragma once

#include <QRect>
#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;

namespace exercise_view {

// The exercise controls of a window: "sofort prüfen", "Prüfen", "Tipp", "Lösung zeigen", and
// a line that says how the exercise stands.
class ExerciseBar : public QWidget {
    Q_OBJECT
public:
    // Laid out in one row within place, or in two where place is higher than one row; a place
    // narrower than the row of controls takes them in rows, the status line below.
    ExerciseBar(QWidget* parent, const char* name, QRect place);

    QCheckBox* CheckAtOnce = nullptr;
    QPushButton* CheckButton = nullptr;
    QPushButton* HintButton = nullptr;
    QPushButton* ShowButton = nullptr;
    QLabel* StatusLine = nullptr;
};

} // namespace exercise_view
