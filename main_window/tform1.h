#pragma once

#include "cells/cell_grid.h"
#include "controls/form_base.h"

#include <functional>
#include <optional>

class QAction;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace cells {
class CellSurface;
}
namespace cipher {
struct KeyWorking;
struct TableFit;
} // namespace cipher
namespace work {
struct Board;
struct Encoding;
} // namespace work
namespace exercise_view {
class ExerciseBar;
class ExerciseDesk;
} // namespace exercise_view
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
    // The status bar's value panels, each right of its caption.
    enum StatusPanel { kTextLengthPanel = 1, kDatePanel = 3, kRandomNumberPanel = 5, kKeywordPanel = 7,
                       kFirstBlankPanel = 9, kSecondBlankPanel = 11, kDirectionPanel = 13, kAgentPanel = 15,
                       kPhrasePanel = 17, kKeyLengthsPanel = 19 };

    explicit TForm1(controls::AppContext& context);

    QMap<QString, QString> unitTexts() const override;

    // Title and window-level controls.
    QWidget* Panel1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* StaticText2 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* StaticText27 = nullptr;
    QPushButton* BitBtn9 = nullptr;
    QLineEdit* Edit3 = nullptr;
    controls::UpDown* UpDown2 = nullptr;
    controls::StatusBar* StatusBar1 = nullptr;

    // "Eingabeseite"
    QGroupBox* GroupBox1 = nullptr;
    controls::Memo* Memo1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLineEdit* Edit2 = nullptr;
    controls::UpDown* UpDown1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLabel* StaticText11 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit5 = nullptr;
    controls::UpDown* UpDown6 = nullptr;
    QLabel* StaticText16 = nullptr;

    // "Ablaufsteuerung"
    QGroupBox* GroupBox4 = nullptr;
    QLabel* StaticText4 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QLabel* StaticText7 = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* Edit7 = nullptr;
    controls::UpDown* UpDown3 = nullptr;
    QLineEdit* Edit8 = nullptr;
    controls::UpDown* UpDown4 = nullptr;
    QLineEdit* Edit9 = nullptr;
    controls::UpDown* UpDown5 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLabel* Label7 = nullptr;
    QComboBox* ComboBox3 = nullptr;
    QGroupBox* GroupBox9 = nullptr;

    // "Bedienkonsole"
    QGroupBox* GroupBox5 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* BitBtn7 = nullptr;
    controls::RadioGroup* RadioGroup1 = nullptr;

    // "resultierende VIC-Code-Tabelle"
    QGroupBox* GroupBox7 = nullptr;
    QLineEdit* Edit4 = nullptr;
    controls::Memo* Memo3 = nullptr;

    // "Mathematische Grundwerte"
    QGroupBox* GroupBox8 = nullptr;
    QLabel* StaticText19 = nullptr;
    QLabel* StaticText15 = nullptr;
    QLabel* StaticText20 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLabel* StaticText21 = nullptr;

    // "Ausgabeseite"
    QGroupBox* GroupBox2 = nullptr;
    QGroupBox* GroupBox10 = nullptr;
    QLabel* StaticText25 = nullptr;
    controls::Memo* Memo2 = nullptr;
    QLabel* StaticText28 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QLabel* StaticText22 = nullptr;
    QLabel* Label3 = nullptr;
    controls::Memo* Memo4 = nullptr;
    QLabel* StaticText23 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* StaticText24 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* StaticText26 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;

    // "Codierungs-Asnsicht des Eingabetextes"
    QGroupBox* GroupBox3 = nullptr;
    // Below the text view: whether the encoded digits fit both transposition tables.
    QLabel* Label9 = nullptr;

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
    void Edit7Change();
    void Edit8Change();
    void Edit9Change();
    void RadioGroup1Click();
    void BitBtn9Click();

    // The menus "Datei" and "Hilfe": what their items do the program connects, since the work
    // and its file are the program's; printing and the PDF wait for their sheets.
    QMenuBar* MenuBar = nullptr;
    QMenu* FileMenu = nullptr;
    QMenu* RecentMenu = nullptr;
    QMenu* HelpMenu = nullptr;
    QAction* ActionNew = nullptr;
    QAction* ActionOpen = nullptr;
    QAction* ActionSave = nullptr;
    QAction* ActionSaveAs = nullptr;
    QAction* ActionPrint = nullptr;
    QAction* ActionExportPdf = nullptr;
    QAction* ActionQuit = nullptr;
    QAction* ActionGuide = nullptr;
    QAction* ActionAbout = nullptr;

    // "Übungsmodus" beside "Entschlüsseln …", and the exercise's buttons in the menu bar's row.
    QCheckBox* CheckBox2 = nullptr;
    exercise_view::ExerciseBar* ExerciseBar1 = nullptr;
    exercise_view::ExerciseDesk* exerciseDesk() const { return exerciseDesk_; }

    // The title with the work's file name, "*" while the work has unsaved changes.
    void showWorkFile(const QString& fileName, bool unsaved);
    // Set by the program: whether there are unsaved changes, and the question that saves them
    // or lets them go (true: the work may go).
    std::function<bool()> hasUnsavedWork;
    std::function<bool()> unsavedWorkMayGo;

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
    // Closing the main window ends the program: with a message in it, only when the user
    // says so.
    void closeEvent(QCloseEvent* event) override;
    // Whether the message may go: the memo is empty, or the user answers the question "Ja".
    bool messageMayGo(const QString& question);
    void createHints();
    void nameFieldsForScreenReaders();
    void describeCells();
    void createMenus();
    void createExercise();
    // With the exercise mode on, the key derivation's results become the learner's to fill in.
    void openKeyExercise(const cipher::KeyWorking& keys);
    void openBoardExercise(const work::Board& board, bool reverse);
    // letters: what the text cells showed before the codes went in, shown again until solved.
    void openEncodingExercise(const work::Encoding& encoding, const QStringList& letters);

    // Gives the keyword box the line edit that filters what reaches it; made with the box.
    void filterKeywordTyping();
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

    // The cleaned length for the status bar, with the characters the cleaning dropped.
    QString textLengthReport(int droppedCharacters) const;

    // Writes a new random capital letter into every text cell.
    void fillTextCellsWithRandomLetters();

    // Shows both spinner positions in Edit2, Edit3 and status-bar panels 9 and 11.
    void showBlankPositions();

    // Computes the blank positions from the chain block as it stands, shows the working in
    // the blank window and locks them into the spinners.
    void computeAutomaticBlanks();

    // Says below the text view whether the encoded digits fit both tables of the
    // transpositions; one that does not is refused with the shortening it needs.
    void showTableFit(const std::optional<cipher::TableFit>& fit);

    // The inputs recorded in the work as they change, and the work followed by the step buttons.
    void connectWork();
    void recordInputs();
    void followWork();

    // What the steps after the cleaning show, kept as at program start for the reset.
    void captureResultsAtStart();
    void returnResultsToStart();
    controls::StartState resultsAtStart_;
    QStringList statusAtStart_;

    // The window's own caption, which the work's file name goes before.
    QString caption_;
    controls::FilteredLineEdit* keywordEdit_ = nullptr;
    cells::CellSurface* textSurface_ = nullptr;
    cells::CellSurface* boardSurface_ = nullptr;
    cells::CellSurface* digitSurface_ = nullptr;
    cells::CellSurface* basisSurface_ = nullptr;
    cells::CellSurface* chainSurface_ = nullptr;
    exercise_view::ExerciseDesk* exerciseDesk_ = nullptr;
};
