/*
 * Builds the controls of the decoding window at fixed pixel positions and gives them their
 * starting texts and ranges. createControls makes the panel and hands over to one method per area,
 * and these make a group box before the controls inside it, so positions count from the box and
 * not from the window. The pointers stay in members, through which the step methods read the input
 * and write their results. Captions that depend on the cipher variant start with a default or
 * empty and are replaced later. The helpers at the top hold what the two tables and the result
 * memos have in common.
 */
#include "decode_window/tform5.h"

#include "controls/builders.h"
#include "controls/filtered_line_edit.h"
#include "controls/fonts.h"
#include "controls/memo.h"
#include "controls/radio_group.h"
#include "controls/status_bar.h"
#include "controls/up_down.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>

using namespace controls;
using namespace cells::colours;

namespace {

const QString kCourier = QStringLiteral("Courier New");

// A keyword as it enters the field: its letters as capitals, like the main window writes
// them; Latin and Cyrillic alike, for the 1953 keyword.
QString keywordCapitals(const QString& text)
{
    // Anything that is not a letter is dropped without a message: "Ab-3 c" becomes "ABC", and a
    // text without letters becomes an empty keyword. Upper-casing goes character by character, so
    // the number of letters stays the same; "ß" does not grow into "SS".
    QString capitals;
    for (const QChar c : text) {
        if (c.isLetter())
            capitals += c.toUpper();
    }
    return capitals;
}

// A memo that only shows what a step wrote.
Memo* makeResultMemo(QWidget* parent, const char* name, QRect place, const QFont& font)
{
    // Read-only stops typing but not the program: the steps still fill the memo with setText.
    Memo* memo = makeMemo(parent, name, place, font);
    memo->setReadOnly(true);
    return memo;
}

// The scrolled rows of a table below its heads; the area's widget carries the cells.
QScrollArea* makeRowsArea(QGroupBox* box, const char* name)
{
    using decode_window::DecodeTable;
    // A QScrollArea leaves its widget's size alone unless told otherwise. The rows widget
    // therefore keeps the size it is given, and a longer table needs the widget made taller before
    // its last rows can be scrolled to.
    auto* scroller = new QScrollArea(box);
    scroller->setObjectName(QString::fromLatin1(name));
    setKind(scroller, "scrollbox");
    scroller->setFrameShape(QFrame::NoFrame);
    scroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always there, so that the rows never shift sideways when a table grows.
    scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroller->setGeometry(DecodeTable::kRowsLeft, DecodeTable::kRowsTop, DecodeTable::kRowsWidth,
                          DecodeTable::kRowsVisibleHeight);
    auto* rows = new QWidget(scroller);
    // 18 pixels narrower than the area, which leaves room for the permanent scroll bar; at full
    // width the last cells would lie under it.
    rows->resize(DecodeTable::kRowsWidth - 18, DecodeTable::rowsHeight(DecodeTable::kVisibleRows));
    // The area owns the widget from here on. Setting another widget later would delete this one
    // together with what was placed on it.
    scroller->setWidget(rows);
    return scroller;
}

} // namespace

void TForm5::createControls()
{
    // Has to come first: the methods below hang their boxes on Panel1 and would otherwise pass on
    // a parent that does not exist yet.
    Panel1 = makePanel(this, "Panel1", {0, 0, 1334, 832});
    createTables();
    createKeyArea();
    createPlainTextBox();
    createControlColumn();
    // Captions and values alternate, so the values sit in the odd panels 1 to 13, counted from 0,
    // and start empty. Panel texts are set by number, so a panel added or moved here shifts the
    // ones after it and the numbers have to follow.
    StatusBar1 = makeStatusBar(this, "StatusBar1", {{tr("Gruppen:"), 60},
                                                    {QString(), 40},
                                                    {tr("Kenngruppe:"), 75},
                                                    {QString(), 50},
                                                    {tr("Nachricht (Ziffern):"), 115},
                                                    {QString(), 45},
                                                    {tr("Transpositionen:"), 100},
                                                    {QString(), 55},
                                                    {tr("Fehlstellen:"), 75},
                                                    {QString(), 45},
                                                    {tr("Restalphabet:"), 80},
                                                    {QString(), 50},
                                                    {tr("Klartext (Zeichen):"), 115},
                                                    {QString(), 45}});
}

void TForm5::createTables()
{
    const QFont font = windowFont();
    const QFont digitFont = pixelFont(kCourier, 11, Bold);
    // The boxes stand edge to edge with gaps of 6 pixels: this one ends at 8 + 418 = 426, the next
    // runs from 432 to 850, and the control column starts at 856. Widening one means moving
    // everything to its right.
    GroupBox1 = makeGroupBox(Panel1, "GroupBox1", {8, 4, 418, 427},
                             tr("Dreiecksmatrix - zweite Transposition rückgängig"));
    ScrollBox1 = makeRowsArea(GroupBox1, "ScrollBox1");
    StaticText1 = makeStaticText(GroupBox1, "StaticText1", {8, 349},
                                 tr("... spaltenweise eingeschrieben, in Einschreib-Reihenfolge ausgelesen:"),
                                 font);
    // Holds the digits of the matrix in the order they are read out. It would give away the cells,
    // so an open exercise on this step hides it until the step is solved.
    Memo2 = makeResultMemo(GroupBox1, "Memo2", {8, 365, 402, 54}, digitFont);

    GroupBox2 = makeGroupBox(Panel1, "GroupBox2", {432, 4, 418, 427},
                             tr("Spaltentabelle - erste Transposition rückgängig"));
    ScrollBox2 = makeRowsArea(GroupBox2, "ScrollBox2");
    StaticText2 = makeStaticText(GroupBox2, "StaticText2", {8, 349},
                                 tr("... spaltenweise in Sortier-Reihenfolge eingeschrieben, zeilenweise "
                                    "ausgelesen:"),
                                 font);
    Memo3 = makeResultMemo(GroupBox2, "Memo3", {8, 365, 402, 54}, digitFont);
}

void TForm5::createKeyArea()
{
    const QFont font = windowFont();
    const QFont length = pixelFont(kCourier, 13, Bold);
    const QFont key = pixelFont(kCourier, 11, Bold);
    GroupBox3 = makeGroupBox(Panel1, "GroupBox3", {8, 437, 418, 138}, tr("Schlüsselblock und Schlüssel"));
    StaticText3 = makeStaticText(GroupBox3, "StaticText3", {172, 18}, tr("1. Transpositionsschlüssel:"),
                                 font, clRed);
    // The question marks are the text shown before any key has been derived.
    Label1 = makeLabel(GroupBox3, "Label1", {172, 34}, QStringLiteral("???"), key, clRed);
    StaticText4 = makeStaticText(GroupBox3, "StaticText4", {172, 56}, tr("2. Transpositionsschlüssel:"),
                                 font, clRed);
    Label2 = makeLabel(GroupBox3, "Label2", {172, 72}, QStringLiteral("???"), key, clRed);
    StaticText5 = makeStaticText(GroupBox3, "StaticText5", {172, 96}, tr("Transpositionslängen:"), font);
    Label3 = makeLabel(GroupBox3, "Label3", {296, 92}, QStringLiteral("??"), length, clMaroon);
    // Only the starting caption: showVariantNotes turns it into the one for width digits when the
    // variant sizes its tables by them.
    StaticText17 = makeStaticText(GroupBox3, "StaticText17", {172, 116}, tr("Fehlstellen:"), font);
    // Left of the lengths: "8 und 9 (berechnet)" is the widest text it shows.
    Label7 = makeLabel(GroupBox3, "Label7", {256, 112}, QStringLiteral("??"), length, clNavy);
    // Starts without text, so its size cannot come from its content and is set by hand. At 8 + 160
    // = 168 it ends just before the right-hand column of this box, which begins at 172.
    Label8 = makeLabel(GroupBox3, "Label8", {8, 80}, QString(), key, clMaroon);
    // Two lines under the block: the phrase letters and their ranks.
    Label8->setGeometry(8, 80, 160, 30);

    GroupBox4 = makeGroupBox(Panel1, "GroupBox4", {432, 437, 418, 138}, tr("Checkerboard"));
    StaticText6 = makeStaticText(GroupBox4, "StaticText6", {296, 18}, tr("Keyword-Buchstaben:"), font);
    Label4 = makeLabel(GroupBox4, "Label4", {296, 34}, QString(), length, clNavy);
    // What the signs of the 1953 board stand for; more in its tooltip.
    StaticText19 = makeStaticText(GroupBox4, "StaticText19", {296, 62},
                                  tr("н/ц  Ziffern an/aus\nн/т  Textanfang\nпвт  Wiederholung"), font);
    // A widget that lets mouse events through gets no tooltip of its own, and showVariantNotes
    // puts the explanation of the signs into this one's tooltip.
    StaticText19->setAttribute(Qt::WA_TransparentForMouseEvents, false);
}

void TForm5::createPlainTextBox()
{
    const QFont font = windowFont();
    GroupBox8 = makeGroupBox(Panel1, "GroupBox8", {8, 581, 842, 247}, tr("Klartext"));
    // Takes its text from the same function as showVariantNotes, so the caption reads the same at
    // the start and after switching back from the Russian board.
    StaticText16 = makeStaticText(GroupBox8, "StaticText16", {8, 16}, fillDigitNote(), font, clRed);
    // The 1953 text, 622 characters, fits without scrolling beside its translation.
    Memo4 = makeResultMemo(GroupBox8, "Memo4", {8, 32, kPlainTextWidth, kPlainTextHeight},
                           pixelFont(kCourier, 11, Bold));
    Memo4->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setTextColour(Memo4, clYellow);
    setBaseColour(Memo4, clNavy);
    StaticText21 = makeStaticText(GroupBox8, "StaticText21", {384, 16}, tr("Deutsche Übersetzung:"), font, clNavy);
    // Its left edge also decides how wide Memo4 becomes when both are visible, since
    // showTranslation computes that width from it. On the right, 384 + 450 = 834 leaves 8 pixels
    // to the edge of the box.
    Memo5 = makeResultMemo(GroupBox8, "Memo5", {384, 32, 450, kPlainTextHeight}, font);
    Memo5->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    Memo5->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Must stay the last call here, because it touches Memo4, Memo5 and StaticText21. It starts
    // the box without a translation and with the plain text at full width.
    showTranslation(false);
}

void TForm5::createControlColumn()
{
    const QFont font = windowFont();
    const QFont codeFont = pixelFont(kCourier, 13, Bold);
    GroupBox5 = makeGroupBox(Panel1, "GroupBox5", {856, 4, 472, 824}, tr("Parameterverwaltung"));
    StaticText7 = makeStaticText(
        GroupBox5, "StaticText7", {8, 16},
        tr("Geheimtext in Fünfergruppen (Blanks, Tabs und Zeilenwechsel zählen nicht):"), font);
    Memo1 = makeMemo(GroupBox5, "Memo1", {8, 32, 456, 38}, codeFont);
    StaticText18 = makeStaticText(GroupBox5, "StaticText18", {8, 80}, tr("Variante:"), font);
    ComboBox1 = makeComboBox(GroupBox5, "ComboBox1", {60, 74, 150, 24}, {}, QString(), font);
    // Without free typing the current entry is one of the list, so it carries the variant name
    // that rules() looks up.
    ComboBox1->setEditable(false);
    for (const QString& name : cipher::variantNames()) {
        // The cipher core names its variants in German; "Häyhänen 1953" is a name in every language.
        const cipher::Variant variant = *cipher::variantNamed(name);
        // The visible title may be translated, while the item's data keeps the core's own name.
        // rules() goes by the data, so the choice works in any interface language.
        ComboBox1->addItem(variant == cipher::Variant::Workbench ? tr("Standard (Werkbank)") : cipher::variantTitle(variant),
                           name);
    }
    ComboBox1->setCurrentIndex(0);
    BitBtn8 = makeButton(GroupBox5, "BitBtn8", {216, 74, 248, 25},
                         tr("&Hollow-Nickel-Nachricht (1953) laden"), Glyph::All);
    StaticText8 = makeStaticText(GroupBox5, "StaticText8", {8, 106}, tr("Kenngruppe:"), font);
    // Shows the indicator group and takes no typing in normal use. The exercise on opening the
    // cipher text uses this same field as the place of the answer.
    Edit1 = makeEdit(GroupBox5, "Edit1", {76, 102, 60, 24}, QString(), codeFont);
    Edit1->setReadOnly(true);
    setBaseColour(Edit1, clYellow);
    Label5 = makeLabel(GroupBox5, "Label5", {146, 106}, QString(), font, clGreen);

    // Fills the gap between the indicator row and the step buttons: its box runs from 130 to 310,
    // and the first buttons stand at 314.
    createKeyMaterial();

    // The step buttons run from left to right and then down, in the order of the steps. Both
    // columns are 224 wide, at 8 and 240, so the right one ends at 464 like the cipher text above.
    BitBtn2 = makeButton(GroupBox5, "BitBtn2", {8, 314, 224, 25}, tr("&Kenngruppe herauslösen"), Glyph::Ok);
    BitBtn3 = makeButton(GroupBox5, "BitBtn3", {240, 314, 224, 25}, tr("&Schlüssel ableiten"), Glyph::All,
                         false);
    BitBtn4 = makeButton(GroupBox5, "BitBtn4", {8, 344, 224, 25}, tr("&Zweite Transposition rückgängig"),
                         Glyph::Help, false);
    BitBtn5 = makeButton(GroupBox5, "BitBtn5", {240, 344, 224, 25}, tr("&Erste Transposition rückgängig"),
                         Glyph::All, false);
    BitBtn6 = makeButton(GroupBox5, "BitBtn6", {8, 374, 224, 25}, tr("K&lartext"), Glyph::Ok, false);
    BitBtn1 = makeButton(GroupBox5, "BitBtn1", {240, 374, 224, 25}, closeCaption(), Glyph::Close);

    // What the plain-text view below shows, in the variant's terms.
    StaticText20 = makeStaticText(GroupBox5, "StaticText20", {8, 406}, QString(), font);
    // The text comes later and differs in length between variants, so it wraps inside a fixed
    // area. That area ends at 406 + 66 = 472, just above the view's box at 476.
    StaticText20->setWordWrap(true);
    StaticText20->setGeometry(8, 406, 456, 66);
    GroupBox7 = makeGroupBox(GroupBox5, "GroupBox7", {8, 476, 456, 346}, tr("Klartext-Ansicht (grün: Zeichen mit zweistelligem Code)"));
}

void TForm5::createKeyMaterial()
{
    const QFont font = windowFont();
    const QFont small = pixelFont(kCourier, 13, Bold);
    GroupBox6 = makeGroupBox(GroupBox5, "GroupBox6", {8, 130, 456, 180}, tr("Schlüsselmaterial"));
    StaticText9 = makeStaticText(GroupBox6, "StaticText9", {8, 28}, tr("Keyword"), font, clRed);
    // The filter keeps the field to capital letters, so keyMaterial can pass its text on as it
    // stands.
    Edit2 = makeFilteredEdit(GroupBox6, "Edit2", {60, 24, 200, 24}, small, keywordCapitals);
    StaticText10 = makeStaticText(GroupBox6, "StaticText10", {270, 28}, tr("Datum"), font);
    // Day, month and year are three fields with a spin control directly at the right edge of each:
    // 306 + 25 = 331. nameDateFields is given them in this same order.
    Edit3 = makeEdit(GroupBox6, "Edit3", {306, 24, 25, 24}, QString(), font);
    UpDown1 = makeUpDown(GroupBox6, "UpDown1", {331, 24, 17, 24}, 1, 31, 1);
    Edit4 = makeEdit(GroupBox6, "Edit4", {350, 24, 25, 24}, QString(), font);
    UpDown2 = makeUpDown(GroupBox6, "UpDown2", {375, 24, 17, 24}, 1, 12, 1);
    Edit5 = makeEdit(GroupBox6, "Edit5", {394, 24, 41, 24}, QString(), font);
    UpDown3 = makeUpDown(GroupBox6, "UpDown3", {435, 24, 17, 24}, 0, 2030, 0);

    StaticText11 = makeStaticText(GroupBox6, "StaticText11", {8, 58}, tr("Kennsatz"), font);
    Edit6 = makeEdit(GroupBox6, "Edit6", {60, 54, 388, 22}, QString(), font);

    StaticText12 = makeStaticText(GroupBox6, "StaticText12", {8, 86}, tr("Agenten-Kennzahl"), font);
    Edit7 = makeEdit(GroupBox6, "Edit7", {106, 82, 33, 22}, QString(), font);
    UpDown4 = makeUpDown(GroupBox6, "UpDown4", {139, 82, 17, 22}, 10, 25, 10);
    StaticText13 = makeStaticText(GroupBox6, "StaticText13", {170, 86}, tr("sechsstelliges Datum:"), font);
    Label6 = makeLabel(GroupBox6, "Label6", {290, 84}, QString(), small, clGreen);

    StaticText14 = makeStaticText(GroupBox6, "StaticText14", {8, 114}, tr("1. Fehlstelle"), font);
    // The text "8" has to agree with the starting position of UpDown5, as the "9" below does with
    // UpDown6: the field shows the one, and keyMaterial reads the other.
    Edit8 = makeEdit(GroupBox6, "Edit8", {72, 110, 25, 22}, QStringLiteral("8"), font, false);
    // The two ranges, 1 to 8 and 2 to 9, are shifted by one, so that even with the first blank at
    // 8 there is a column left for the second.
    UpDown5 = makeUpDown(GroupBox6, "UpDown5", {97, 110, 17, 22}, 1, 8, 8);
    StaticText15 = makeStaticText(GroupBox6, "StaticText15", {124, 114}, tr("2. Fehlstelle"), font);
    Edit9 = makeEdit(GroupBox6, "Edit9", {188, 110, 25, 22}, QStringLiteral("9"), font, false);
    UpDown6 = makeUpDown(GroupBox6, "UpDown6", {213, 110, 17, 22}, 2, 9, 9);
    // While this is ticked, keyMaterial leaves the blanks out and the two positions above have no
    // effect.
    CheckBox1 = makeCheckBox(GroupBox6, "CheckBox1", {244, 112, 204, 17}, tr("automatisch berechnen"), font);

    // The order of the items carries meaning: keyMaterial reads index 0 as reverse and anything
    // else as forward. The 1 at the end preselects the second item, forward.
    RadioGroup1 = makeRadioGroup(GroupBox6, "RadioGroup1", {8, 134, 250, 42}, tr("Arbeitsrichtung"),
                                 {tr("Restalphabet revers"), tr("Restalphabet direkt")}, 1);
    // The two items side by side, so that the box stays low.
    RadioGroup1->item(0)->setGeometry(8, 18, 118, 17);
    RadioGroup1->item(1)->setGeometry(128, 18, 118, 17);
    BitBtn7 = makeButton(GroupBox6, "BitBtn7", {264, 144, 186, 25}, tr("&aus dem Hauptfenster übernehmen"));
}
