#include "main_window/tform1.h"

#include "cipher/key_derivation.h"
#include "controls/memo.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"
#include "text_rules/user_error.h"
#include "work/work.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <optional>

using namespace cells::colours;
using cipher::KeyStep;

namespace {

using enum TForm1::StatusPanel;
// Chain cells: the block's first row, the rows summed from it, and the cell from which an
// extension replaces the fifth row.
constexpr int kFirstBlockCell = 10;
constexpr int kSummedRowsCell = 20;
constexpr int kExtensionCell = 50;

// After a derivation that went through, the basic data stays as it was derived from.
void lockBasicData(TForm1& form)
{
    for (QWidget* control : std::initializer_list<QWidget*>{form.Edit9, form.UpDown5, form.UpDown1, form.UpDown2,
                                                            form.UpDown6, form.ComboBox2, form.ComboBox3, form.BitBtn5})
        control->setEnabled(false);
}

// One text a cell, as a line is written: its characters, then empty cells up to count.
QStringList cellsOf(const QString& line, qsizetype count = 0)
{
    QStringList cells;
    for (qsizetype i = 0; i < std::max(count, line.size()); ++i)
        cells << line.mid(i, 1);
    return cells;
}

void writeCells(cells::CellGrid& grid, int first, const QStringList& texts,
                std::optional<cells::Rgb> colour = std::nullopt)
{
    for (int i = 0; i < texts.size(); ++i) {
        grid.setText(first + i, texts[i]);
        if (colour)
            grid.setFontColor(first + i, *colour);
    }
}

void writeBasisRow(TForm1& form, int row, int firstColumn, const QStringList& texts,
                   std::optional<cells::Rgb> colour = std::nullopt)
{
    writeCells(form.BasisCells, TForm1::basisIndex(row, firstColumn), texts, colour);
}

void writeDigits(TForm1& form, const cipher::KeyWorking& keys)
{
    form.ComboBox3->setEditText(keys.cleanedPhrase);
    writeCells(form.DateDigitCells, 0, cellsOf(keys.dateDigits));
    writeCells(form.RandomDigitCells, 0, cellsOf(keys.randomDigits));
    writeCells(form.DifferenceCells, 0, cellsOf(keys.difference));
    form.Edit6->setText(keys.difference);
    writeBasisRow(form, 2, 0, cellsOf(keys.difference));
}

void writePhraseRows(TForm1& form, const cipher::KeyWorking& keys)
{
    form.Edit6->setText(keys.extendedDigits);
    writeBasisRow(form, 2, 0, cellsOf(keys.extendedDigits));
    // Letters 1 to 10 go left of the separator column, letters 11 to 20 right of it; a phrase
    // short of letters empties the cells it does not reach.
    writeBasisRow(form, 0, 0, cellsOf(keys.leftLetters, 10));
    writeBasisRow(form, 0, 11, cellsOf(keys.rightLetters, 10));
    writeBasisRow(form, 1, 0, cellsOf(keys.leftRanks), clRed);
    writeBasisRow(form, 1, 11, cellsOf(keys.rightRanks), clRed);
    writeBasisRow(form, 3, 0, cellsOf(keys.sumRow), clGreen);
}

// The right half's labels, the re-coded row and its ranks, then the block: its first row as
// text alone, the rows summed from it red, an extension navy.
void writeBlock(TForm1& form, const cipher::KeyWorking& keys)
{
    writeBasisRow(form, 2, 11, cellsOf(QStringLiteral("1234567890")));
    writeBasisRow(form, 4, 0, keys.recodedCells, clWhite);
    // Only cells that get a rank are written: the others keep what they show.
    for (int column = 0; column < keys.orderCells.size(); ++column) {
        if (!keys.orderCells[column].isEmpty())
            writeBasisRow(form, 5, column, {keys.orderCells[column]}, clRed);
    }
    writeCells(form.ChainCells, 0, keys.chainHead, clGreen);
    writeCells(form.ChainCells, kFirstBlockCell, cellsOf(keys.chainBlock));
    for (int cell = kSummedRowsCell; cell < kFirstBlockCell + keys.chainBlock.size(); ++cell) {
        const bool extension = keys.extendedBlock && cell >= kExtensionCell;
        form.ChainCells.setFontColor(cell, extension ? clNavy : clRed);
        if (extension)
            form.ChainCells.setVisible(cell, true);
    }
}

void writeKeyLengths(TForm1& form, const cipher::KeyWorking& keys)
{
    form.Label3->setText(form.Edit5->text());
    form.Label4->setText(QString::number(keys.firstLengthSum));
    form.Label5->setText(QString::number(keys.secondLengthSum));
    form.Memo2->setText(keys.readOut);
}

void writeKeys(TForm1& form, const cipher::KeyWorking& keys)
{
    form.Label6->setText(keys.key1);
    form.Label8->setText(keys.key2);
    form.StatusBar1->setPanelText(kRandomNumberPanel, form.ComboBox2->currentText());
    form.StatusBar1->setPanelText(kKeyLengthsPanel, form.Label4->text() + QStringLiteral("; ") + form.Label5->text());
}

// Each group of lines is written as far as its step got; a stop leaves the later ones as
// they were.
void writeWorking(TForm1& form, const cipher::KeyWorking& keys)
{
    if (keys.passed(KeyStep::Year))
        writeDigits(form, keys);
    if (keys.passed(KeyStep::Subtraction))
        writePhraseRows(form, keys);
    if (keys.passed(KeyStep::Sums))
        writeBlock(form, keys);
    if (keys.passed(KeyStep::AgentNumber))
        writeKeyLengths(form, keys);
    if (!keys.stopped())
        writeKeys(form, keys);
}

QWidget* inputAt(TForm1& form, cipher::KeyInput input)
{
    switch (input) {
    case cipher::KeyInput::Date: return form.Edit9;
    case cipher::KeyInput::RandomNumber: return form.ComboBox2;
    case cipher::KeyInput::Phrase: return form.ComboBox3;
    case cipher::KeyInput::AgentNumber: return form.Edit5;
    }
    return form.Edit5;
}

} // namespace

void TForm1::connectKeyHandlers()
{
    connect(BitBtn6, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn6Click));
}

void TForm1::BitBtn6Click()
{
    work().recordKeyWorking(cipher::workKeys(
        {Edit9->text(), Label7->text(), ComboBox2->currentText(), ComboBox3->currentText(), Edit5->text()},
        work().keySheet()));
    const cipher::KeyWorking& keys = work().keyWorking();
    writeWorking(*this, keys);
    if (keys.stopped()) {
        // What was written stays, but the chain does not move on: the user mends the input
        // and presses again.
        inputAt(*this, keys.faultyInput)->setFocus();
        throw text_rules::UserError(text_rules::ErrorCode::NotAWholeNumber, keys.badText);
    }
    lockBasicData(*this);
    openKeyExercise(keys);
    // Ticked blanks belong to the block just derived, never to an earlier one.
    if (CheckBox1->isChecked())
        computeAutomaticBlanks();
}
