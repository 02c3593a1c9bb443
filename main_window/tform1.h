#pragma once

#include "cells/cell_grid.h"
#include "controls/form_base.h"

#include <utility>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cells {
class CellSurface;
}
namespace controls {
class FilteredLineEdit;
class Memo;
class RadioGroup;
class StatusBar;
class UpDown;
} // namespace controls

// The main window "DER VIC-Code - Encoding": the message, the key material, the key
// derivation, the checkerboard and the encoding.
class TForm1 : public controls::FormBase {
    Q_OBJECT
public:
    explicit TForm1(controls::AppContext& context);

    QMap<QString, QString> unitTexts() const override;

    // Working texts of the window, read and written by the steps in their order.
    QString CleanedText;
    int TextLength = 0;
    QString CleanedPhrase;
    QString KeywordText;
    QString KeywordLetters;
    QString BoardAlphabet;
    QString CodeDigits;
    std::pair<int, int> SavedBlankPositions{8, 9};

    // Title and window-level controls.
    QWidget* Panel1;
    QLabel* StaticText1;
    QLabel* StaticText2;
    QLabel* StaticText3;
    QLabel* StaticText8;
    QLabel* StaticText9;
    QLabel* StaticText10;
    QLabel* StaticText27;
    QPushButton* BitBtn9;
    QLineEdit* Edit3;
    controls::UpDown* UpDown2;
    controls::StatusBar* StatusBar1;

    // "Eingabeseite"
    QGroupBox* GroupBox1;
    controls::Memo* Memo1;
    QPushButton* BitBtn2;
    QPushButton* BitBtn4;
    QPushButton* BitBtn5;
    QLabel* StaticText6;
    QLineEdit* Edit1;
    QLabel* StaticText5;
    QLineEdit* Edit2;
    controls::UpDown* UpDown1;
    QCheckBox* CheckBox1;
    QLabel* StaticText11;
    QComboBox* ComboBox2;
    QLabel* StaticText12;
    QLabel* Label2;
    QLineEdit* Edit5;
    controls::UpDown* UpDown6;
    QLabel* StaticText16;

    // "Ablaufsteuerung"
    QGroupBox* GroupBox4;
    QLabel* StaticText4;
    QComboBox* ComboBox1;
    QLabel* StaticText7;
    QLabel* Label1;
    QLineEdit* Edit7;
    controls::UpDown* UpDown3;
    QLineEdit* Edit8;
    controls::UpDown* UpDown4;
    QLineEdit* Edit9;
    controls::UpDown* UpDown5;
    QLabel* StaticText14;
    QLabel* Label7;
    QComboBox* ComboBox3;
    QGroupBox* GroupBox9;

    // "Bedienkonsole"
    QGroupBox* GroupBox5;
    QPushButton* BitBtn3;
    QPushButton* BitBtn1;
    QPushButton* BitBtn6;
    QPushButton* Button1;
    QPushButton* Button2;
    QPushButton* BitBtn7;
    controls::RadioGroup* RadioGroup1;

    // "resultierende VIC-Code-Tabelle"
    QGroupBox* GroupBox7;
    QLineEdit* Edit4;
    controls::Memo* Memo3;

    // "Mathematische Grundwerte"
    QGroupBox* GroupBox8;
    QLabel* StaticText19;
    QLabel* StaticText15;
    QLabel* StaticText20;
    QLineEdit* Edit6;
    QLabel* StaticText21;

    // "Ausgabeseite"
    QGroupBox* GroupBox2;
    QGroupBox* GroupBox10;
    QLabel* StaticText25;
    controls::Memo* Memo2;
    QLabel* StaticText28;
    QPushButton* BitBtn8;
    QLabel* StaticText22;
    QLabel* Label3;
    controls::Memo* Memo4;
    QLabel* StaticText23;
    QLabel* Label4;
    QLabel* StaticText24;
    QLabel* Label5;
    QLabel* StaticText26;
    QLabel* Label6;
    QLabel* Label8;

    // "Codierungs-Asnsicht des Eingabetextes"
    QGroupBox* GroupBox3;

    // Cell grids, all counted from 0.
    cells::CellGrid TextCells;
    cells::CellGrid TextRowLabels;
    cells::CellGrid TextColumnHeads;
    cells::CellGrid BoardColumnHeads;
    cells::CellGrid BoardTopRow;
    cells::CellGrid BoardRowLabels;
    cells::CellGrid BoardLowerRows;
    cells::CellGrid DateDigitCells;
    cells::CellGrid RandomDigitCells;
    cells::CellGrid DifferenceCells;
    cells::CellGrid BasisHeads;
    cells::CellGrid BasisCells;
    cells::CellGrid ChainCells;

    // Handlers, one per event.
    void BitBtn2Click();
    void BitBtn5Click();
    void BitBtn4Click();
    void BitBtn8Click();
    void BitBtn3Click();
    void BitBtn6Click();
    void Button1Click();
    void Button2Click();
    void BitBtn7Click();
    void CheckBox1Click();
    void ComboBox1Change();
    void ComboBox2Change();
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click();
    void UpDown4Click();
    void UpDown5Click();
    void UpDown6Click();
    void Edit5Change();
    void Edit9Change();
    void RadioGroup1Click();
    void BitBtn9Click();

    // BasisCells by row 0..5 and column 0..20; ChainCells by row 0..10 and column 0..9.
    static int basisIndex(int row, int column) { return row * 21 + column; }
    static int chainIndex(int row, int column) { return row * 10 + column; }

private:
    void createControls();
    void createTitleAndWindowControls();
    void createInputSide();
    void createConsole();
    void createOutputSide();
    void FormCreate();
    void connectHandlers();
    void createHints();

    // The connections of each behaviour area, made once at creation.
    void connectCleaningHandlers();
    void connectInputHandlers();
    void connectKeyHandlers();
    void connectBoardHandlers();
    void connectBlankHandlers();
    void connectGroupToggles();
    void connectDecodingHandlers();

    // The keyword key filter; true when the key is swallowed.
    bool ComboBox1KeyPress(QKeyEvent* event);

    // Writes a new random capital letter into every text cell.
    void fillTextCellsWithRandomLetters();

    // Shows both spinner positions in Edit2, Edit3 and status-bar panels 9 and 11.
    void showBlankPositions();

    controls::FilteredLineEdit* keywordEdit_ = nullptr;
    cells::CellSurface* textSurface_ = nullptr;
    cells::CellSurface* boardSurface_ = nullptr;
    cells::CellSurface* digitSurface_ = nullptr;
    cells::CellSurface* basisSurface_ = nullptr;
    cells::CellSurface* chainSurface_ = nullptr;
};
