#pragma once

#include "cells/cell_grid.h"
#include "cells/key_table.h"
#include "controls/form_base.h"
#include "work/work.h"

#include <optional>
#include <vector>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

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

// "Dreieckstransposition - zweite Transposition": takes key 2 and the code text over from the
// work, marks the triangles of the second transposition, writes the read-out of the first
// into the matrix and reads the finished message out.
class TForm3 : public controls::FormBase {
    Q_OBJECT
public:
    // The status bar's value panels, each right of its caption.
    enum StatusPanel { kKeyPanel = 1, kKeyLengthPanel = 3 };

    explicit TForm3(controls::AppContext& context);

    QMap<QString, QString> unitTexts() const override;

    QWidget* Panel1 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* StaticText3 = nullptr;
    controls::Memo* Memo1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    // Reads the written matrix out in key order and inserts the indicator group.
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    controls::Memo* Memo2 = nullptr;
    controls::StatusBar* StatusBar1 = nullptr;
    // The exercise's buttons, shown in the exercise mode.
    exercise_view::ExerciseBar* ExerciseBar1 = nullptr;
    exercise_view::ExerciseDesk* exerciseDesk() const { return exerciseDesk_; }

    // The matrix and its heads. Stored from index 0; use the accessors below, which count
    // rows and columns from 1.
    cells::CellGrid TriCells;
    cells::CellGrid TriColumnHeads;
    cells::CellGrid TriKeyCells;
    cells::CellGrid TriRowHeads;

    static constexpr int kRows = cells::KeyTable::kRows;
    static constexpr int kColumns = cells::KeyTable::kColumns;
    // Index of cell (row, column), both counted from 1.
    static int cellIndex(int row, int column) { return cells::KeyTable::cellIndex(row, column); }
    // The four grids as one table.
    cells::KeyTable table() { return {TriCells, TriColumnHeads, TriRowHeads, TriKeyCells}; }

    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();

private:
    void createControls();
    void FormCreate();
    void connectHandlers();
    void createHints();
    void describeCells();
    // Each field named by the label beside it, not by its box.
    void nameFieldsForScreenReaders();
    // The step buttons as the work has them available.
    void followWork();

    // Steps of the write-in and the read-out.
    QString unwritableReason(const QString& key, int digitCount) const;
    void writeMatrix(const QString& key, const QString& digits);
    void showWrittenRows(int keyLength, int digitCount);
    void markReadOrder(const std::vector<int>& columnOrder);

    // With the exercise mode on, the marking, the write-in and the finished message become the
    // learner's; after the finished message the evaluation of every step done as an exercise.
    void createExercise();
    void openMarkingExercise(const QStringList& keyDigits);
    void openWriteInExercise(const QString& key, const QString& digits);
    void openReadOutExercise(const work::Indicator& indicator);
    void showSummary();

    cells::CellSurface* matrixSurface_ = nullptr;
    exercise_view::ExerciseDesk* exerciseDesk_ = nullptr;
};
