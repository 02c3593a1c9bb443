/*
 * Checks the window that form4() returns, while it is still hidden, against fixed tables of
 * positions, parents, texts, fonts and colours, and against a list of status bar panels. Each
 * table row names a control; findControl looks it up under the window, and the live widget's
 * properties are compared with the row. The row's name goes into SCOPED_TRACE, so a failed
 * comparison tells which control it belongs to. The tests only read the window and change nothing
 * in it.
 */
#include "tests/support/app_fixture.h"

#include "controls/builders.h"
#include "controls/status_bar.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include <optional>

using namespace test_support;
using namespace cells::colours;

namespace {

class BlankWindowLayout : public AppFixture {};

struct Placement {
    const char* name;
    const char* parent;
    // Pixels from the corner of the parent named in the same row, since pos() is relative to the
    // parent. Edit1 at 8, 16 in GroupBox1 (24, 40) in Panel1 (8, 8) thus lies at 40, 64 in Form4.
    int left;
    int top;
    int width; // -1: sized by its text
    // Compared only together with a width of 0 or more, so rows sized by their text carry -1 here
    // too.
    int height;
    const char* text;
};

// QWidget has no text accessor of its own, so the three classes are tried in turn. Any other
// control gives a null string, which QString compares as equal to an empty one; a row with ""
// therefore also fits a control that has no text at all.
QString textOf(QWidget* control)
{
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* box = qobject_cast<QGroupBox*>(control))
        return box->title();
    return {};
}

TEST_F(BlankWindowLayout, EveryControlSitsWhereTheTableSays)
{
    const Placement table[] = {
        {"Panel1", "Form4", 8, 8, 809, 273, ""},
        {"StaticText1", "Panel1", 18, 7, -1, -1, "Fehlstellen-Berechnung für das Straddling Checker-Board"},
        {"GroupBox1", "Panel1", 24, 40, 481, 137, "Bassisrechnung für die Fehlstellen im Board"},
        {"Edit1", "GroupBox1", 8, 16, 153, 30, ""},
        {"StaticText2", "GroupBox1", 168, 24, -1, -1, "... das sind die letzten 10 Ziffern der 60er-Matrix"},
        {"Edit2", "GroupBox1", 8, 56, 153, 30, ""},
        {"StaticText3", "GroupBox1", 176, 64, -1, -1, "... das sind die auf Platz sortierten Ziffern der Basiszahl"},
        {"Edit3", "GroupBox1", 8, 96, 153, 30, ""},
        {"StaticText4", "GroupBox1", 176, 104, -1, -1, "... Ergebnis der MODULO-Addition"},
        {"Panel2", "Panel1", 216, 184, 41, 41, "?"},
        {"StaticText5", "Panel1", 24, 200, -1, -1, "erste berechnete Fehlstelle"},
        {"Panel3", "Panel1", 464, 184, 41, 41, "?"},
        {"StaticText6", "Panel1", 264, 200, -1, -1, "zweite berechnete Fehlstelle"},
        {"StaticText7", "Panel1", 24, 240, -1, -1,
         "gesucht werden die letzten voneinander verschieden Ziffern der MODULO-Summe"},
        // Six pixels wider than the table: its longest line keeps clear of the frame.
        {"GroupBox2", "Panel1", 512, 8, 295, 257, "Hintergrundinfos"},
        {"StaticText8", "GroupBox2", 16, 40, -1, -1, "der erste Summand wird aus den letzten"},
        {"StaticText9", "GroupBox2", 16, 56, -1, -1, "zehn Ziffern der 60er-Matrix gebildet"},
        {"StaticText10", "GroupBox2", 16, 96, -1, -1, "der zweite Summand ermittelt die aufsteigende Position"},
        {"StaticText11", "GroupBox2", 16, 112, -1, -1, "des erste Summanden - ergibt jede Ziffer einmal"},
        {"StaticText12", "Panel1", 528, 136, -1, -1, "0 entspricht dabei immer der 10"},
        {"StaticText13", "Panel1", 528, 176, -1, -1, "MODULO-Summe ermitteln"},
        {"StaticText14", "GroupBox2", 18, 184, -1, -1, "die letzten beiden voneinaner verschiedenen Ziffern"},
        {"StaticText15", "GroupBox2", 18, 200, -1, -1, "bilden die Fehlstellen"},
    };
    for (const Placement& p : table) {
        SCOPED_TRACE(p.name);
        QWidget* control = findControl(&form4(), QString::fromLatin1(p.name));
        // The lines below dereference the pointer, so a missing control ends the test here and the
        // remaining rows go unchecked.
        ASSERT_TRUE(control);
        EXPECT_EQ(control->parentWidget()->objectName(), QString::fromLatin1(p.parent));
        EXPECT_EQ(control->pos(), QPoint(p.left, p.top));
        if (p.width >= 0) {
            EXPECT_EQ(control->size(), QSize(p.width, p.height));
        }
        // The texts hold umlauts and need UTF-8, while the object names are plain ASCII. The match
        // is exact, so a changed caption must be changed letter for letter in the table too.
        EXPECT_EQ(textOf(control), QString::fromUtf8(p.text));
    }
    EXPECT_EQ(form4().windowTitle(), QStringLiteral("Berechnung der Fehlstellen"));
    EXPECT_FALSE(form4().isVisible());
    // isEnabled() is false for a control disabled itself or through one of its parents.
    EXPECT_FALSE(form4().Edit1->isEnabled());
    EXPECT_FALSE(form4().Edit2->isEnabled());
    EXPECT_FALSE(form4().Edit3->isEnabled());
}

struct Styling {
    const char* name;
    const char* family;
    // QFont::pixelSize() gives -1 for a font set in points, so a row matches only a font set in
    // pixels.
    int pixels;
    bool bold;
    bool italic;
    std::optional<cells::Rgb> colour; // none where the table names no colour
};

TEST_F(BlankWindowLayout, FontsAndColoursFollowTheTable)
{
    const Styling table[] = {
        {"StaticText1", "Times New Roman", 19, true, true, clMaroon},
        {"Edit1", "Courier New", 19, true, false, std::nullopt},
        {"Panel2", "Courier New", 37, true, false, clNavy},
        {"Panel3", "Courier New", 37, true, false, clNavy},
        {"StaticText5", "Times New Roman", 15, true, true, clNavy},
        {"StaticText6", "Times New Roman", 15, true, true, clNavy},
        {"StaticText7", "Times New Roman", 13, true, true, clRed},
        // Unnamed fonts are the window's "MS Sans Serif" 8 pt, 11 pixels.
        {"StaticText2", "MS Sans Serif", 11, false, false, clBlack},
        {"StaticText14", "MS Sans Serif", 11, false, false, clRed},
        {"StaticText15", "MS Sans Serif", 11, false, false, clRed},
    };
    for (const Styling& s : table) {
        SCOPED_TRACE(s.name);
        QWidget* control = findControl(&form4(), QString::fromLatin1(s.name));
        ASSERT_TRUE(control);
        const QFont font = control->font();
        // family() returns the family that was asked for, not the one the system found, so this
        // holds on machines without these fonts.
        EXPECT_EQ(font.family(), QString::fromLatin1(s.family));
        EXPECT_EQ(font.pixelSize(), s.pixels);
        EXPECT_EQ(font.bold(), s.bold);
        EXPECT_EQ(font.italic(), s.italic);
        if (s.colour) {
            // rgb() carries the alpha in its top byte and the table's colours do not: opaque
            // maroon 0xFF800000 becomes 0x800000 under the mask. The Active group is named because
            // the colour group of a hidden window may be another.
            EXPECT_EQ(control->palette().color(QPalette::Active, QPalette::WindowText).rgb() & 0xFFFFFFu, *s.colour);
        }
    }
}

TEST_F(BlankWindowLayout, StatusBarHasTenFixedPanels)
{
    const controls::StatusBar* bar = form4().StatusBar1;
    const QStringList texts = {QStringLiteral("letzte Zeile Matrix 60"), QString(),
                               QStringLiteral("Platzorientierte Ziffernfolge"), QString(),
                               QStringLiteral("MODULO-Summe"), QString(),
                               QStringLiteral("Fehlstelllen"), QString(), QString(), QString()};
    // Matched with the texts by index: panel 2 holds "Platzorientierte Ziffernfolge" and is 155
    // pixels wide.
    const int widths[] = {120, 70, 155, 70, 110, 70, 70, 50, 50, 50};
    // Stops the test on a wrong count, before the loop asks for panels 0 to 9.
    ASSERT_EQ(bar->panelCount(), 10);
    EXPECT_EQ(bar->panelTexts(), texts);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(bar->panelWidth(i), widths[i]) << "panel " << i;
    // QRect::bottom() is top + height - 1, so a bar flush with the lower edge of a window 300
    // pixels high ends at 299.
    EXPECT_EQ(bar->geometry().bottom(), form4().height() - 1);
}

} // namespace
