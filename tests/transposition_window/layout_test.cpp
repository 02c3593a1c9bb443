/*
 * Pins the state of the first-transposition window right after its creation, before any key or
 * digit has come in. Named controls are looked up through control<T>, while the cell grids, the
 * timer and the window's own values are read from form2() directly. The expected places, texts,
 * colours and widths are written out as numbers and strings, and cells are checked at corners and
 * samples. The enabled states show where the chain of steps begins.
 */
#include "tests/support/app_fixture.h"

#include "controls/status_bar.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

using namespace test_support;
using namespace cells::colours;

namespace {

using Form2Layout = AppFixture;

TEST_F(Form2Layout, WindowIsCreatedHiddenWithItsCaption)
{
    EXPECT_FALSE(form2().isVisible());
    EXPECT_EQ(form2().windowTitle(), QStringLiteral("Spaltentranspositions-Tabelle - erste Transposition"));
    EXPECT_EQ(form2().formBounds(), QRect(279, 79, 1398, 917));
}

TEST_F(Form2Layout, GridsAreBuiltInTheirOrderWithTheirSizes)
{
    const auto& grids = form2().grids();
    // An assertion, because the loop below indexes four grids and must not run past a shorter
    // list.
    ASSERT_EQ(grids.size(), 4u);
    const QStringList order{QStringLiteral("TransCells"), QStringLiteral("TransColumnHeads"),
                            QStringLiteral("TransRowHeads"), QStringLiteral("TransKeyCells")};
    // The table has 50 rows of 50 cells, which makes 2500; the column heads, row heads and key
    // cells have one cell for each column or row.
    const std::vector<int> sizes{2500, 50, 50, 50};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(grids[i]->name(), order[qsizetype(i)]);
        EXPECT_EQ(grids[i]->size(), sizes[i]);
    }
}

TEST_F(Form2Layout, TableCellsStandRowByRowOnTheirPitch)
{
    const auto& cells = form2().TransCells;
    struct Case {
        int row, column, left, top;
    };
    // left = 35 + 16 (c - 1), top = 60 + 15 (r - 1)
    for (const Case& c : {Case{1, 1, 35, 60}, Case{1, 50, 819, 60}, Case{2, 1, 35, 75}, Case{50, 50, 819, 795},
                          Case{7, 13, 227, 150}}) {
        // cellIndex turns a row and column counted from 1 into the grid's index. Row 7, column 13
        // must stand at left 35 + 16 * 12 = 227 and top 60 + 15 * 6 = 150; a swap of row and
        // column would give other numbers.
        const cells::Cell& cell = cells.at(TForm2::cellIndex(c.row, c.column));
        EXPECT_EQ(cell.left, c.left) << c.row << "," << c.column;
        EXPECT_EQ(cell.top, c.top) << c.row << "," << c.column;
        // With a width of 15 on a pitch of 16, one pixel stays free between columns, while rows of
        // height 15 on a pitch of 15 touch each other.
        EXPECT_EQ(cell.width, 15);
        EXPECT_EQ(cell.height, 15);
        EXPECT_EQ(cell.text, QStringLiteral("?"));
        EXPECT_EQ(cell.background, clSkyBlue);
        EXPECT_EQ(cell.fontColor, clBlack);
        EXPECT_TRUE(cell.visible);
    }
    // Weight and font family belong to the grid as a whole, not to the single cell.
    EXPECT_TRUE(cells.style().bold);
    EXPECT_EQ(cells.style().fontFamily, QStringLiteral("Arial"));
}

TEST_F(Form2Layout, HeadsAndKeyCellsCarryTheirNumbers)
{
    for (int i : {1, 10, 50}) {
        const cells::Cell& head = form2().TransColumnHeads.at(i - 1);
        EXPECT_EQ(head.text, QString::number(i));
        // The same formula as for the table cells, so each head stands over its column: head 10 at
        // 35 + 16 * 9 = 179.
        EXPECT_EQ(head.left, 35 + 16 * (i - 1));
        EXPECT_EQ(head.top, 20);
        EXPECT_EQ(head.background, clNavy);
        EXPECT_EQ(head.fontColor, clWhite);

        const cells::Cell& key = form2().TransKeyCells.at(i - 1);
        EXPECT_EQ(key.text, QString::number(i));
        // The key row lies between the column heads at 20 and the first table row at 60.
        EXPECT_EQ(key.top, 40);
        EXPECT_EQ(key.background, clYellow);
        EXPECT_EQ(key.fontColor, clRed);

        const cells::Cell& rowHead = form2().TransRowHeads.at(i - 1);
        EXPECT_EQ(rowHead.text, QString::number(i));
        EXPECT_EQ(rowHead.left, 16);
        // Row heads share their tops with the table rows, for example row 10 at 60 + 15 * 9 = 195.
        EXPECT_EQ(rowHead.top, 60 + 15 * (i - 1));
    }
    EXPECT_FALSE(form2().TransKeyCells.style().bold);
}

TEST_F(Form2Layout, OnlyTheFirstStepStartsEnabled)
{
    // Fetching the keys is the entry to the chain of steps, and closing is possible at any stage;
    // the buttons in the list below have to wait for an earlier step.
    EXPECT_TRUE(control<QPushButton>(&form2(), QStringLiteral("BitBtn2"))->isEnabled());
    EXPECT_TRUE(control<QPushButton>(&form2(), QStringLiteral("BitBtn1"))->isEnabled());
    for (const char* name : {"BitBtn7", "BitBtn3", "BitBtn4", "BitBtn6", "BitBtn5"})
        EXPECT_FALSE(control<QPushButton>(&form2(), QString::fromLatin1(name))->isEnabled()) << name;
    EXPECT_FALSE(control<QLineEdit>(&form2(), QStringLiteral("Edit6"))->isEnabled());
    EXPECT_FALSE(control<QLineEdit>(&form2(), QStringLiteral("Edit7"))->isEnabled());
    EXPECT_TRUE(control<QLineEdit>(&form2(), QStringLiteral("Edit5"))->isEnabled());
    EXPECT_FALSE(control<QCheckBox>(&form2(), QStringLiteral("CheckBox1"))->isChecked());
}

TEST_F(Form2Layout, ControlsStartWithTheirTexts)
{
    struct Case {
        const char* name;
        QString text;
    };
    // QPushButton::text() returns the ampersand that marks the Alt shortcut, so it belongs to the
    // expected text. The marked letters K, A, O, S, D and C differ from each other, since a letter
    // used twice would make the shortcut ambiguous; BitBtn6 has none.
    const Case buttons[] = {{"BitBtn2", QStringLiteral("Transpositions-&Keys abholen")},
                            {"BitBtn7", QStringLiteral("&Auffüllen auf 5 teilbar")},
                            {"BitBtn3", QStringLiteral("C&odesatz abholen")},
                            {"BitBtn4", QStringLiteral("&Spalten-Transposition")},
                            {"BitBtn6", QStringLiteral("Fünfer-Gruppen erste Transposition")},
                            {"BitBtn5", QStringLiteral("&Dreiecks-Spaltentausch")},
                            {"BitBtn1", QStringLiteral("S&chließen")}};
    for (const Case& c : buttons)
        EXPECT_EQ(control<QPushButton>(&form2(), QString::fromLatin1(c.name))->text(), c.text) << c.name;
    // Edit1 and Edit2 start on the hint that the timer later swaps with an empty text at each
    // tick.
    const Case edits[] = {{"Edit1", QStringLiteral("hier nichts eintragen")},
                          {"Edit2", QStringLiteral("hier nichts eintragen")},
                          {"Edit5", QStringLiteral("???????????????")},
                          {"Edit6", QStringLiteral("?")},
                          {"Edit7", QStringLiteral("????")}};
    for (const Case& c : edits)
        EXPECT_EQ(control<QLineEdit>(&form2(), QString::fromLatin1(c.name))->text(), c.text) << c.name;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4", "Label5", "Label6"})
        EXPECT_EQ(control<QLabel>(&form2(), QString::fromLatin1(name))->text(), QStringLiteral("???")) << name;
}

TEST_F(Form2Layout, StatusBarHasElevenPanels)
{
    auto* bar = control<controls::StatusBar>(&form2(), QStringLiteral("StatusBar2"));
    ASSERT_NE(bar, nullptr);
    // Captions stand at the even indexes 0 to 8. The panels after them are empty until a step
    // supplies the key, its length or the digit count.
    EXPECT_EQ(bar->panelTexts(),
              (QStringList{QStringLiteral("1. Transpositions-Key:"), QString(), QStringLiteral("1. Key Länge:"), QString(),
                           QStringLiteral("2. Transpositions-Key:"), QString(), QStringLiteral("2. Key Länge:"), QString(),
                           QStringLiteral("Anzahl Codeziffern:"), QString(), QString()}));
    // A key gets 150 pixels and its length 50, alike for both keys.
    const std::vector<int> widths{130, 150, 80, 50, 130, 150, 80, 50, 120, 50, 50};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(bar->panelWidth(i), widths[std::size_t(i)]) << i;
}

TEST_F(Form2Layout, TimerRunsFromCreation)
{
    // The timer is active although the window is still hidden.
    EXPECT_TRUE(form2().Timer1->isActive());
    // In milliseconds: the hint shows for half a second and is gone for half a second.
    EXPECT_EQ(form2().Timer1->interval(), 500);
}

} // namespace
