/*
 * Builds the main window's widgets at fixed pixel positions, each kept in a TForm1 member that the
 * handlers later read and write by name. createControls runs the steps in order: Panel1 first,
 * since the group boxes hang on it, then input side, console, output side and the widgets around
 * them. Within a step a box is made before its contents, and an edit before the spinner that takes
 * it as buddy. The start values from main_window::start_values go into both the input controls and
 * the status bar, so the two agree when the window opens.
 */
#include "main_window/sample_key_material.h"
#include "main_window/tform1.h"

#include "cipher/key_derivation.h"
#include "controls/builders.h"
#include "controls/fonts.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"
#include "text_rules/digits.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace controls;
using namespace cells::colours;

namespace {

// Positions are fixed pixels, while Qt puts another font in place of one the system lacks. Leave
// room to the right of a text when moving things closer together.
const QString kCourier = QStringLiteral("Courier New");
const QString kTimes = QStringLiteral("Times New Roman");

using text_rules::twoDigits;

// The text Memo1 starts with. Its lines are parted by carriage return + line feed, the form
// SheetInput names for a message, and the last line has no break. It is not passed through tr(),
// so a translated window starts with the same message.
QString initialMessage()
{
    return QStringLiteral(
        "Wichtiges Begleitmateial für angehende Informatker In der Informatik \r\n"
        "gilt der Problemerhaltungssatz also die Summe aller Probleme ist \r\n"
        "konstant. Manchmal kann Null so groß werden dass sie fast schon ein \r\n"
        "wenig Eins ist. Wird  Null hinreichend groß angenommen und Eins \r\n"
        "dagegen hinreichend klein dann gilt in der Informatik Null ist \r\n"
        "größer als Eins.");
}

} // namespace

// The order of the calls also decides stacking and tab order: Qt puts a new child above its older
// siblings and at the end of the tab chain.
void TForm1::createControls()
{
    // Must come first: the steps below pass Panel1 on as parent. It is also the oldest child made
    // here, so window children made later lie above it instead of being covered.
    Panel1 = makePanel(this, "Panel1", {0, 0, 1425, 873});
    createInputSide();
    createConsole();
    createOutputSide();
    GroupBox3 = makeGroupBox(Panel1, "GroupBox3", {816, 8, 545, 553}, tr("Codierungs-Asnsicht des Eingabetextes"));
    // One line under the last row of the text view, empty until the encoding.
    Label9 = makeLabel(GroupBox3, "Label9", {10, 536}, QString(), windowFont());
    // The label is made without text, so its size cannot come from its words. It gets the box's
    // width less 14: 545 - 14 = 531 pixels from x 10, which ends at 541, four short of the box's
    // right edge.
    Label9->setGeometry(10, 536, GroupBox3->width() - 14, 14);
    createTitleAndWindowControls();
    // On the window itself: inside Panel1, Qt 6.4's tab-order rewiring cut the chain.
    BitBtn9 = makeButton(this, "BitBtn9", {200, 8, 177, 25}, tr("E&ntschlüsseln …"));
}

// Several widgets here have the window as parent though they appear inside a group box. They show
// only because they are made after Panel1, and their positions count from the window's corner, not
// the box's. StaticText27 at (824, 840) lies over GroupBox2, which starts at (816, 568); that is
// (8, 272) inside the box, in the row of Label8. Moving a box leaves these widgets behind.
void TForm1::createTitleAndWindowControls()
{
    namespace sv = main_window::start_values;
    const QFont font = windowFont();
    StaticText1 = makeStaticText(Panel1, "StaticText1", {8, 8}, tr("VIC-Code/Chiffre"),
                                 pointFont(kTimes, 16, BoldItalic), clMaroon);
    StaticText2 = makeStaticText(Panel1, "StaticText2", {392, 16}, tr("... begonnen:"), font);
    StaticText3 = makeStaticText(Panel1, "StaticText3", {472, 16}, QStringLiteral("27.06.2017"), font, clGreen);

    StaticText10 = makeStaticText(this, "StaticText10", {616, 16}, tr("... letzter Arbeitsstand:"), font);
    StaticText9 = makeStaticText(this, "StaticText9", {736, 16}, QStringLiteral("28.12.2023"), font, clRed);
    // Over GroupBox1, which starts at (8, 40): inside the box this would be (344, 352). The edit
    // and the spinner below belong to the same row and move with it.
    StaticText8 = makeStaticText(this, "StaticText8", {352, 392}, tr("2. Fehlstelle"), font);
    Edit3 = makeEdit(this, "Edit3", {424, 392, 25, 26}, QStringLiteral("9"), pointFont(kCourier, 12, Bold), false);
    // The second position runs from 2 to 9, the first (UpDown1) from 1 to 8, so every first
    // position leaves at least one higher second one. The start value repeats the text given to
    // Edit3; change both together.
    UpDown2 = makeUpDown(this, "UpDown2", {448, 392, 17, 25}, 2, 9, 9);
    UpDown2->setBuddy(Edit3);
    StaticText27 = makeStaticText(this, "StaticText27", {824, 840}, tr("zweiter Transpositionsschlüssel:"),
                                  font, clRed);

    // Day and month go through twoDigits, as in Edit7 and Edit8; the year is written as a plain
    // number, as in Edit9.
    const QString date = twoDigits(sv::day) + u'.' + twoDigits(sv::month) + u'.' + QString::number(sv::year);
    // Captions and values alternate, each with its width: the random number's caption is the fifth
    // panel and its value the sixth. Other code writes values by StatusPanel index, as writeKeys
    // does, so adding or moving a panel here means changing that enum too. The literals "8", "9"
    // and "direkt" repeat the start states of Edit2, Edit3 and RadioGroup1.
    StatusBar1 = makeStatusBar(this, "StatusBar1", {{tr("Eingabe-Texlänge:"), 105},
                                      {QStringLiteral("???"), 40},
                                      {tr("Historisches Datum:"), 120},
                                      {date, 70},
                                      {tr("Zufallszahl:"), 70},
                                      {sv::randomNumber, 50},
                                      {tr("Keyword:"), 60},
                                      {sv::keyword, 100},
                                      {tr("1. Fehlstelle:"), 80},
                                      {QStringLiteral("8"), 15},
                                      {tr("2. Fehlstelle:"), 80},
                                      {QStringLiteral("9"), 15},
                                      {tr("Restalphabet:"), 80},
                                      {tr("direkt"), 50},
                                      {tr("Agent"), 50},
                                      {QString::number(sv::agentNumber), 30},
                                      {tr("Kennsatz-Verbleib"), 105},
                                      {QStringLiteral("???"), 150},
                                      {tr("Transpositionen"), 90},
                                      {QString(), 50},
                                      {QString(), 50}});
}

void TForm1::createInputSide()
{
    namespace sv = main_window::start_values;
    const QFont font = windowFont();
    GroupBox1 = makeGroupBox(Panel1, "GroupBox1", {8, 40, 801, 385}, tr("Eingabeseite"));
    // The one memo here without showResultOnly(), as the message is typed into it.
    Memo1 = makeMemo(GroupBox1, "Memo1", {8, 16, 785, 273}, pointFont(kCourier, 14, Bold));
    setTextColour(Memo1, clYellow);
    setBaseColour(Memo1, clNavy);
    Memo1->setText(initialMessage());
    BitBtn2 = makeButton(GroupBox1, "BitBtn2", {8, 304, 161, 25}, tr("Eingabetext &bereinigen"), Glyph::Ok);
    BitBtn4 = makeButton(GroupBox1, "BitBtn4", {176, 304, 161, 25}, tr("Fünfer-Gruppen schalten"),
                         Glyph::Ok, false);
    BitBtn5 = makeButton(GroupBox1, "BitBtn5", {8, 344, 161, 25}, tr("Eingabetext löschen"), Glyph::Cancel);
    StaticText6 = makeStaticText(GroupBox1, "StaticText6", {176, 352}, tr("Aktuelle Zeichenzahl"), font);
    Edit1 = makeEdit(GroupBox1, "Edit1", {288, 344, 49, 30}, QStringLiteral("???"), pointFont(kCourier, 14, Bold), false);
    StaticText5 = makeStaticText(GroupBox1, "StaticText5", {344, 312}, tr("1. Fehlstelle"), font);
    Edit2 = makeEdit(GroupBox1, "Edit2", {416, 312, 25, 26}, QStringLiteral("8"), pointFont(kCourier, 12, Bold), false);
    // The start value 8 matches the text of Edit2 and the status bar's panel for the first
    // position; the three are set separately.
    UpDown1 = makeUpDown(GroupBox1, "UpDown1", {440, 312, 17, 25}, 1, 8, 8);
    UpDown1->setBuddy(Edit2);
    CheckBox1 = makeCheckBox(GroupBox1, "CheckBox1", {528, 312, 265, 17},
                             tr("Fehlstellen automatisch berechnen?"), pointFont(kTimes, 12, BoldItalic), false);
    setTextColour(CheckBox1, clRed);
    StaticText11 = makeStaticText(GroupBox1, "StaticText11", {456, 336}, tr("... fünstellige Zufallszahl:"), font);
    // The text shown here, not the item's index, goes into the key derivation in BitBtn6Click.
    ComboBox2 = makeComboBox(GroupBox1, "ComboBox2", {464, 352, 89, -1}, main_window::randomNumberItems(),
                             sv::randomNumber, pointFont(kCourier, 10, Bold));
    StaticText12 = makeStaticText(GroupBox1, "StaticText12", {560, 352}, tr("Nummer:"), font);
    Label2 = makeLabel(GroupBox1, "Label2", {608, 352}, QStringLiteral("1"), pointFont(kTimes, 10, BoldItalic), clGreen);
    Edit5 = makeEdit(GroupBox1, "Edit5", {624, 352, 33, 21}, QString::number(sv::agentNumber), font);
    // The range 10 to 25 keeps the spinner's agent numbers at two digits, and the start value has
    // to lie inside it. BitBtn6Click reads the number as text from Edit5.
    UpDown6 = makeUpDown(GroupBox1, "UpDown6", {656, 352, 17, 25}, 10, 25, sv::agentNumber);
    UpDown6->setBuddy(Edit5);
    StaticText16 = makeStaticText(GroupBox1, "StaticText16", {680, 360}, tr("... Agenten-Kennzahl:"), font);
}

void TForm1::createConsole()
{
    namespace sv = main_window::start_values;
    const QFont font = windowFont();
    GroupBox4 = makeGroupBox(Panel1, "GroupBox4", {8, 432, 801, 433}, tr("Ablaufsteuerung"));
    StaticText4 = makeStaticText(GroupBox4, "StaticText4", {8, 16}, tr("Keyword"), pointFont(kTimes, 12, Bold), clRed);
    ComboBox1 = makeComboBox(GroupBox4, "ComboBox1", {72, 16, 297, -1}, main_window::keywordItems(), sv::keyword,
                             pointFont(kCourier, 14, Bold));
    // Made right behind its box, the line edit stays with the box in the tab order; made
    // later, it stood at the chain's end, where Shift+Tab stopped in it.
    filterKeywordTyping();
    StaticText7 = makeStaticText(GroupBox4, "StaticText7", {376, 24}, tr("Auswahlnummer 1. Keyword"), font);
    // Right of the place in the table: the substituted font draws "Auswahlnummer 1. Keyword"
    // wider, and "-1" would run into it.
    Label1 = makeLabel(GroupBox4, "Label1", {520, 24}, QStringLiteral("1"), pointFont(kTimes, 10, Bold), clGreen);
    const QFont dateFont = pointFont(kCourier, 10, Bold);
    Edit7 = makeEdit(GroupBox4, "Edit7", {536, 16, 25, 24}, twoDigits(sv::day), dateFont);
    UpDown3 = makeUpDown(GroupBox4, "UpDown3", {560, 16, 17, 25}, 1, 31, sv::day);
    UpDown3->setBuddy(Edit7);
    Edit8 = makeEdit(GroupBox4, "Edit8", {576, 16, 25, 24}, twoDigits(sv::month), dateFont);
    UpDown4 = makeUpDown(GroupBox4, "UpDown4", {600, 16, 17, 25}, 1, 12, sv::month);
    UpDown4->setBuddy(Edit8);
    Edit9 = makeEdit(GroupBox4, "Edit9", {616, 16, 41, 24}, QString::number(sv::year), dateFont);
    UpDown5 = makeUpDown(GroupBox4, "UpDown5", {656, 16, 17, 25}, 0, 2030, sv::year);
    UpDown5->setBuddy(Edit9);
    StaticText14 = makeStaticText(GroupBox4, "StaticText14", {680, 16}, tr("sechstelliges Datum"), font);
    // Made after the three date edits because its text is worked out from theirs. The label is
    // more than display: BitBtn6Click takes the derivation's date from it, not from the day and
    // month edits, so it has to follow each change of the date.
    Label7 = makeLabel(GroupBox4, "Label7", {696, 32}, cipher::sixDigitDate(Edit7->text(), Edit8->text(), Edit9->text()),
                       dateFont, clGreen);
    // Has to stay editable: a derivation writes the cleaned phrase back with setEditText, which Qt
    // ignores on a box that is not.
    ComboBox3 = makeComboBox(GroupBox4, "ComboBox3", {264, 56, 529, -1}, main_window::keyPhraseItems(), sv::keyPhrase, font);
    GroupBox9 = makeGroupBox(GroupBox4, "GroupBox9", {264, 80, 529, 185},
                             tr("die Grunddaten mit allen Keyelementen bereit zur Verarbeitung"));

    // Ends at 48 + 217 = 265, level with GroupBox9 at 80 + 185, and the lower pair of boxes starts
    // at 272. Making one of the upper boxes higher means moving the lower pair down.
    GroupBox5 = makeGroupBox(GroupBox4, "GroupBox5", {8, 48, 249, 217}, tr("Bedienkonsole"));
    BitBtn3 = makeButton(GroupBox5, "BitBtn3", {8, 16, 113, 25}, retryCaption(), Glyph::Retry);
    BitBtn1 = makeButton(GroupBox5, "BitBtn1", {128, 16, 113, 25}, closeCaption(), Glyph::Close);
    // The letter after & is the Alt shortcut. This file uses A, K, E and T here, B for clean-up
    // and N for BitBtn9. A letter given twice is ambiguous to Qt, and pressing it no longer clicks
    // the button directly; translations need distinct letters as well.
    BitBtn6 = makeButton(GroupBox5, "BitBtn6", {8, 48, 233, 25}, tr("&alle Basisdaten gültig und richtig?"),
                         Glyph::All, false);
    Button1 = makeButton(GroupBox5, "Button1", {8, 80, 113, 25}, tr("&Keyword anwenden"), Glyph::None, false);
    Button2 = makeButton(GroupBox5, "Button2", {128, 80, 113, 25}, tr("&ENCODING"), Glyph::None, false);
    BitBtn7 = makeButton(GroupBox5, "BitBtn7", {8, 112, 233, 25}, tr("&Transpositionstabelle erstellen"),
                         Glyph::All, false);
    // The last argument selects the entry at index 1, the direct direction, which matches the
    // "direkt" panel in the status bar. Swapping the two entries would change what a stored or
    // compared index means.
    RadioGroup1 = makeRadioGroup(GroupBox5, "RadioGroup1", {8, 144, 233, 65}, tr("Arbeitsrichtung"),
                                 {tr("Restalphabet Keyword revers eintragen"),
                                  tr("Restalphabet Keyword direkt eintragen")},
                                 1);

    GroupBox7 = makeGroupBox(GroupBox4, "GroupBox7", {8, 272, 513, 153}, tr("resultierende VIC-Code-Tabelle"));
    Edit4 = makeEdit(GroupBox7, "Edit4", {8, 24, 121, 30}, QString(), pointFont(kCourier, 14, Bold));
    Memo3 = makeMemo(GroupBox7, "Memo3", {8, 64, 121, 73}, pointFont(kCourier, 12, Bold));
    // The box is only 73 pixels high, so a longer table needs the scroll bar to be reached.
    Memo3->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo3->showResultOnly();
    setTextColour(Memo3, clMaroon);
    setBaseColour(Memo3, clYellow);

    GroupBox8 = makeGroupBox(GroupBox4, "GroupBox8", {528, 272, 265, 153}, tr("Mathematische Grundwerte"));
    StaticText19 = makeStaticText(GroupBox8, "StaticText19", {36, 16}, tr("Zufallszahl"), font, clGreen);
    StaticText15 = makeStaticText(GroupBox8, "StaticText15", {152, 88}, tr("... bereinigtes Datum"), font, clGreen);
    StaticText20 = makeStaticText(GroupBox8, "StaticText20", {156, 104}, tr("Modulo-Differenz"), font, clRed);
    // Filled twice by one derivation: first with the modulo difference, then with its extension to
    // ten digits. If the derivation stops between the two, the difference stays visible.
    Edit6 = makeEdit(GroupBox8, "Edit6", {16, 120, 105, 22}, QString(), pointFont(kCourier, 8));
    StaticText21 = makeStaticText(GroupBox8, "StaticText21", {132, 120}, tr("... erweitert auf 10 Stellen"),
                                  font, clRed);
}

void TForm1::createOutputSide()
{
    const QFont font = windowFont();
    const QFont bigCourier = pointFont(kCourier, 14, Bold);
    const QFont smallCourier = pointFont(kCourier, 6, Bold);
    GroupBox2 = makeGroupBox(Panel1, "GroupBox2", {816, 568, 601, 297}, tr("Ausgabeseite"));
    GroupBox10 = makeGroupBox(GroupBox2, "GroupBox10", {8, 16, 257, 217},
                              tr("Abschließende Codegruppe Zahlenschlüssel"));
    setTextColour(GroupBox10, clRed);
    StaticText25 = makeStaticText(GroupBox2, "StaticText25", {296, 24},
                                  tr("... spaltenweise sortiert ausgelesene Ziffernfolge (0 = 10)"), font);
    // Takes the derivation's read-out, written by writeKeyLengths together with the labels below.
    Memo2 = makeMemo(GroupBox2, "Memo2", {288, 48, 297, 73}, bigCourier);
    setTextColour(Memo2, clRed);
    setBaseColour(Memo2, clSkyBlue);
    Memo2->showResultOnly();
    StaticText28 = makeStaticText(GroupBox2, "StaticText28", {288, 128}, tr("Eingabetext codiert"),
                                  pointFont(kCourier, 10, Bold), clGreen);
    BitBtn8 = makeButton(GroupBox2, "BitBtn8", {448, 128, 137, 25}, tr("Fünfer-Gruppen"), Glyph::Ok);
    StaticText22 = makeStaticText(GroupBox2, "StaticText22", {272, 168}, tr("Agentenkennzahl"), font);
    // The question marks stand until a derivation gets past the agent number; Label3 then shows a
    // copy of Edit5, and Label4 and Label5 the two length sums.
    Label3 = makeLabel(GroupBox2, "Label3", {304, 192}, QStringLiteral("??"), bigCourier, clGreen);
    Memo4 = makeMemo(GroupBox2, "Memo4", {368, 160, 217, 121}, pointFont(kCourier, 10, Bold));
    Memo4->showResultOnly();
    StaticText23 = makeStaticText(GroupBox2, "StaticText23", {8, 240}, tr("1. Transpositionslänge:"), font);
    // writeKeys builds the status bar's key lengths from the texts of Label4 and Label5, so these
    // hold the bare numbers; a unit or prefix added here would show up there.
    Label4 = makeLabel(GroupBox2, "Label4", {160, 232}, QStringLiteral("??"), bigCourier, clMaroon);
    StaticText24 = makeStaticText(GroupBox2, "StaticText24", {192, 240}, tr("2. Transpositionslänge:"), font);
    Label5 = makeLabel(GroupBox2, "Label5", {320, 232}, QStringLiteral("??"), bigCourier, clMaroon);
    StaticText26 = makeStaticText(GroupBox2, "StaticText26", {8, 256}, tr("erster Transpositionsschlüssel:"),
                                  font, clRed);
    // The two keys are written only when the whole derivation went through. From x 168 there are
    // 200 pixels up to Memo4 at 368, and the 6-point font lets more digits fit into them.
    Label6 = makeLabel(GroupBox2, "Label6", {168, 256}, QStringLiteral("???"), smallCourier, clRed);
    Label8 = makeLabel(GroupBox2, "Label8", {168, 272}, QStringLiteral("???"), smallCourier, clRed);
}
