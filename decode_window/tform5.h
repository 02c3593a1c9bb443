#pragma once

#include "cells/cell_grid.h"
#include "cipher/hayhanen.h"
#include "cipher/variant.h"
#include "cipher/vic.h"
#include "controls/form_base.h"
#include "work/work.h"
#include "decode_window/decode_table.h"

#include <array>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;

namespace cells {
class CellSurface;
}
namespace exercise_view {
class ExerciseBar;
class ExerciseDesk;
} // namespace exercise_view
namespace controls {
class Memo;
class RadioGroup;
class StatusBar;
class UpDown;
} // namespace controls

// "DER VIC-Code - Decoding": turns a finished message back into its text, one step per
// button: take the indicator group out, derive the keys, undo the second and the first
// transposition, read the digits through the checkerboard.
class TForm5 : public controls::FormBase {
    Q_OBJECT
public:
    explicit TForm5(controls::AppContext& context);

    QMap<QString, QString> unitTexts() const override;
    // The steps' results cleared, the fields kept, as a changed input leaves them.
    void returnToStart() override { restartChain(); }

    // The working texts, each recorded in the work by its step and read by the later ones.
    const work::Decoding& results() const { return work().decoding(); }

    QWidget* Panel1 = nullptr;

    // The matrix of the second transposition, the table of the first.
    // Each table's rows scroll under its fixed heads: the 1953 message needs 74 rows.
    QGroupBox* GroupBox1 = nullptr;
    QScrollArea* ScrollBox1 = nullptr;
    QLabel* StaticText1 = nullptr;
    controls::Memo* Memo2 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QScrollArea* ScrollBox2 = nullptr;
    QLabel* StaticText2 = nullptr;
    controls::Memo* Memo3 = nullptr;

    // The keys, the chain block and the checkerboard.
    QGroupBox* GroupBox3 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* Label3 = nullptr;
    // "Fehlstellen" or, under the 1953 variant, the width digits.
    QLabel* StaticText17 = nullptr;
    QLabel* Label7 = nullptr;
    // The 1953 derivation: the phrase letters with their Russian ranks.
    QLabel* Label8 = nullptr;
    QGroupBox* GroupBox4 = nullptr;
    QLabel* StaticText6 = nullptr;
    QLabel* Label4 = nullptr;
    // The signs of the 1953 board.
    QLabel* StaticText19 = nullptr;

    // The plain text, beside it the translation of the 1953 message.
    QGroupBox* GroupBox8 = nullptr;
    QLabel* StaticText16 = nullptr;
    controls::Memo* Memo4 = nullptr;
    QLabel* StaticText21 = nullptr;
    controls::Memo* Memo5 = nullptr;

    // "Parameterverwaltung": the cipher text, the key material and the steps.
    QGroupBox* GroupBox5 = nullptr;
    QLabel* StaticText7 = nullptr;
    controls::Memo* Memo1 = nullptr;
    // The variant the steps decode with, and the historical message with its key material.
    QLabel* StaticText18 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QPushButton* BitBtn8 = nullptr;
    QLabel* StaticText8 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label5 = nullptr;

    QGroupBox* GroupBox6 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLineEdit* Edit3 = nullptr;
    controls::UpDown* UpDown1 = nullptr;
    QLineEdit* Edit4 = nullptr;
    controls::UpDown* UpDown2 = nullptr;
    QLineEdit* Edit5 = nullptr;
    controls::UpDown* UpDown3 = nullptr;
    QLabel* StaticText11 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLabel* StaticText12 = nullptr;
    QLineEdit* Edit7 = nullptr;
    controls::UpDown* UpDown4 = nullptr;
    QLabel* StaticText13 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* StaticText14 = nullptr;
    QLineEdit* Edit8 = nullptr;
    controls::UpDown* UpDown5 = nullptr;
    QLabel* StaticText15 = nullptr;
    QLineEdit* Edit9 = nullptr;
    controls::UpDown* UpDown6 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    controls::RadioGroup* RadioGroup1 = nullptr;
    QPushButton* BitBtn7 = nullptr;

    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtn5 = nullptr;
    QPushButton* BitBtn6 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    // What the plain-text view shows, above it.
    QLabel* StaticText20 = nullptr;
    QGroupBox* GroupBox7 = nullptr;

    controls::StatusBar* StatusBar1 = nullptr;

    // "Übungsmodus" beside the indicator group, and the exercise's buttons under the plain text
    // (which makes room for them while the mode is on).
    QCheckBox* CheckBox2 = nullptr;
    exercise_view::ExerciseBar* ExerciseBar1 = nullptr;
    exercise_view::ExerciseDesk* exerciseDesk() const { return exerciseDesk_; }

    // Cell grids, counted from 0; the two tables by row and column through their accessors.
    cells::CellGrid MatrixCells;
    cells::CellGrid MatrixColumnHeads;
    cells::CellGrid MatrixKeyCells;
    cells::CellGrid MatrixRowHeads;
    cells::CellGrid TableCells;
    cells::CellGrid TableColumnHeads;
    cells::CellGrid TableKeyCells;
    cells::CellGrid TableRowHeads;
    cells::CellGrid BlockCells;
    cells::CellGrid BoardColumnHeads;
    cells::CellGrid BoardTopRow;
    cells::CellGrid BoardRowLabels;
    cells::CellGrid BoardLowerRows;
    cells::CellGrid TextCells;
    cells::CellGrid TextRowLabels;
    cells::CellGrid TextColumnHeads;

    decode_window::DecodeTable matrix() { return {MatrixCells, MatrixColumnHeads, MatrixRowHeads, MatrixKeyCells}; }
    decode_window::DecodeTable table() { return {TableCells, TableColumnHeads, TableRowHeads, TableKeyCells}; }

    static constexpr int kTextColumns = 25;
    static constexpr int kTextRows = 26;
    static constexpr int kBlockColumns = 10;
    static constexpr int kBlockRows = 10;
    // The plain text's width without the translation beside it, and its height without the
    // exercise's bar below it.
    static constexpr int kPlainTextWidth = 826;
    static constexpr int kPlainTextHeight = 207;

    // Handlers, one per event.
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();
    void BitBtn7Click();
    void BitBtn8Click();
    void ComboBox1Change();
    void UpDown1Click();
    void UpDown2Click();
    void UpDown3Click();
    void UpDown4Click();
    void UpDown5Click();
    void UpDown6Click();
    void Edit3Change();
    void Edit4Change();
    void Edit5Change();
    void Edit7Change();
    void CheckBox1Click();
    void FormShow();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void createControls();
    void createTables();
    void createKeyArea();
    void createControlColumn();
    void createKeyMaterial();
    void createPlainTextBox();
    void FormCreate();
    void describeCells();
    // Each field named by the label beside it, not by its box.
    void nameFieldsForScreenReaders();
    void connectHandlers();
    void connectKeyMaterialHandlers();
    // The fields into the work, and the step buttons following it.
    void recordInWork();
    void followWork();

    // The rules of the variant chosen in the list.
    cipher::Rules rules() const;
    // Whether they lay the Russian board: no blank columns, no rest direction, a third lower row.
    bool isHayhanen() const;
    // Day, month and year fields from a six-digit date (a digit 0 is the 10th).
    void setDateFields(const QString& sixDigits);

    // The status bar panels the steps write, each beside its fixed caption.
    enum StatusPanel {
        GroupCount = 1,
        Indicator = 3,
        MessageLength = 5,
        KeyLengths = 7,
        BlankColumns = 9,
        Direction = 11,
        TextLength = 13
    };

    // Runs a step's computation; input the cipher refuses is reported with its message, and
    // the step then changes nothing.
    bool accepted(const std::function<void()>& compute);
    // The key material as the fields give it now.
    cipher::KeyMaterial keyMaterial() const;

    // With the exercise mode on, each step leaves its results to the learner.
    void createExercise();
    void openIndicatorExercise(const cipher::OpenedCipherText& opened);
    void openBlockExercise(const cipher::KeyDerivation& keys);
    void openMatrixExercise(const cipher::TableWorking& working);
    void openTableExercise(const cipher::TableWorking& working);
    void openPlainTextExercise(const cipher::PlainText& plain);
    // Status panels and marks that would give the open step away: empty until it is solved.
    void withholdUntilSolved(work::Step step, std::initializer_list<int> panels, bool groupMark = false);
    void showWithheld(work::Step step);
    // The step solved: what it withheld, the summary after the plain text, the next step's focus.
    void followSolvedStep(work::Step step);
    // The plain text makes room for the exercise's bar while the mode is on.
    void fitPlainTextToBar();

    // What each step shows of its result.
    void showIndicator(int groupIndex, int groupCount);
    // Marks the five digits of the group among the cipher text.
    void highlightGroup(int groupIndex);
    // The block and the keys, with the width digits and the phrase's ranks when the keys
    // have them, and what the board takes from the key material.
    void showKeys(const cipher::KeysAndBoard& derived);
    void showBoardColumns(const cipher::BoardChoice& choice);
    void showBoardColumns(const cipher::RussianCheckerboard& board);
    // A table with its key, the ranks above it when the keys are sequenced, the triangles
    // and the digits.
    void showWorkingTable(const decode_window::DecodeTable& view, const cipher::TableWorking& working,
                          QScrollArea* scroller, cells::CellSurface* surface);
    void showBoard(const cipher::BoardChoice& choice);
    void showBoard(const cipher::RussianCheckerboard& board);
    void showDecodedText(const std::vector<cipher::DecodedSymbol>& symbols);
    // The notes and hints that tell what the chosen rules' displays mean.
    void showVariantNotes();
    // After "Klartext": where the start marker stands in the plain-text view, and the
    // translation when the text is the historical message.
    void explainPlainText(const cipher::PlainText& plain);
    // The translation beside the plain text, or the plain text alone over the box's width.
    void showTranslation(bool shown);
    // The note over the plain text of the program's own variant.
    static QString fillDigitNote();
    // Makes a table's scrolled rows as tall as the rows in use.
    void fitRows(QScrollArea* scroller, cells::CellSurface* surface, int rows);

    // A changed input makes the results of every step stale: the chain goes back to its
    // first step and the displays of all steps are cleared.
    void restartChain();
    // Puts the window's displays of the steps from `step` on back to their start.
    void clearResultsFrom(int step);
    // What the displays of steps 2 to 6 showed at the start, for clearing them.
    void captureStepDisplays();
    std::array<controls::StartState, 5> stepDisplaysAtStart_;

    // The six-digit date the day, month and year fields give.
    void showSixDigitDate();
    // A day, month or year typed into its field.
    void followTypedNumber(const QLineEdit& field, controls::UpDown& spinner);

    // The main window's key material, as its inputs stand in the work, and its variant into the
    // fields; a change restarts the chain.
    void takeOverKeyMaterial();

    // The board of the last "Schlüssel ableiten", for "Klartext".
    cipher::Board board_;
    // Where the last "Kenngruppe herauslösen" found the indicator group.
    int indicatorGroupIndex_ = 0;

    exercise_view::ExerciseDesk* exerciseDesk_ = nullptr;
    struct Withheld {
        work::Step step = work::Step::OpenCipherText;
        std::vector<std::pair<int, QString>> panels;
        bool groupMark = false;
    };
    std::optional<Withheld> withheld_;

    cells::CellSurface* matrixSurface_ = nullptr;
    cells::CellSurface* tableSurface_ = nullptr;
    cells::CellSurface* matrixHeadSurface_ = nullptr;
    cells::CellSurface* tableHeadSurface_ = nullptr;
    cells::CellSurface* blockSurface_ = nullptr;
    cells::CellSurface* boardSurface_ = nullptr;
    cells::CellSurface* textSurface_ = nullptr;
};
