/*
 * Sets up the main form and fills its cell grids. The constructor makes the grids empty with a
 * style each. FormCreate then gives them cells at fixed pixel positions and attaches them to five
 * surfaces, one per group box. Cells are added row by row, so a cell's index is its row times the
 * column count plus its column.
 */
#include "main_window/tform1.h"

#include "cell_view/cell_surface.h"
#include "controls/fonts.h"
#include "controls/random_source.h"

#include <QGroupBox>
#include <QLabel>

using namespace cells;
using namespace cells::colours;
using controls::ptToPx;

namespace {

CellStyle courier(int points) { return {QStringLiteral("Courier New"), ptToPx(points), true, true}; }

Cell panelCell(int left, int top, int width, int height, Rgb background, Rgb fontColor, const QString& text)
{
    // The values go in by position, with the text ahead of the two colours, unlike in the
    // parameter list.
    return {left, top, width, height, text, background, fontColor, true};
}

// Sets up the grids' styles; their cells are made by FormCreate.
struct GridStyles {
    static CellStyle text() { return {QStringLiteral("Arial"), ptToPx(8), true, true}; }
    static CellStyle rowLabels() { return {QStringLiteral("Courier New"), ptToPx(7), true, false}; }
    static CellStyle columnHeads() { return {QStringLiteral("Times New Roman"), ptToPx(8), true, true}; }
};

} // namespace

// Grid members are constructed empty, in declaration order, before the controls exist.
#define VIC_GRID(name, style) name(QStringLiteral(#name), style)

TForm1::TForm1(controls::AppContext& context)
    : FormBase(context, "Form1", tr("DER VIC-Code - Encoding"), {253, 52, 1447, 933}),
      VIC_GRID(TextCells, GridStyles::text()),
      VIC_GRID(TextRowLabels, GridStyles::rowLabels()),
      VIC_GRID(TextColumnHeads, GridStyles::columnHeads()),
      VIC_GRID(BoardColumnHeads, courier(10)),
      VIC_GRID(BoardTopRow, courier(10)),
      VIC_GRID(BoardRowLabels, courier(10)),
      VIC_GRID(BoardLowerRows, courier(10)),
      VIC_GRID(DateDigitCells, courier(12)),
      VIC_GRID(RandomDigitCells, courier(12)),
      VIC_GRID(DifferenceCells, courier(12)),
      VIC_GRID(BasisHeads, courier(10)),
      VIC_GRID(BasisCells, courier(10)),
      VIC_GRID(ChainCells, courier(9))
{
    // The order matters: FormCreate places its surfaces in group boxes and raises Label9, so the
    // controls must exist by then. createHints uses those surfaces, and captureResultsAtStart must
    // come after the cells are filled, because "new message" later restores what it captured.
    createControls();
    FormCreate();
    connectHandlers();
    createHints();
    describeCells();
    orderTabsByLayout();
    captureResultsAtStart();
}

#undef VIC_GRID

// Replaces the letters and leaves the colours alone; BitBtn3Click resets those itself. An offset
// from 0 to 25 on 'A' gives A to Z.
void TForm1::fillTextCellsWithRandomLetters()
{
    for (int i = 0; i < TextCells.size(); ++i)
        TextCells.setText(i, QString(QChar(u'A' + random().below(26))));
}

void TForm1::FormCreate()
{
    // Seeding comes before the first letters are drawn further down in this method.
    random().seed();

    for (CellGrid* grid : {&TextCells, &TextRowLabels, &TextColumnHeads, &BoardColumnHeads, &BoardTopRow,
                           &BoardRowLabels, &BoardLowerRows, &DateDigitCells, &RandomDigitCells, &DifferenceCells,
                           &BasisHeads, &BasisCells, &ChainCells})
        registerGrid(*grid);

    textSurface_ = new CellSurface(GroupBox3);
    TextCells.reserve(625);
    // Row 2, column 3 becomes index 2 * 25 + 3 = 53, at left 95 and top 80.
    for (int row = 0; row < 25; ++row) {
        for (int column = 0; column < 25; ++column) {
            const QString letter(QChar(u'A' + random().below(26)));
            TextCells.add(panelCell(35 + 20 * column, 40 + 20 * row, 15, 15, clSkyBlue, clBlack, letter));
        }
    }
    // The labels start two pixels lower than their cells but use the same step of 20, so each
    // stays beside its row.
    for (int i = 0; i < 25; ++i)
        TextRowLabels.add(panelCell(10, 42 + 20 * i, 15, 15, clSkyBlue, clBlack, QString::number(i + 1)));
    for (int i = 0; i < 25; ++i)
        TextColumnHeads.add(panelCell(35 + 20 * i, 20, 15, 15, clBlack, clWhite, QString::number(i + 1)));
    for (CellGrid* grid : {&TextCells, &TextRowLabels, &TextColumnHeads})
        textSurface_->attach(*grid);
    // The surface covers its box; the line under the cells stays on top of it.
    Label9->raise();

    // Heads, top row and lower rows share the left edge 200 + 30 * column, which keeps a letter
    // under its digit. Cell 14 of the lower rows is row 1, column 4, at left 320 and top 115,
    // level with the second row label.
    boardSurface_ = new CellSurface(GroupBox7);
    for (int i = 0; i < 10; ++i)
        BoardColumnHeads.add(panelCell(200 + 30 * i, 20, 25, 25, clYellow, clRed, QString::number(i)));
    for (int i = 0; i < 10; ++i)
        BoardTopRow.add(panelCell(200 + 30 * i, 55, 22, 25, clNavy, clWhite, QString::number(i)));
    for (int i = 0; i < 2; ++i)
        BoardRowLabels.add(panelCell(165, 85 + 30 * i, 22, 25, clNavy, clWhite, QString::number(10 + i)));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 10; ++column)
            BoardLowerRows.add(panelCell(200 + 30 * column, 85 + 30 * row, 22, 25, clSkyBlue, clBlack, QStringLiteral("?")));
    }
    for (CellGrid* grid : {&BoardColumnHeads, &BoardTopRow, &BoardRowLabels, &BoardLowerRows})
        boardSurface_->attach(*grid);

    // The three rows share their left edges and stand like a written subtraction: random digits at
    // top 30, date at 60, difference at 90. The sixth date digit has no partner above or below.
    digitSurface_ = new CellSurface(GroupBox8);
    for (int i = 0; i < 6; ++i)
        DateDigitCells.add(panelCell(15 + 26 * i, 60, 25, 25, clNavy, clYellow, QStringLiteral("?")));
    for (int i = 0; i < 5; ++i)
        RandomDigitCells.add(panelCell(15 + 26 * i, 30, 25, 25, clGreen, clYellow, QStringLiteral("?")));
    for (int i = 0; i < 5; ++i)
        DifferenceCells.add(panelCell(15 + 26 * i, 90, 25, 25, clMaroon, clYellow, QStringLiteral("?")));
    for (CellGrid* grid : {&DateDigitCells, &RandomDigitCells, &DifferenceCells})
        digitSurface_->attach(*grid);

    basisSurface_ = new CellSurface(GroupBox9);
    for (int i = 0; i <= 20; ++i) {
        // Column 10 is the blank green divider between two halves of ten. The remainder turns the
        // tenth head into 0: i = 9 gives 10 % 10 = 0, i = 11 starts again at 1, and i = 20 gives
        // 0.
        const QString head = i == 10 ? QString() : QString::number((i < 10 ? i + 1 : i - 10) % 10);
        BasisHeads.add(panelCell(25 + 23 * i, 25, 20, 20, i == 10 ? clGreen : clYellow, clRed, head));
    }
    for (int row = 0; row < 6; ++row) {
        // The divider counts as a column here too, so a row takes 21 indexes: row 2, column 11,
        // the first cell of the right half, is 2 * 21 + 11 = 53.
        for (int column = 0; column <= 20; ++column) {
            BasisCells.add(panelCell(24 + 23 * column, 50 + 20 * row, 20, 20, column == 10 ? clGreen : clNavy,
                                     row == 0 ? clWhite : clYellow, QString()));
        }
    }
    basisSurface_->attach(BasisHeads);
    basisSurface_->attach(BasisCells);

    chainSurface_ = new CellSurface(GroupBox10);
    for (int row = 0; row <= 10; ++row) {
        for (int column = 0; column < 10; ++column) {
            Cell cell = panelCell(17 + 23 * column, 20 + 17 * row, 15, 15, clWhite, clBlack, QStringLiteral("?"));
            cell.visible = row * column < 50;
            // Hidden cells are added as well, so that row * 10 + column finds the cell in each
            // row.
            ChainCells.add(cell);
        }
    }
    chainSurface_->attach(ChainCells);
}
