#pragma once

#include "cells/cell_grid.h"
#include "cells/key_table.h"
#include "controls/form_base.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class TForm1;

namespace cells {
class CellSurface;
}
namespace controls {
class Memo;
class StatusBar;
} // namespace controls

// "Spaltentranspositions-Tabelle - erste Transposition": takes the keys over, fills the
// digits up to a multiple of five, writes them under key 1 and transposes the columns.
class TForm2 : public controls::FormBase {
    Q_OBJECT
public:
    explicit TForm2(controls::AppContext& context);

    QMap<QString, QString> unitTexts() const override;
    void returnToStart() override;

    // The read-out of the columnar transposition.
    QString FirstTranspositionText;

    QWidget* Panel1;
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QPushButton* BitBtn2;
    QLineEdit* Edit1;
    QLabel* StaticText1;
    QLabel* Label1;
    QLineEdit* Edit2;
    QLabel* StaticText2;
    QLabel* Label2;
    QLabel* StaticText6;
    QLabel* Label4;
    QCheckBox* CheckBox1;
    QLabel* StaticText7;
    QLabel* Label5;
    QPushButton* BitBtn7;
    QPushButton* BitBtn3;
    QLabel* StaticText5;
    QLabel* Label3;
    QLabel* StaticText9;
    QLabel* StaticText3;
    QLineEdit* Edit5;
    controls::Memo* Memo1;
    QLabel* StaticText10;
    QLineEdit* Edit6;
    QLabel* StaticText11;
    QLineEdit* Edit7;
    QPushButton* BitBtn4;
    QPushButton* BitBtn6;
    QPushButton* BitBtn5;
    QLabel* StaticText8;
    QLabel* Label6;
    QGroupBox* GroupBox4;
    controls::Memo* Memo2;
    QPushButton* BitBtn1;
    controls::StatusBar* StatusBar2;
    QTimer* Timer1;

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
    // The five-group toggle of the read-out.
    void connectGroupToggle();
    // The main window, from which the steps take the keys and the encoded digits.
    TForm1& mainWindow() const;
    // Rearranges the key cells and rows 1 to rows of columns 1 to width into key order.
    void sortColumns(int width, int rows);

    cells::CellSurface* tableSurface_ = nullptr;
    // Whether "Dreiecks-Spaltentausch" has given the triangle window its code text since the start.
    bool codeHandedToTriangleWindow_ = false;
};
