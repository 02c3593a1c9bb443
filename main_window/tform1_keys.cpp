#include "main_window/tform1.h"

#include "controls/memo.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"
#include "text_rules/cleaning.h"
#include "text_rules/conversion.h"
#include "text_rules/digits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <utility>
#include <vector>

using namespace cells::colours;
using text_rules::AddDigitsMod10;
using text_rules::toInteger;

namespace {

using enum TForm1::StatusPanel;
// Above this agent number the chain block is extended to a hundred digits.
constexpr int kLargestShortBlockAgent = 16;

// The steps below address the working cells by row and column.
struct KeyCells {
    TForm1& form;

    QString basis(int row, int column) const { return form.BasisCells.text(TForm1::basisIndex(row, column)); }
    void setBasis(int row, int column, const QString& text)
    {
        form.BasisCells.setText(TForm1::basisIndex(row, column), text);
    }
    void setBasis(int row, int column, const QString& text, cells::Rgb fontColor)
    {
        setBasis(row, column, text);
        form.BasisCells.setFontColor(TForm1::basisIndex(row, column), fontColor);
    }
    QStringList basisRow(int row, int firstColumn) const
    {
        return form.BasisCells.texts(TForm1::basisIndex(row, firstColumn), 10);
    }
    QString chain(int index) const { return form.ChainCells.text(index); }
    void setChain(int index, const QString& text) { form.ChainCells.setText(index, text); }
    void setChain(int index, const QString& text, cells::Rgb fontColor)
    {
        setChain(index, text);
        form.ChainCells.setFontColor(index, fontColor);
    }
};

// Characters first .. first + count - 1 of the text, counted from 1; a copy that reaches
// past the end stops there.
QString copyText(const QString& text, qint64 first, qint64 count)
{
    first = std::max<qint64>(first, 1);
    if (count <= 0 || first > text.size())
        return {};
    return text.mid(first - 1, std::min<qint64>(count, text.size() - first + 1));
}

using EnabledStates = std::vector<std::pair<QWidget*, bool>>;

// Returns the states as they were, for a press that fails.
EnabledStates lockBasicData(TForm1& form)
{
    EnabledStates before;
    for (QWidget* control : std::initializer_list<QWidget*>{form.CheckBox1, form.Button1, form.Edit9, form.UpDown5,
                                                            form.UpDown1, form.UpDown2, form.UpDown6, form.ComboBox2,
                                                            form.ComboBox3, form.BitBtn5, form.BitBtn6})
        before.emplace_back(control, control->isEnabled());
    form.CheckBox1->setEnabled(true);
    form.Button1->setEnabled(true);
    for (auto& [control, enabled] : before) {
        if (control != form.CheckBox1 && control != form.Button1)
            control->setEnabled(false);
    }
    return before;
}

void restoreEnabledStates(const EnabledStates& states)
{
    for (const auto& [control, enabled] : states)
        control->setEnabled(enabled);
}

bool isWholeNumber(const QString& text) { return text_rules::wholeNumber(text).has_value(); }

// The input whose text stopped the press, found in the order in which the steps convert:
// the year, the random and date digits side by side, the ranks of the phrase letters
// (empty under a phrase that is too short), and last the agent number.
QWidget* inputAtFault(const TForm1& form)
{
    if (!isWholeNumber(form.Edit9->text()))
        return form.Edit9;
    for (int i = 0; i < 5; ++i) {
        if (!isWholeNumber(form.RandomDigitCells.text(i)))
            return form.ComboBox2;
        if (!isWholeNumber(form.DateDigitCells.text(i)))
            return form.Edit9;
    }
    for (const int row : {1, 4}) {
        for (int column = 0; column <= 9; ++column) {
            if (!isWholeNumber(form.BasisCells.text(TForm1::basisIndex(row, column))))
                return form.ComboBox3;
        }
    }
    return form.Edit5;
}

void layOutDate(TForm1& form)
{
    const QString date = form.Label7->text();
    for (int i = 0; i < std::min<qsizetype>(date.size(), 6); ++i)
        form.DateDigitCells.setText(i, date.mid(i, 1));
}

void layOutRandomNumber(TForm1& form)
{
    const QString number = form.ComboBox2->currentText();
    for (int i = 0; i < std::min<qsizetype>(number.size(), 5); ++i) {
        if (number[i] >= u'0' && number[i] <= u'9')
            form.RandomDigitCells.setText(i, number.mid(i, 1));
    }
}

void subtractDateFromRandomNumber(KeyCells cells)
{
    TForm1& form = cells.form;
    form.Edit6->clear();
    for (int i = 0; i < 5; ++i) {
        const QString difference =
            text_rules::SubtractDigitsMod10(form.RandomDigitCells.text(i), form.DateDigitCells.text(i));
        form.DifferenceCells.setText(i, difference);
        form.Edit6->setText(form.Edit6->text() + difference);
        cells.setBasis(2, i, difference);
    }
}

// Each new digit is the sum of the digits five and four places before it.
void extendToTenDigits(KeyCells cells)
{
    QLineEdit* edit6 = cells.form.Edit6;
    for (int m = 1; m <= 5; ++m) {
        const QString digit = AddDigitsMod10(edit6->text().mid(m - 1, 1), edit6->text().mid(m, 1));
        edit6->setText(edit6->text() + digit);
        cells.setBasis(2, 4 + m, digit);
    }
}

// Letters 1 to 10 go left of the separator column, letters 11 to 20 right of it.
void layOutPhraseLetters(KeyCells cells)
{
    const QString& phrase = cells.form.CleanedPhrase;
    for (int column = 0; column <= 9; ++column)
        cells.setBasis(0, column, phrase.mid(column, 1));
    for (int column = 11; column <= 20; ++column)
        cells.setBasis(0, column, phrase.mid(column - 1, 1));
}

void rankPhraseLetters(KeyCells cells)
{
    for (const int firstColumn : {0, 11}) {
        const auto ranks = text_rules::rankLetters(cells.basisRow(0, firstColumn));
        for (int i = 0; i < 10; ++i) {
            if (const std::optional<QString>& rank = ranks[std::size_t(i)])
                cells.setBasis(1, firstColumn + i, *rank, clRed);
        }
    }
}

void addRanksToDifferenceDigits(KeyCells cells)
{
    for (int column = 0; column <= 9; ++column)
        cells.setBasis(3, column, AddDigitsMod10(cells.basis(1, column), cells.basis(2, column)), clGreen);
}

void labelRightHalf(KeyCells cells)
{
    for (int column = 11; column <= 20; ++column)
        cells.setBasis(2, column, text_rules::rankText(column - 10));
}

// Each sum digit is replaced by the letter rank found under its label in the right half.
void recodeThroughRightHalf(KeyCells cells)
{
    for (int column = 0; column <= 9; ++column) {
        const QString digit = cells.basis(3, column);
        for (int labelled = 11; labelled <= 20; ++labelled) {
            if (cells.basis(2, labelled) == digit) {
                cells.setBasis(4, column, cells.basis(1, labelled), clWhite);
                break;
            }
        }
    }
}

void rankRecodedRow(KeyCells cells)
{
    const auto ranks = text_rules::rankDigits(cells.basisRow(4, 0));
    for (int column = 0; column <= 9; ++column) {
        if (const std::optional<QString>& rank = ranks[std::size_t(column)])
            cells.setBasis(5, column, *rank, clRed);
    }
}

void copyColumnOrder(KeyCells cells)
{
    for (int column = 0; column <= 9; ++column)
        cells.setChain(TForm1::chainIndex(0, column), cells.basis(5, column), clGreen);
}

void writeFirstChainRow(KeyCells cells)
{
    for (int column = 0; column <= 8; ++column)
        cells.setChain(TForm1::chainIndex(1, column), AddDigitsMod10(cells.basis(4, column), cells.basis(4, column + 1)));
    cells.setChain(TForm1::chainIndex(1, 9), AddDigitsMod10(cells.basis(4, 9), cells.chain(TForm1::chainIndex(1, 0))));
}

// Every digit is the sum of the digits ten and nine places before it.
void writeChainRows(KeyCells cells)
{
    for (int u = 10; u <= 49; ++u)
        cells.setChain(u + 10, AddDigitsMod10(cells.chain(u), cells.chain(u + 1)), clRed);
}

// Every digit is the sum of the two before it; the extension replaces row 5.
void extendChainBlock(KeyCells cells)
{
    for (int k = 50; k <= 109; ++k) {
        cells.setChain(k, AddDigitsMod10(cells.chain(k - 2), cells.chain(k - 1)), clNavy);
        cells.form.ChainCells.setVisible(k, true);
    }
}

// The agent number plus the last two digits of the block.
void setKeyLengths(KeyCells cells, bool extended)
{
    TForm1& form = cells.form;
    const qint64 agent = toInteger(form.Label3->text());
    const int lastCell = extended ? 99 : 59;
    form.Label4->setText(QString::number(agent + toInteger(cells.chain(lastCell - 1))));
    form.Label5->setText(QString::number(agent + toInteger(cells.chain(lastCell))));
}

// The columns in the order of their ranks 1, 2, ..., 9, 0, each read from the top.
void readOutColumns(KeyCells cells)
{
    TForm1& form = cells.form;
    form.Memo2->clear();
    const int rowsPerColumn = form.UpDown6->position() > kLargestShortBlockAgent ? 10 : 5;
    for (int pass = 1; pass <= 10; ++pass) {
        const int rank = pass % 10;
        for (int column = 0; column <= 9; ++column) {
            if (toInteger(cells.chain(TForm1::chainIndex(0, column))) != rank)
                continue;
            QString digits;
            for (int row = 1; row <= rowsPerColumn; ++row)
                digits += cells.chain(TForm1::chainIndex(row, column));
            form.Memo2->setText(form.Memo2->text() + digits);
            break;
        }
    }
}

void setKeys(TForm1& form)
{
    const int firstLength = toInteger(form.Label4->text());
    const int secondLength = toInteger(form.Label5->text());
    const QString readOut = form.Memo2->text();
    form.Label6->setText(copyText(readOut, 1, firstLength));
    form.Label8->setText(copyText(readOut, qint64(firstLength) + 1, secondLength));
    form.StatusBar1->setPanelText(kRandomNumberPanel, form.ComboBox2->currentText());
    form.StatusBar1->setPanelText(kKeyLengthsPanel, form.Label4->text() + QStringLiteral("; ") + form.Label5->text());
}

void deriveKeys(KeyCells cells)
{
    TForm1& form = cells.form;
    // A year that is no whole number would go into the date digits half read.
    toInteger(form.Edit9->text());
    form.CleanedPhrase = text_rules::CleanPhrase(form.ComboBox3->currentText());
    form.ComboBox3->setEditText(form.CleanedPhrase);
    layOutDate(form);
    layOutRandomNumber(form);
    subtractDateFromRandomNumber(cells);
    extendToTenDigits(cells);
    layOutPhraseLetters(cells);
    rankPhraseLetters(cells);

    addRanksToDifferenceDigits(cells);
    labelRightHalf(cells);
    recodeThroughRightHalf(cells);
    rankRecodedRow(cells);
    copyColumnOrder(cells);
    writeFirstChainRow(cells);
    writeChainRows(cells);
    const bool extended = toInteger(form.Edit5->text()) > kLargestShortBlockAgent;
    if (extended)
        extendChainBlock(cells);
    form.Label3->setText(form.Edit5->text());
    setKeyLengths(cells, extended);
    readOutColumns(cells);
    setKeys(form);
}

} // namespace

void TForm1::connectKeyHandlers()
{
    connect(BitBtn6, &QPushButton::clicked, this, guardedSlot(&TForm1::BitBtn6Click));
}

void TForm1::BitBtn6Click()
{
    const EnabledStates before = lockBasicData(*this);
    try {
        deriveKeys(KeyCells{*this});
    } catch (const text_rules::ConversionError&) {
        // What was written stays, but the chain does not move on: the user mends the input
        // and presses again.
        restoreEnabledStates(before);
        inputAtFault(*this)->setFocus();
        recordKeyLines(false);
        throw;
    }
    recordKeyLines(true);
    // Ticked blanks belong to the block just derived, never to an earlier one.
    if (CheckBox1->isChecked())
        computeAutomaticBlanks();
}
