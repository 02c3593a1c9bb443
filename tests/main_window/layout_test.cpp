/*
 * Compares the freshly started main window with fixed tables of its geometry, texts, fonts,
 * colours and status panels. The table-driven test looks up each row's control by object name and
 * checks parent, kind, text, position, size and enabled state, with shownText hiding the
 * differences between the widget classes. The other tests read the form's members directly. Since
 * the start values appear here as literals, a change to the layout or to the sample start values
 * has to be repeated in these tables.
 */
#include "tests/support/app_fixture.h"

#include "controls/builders.h"
#include "controls/fonts.h"
#include "controls/memo.h"
#include "controls/status_bar.h"

#include <QMenuBar>
#include <QAbstractButton>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>

using namespace test_support;

namespace {

// One row of the main window's layout tables: where a control sits, what it shows, and
// whether it starts enabled. A width or height of -1 is the control's natural size.
struct ControlRow {
    // Object names, not captions: name finds the control, parent must equal the object name of its
    // direct parent widget.
    const char* name;
    const char* parent;
    // Compared with the string that controls::kindOf returns for the control.
    const char* kind;
    // Button and group texts keep their "&" mnemonic marks, as the widgets return them. For the
    // kinds "updown" and "panel" the text is not compared.
    const char* text;
    // Left and top count from the parent's corner, not the window's. For children of Form1, top
    // leaves out the height of the menu bar.
    int left, top, width, height;
    // The state as isEnabled reports it, which in Qt is also false when a parent is disabled; a
    // true here therefore needs enabled parents too.
    bool enabled;
};

// Coordinates add up along the parents: BitBtn2 at 8, 304 in GroupBox1, itself at 8, 40 in Panel1,
// lies at 16, 344 in the panel. The texts hold umlauts and are decoded as UTF-8 by the test. Combo
// boxes give a width but leave the height natural, while labels and static texts leave both.
const ControlRow kControls[] = {
    {"Panel1", "Form1", "panel", "", 0, 0, 1425, 873, true},
    {"StaticText1", "Panel1", "statictext", "VIC-Code/Chiffre", 8, 8, -1, -1, true},
    {"StaticText2", "Panel1", "statictext", "... begonnen:", 392, 16, -1, -1, true},
    {"StaticText3", "Panel1", "statictext", "27.06.2017", 472, 16, -1, -1, true},
    {"StaticText10", "Form1", "statictext", "... letzter Arbeitsstand:", 616, 16, -1, -1, true},
    {"StaticText9", "Form1", "statictext", "28.12.2023", 736, 16, -1, -1, true},
    {"StaticText8", "Form1", "statictext", "2. Fehlstelle", 352, 392, -1, -1, true},
    {"Edit3", "Form1", "edit", "9", 424, 392, 25, 26, false},
    {"UpDown2", "Form1", "updown", "", 448, 392, 17, 25, true},
    {"StaticText27", "Form1", "statictext", "zweiter Transpositionsschlüssel:", 824, 840, -1, -1, true},
    {"GroupBox1", "Panel1", "groupbox", "Eingabeseite", 8, 40, 801, 385, true},
    {"BitBtn2", "GroupBox1", "button", "Eingabetext &bereinigen", 8, 304, 161, 25, true},
    {"BitBtn4", "GroupBox1", "button", "Fünfer-Gruppen schalten", 176, 304, 161, 25, false},
    {"BitBtn5", "GroupBox1", "button", "Eingabetext löschen", 8, 344, 161, 25, true},
    {"StaticText6", "GroupBox1", "statictext", "Aktuelle Zeichenzahl", 176, 352, -1, -1, true},
    {"Edit1", "GroupBox1", "edit", "???", 288, 344, 49, 30, false},
    {"StaticText5", "GroupBox1", "statictext", "1. Fehlstelle", 344, 312, -1, -1, true},
    {"Edit2", "GroupBox1", "edit", "8", 416, 312, 25, 26, false},
    {"UpDown1", "GroupBox1", "updown", "", 440, 312, 17, 25, true},
    {"CheckBox1", "GroupBox1", "checkbox", "Fehlstellen automatisch berechnen?", 528, 312, 265, 17, false},
    {"StaticText11", "GroupBox1", "statictext", "... fünstellige Zufallszahl:", 456, 336, -1, -1, true},
    {"ComboBox2", "GroupBox1", "combobox", "38275", 464, 352, 89, -1, true},
    {"StaticText12", "GroupBox1", "statictext", "Nummer:", 560, 352, -1, -1, true},
    {"Label2", "GroupBox1", "label", "1", 608, 352, -1, -1, true},
    {"Edit5", "GroupBox1", "edit", "13", 624, 352, 33, 21, true},
    {"UpDown6", "GroupBox1", "updown", "", 656, 352, 17, 25, true},
    {"StaticText16", "GroupBox1", "statictext", "... Agenten-Kennzahl:", 680, 360, -1, -1, true},
    {"GroupBox4", "Panel1", "groupbox", "Ablaufsteuerung", 8, 432, 801, 433, true},
    {"StaticText4", "GroupBox4", "statictext", "Keyword", 8, 16, -1, -1, true},
    {"ComboBox1", "GroupBox4", "combobox", "GEHEIMAGENT", 72, 16, 297, -1, true},
    {"StaticText7", "GroupBox4", "statictext", "Auswahlnummer 1. Keyword", 376, 24, -1, -1, true},
    // Eight pixels right of the table, so that "-1" keeps clear of "Auswahlnummer 1. Keyword".
    {"Label1", "GroupBox4", "label", "1", 520, 24, -1, -1, true},
    {"Edit7", "GroupBox4", "edit", "17", 536, 16, 25, 24, true},
    {"UpDown3", "GroupBox4", "updown", "", 560, 16, 17, 25, true},
    {"Edit8", "GroupBox4", "edit", "11", 576, 16, 25, 24, true},
    {"UpDown4", "GroupBox4", "updown", "", 600, 16, 17, 25, true},
    {"Edit9", "GroupBox4", "edit", "1989", 616, 16, 41, 24, true},
    {"UpDown5", "GroupBox4", "updown", "", 656, 16, 17, 25, true},
    {"StaticText14", "GroupBox4", "statictext", "sechstelliges Datum", 680, 16, -1, -1, true},
    {"Label7", "GroupBox4", "label", "711989", 696, 32, -1, -1, true},
    {"ComboBox3", "GroupBox4", "combobox", "Die Sonne steht heute am Himmel über dem stillen Bergsee", 264, 56, 529, -1, true},
    {"GroupBox9", "GroupBox4", "groupbox", "die Grunddaten mit allen Keyelementen bereit zur Verarbeitung", 264, 80, 529, 185, true},
    {"GroupBox5", "GroupBox4", "groupbox", "Bedienkonsole", 8, 48, 249, 217, true},
    {"BitBtn3", "GroupBox5", "button", "&Wiederholen", 8, 16, 113, 25, true},
    {"BitBtn1", "GroupBox5", "button", "S&chließen", 128, 16, 113, 25, true},
    {"BitBtn6", "GroupBox5", "button", "&alle Basisdaten gültig und richtig?", 8, 48, 233, 25, false},
    {"Button1", "GroupBox5", "button", "&Keyword anwenden", 8, 80, 113, 25, false},
    {"Button2", "GroupBox5", "button", "&ENCODING", 128, 80, 113, 25, false},
    {"BitBtn7", "GroupBox5", "button", "&Transpositionstabelle erstellen", 8, 112, 233, 25, false},
    {"RadioGroup1", "GroupBox5", "radiogroup", "Arbeitsrichtung", 8, 144, 233, 65, true},
    {"GroupBox7", "GroupBox4", "groupbox", "resultierende VIC-Code-Tabelle", 8, 272, 513, 153, true},
    {"Edit4", "GroupBox7", "edit", "", 8, 24, 121, 30, true},
    {"Memo3", "GroupBox7", "memo", "", 8, 64, 121, 73, true},
    {"GroupBox8", "GroupBox4", "groupbox", "Mathematische Grundwerte", 528, 272, 265, 153, true},
    {"StaticText19", "GroupBox8", "statictext", "Zufallszahl", 36, 16, -1, -1, true},
    {"StaticText15", "GroupBox8", "statictext", "... bereinigtes Datum", 152, 88, -1, -1, true},
    {"StaticText20", "GroupBox8", "statictext", "Modulo-Differenz", 156, 104, -1, -1, true},
    {"Edit6", "GroupBox8", "edit", "", 16, 120, 105, 22, true},
    {"StaticText21", "GroupBox8", "statictext", "... erweitert auf 10 Stellen", 132, 120, -1, -1, true},
    {"GroupBox2", "Panel1", "groupbox", "Ausgabeseite", 816, 568, 601, 297, true},
    {"GroupBox10", "GroupBox2", "groupbox", "Abschließende Codegruppe Zahlenschlüssel", 8, 16, 257, 217, true},
    {"StaticText25", "GroupBox2", "statictext", "... spaltenweise sortiert ausgelesene Ziffernfolge (0 = 10)", 296, 24, -1, -1, true},
    {"Memo2", "GroupBox2", "memo", "", 288, 48, 297, 73, true},
    {"StaticText28", "GroupBox2", "statictext", "Eingabetext codiert", 288, 128, -1, -1, true},
    {"BitBtn8", "GroupBox2", "button", "Fünfer-Gruppen", 448, 128, 137, 25, true},
    {"StaticText22", "GroupBox2", "statictext", "Agentenkennzahl", 272, 168, -1, -1, true},
    {"Label3", "GroupBox2", "label", "??", 304, 192, -1, -1, true},
    {"Memo4", "GroupBox2", "memo", "", 368, 160, 217, 121, true},
    {"StaticText23", "GroupBox2", "statictext", "1. Transpositionslänge:", 8, 240, -1, -1, true},
    {"Label4", "GroupBox2", "label", "??", 160, 232, -1, -1, true},
    {"StaticText24", "GroupBox2", "statictext", "2. Transpositionslänge:", 192, 240, -1, -1, true},
    {"Label5", "GroupBox2", "label", "??", 320, 232, -1, -1, true},
    {"StaticText26", "GroupBox2", "statictext", "erster Transpositionsschlüssel:", 8, 256, -1, -1, true},
    {"Label6", "GroupBox2", "label", "???", 168, 256, -1, -1, true},
    {"Label8", "GroupBox2", "label", "???", 168, 272, -1, -1, true},
    {"GroupBox3", "Panel1", "groupbox", "Codierungs-Asnsicht des Eingabetextes", 816, 8, 545, 553, true},
};

class MainWindowLayout : public AppFixture {};

// Tries one widget class after another and returns the text of the first that matches, so the
// order of the casts decides for a class that fits more than one. A control that fits none gives a
// null string, which Qt treats as equal to an empty one.
QString shownText(QWidget* control)
{
    if (auto* memo = qobject_cast<controls::Memo*>(control))
        return memo->text();
    // The selected entry stands for the whole combo box; the other items are not looked at.
    if (auto* combo = qobject_cast<QComboBox*>(control))
        return combo->currentText();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    // QAbstractButton is the common base of push buttons and check boxes, so one cast serves the
    // rows of both kinds.
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    // A group box shows its text as a title and has no text() to call.
    if (auto* box = qobject_cast<QGroupBox*>(control))
        return box->title();
    return {};
}

TEST_F(MainWindowLayout, EveryControlHasItsPlaceTextAndState)
{
    for (const ControlRow& row : kControls) {
        // Adds the control's name to the failures below, which otherwise would not tell which row
        // of the table they belong to.
        SCOPED_TRACE(row.name);
        QWidget* control = findControl(&form1(), QString::fromUtf8(row.name));
        // The lines below dereference the control, so a missing one ends the whole test here and
        // the rows after it go unchecked. The other checks let the loop go on and report further
        // rows.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromUtf8(row.parent));
        EXPECT_EQ(controls::kindOf(control), QString::fromUtf8(row.kind));
        // shownText has no branch made for spinners or panels, and their rows carry only an empty
        // placeholder.
        if (controls::kindOf(control) != QLatin1String("updown") && controls::kindOf(control) != QLatin1String("panel")) {
            EXPECT_EQ(shownText(control), QString::fromUtf8(row.text));
        }
        EXPECT_EQ(control->x(), row.left);
        // The window's own controls sit under the menu bar, which the layout was drawn without.
        const int bar = control->parentWidget() == &form1() ? form1().MenuBar->height() : 0;
        // Edit3 with top 392 is expected at 392 plus the bar's height, as Form1 is its direct
        // parent. StaticText1 with top 8 is expected at exactly 8, because Panel1 has already
        // moved down with the bar.
        EXPECT_EQ(control->y(), row.top + bar);
        // Natural sizes depend on font and style, so a row with -1 skips the comparison instead of
        // fixing a number.
        if (row.width >= 0) {
            EXPECT_EQ(control->width(), row.width);
        }
        if (row.height >= 0) {
            EXPECT_EQ(control->height(), row.height);
        }
        EXPECT_EQ(control->isEnabled(), row.enabled);
    }
}

TEST_F(MainWindowLayout, MessageMemoStartsWithSixLinesBrokenAsCrLf)
{
    // Six pieces mean exactly five CR LF pairs. A text broken by a bare LF would stay in one piece
    // and fail the count, which also guards the indexing below.
    const QStringList lines = form1().Memo1->text().split(QStringLiteral("\r\n"));
    ASSERT_EQ(lines.size(), 6);
    // The first five lines keep the space before their break; the sixth ends the message and has
    // none.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(lines[i].endsWith(u' ')) << i;
    // The two spaces after "Wird" belong to the expected text and must not be tidied away.
    EXPECT_EQ(lines[3], QStringLiteral("wenig Eins ist. Wird  Null hinreichend groß angenommen und Eins "));
    EXPECT_EQ(lines[5], QStringLiteral("größer als Eins."));
}

TEST_F(MainWindowLayout, FontsAndColoursOfTheStyledControls)
{
    const QFont memoFont = form1().Memo1->font();
    // family() returns the name that was asked for, whether or not such a font is installed; the
    // QFontInfo check at the end looks at the font really used.
    EXPECT_EQ(memoFont.family(), QStringLiteral("Courier New"));
    // Qt returns -1 from pixelSize() for a font sized in points, so these checks also require that
    // the sizes were set in pixels.
    EXPECT_EQ(memoFont.pixelSize(), 19);
    EXPECT_TRUE(memoFont.bold());
    // Base is the palette role behind the text of an entry widget and Text its writing: yellow on
    // dark blue. The label further down is checked through WindowText instead, the role that
    // labels draw with.
    EXPECT_EQ(form1().Memo1->palette().color(QPalette::Base), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(form1().Memo1->palette().color(QPalette::Text), QColor(0xFF, 0xFF, 0x00));
    EXPECT_EQ(form1().Label6->font().pixelSize(), 8);
    EXPECT_EQ(form1().Label6->palette().color(QPalette::WindowText), QColor(0xFF, 0x00, 0x00));
    EXPECT_EQ(form1().StaticText1->font().family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(form1().StaticText1->font().pixelSize(), 21);
    EXPECT_TRUE(form1().StaticText1->font().italic());
    EXPECT_EQ(form1().font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(form1().font().pixelSize(), 11);
    // The names resolve to installed stand-ins.
    EXPECT_EQ(QFontInfo(memoFont).family(), QStringLiteral("Liberation Mono"));
}

TEST_F(MainWindowLayout, StatusBarHasTwentyOnePanelsWithTheirWidths)
{
    // Entry i belongs to panel i, as in the list of texts below. Captions stand at the even
    // indexes and their values at the odd ones after them, such as "Keyword:" at 6 and
    // "GEHEIMAGENT" at 7; the last panel, 20, is empty. A panel inserted in the middle would shift
    // the numbers that other tests use to read the values.
    const int widths[] = {105, 40, 120, 70, 70, 50, 60, 100, 80, 15, 80, 15, 80, 50, 50, 30, 105, 150, 90, 50, 50};
    const QStringList texts = {"Eingabe-Texlänge:", "???", "Historisches Datum:", "17.11.1989", "Zufallszahl:",
                               "38275", "Keyword:", "GEHEIMAGENT", "1. Fehlstelle:", "8", "2. Fehlstelle:", "9",
                               "Restalphabet:", "direkt", "Agent", "13", "Kennsatz-Verbleib", "???",
                               "Transpositionen", "", ""};
    // The loop indexes both tables up to 20, so a wrong panel count ends the test before it.
    ASSERT_EQ(form1().StatusBar1->panelCount(), 21);
    for (int i = 0; i < 21; ++i) {
        EXPECT_EQ(form1().StatusBar1->panelWidth(i), widths[i]) << i;
        EXPECT_EQ(form1().StatusBar1->panelText(i), texts[i]) << i;
    }
}

} // namespace
