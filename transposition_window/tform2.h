#pragma once

#include "cells/cell_grid.h"
#include "cells/key_table.h"
#include "controls/form_base.h"
#include "work/work.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;

namespace cells {
class CellSurface;
}
namespace controls {
class Memo;
class StatusBar;
} // namespace controls
namespace exercise_view {
class ExerciseBar;
class ExerciseDesk;
} // namespace exercise_view

// "Spaltentranspositions-Tabelle - erste Transposition": takes the keys over, fills the
// digits up to a multiple of five, writes them under key 1 and transposes the columns. What
// it takes over it reads from the work, where the main window's steps recorded it.
class TForm2 : public controls::FormBase {
    Q_OBJECT
public:
    // The status bar's value panels, each right of its caption.
    enum StatusPanel { kKey1Panel = 1, kKey1LengthPanel = 3, kKey2Panel = 5, kKey2LengthPanel = 7, kCodeDigitsPanel = 9 };

    explicit TForm2(controls::AppContext& context);

    QMap<QString, QString> unitTexts() const override;
    void returnToStart() override;

    QWidget* Panel1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* Label4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* Label5 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLineEdit* Edit5 = nullptr;
    controls::Memo* Memo1 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* Label6 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    controls::Memo* Memo2 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    controls::StatusBar* StatusBar2 = nullptr;
    QTimer* Timer1 = nullptr;
    // The exercise's buttons, shown in the exercise mode.
    exercise_view::ExerciseBar* ExerciseBar1 = nullptr;
    exercise_view::ExerciseDesk* exerciseDesk() const { return exerciseDesk_; }

    // The table and its heads. Stored from index 0; use the accessors below, which count
    // rows and columns from 1.
    cells::CellGrid TransCells;
    cells::CellGrid TransColumnHeads;
    cells::CellGrid TransKeyCells;
    cells::CellGrid TransRowHeads;

    static constexpr int kRows = cells::KeyTable::kRows;
    static constexpr int kColumns = cells::KeyTable::kColumns;
    // Index of cell (row, column), both counted from 1.
    static int cellIndex(int row, int column) { return cells::KeyTable::cellIndex(row, column); }
    // The four grids as one table.
    cells::KeyTable table() { return {TransCells, TransColumnHeads, TransRowHeads, TransKeyCells}; }

    void Timer1Timer();
    void BitBtn2Click();
    void BitBtn7Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();

private:
    void createControls();
    void FormCreate();
    void connectHandlers();
    void createHints();
    void describeCells();
    // Each field named by the label beside it, not by its box.
    void nameFieldsForScreenReaders();
    // The five-group toggle of the read-out.
    void connectGroupToggle();
    // The step buttons as the work has them available.
    void followWork();
    // Rearranges the key cells and rows 1 to rows of columns 1 to width into key order.
    void sortColumns(int width, int rows);
    void createExercise();
    // With the exercise mode on, the sorted key row and the read-out become the learner's.
    void openTransposeExercise(const QString& key, const QString& readOut);

    cells::CellSurface* tableSurface_ = nullptr;
    exercise_view::ExerciseDesk* exerciseDesk_ = nullptr;
};
