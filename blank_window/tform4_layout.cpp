/*
 * Builds the window's widgets at fixed pixel positions and stores them in the form's public
 * members. createControls makes the main panel first, since the boxes and results are its
 * children, then has createBackgroundInfo fill the explanatory box on the right, and ends with the
 * status bar. The value texts start empty or as a question mark until followWork replaces them.
 */
#include "blank_window/tform4.h"

#include "controls/builders.h"
#include "controls/fonts.h"
#include "controls/status_bar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

using namespace controls;
using namespace cells::colours;

namespace {

const QString kCourier = QStringLiteral("Courier New");
const QString kTimes = QStringLiteral("Times New Roman");

} // namespace

void TForm4::createControls()
{
    const QFont font = windowFont();
    Panel1 = makePanel(this, "Panel1", {8, 8, 809, 273});
    StaticText1 = makeStaticText(Panel1, "StaticText1", {18, 7},
                                 tr("Fehlstellen-Berechnung für das Straddling Checker-Board"),
                                 pixelFont(kTimes, 19, BoldItalic), clMaroon);

    GroupBox1 = makeGroupBox(Panel1, "GroupBox1", {24, 40, 481, 137},
                             tr("Bassisrechnung für die Fehlstellen im Board"));
    // The three fields follow the order of the working: base digits, their ranks, the sum. The
    // constructor names each one by the caption to its right, so a field and its caption have to
    // stay paired.
    Edit1 = makeEdit(GroupBox1, "Edit1", {8, 16, 153, 30}, QString(), pixelFont(kCourier, 19, Bold), false);
    StaticText2 = makeStaticText(GroupBox1, "StaticText2", {168, 24},
                                 tr("... das sind die letzten 10 Ziffern der 60er-Matrix"), font);
    Edit2 = makeEdit(GroupBox1, "Edit2", {8, 56, 153, 30}, QString(), font, false);
    StaticText3 = makeStaticText(GroupBox1, "StaticText3", {176, 64},
                                 tr("... das sind die auf Platz sortierten Ziffern der Basiszahl"), font);
    Edit3 = makeEdit(GroupBox1, "Edit3", {8, 96, 153, 30}, QString(), font, false);
    StaticText4 = makeStaticText(GroupBox1, "StaticText4", {176, 104}, tr("... Ergebnis der MODULO-Addition"),
                                 font);

    const QFont resultFont = pixelFont(kCourier, 37, Bold);
    const QFont resultCaptionFont = pixelFont(kTimes, 15, BoldItalic);
    // Takes the smaller blank, though the caption says only "first"; Panel3 takes the larger. The
    // question mark stays until a complete working arrives, because followWork returns early on
    // one that stopped.
    Panel2 = makeTextPanel(Panel1, "Panel2", {216, 184, 41, 41}, QStringLiteral("?"), resultFont, clNavy);
    StaticText5 = makeStaticText(Panel1, "StaticText5", {24, 200}, tr("erste berechnete Fehlstelle"),
                                 resultCaptionFont, clNavy);
    Panel3 = makeTextPanel(Panel1, "Panel3", {464, 184, 41, 41}, QStringLiteral("?"), resultFont, clNavy);
    StaticText6 = makeStaticText(Panel1, "StaticText6", {264, 200}, tr("zweite berechnete Fehlstelle"),
                                 resultCaptionFont, clNavy);
    // A sum ending in 4 7 7 gives 7 and 4, as the repeated 7 is passed over; Panel2 then shows 4
    // and Panel3 shows 7.
    StaticText7 = makeStaticText(
        Panel1, "StaticText7", {24, 240},
        tr("gesucht werden die letzten voneinander verschieden Ziffern der MODULO-Summe"),
        pixelFont(kTimes, 13, BoldItalic), clRed);

    createBackgroundInfo();

    // The order here has to match StatusPanel, which counts from 0: captions stand at 0, 2, 4 and
    // 6, values at 1, 3, 5, 7 and 8. A panel inserted in between would shift the values after it
    // under the wrong captions.
    StatusBar1 = makeStatusBar(this, "StatusBar1", {{tr("letzte Zeile Matrix 60"), 120},
                                                    {QString(), 70},
                                                    {tr("Platzorientierte Ziffernfolge"), 155},
                                                    {QString(), 70},
                                                    {tr("MODULO-Summe"), 110},
                                                    {QString(), 70},
                                                    {tr("Fehlstelllen"), 70},
                                                    {QString(), 50},
                                                    {QString(), 50},
                                                    {QString(), 50}});
}

void TForm4::createBackgroundInfo()
{
    const QFont font = windowFont();
    // Wider than in the table, so that the longest line in the substituted font keeps clear
    // of the frame.
    GroupBox2 = makeGroupBox(Panel1, "GroupBox2", {512, 8, 295, 257}, tr("Hintergrundinfos"));
    StaticText8 = makeStaticText(GroupBox2, "StaticText8", {16, 40}, tr("der erste Summand wird aus den letzten"),
                                 font);
    StaticText9 = makeStaticText(GroupBox2, "StaticText9", {16, 56}, tr("zehn Ziffern der 60er-Matrix gebildet"),
                                 font);
    // Ranks run from 1 to 10 and the tenth is written as 0, which is how ten ranks use each digit
    // exactly once.
    StaticText10 = makeStaticText(GroupBox2, "StaticText10", {16, 96},
                                  tr("der zweite Summand ermittelt die aufsteigende Position"), font);
    StaticText11 = makeStaticText(GroupBox2, "StaticText11", {16, 112},
                                  tr("des erste Summanden - ergibt jede Ziffer einmal"), font);
    // These two sit on the panel, over the group box, so they are made after it.
    StaticText12 = makeStaticText(Panel1, "StaticText12", {528, 136}, tr("0 entspricht dabei immer der 10"),
                                  font);
    // Measured from the corner of GroupBox2 at 512, 8 this lies at 16, 168, one 16-pixel line
    // above StaticText14. As a child of Panel1 it does not move with the box, so it and
    // StaticText12 need the same shift.
    StaticText13 = makeStaticText(Panel1, "StaticText13", {528, 176}, tr("MODULO-Summe ermitteln"), font);
    StaticText14 = makeStaticText(GroupBox2, "StaticText14", {18, 184},
                                  tr("die letzten beiden voneinaner verschiedenen Ziffern"), font, clRed);
    StaticText15 = makeStaticText(GroupBox2, "StaticText15", {18, 200}, tr("bilden die Fehlstellen"), font,
                                  clRed);
}
