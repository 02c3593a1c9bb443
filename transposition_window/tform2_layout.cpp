/*
 * Lays out the window and prepares its table. createControls() makes the widgets and leaves
 * placeholders where the steps will later write their results; FormCreate() then builds the cell
 * grids and puts them on a surface inside the left group box. The steps find the widgets through
 * the member pointers set here, so both methods must run before anything else uses the window.
 * Captions and start texts that other code compares with or exchanges come from form2_texts.h.
 */
#include "transposition_window/form2_texts.h"
#include "transposition_window/tform2.h"

#include "cell_view/cell_surface.h"
#include "controls/builders.h"
#include "controls/fonts.h"
#include "controls/memo.h"
#include "controls/status_bar.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace controls;
using namespace cells;
using namespace cells::colours;

namespace {

const QString kCourier = QStringLiteral("Courier New");
const QString kTimes = QStringLiteral("Times New Roman");
const QString kSansSerif = QStringLiteral("MS Sans Serif");

} // namespace

// Positions count from the parent's corner, not the window's: Memo2 at 8, 24 in GroupBox4, which
// itself sits at 8, 432, begins at 16, 456 within GroupBox2. Moving a group box therefore moves
// all it holds.
void TForm2::createControls()
{
    const QFont labelFont = pixelFont(kSansSerif, 11, Bold);
    const QFont noteFont = pixelFont(kTimes, 11, BoldItalic);
    const QFont keyFont = pixelFont(kCourier, 11, Bold);
    const QFont font = windowFont();

    Panel1 = makePanel(this, "Panel1", {8, 8, 1369, 849});
    GroupBox1 = makeGroupBox(Panel1, "GroupBox1", {0, 32, 857, 825},
                             tr("Transpositios-Chiffrierung mit einer Ziffernanzahl, welche durch 5 "
                                "teilbar ist - bedingt durch die Fünfergruppenbildung"));
    GroupBox2 = makeGroupBox(Panel1, "GroupBox2", {880, 16, 473, 825}, tr("Steuerbox"));

    // The ampersand makes the next letter the Alt shortcut. The step buttons use K, A, O, S and D;
    // a letter used twice would no longer press its button directly.
    BitBtn2 = makeButton(GroupBox2, "BitBtn2", {8, 24, 209, 25}, tr("Transpositions-&Keys abholen"), Glyph::All);
    // Both key fields must start with exactly the text Timer1Timer compares Edit1 with. The first
    // tick then clears them and the second brings the hint back; with any other start text the
    // first tick would only put the hint in.
    Edit1 = makeEdit(GroupBox2, "Edit1", {8, 56, 281, 22}, transposition_window::keyFieldHint(), keyFont);
    StaticText1 = makeStaticText(GroupBox2, "StaticText1", {296, 56}, tr("... erster Transpositions-Key:"),
                                 font);
    // The question marks stand until a step writes its value; here BitBtn2Click puts the length of
    // key 1.
    Label1 = makeLabel(GroupBox2, "Label1", {440, 56}, QStringLiteral("???"), labelFont, clGreen);
    Edit2 = makeEdit(GroupBox2, "Edit2", {8, 88, 281, 22}, transposition_window::keyFieldHint(), keyFont);
    // Two texts start left of their places in the table: in the substituted font they would
    // run into the values beside them.
    StaticText2 = makeStaticText(GroupBox2, "StaticText2", {290, 88}, tr("... zweiter Transpositions-Key:"),
                                 font);
    Label2 = makeLabel(GroupBox2, "Label2", {440, 88}, QStringLiteral("???"), labelFont, clGreen);
    StaticText6 = makeStaticText(GroupBox2, "StaticText6", {232, 120},
                                 tr("Zeichenzahl Codesatz vor Transposition:"), font);
    // Stays a placeholder through the filling; BitBtn3Click writes the count when it lays the
    // digits into the table.
    Label4 = makeLabel(GroupBox2, "Label4", {440, 120}, QStringLiteral("???"), labelFont, clGreen);
    CheckBox1 = makeCheckBox(GroupBox2, "CheckBox1", {8, 128, 177, 17}, tr("... mit festen Werten auffüllen?"),
                             font);
    StaticText7 = makeStaticText(GroupBox2, "StaticText7", {224, 144},
                                 tr("Zeichenzahl Codesatz nach Transposition:"), font);
    Label5 = makeLabel(GroupBox2, "Label5", {440, 144}, QStringLiteral("???"), labelFont, clGreen);
    // followWork() switches this button and the later steps' on and off as the work allows.
    BitBtn7 = makeButton(GroupBox2, "BitBtn7", {8, 152, 209, 25}, tr("&Auffüllen auf 5 teilbar"), Glyph::Help,
                         false);
    BitBtn3 = makeButton(GroupBox2, "BitBtn3", {8, 184, 209, 25}, tr("C&odesatz abholen"), Glyph::Ok, false);
    StaticText5 = makeStaticText(GroupBox2, "StaticText5", {244, 184},
                                 tr("... Zeilenzahl erster Transpositions-Key:"), font);
    // Receives the number of table rows, a short last row included.
    Label3 = makeLabel(GroupBox2, "Label3", {440, 184}, QStringLiteral("???"), labelFont, clRed);
    StaticText9 = makeStaticText(GroupBox2, "StaticText9", {232, 200}, tr("Auffüllmuster"), noteFont);
    StaticText3 = makeStaticText(GroupBox2, "StaticText3", {8, 224}, tr("Basis-Codesatz"), font);
    // Shows the whole pattern offered for filling, while Edit7 shows the digits that were
    // appended.
    Edit5 = makeEdit(GroupBox2, "Edit5", {232, 224, 225, 21}, QStringLiteral("???????????????"), font);
    Memo1 = makeMemo(GroupBox2, "Memo1", {8, 240, 209, 177}, pixelFont(kCourier, 13, Bold));
    Memo1->showResultOnly();
    StaticText10 = makeStaticText(GroupBox2, "StaticText10", {232, 248}, tr("Anzahl der Auffüllkombination"),
                                  noteFont);
    // One character is enough, since fillCount() gives 1 to 5.
    Edit6 = makeEdit(GroupBox2, "Edit6", {232, 264, 33, 21}, QStringLiteral("?"), font, false);
    StaticText11 = makeStaticText(GroupBox2, "StaticText11", {312, 272}, tr("angefügt werden"), noteFont);
    Edit7 = makeEdit(GroupBox2, "Edit7", {400, 264, 57, 21}, QStringLiteral("????"), font, false);
    BitBtn4 = makeButton(GroupBox2, "BitBtn4", {232, 296, 225, 25}, tr("&Spalten-Transposition"), Glyph::Ok,
                         false);
    // The caption names what the next press shows, so starting with the groups caption means the
    // read-out is first seen as a block.
    BitBtn6 = makeButton(GroupBox2, "BitBtn6", {232, 328, 225, 25}, transposition_window::showGroupsCaption(),
                         Glyph::Ok, false);
    BitBtn5 = makeButton(GroupBox2, "BitBtn5", {232, 360, 225, 25}, tr("&Dreiecks-Spaltentausch"), Glyph::Ok,
                         false);
    StaticText8 = makeStaticText(GroupBox2, "StaticText8", {232, 400}, tr("Zeichenzahl Codesatz vor Tausch 2:"),
                                 font);
    Label6 = makeLabel(GroupBox2, "Label6", {432, 400}, QStringLiteral("???"), labelFont, clGreen);
    GroupBox4 = makeGroupBox(GroupBox2, "GroupBox4", {8, 432, 457, 353},
                             tr("Transpositions-Chiffre - Spaltentransposition"));
    Memo2 = makeMemo(GroupBox4, "Memo2", {8, 24, 441, 321}, pixelFont(kCourier, 16, Bold));
    setTextColour(Memo2, clYellow);
    setBaseColour(Memo2, clBlack);
    Memo2->showResultOnly();
    BitBtn1 = makeButton(GroupBox2, "BitBtn1", {256, 792, 209, 25}, closeCaption(), Glyph::Close);

    // Captions and values alternate, and StatusPanel addresses the values by position: 1, 3, 5, 7
    // and 9. A panel inserted or removed before the last value shifts those positions, and the
    // enum has to follow.
    StatusBar2 = makeStatusBar(this, "StatusBar2", {{tr("1. Transpositions-Key:"), 130},
                                                    {QString(), 150},
                                                    {tr("1. Key Länge:"), 80},
                                                    {QString(), 50},
                                                    {tr("2. Transpositions-Key:"), 130},
                                                    {QString(), 150},
                                                    {tr("2. Key Länge:"), 80},
                                                    {QString(), 50},
                                                    {tr("Anzahl Codeziffern:"), 120},
                                                    {QString(), 50},
                                                    {QString(), 50}});

    // The hint blinks from creation on, also while the window is hidden.
    Timer1 = makeTimer(this, "Timer1", 500);
}

void TForm2::FormCreate()
{
    // table() makes a passing view of the four member grids; what is built stays in the grids, so
    // the view need not be kept.
    table().build(clBlack);

    // Needs GroupBox1 from createControls() as its parent. tableSurface_ is null until this line.
    tableSurface_ = new CellSurface(GroupBox1);
    // A grid added to the window has to join this list, or the surface would not know it when
    // createHints() and describeCells() name it.
    for (CellGrid* grid : {&TransCells, &TransColumnHeads, &TransRowHeads, &TransKeyCells}) {
        registerGrid(*grid);
        tableSurface_->attach(*grid);
    }

    // The timeout is connected only afterwards, in connectHandlers(). No tick is lost, because Qt
    // delivers timeouts from the event loop, which does not run between the two calls.
    Timer1->start();
}
