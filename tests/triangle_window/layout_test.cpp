/*
 * Pins the look of the triangle window before its first step, and what its close button does. One
 * test on the plain AppFixture shows that the window is created hidden; the others get it from
 * TriangleWindowFixture. Controls are found by object name or through the members of form3() and
 * compared with written-out places, texts, fonts and colours. The grid tests tie the heads, the
 * key row and the matrix to one shared pitch, and the matrix colours to its diagonal.
 */
#include "tests/triangle_window/triangle_fixture.h"

#include "controls/builders.h"
#include "controls/status_bar.h"

#include <QGroupBox>

using namespace test_support;
using namespace cells::colours;

namespace {

using Form3AtFirstShow = TriangleWindowFixture;
using Form3AtStart = AppFixture;

TEST_F(Form3AtStart, IsCreatedHidden)
{
    EXPECT_FALSE(form3().isVisible());
}

TEST_F(Form3AtFirstShow, WindowHasItsCaptionPlaceAndBoxes)
{
    EXPECT_EQ(form3().windowTitle(), QStringLiteral("Dreieckstransposition - zweite Transposition"));
    EXPECT_EQ(form3().formBounds(), QRect(203, 4, 1301, 884));
    // geometry() counts from the parent's corner, so the negative left puts the panel's first 8
    // pixels outside its parent.
    EXPECT_EQ(control<QWidget>(&form3(), QStringLiteral("Panel1"))->geometry(), QRect(-8, 0, 1289, 849));
    auto* matrixBox = control<QGroupBox>(&form3(), QStringLiteral("GroupBox1"));
    auto* parameterBox = control<QGroupBox>(&form3(), QStringLiteral("GroupBox2"));
    EXPECT_EQ(matrixBox->title(), QStringLiteral("Transpsitionsmatrix"));
    EXPECT_EQ(matrixBox->geometry(), QRect(16, 8, 849, 833));
    EXPECT_EQ(parameterBox->title(), QStringLiteral("Parameterverwaltung"));
    EXPECT_EQ(parameterBox->geometry(), QRect(872, 8, 409, 833));
}

TEST_F(Form3AtFirstShow, ParameterControlsStandWithTheirTextsAndStates)
{
    struct Case {
        const char* name;
        QRect place; // width and height 0: natural size, only the position counts
        QString text;
        bool enabled;
    };
    // Of the five buttons only BitBtn2, the hand-over, and BitBtn1, which closes, start enabled;
    // the other three belong to later steps.
    const Case cases[] = {
        {"StaticText1", {16, 32, 0, 0}, QStringLiteral("... Schlüsselsatz"), true},
        {"Edit2", {248, 88, 121, 21}, QStringLiteral("???"), true},
        {"Label1", {120, 104, 0, 0}, QStringLiteral("???"), true},
        {"StaticText2", {16, 112, 0, 0}, QStringLiteral("... Schlüssellänge:"), true},
        {"Label2", {184, 128, 0, 0}, QStringLiteral("???"), true},
        {"StaticText3", {16, 136, 0, 0}, QStringLiteral("... übernommene Zeichananzahl:"), true},
        {"Memo1", {8, 168, 393, 225}, QString(), true},
        {"BitBtn2", {8, 416, 273, 25}, QStringLiteral("Codesatz aus erster Transposition &abholen"), true},
        {"BitBtn3", {8, 448, 273, 25}, QStringLiteral("Transpositions-&Matrix generieren"), false},
        {"BitBtn4", {8, 480, 273, 25}, QStringLiteral("Basiscodesatz in die Dreiecksmatreix &einschreiben"), false},
        {"BitBtn1", {8, 512, 273, 25}, QStringLiteral("S&chließen"), true},
        {"BitBtn5", {8, 544, 273, 25}, QStringLiteral("&Geheimtext auslesen"), false},
        {"Memo2", {8, 576, 393, 249}, QString(), true},
    };
    for (const Case& c : cases) {
        const QString name = QString::fromLatin1(c.name);
        // The table mixes labels, edits, buttons and memos, so the lookup goes through the common
        // base QWidget.
        QWidget* widget = findControl(&form3(), name);
        ASSERT_NE(widget, nullptr) << c.name;
        // pos() is relative to the parent. Without this check a control in another box could have
        // the right numbers and still stand elsewhere.
        EXPECT_EQ(widget->parentWidget()->objectName(), QStringLiteral("GroupBox2")) << c.name;
        EXPECT_EQ(widget->pos(), c.place.topLeft()) << c.name;
        // QSize::isNull() is true only when width and height are both 0, which is how the table
        // marks a natural size.
        if (!c.place.size().isNull()) {
            EXPECT_EQ(widget->size(), c.place.size()) << c.name;
        }
        EXPECT_EQ(widget->isEnabled(), c.enabled) << c.name;
        // QWidget has no text() of its own, so the casts below pick the class that has one. A
        // widget of another kind would leave this null, which equals an empty text and so fails
        // only where the table expects some.
        QString text;
        if (auto* label = qobject_cast<QLabel*>(widget))
            text = label->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(widget))
            text = edit->text();
        else if (auto* button = qobject_cast<QPushButton*>(widget))
            text = button->text();
        else if (auto* memo = qobject_cast<controls::Memo*>(widget))
            text = memo->text();
        EXPECT_EQ(text, c.text) << c.name;
    }
}

// No key is shown before the hand-over brings the second one: a sample would pass for it.
TEST_F(Form3AtFirstShow, EditOneIsEmptyUntilTheHandOver)
{
    QLineEdit* key = form3().Edit1;
    EXPECT_EQ(key->geometry(), QRect(16, 56, 377, 22));
    EXPECT_EQ(key->text(), QString());
    EXPECT_EQ(key->font().family(), QStringLiteral("Courier New"));
    // pixelSize() returns -1 for a font set in points, so this also shows that the size was given
    // in pixels.
    EXPECT_EQ(key->font().pixelSize(), 11);
    EXPECT_TRUE(key->font().bold());
}

TEST_F(Form3AtFirstShow, NumbersAndMemosHaveTheirFontsAndColours)
{
    for (QLabel* label : {form3().Label1, form3().Label2}) {
        EXPECT_EQ(label->font().family(), QStringLiteral("Courier New"));
        EXPECT_EQ(label->font().pixelSize(), 21);
        EXPECT_TRUE(label->font().bold() && label->font().italic());
        // Dark blue, given as red, green and blue parts.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(0x00, 0x00, 0x80));
    }
    for (controls::Memo* memo : {form3().Memo1, form3().Memo2}) {
        EXPECT_EQ(memo->font().pixelSize(), 16);
        EXPECT_TRUE(memo->font().bold());
        // With the scroll bar always there, the width left for the text does not change when a
        // long text comes in.
        EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    }
    // Base is the background of a text field and Text its writing: the result field Memo2 shows
    // red on light blue.
    EXPECT_EQ(form3().Memo2->palette().color(QPalette::Base), QColor(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(form3().Memo2->palette().color(QPalette::Text), QColor(0xFF, 0x00, 0x00));
}

TEST_F(Form3AtFirstShow, StatusBarHasTenPanels)
{
    controls::StatusBar* bar = form3().StatusBar1;
    // Only the indexes 0 and 2 have captions. The panels after them, 1 and 3, receive the key and
    // its length at the hand-over; the rest start empty.
    EXPECT_EQ(bar->panelTexts(),
              (QStringList{QStringLiteral("Transpositionsschlüssel:"), QString(), QStringLiteral("Aktuelle Schlüssellänge"),
                           QString(), QString(), QString(), QString(), QString(), QString(), QString()}));
    const std::vector<int> widths{140, 180, 150, 50, 50, 50, 50, 50, 50, 50};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(bar->panelWidth(i), widths[std::size_t(i)]) << i;
}

TEST_F(Form3AtFirstShow, GridsAreBuiltInTheirOrder)
{
    const auto& grids = form3().grids();
    // The loop below reads four entries, so a shorter list has to end the test here.
    ASSERT_EQ(grids.size(), 4u);
    const QStringList names{QStringLiteral("TriCells"), QStringLiteral("TriColumnHeads"), QStringLiteral("TriRowHeads"),
                            QStringLiteral("TriKeyCells")};
    // 2500 is 50 rows of 50 columns; each of the other grids has one cell for each row or column.
    const std::vector<int> sizes{2500, 50, 50, 50};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(grids[i]->name(), names[qsizetype(i)]);
        EXPECT_EQ(grids[i]->size(), sizes[i]);
    }
}

TEST_F(Form3AtFirstShow, MatrixIsGreenOnAndRightOfTheDiagonal)
{
    for (int row = 1; row <= kRows; ++row) {
        for (int column = 1; column <= kColumns; ++column) {
            const cells::Cell& c = cell(row, column);
            // The diagonal itself counts as green. Row 1 is green throughout and row 50 only in
            // column 50, which makes 50 * 51 / 2 = 1275 green cells out of 2500.
            EXPECT_EQ(c.background, column >= row ? clMoneyGreen : clSkyBlue) << row << "," << column;
            EXPECT_EQ(c.text, QStringLiteral("?"));
            EXPECT_EQ(c.fontColor, clMaroon);
            EXPECT_TRUE(c.visible);
        }
    }
    // left = 35 + 16 (c - 1), top = 60 + 15 (r - 1), 15 x 15 each
    EXPECT_EQ(QRect(cell(1, 1).left, cell(1, 1).top, cell(1, 1).width, cell(1, 1).height), QRect(35, 60, 15, 15));
    // The last cell: left 35 + 16 * 49 = 819, top 60 + 15 * 49 = 795.
    EXPECT_EQ(QRect(cell(50, 50).left, cell(50, 50).top, cell(50, 50).width, cell(50, 50).height),
              QRect(819, 795, 15, 15));
    // A cell off the diagonal tells row and column apart: row 3, column 2 gives 35 + 16 = 51 and
    // 60 + 30 = 90, while a swap would give 67 and 75.
    EXPECT_EQ(QPoint(cell(3, 2).left, cell(3, 2).top), QPoint(51, 90));
    EXPECT_TRUE(form3().TriCells.style().bold);
    EXPECT_EQ(form3().TriCells.style().fontFamily, QStringLiteral("Arial"));
    EXPECT_EQ(form3().TriCells.style().fontPixelSize, 9);
}

TEST_F(Form3AtFirstShow, HeadsAndKeyCellsCountOneToFifty)
{
    struct Case {
        // A reference, so the loop reads the window's own grid; the window outlives the loop.
        const cells::CellGrid& grid;
        cells::Rgb background;
        cells::Rgb fontColor;
    };
    for (const Case& c : {Case{form3().TriColumnHeads, clNavy, clWhite}, Case{form3().TriKeyCells, clYellow, clRed},
                          Case{form3().TriRowHeads, clNavy, clWhite}}) {
        // The heads and key cells are not bold, unlike the matrix cells.
        EXPECT_FALSE(c.grid.style().bold) << c.grid.name().toStdString();
        for (int i = 1; i <= 50; ++i) {
            const cells::Cell& head = c.grid.at(i - 1);
            EXPECT_EQ(head.text, QString::number(i)) << c.grid.name().toStdString();
            EXPECT_EQ(head.background, c.background);
            EXPECT_EQ(head.fontColor, c.fontColor);
            EXPECT_TRUE(head.visible);
        }
    }
    // The last column head shares its left edge, 819, with matrix column 50. The key row at 40
    // lies between the heads at 20 and the matrix at 60, and the last row head shares its top,
    // 795, with row 50.
    EXPECT_EQ(QPoint(form3().TriColumnHeads.at(49).left, form3().TriColumnHeads.at(49).top), QPoint(819, 20));
    EXPECT_EQ(QPoint(form3().TriKeyCells.at(0).left, form3().TriKeyCells.at(0).top), QPoint(35, 40));
    EXPECT_EQ(QPoint(form3().TriRowHeads.at(49).left, form3().TriRowHeads.at(49).top), QPoint(16, 795));
}

TEST_F(Form3AtFirstShow, CloseButtonHidesTheWindow)
{
    click(&form3(), QStringLiteral("BitBtn1"));
    EXPECT_FALSE(form3().isVisible());
    // Closing this window must leave the main window open.
    EXPECT_TRUE(form1().isVisible());
}

} // namespace
