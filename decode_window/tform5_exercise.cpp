#include "decode_window/tform5.h"

#include "cell_view/cell_surface.h"
#include "cipher/table_rules.h"
#include "cipher/triangle_transposition.h"
#include "controls/builders.h"
#include "controls/fonts.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "controls/status_bar.h"
#include "exercise/hints.h"
#include "exercise_view/exercise_desk.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using exercise::Part;
using exercise::Takes;
using work::Step;
namespace hints = exercise::hints;

namespace {

// The room the exercise's bar takes below the plain text: its buttons, and a row below them
// for hints as long as the box is wide.
constexpr int kBarRoom = 48;

// The cells of a table in the order a transposition's undoing fills them, with each cell's hint:
// its column's turn, its key digit, its row and the digit of the text written in.
struct FillOrder {
    QList<int> indexes;
    std::vector<hints::ColumnFill> fills;
};

FillOrder fillOrderOf(const std::vector<int>& order, const QString& key, const QString& text)
{
    const int width = int(key.size());
    FillOrder fill;
    int turn = 0;
    int lastColumn = -1;
    for (std::size_t k = 0; k < order.size() && k < std::size_t(text.size()); ++k) {
        const int column = order[k] % width;
        if (column != lastColumn) {
            ++turn;
            lastColumn = column;
        }
        fill.indexes << decode_window::DecodeTable::cellIndexOf(order[k], width);
        fill.fills.push_back({column + 1, turn, key.mid(column, 1), order[k] / width + 1, int(k) + 1,
                              text.mid(qsizetype(k), 1)});
    }
    return fill;
}

// The hint of a table cell, by its index in the table's grid.
exercise::HintOf fillHint(FillOrder fill, QString (*hint)(const hints::ColumnFill&))
{
    return [fill = std::move(fill), hint](int index) {
        const qsizetype at = fill.indexes.indexOf(index);
        return at < 0 ? QString() : hint(fill.fills[std::size_t(at)]);
    };
}

} // namespace

void TForm5::createExercise()
{
    // At the top of the controls, in the title row of their box, right of its title.
    CheckBox2 = controls::makeCheckBox(GroupBox5, "CheckBox2", {0, 0, 0, 16}, tr("Übungsmodus"),
                                       controls::windowFont());
    const int width = CheckBox2->sizeHint().width();
    CheckBox2->setGeometry(GroupBox5->width() - 8 - width, 0, width, 16);
    CheckBox2->setToolTip(tr("Üben: Die Schritte der Entschlüsselung lassen ihre Ergebnisse frei, Sie füllen sie "
                             "von Hand aus und lassen sie prüfen. Ausgeschaltet füllt das Programm einen offenen "
                             "Schritt aus."));
    ExerciseBar1 = new exercise_view::ExerciseBar(
        GroupBox8, "ExerciseBar1", {8, 32 + kPlainTextHeight - kBarRoom + 4, kPlainTextWidth, kBarRoom - 4});
    exerciseDesk_ = new exercise_view::ExerciseDesk(*this, work(), work::Direction::Decoding, ExerciseBar1);
    exerciseDesk_->addSurface(matrixSurface_, {&MatrixCells, &MatrixRowHeads});
    exerciseDesk_->addSurface(tableSurface_, {&TableCells, &TableRowHeads});
    exerciseDesk_->addSurface(blockSurface_, {&BlockCells});
    exerciseDesk_->addSurface(textSurface_, {&TextCells, &TextRowLabels, &TextColumnHeads});
    connect(CheckBox2, &QCheckBox::toggled, exerciseDesk_, &exercise_view::ExerciseDesk::setMode);
    connect(&work(), &work::Work::exerciseModeChanged, this, [this](work::Direction direction) {
        if (direction == work::Direction::Decoding)
            fitPlainTextToBar();
    });
    connect(exerciseDesk_, &exercise_view::ExerciseDesk::stepSolved, this, &TForm5::followSolvedStep);
}

void TForm5::fitPlainTextToBar()
{
    const int height = work().exerciseMode(work::Direction::Decoding) ? kPlainTextHeight - kBarRoom : kPlainTextHeight;
    Memo4->resize(Memo4->width(), height);
    Memo5->resize(Memo5->width(), height);
}

void TForm5::withholdUntilSolved(work::Step step, std::initializer_list<int> panels, bool groupMark)
{
    if (!exerciseDesk_->isOpen())
        return;
    Withheld withheld{step, {}, groupMark};
    for (int panel : panels) {
        withheld.panels.emplace_back(panel, StatusBar1->panelTexts().value(panel));
        StatusBar1->setPanelText(panel, QString());
    }
    if (groupMark)
        Memo1->setExtraSelections({});
    withheld_ = withheld;
}

void TForm5::showWithheld(work::Step step)
{
    if (!withheld_ || withheld_->step != step)
        return;
    for (const auto& [panel, text] : withheld_->panels)
        StatusBar1->setPanelText(panel, text);
    if (withheld_->groupMark)
        highlightGroup(indicatorGroupIndex_);
    withheld_.reset();
}

void TForm5::followSolvedStep(work::Step step)
{
    showWithheld(step);
    if (step == Step::ReadPlainText)
        messages().show(this, tr("Auswertung"), exerciseDesk_->summary());
}

void TForm5::openIndicatorExercise(const cipher::OpenedCipherText& opened)
{
    const int sixth = cipher::sixthDateDigit(Label6->text());
    const auto hint = [sixth, place = cipher::indicatorPlace(sixth), group = opened.indicator.groupIndex + 1,
                       count = int(opened.groups.size()), indicator = opened.indicator.indicator](int digit) {
        return hints::indicatorDigit(sixth, place, group, count, digit + 1, indicator.mid(digit, 1));
    };
    exerciseDesk_->openStep(Step::OpenCipherText, {}, {},
                            {exercise_view::LinePart{Edit1, opened.indicator.indicator, Takes::Digit, hint}});
    // The group's number and its mark in the cipher text would show where it stands.
    exerciseDesk_->concealUntilSolved({Label5});
    withholdUntilSolved(Step::OpenCipherText, {Indicator}, true);
}

void TForm5::openBlockExercise(const cipher::KeyDerivation& keys)
{
    // The first row comes from the re-coded row of the derivation, which this window does not
    // show: it stays as the start of the chain addition, whose rows after it the learner adds.
    QList<int> chain;
    for (int cell = kBlockColumns; cell < keys.chainBlock.size(); ++cell)
        chain << cell;
    const auto hint = [block = keys.chainBlock, extended = keys.extendedBlock](int cell) {
        // Counted as the main window counts its chain cells: the block from cell 10 on.
        const cipher::DigitSum sum = cipher::chainSumOf(cell + 10, extended).cells;
        return hints::chainAddition(block.mid(sum.first - 10, 1).toInt(), block.mid(sum.second - 10, 1).toInt());
    };
    exerciseDesk_->openStep(Step::DeriveDecodingKeys, {Part{&BlockCells, chain, Takes::Digit, hint}});
    // The keys are read from the block and the lengths and width digits are its digits.
    exerciseDesk_->concealUntilSolved({Label1, Label2, Label3, Label7});
    withholdUntilSolved(Step::DeriveDecodingKeys, {KeyLengths, BlankColumns});
}

void TForm5::openMatrixExercise(const cipher::TableWorking& working)
{
    const QString& digits = results().messageDigits;
    FillOrder fill = fillOrderOf(cipher::keyColumnReadOrder(working.key, int(digits.size()), rules().height),
                                 working.key, digits);
    const QList<int> cells = fill.indexes;
    exerciseDesk_->openStep(Step::UndoSecondTransposition,
                            {Part{&MatrixCells, cells, Takes::Digit, fillHint(std::move(fill), hints::matrixDigit)}});
    // The read-out below the matrix is its cells in another order.
    exerciseDesk_->concealUntilSolved({Memo2});
}

void TForm5::openTableExercise(const cipher::TableWorking& working)
{
    const QString& digits = results().firstTranspositionText;
    FillOrder fill = fillOrderOf(
        cipher::sortedColumnReadOrder(working.key, int(digits.size()), rules().sort, rules().height), working.key,
        digits);
    const QList<int> cells = fill.indexes;
    exerciseDesk_->openStep(Step::UndoFirstTransposition,
                            {Part{&TableCells, cells, Takes::Digit, fillHint(std::move(fill), hints::tableDigit)}});
    exerciseDesk_->concealUntilSolved({Memo3});
}

void TForm5::openPlainTextExercise(const cipher::PlainText& plain)
{
    const auto hint = [plain](int character) {
        const cipher::DecodedSymbol& symbol = plain.symbols[std::size_t(plain.symbolOfCharacter[std::size_t(character)])];
        return hints::boardSymbol(symbol.code, symbol.symbol);
    };
    // The 1953 text holds numbers; the program's own has letters and signs only.
    const Takes takes = isHayhanen() ? Takes::Any : Takes::Letter;
    exerciseDesk_->openStep(Step::ReadPlainText, {}, {exercise_view::TextPart{Memo4, results().decodedText, takes, hint}});
    // The view shows the same symbols in the order they were read; the translation their sense.
    QList<int> symbols;
    for (int i = 0; i < std::min(int(plain.symbols.size()), TextCells.size()); ++i)
        symbols << i;
    exerciseDesk_->concealUntilSolved(TextCells, symbols);
    exerciseDesk_->concealUntilSolved({Memo5});
}
