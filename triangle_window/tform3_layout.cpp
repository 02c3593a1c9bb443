/*
 * Creates the controls of the window at fixed pixel positions: the matrix box on the left, the
 * key, text and step controls on the right, and the status bar below. Everything hangs on Panel1
 * through the two group boxes, except the status bar, which belongs to the window itself. The
 * fields start empty or with question marks and are filled later by the step handlers. The
 * constructor runs this before anything that uses the control pointers.
 */
#include "triangle_window/tform3.h"

#include "controls/builders.h"
#include "controls/fonts.h"
#include "controls/memo.h"
#include "controls/status_bar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace controls;
using namespace cells::colours;

namespace {

const QString kCourier = QStringLiteral("Courier New");

} // namespace

void TForm3::createControls()
{
    const QFont font = windowFont();
    const QFont bigNumber = pixelFont(kCourier, 21, BoldItalic);
    const QFont codeFont = pixelFont(kCourier, 16, Bold);

    // The panel starts 8 pixels left of the window's edge, so a child at x 16 appears at x 8 in
    // the window.
    Panel1 = makePanel(this, "Panel1", {-8, 0, 1289, 849});
    GroupBox1 = makeGroupBox(Panel1, "GroupBox1", {16, 8, 849, 833}, tr("Transpsitionsmatrix"));
    GroupBox2 = makeGroupBox(Panel1, "GroupBox2", {872, 8, 409, 833}, tr("Parameterverwaltung"));

    StaticText1 = makeStaticText(GroupBox2, "StaticText1", {16, 32}, tr("... Schlüsselsatz"), font);
    // Empty until the hand-over brings the second key.
    Edit1 = makeEdit(GroupBox2, "Edit1", {16, 56, 377, 22}, QString(), pixelFont(kCourier, 11, Bold));
    Edit2 = makeEdit(GroupBox2, "Edit2", {248, 88, 121, 21}, QStringLiteral("???"), font);
    // BitBtn3Click reads the key length back from this label as a number, so the text is input as
    // well as display. With the question marks still in it there is no length to mark with.
    Label1 = makeLabel(GroupBox2, "Label1", {120, 104}, QStringLiteral("???"), bigNumber, clNavy);
    StaticText2 = makeStaticText(GroupBox2, "StaticText2", {16, 112}, tr("... Schlüssellänge:"), font);
    Label2 = makeLabel(GroupBox2, "Label2", {184, 128}, QStringLiteral("???"), bigNumber, clNavy);
    StaticText3 = makeStaticText(GroupBox2, "StaticText3", {16, 136}, tr("... übernommene Zeichananzahl:"),
                                 font);
    Memo1 = makeMemo(GroupBox2, "Memo1", {8, 168, 393, 225}, codeFont);
    Memo1->showResultOnly();

    // The buttons stand 32 pixels apart, from 416 to 544, and Memo2 follows at 576. It ends at
    // 825, just inside the box's height of 833, so another row needs space taken from a memo.
    BitBtn2 = makeButton(GroupBox2, "BitBtn2", {8, 416, 273, 25},
                         tr("Codesatz aus erster Transposition &abholen"), Glyph::Ok);
    BitBtn3 = makeButton(GroupBox2, "BitBtn3", {8, 448, 273, 25}, tr("Transpositions-&Matrix generieren"),
                         Glyph::Help, false);
    BitBtn4 = makeButton(GroupBox2, "BitBtn4", {8, 480, 273, 25},
                         tr("Basiscodesatz in die Dreiecksmatreix &einschreiben"), Glyph::All, false);
    // The close button sits between the write-in and the read-out on screen, but setStepOrder
    // leaves it out of the steps.
    BitBtn1 = makeButton(GroupBox2, "BitBtn1", {8, 512, 273, 25}, closeCaption(), Glyph::Close);

    BitBtn5 = makeButton(GroupBox2, "BitBtn5", {8, 544, 273, 25}, tr("&Geheimtext auslesen"), Glyph::Ok,
                         false);

    // Moved down under the read-out step; it shows the finished message.
    Memo2 = makeMemo(GroupBox2, "Memo2", {8, 576, 393, 249}, codeFont);
    setTextColour(Memo2, clRed);
    setBaseColour(Memo2, clSkyBlue);
    Memo2->showResultOnly();

    // The panels are addressed by position from 0: kKeyPanel is 1 and kKeyLengthPanel is 3, each
    // right after its caption. A panel inserted before them shifts both.
    StatusBar1 = makeStatusBar(this, "StatusBar1", {{tr("Transpositionsschlüssel:"), 140},
                                                    {QString(), 180},
                                                    {tr("Aktuelle Schlüssellänge"), 150},
                                                    {QString(), 50},
                                                    {QString(), 50},
                                                    {QString(), 50},
                                                    {QString(), 50},
                                                    {QString(), 50},
                                                    {QString(), 50},
                                                    {QString(), 50}});
}
