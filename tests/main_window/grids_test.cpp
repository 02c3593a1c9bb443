/*
 * Checks the cell grids of the main window as they stand at program start: names, sizes, geometry,
 * colours, fonts and starting texts. mainWindowGrids() describes each fixed grid as a GridRow
 * whose functions compute the expected values from row and column, and one loop compares them cell
 * by cell. TextCells is left out of that table and has its own tests, because its letters come
 * from a seeded random generator. A last test covers the chain cells that start hidden.
 */
#include "tests/support/app_fixture.h"

#include <functional>

using namespace test_support;
using namespace cells::colours;

namespace {

// A grid as the layout describes it; geometry and colours depend on the row and column.
struct GridRow {
    const char* name;
    int count;
    // Splits the flat cell index: row is index / columns, column is index % columns. A grid of one
    // line has columns equal to count, so its row stays 0; BasisCells with 126 cells and 21
    // columns has 6 rows.
    int columns;
    std::function<int(int row, int column)> left;
    std::function<int(int row, int column)> top;
    int width, height;
    std::function<cells::Rgb(int row, int column)> background;
    std::function<cells::Rgb(int row, int column)> fontColor;
    // Takes the flat index, not row and column, since the numbered heads simply count on.
    std::function<QString(int index)> startText;
    QString fontFamily;
    int fontPixels;
    bool panel;
};

// These helpers fill the table with constant colours, constant texts and running numbers.
// number(1) gives "1" for cell 0, number(10) gives "10" and "11" for the two row labels.
auto fixed(cells::Rgb c) { return [c](int, int) { return c; }; }
// The lambda keeps only the pointer, so t must outlive the table; a string literal does.
auto text(const char* t) { return [t](int) { return QString::fromLatin1(t); }; }
auto number(int offset) { return [offset](int i) { return QString::number(i + offset); }; }

// The expected layout in pixels. Where a line holds several cells, the left edge is a start plus a
// step per column: column 3 of BoardTopRow lies at 200 + 30 * 3 = 290. In BasisHeads, index 10 is
// the blank between the two runs of ten digits; it is trimmed to an empty text and gets the green
// background.
std::vector<GridRow> mainWindowGrids()
{
    const QString courier = QStringLiteral("Courier New");
    return {
        {"TextRowLabels", 25, 1, [](int, int) { return 10; }, [](int r, int) { return 42 + 20 * r; }, 15, 15,
         fixed(clSkyBlue), fixed(clBlack), number(1), courier, 9, false},
        {"TextColumnHeads", 25, 25, [](int, int c) { return 35 + 20 * c; }, [](int, int) { return 20; }, 15, 15,
         fixed(clBlack), fixed(clWhite), number(1), QStringLiteral("Times New Roman"), 11, true},
        {"BoardColumnHeads", 10, 10, [](int, int c) { return 200 + 30 * c; }, [](int, int) { return 20; }, 25, 25,
         fixed(clYellow), fixed(clRed), number(0), courier, 13, true},
        {"BoardTopRow", 10, 10, [](int, int c) { return 200 + 30 * c; }, [](int, int) { return 55; }, 22, 25,
         fixed(clNavy), fixed(clWhite), number(0), courier, 13, true},
        {"BoardRowLabels", 2, 1, [](int, int) { return 165; }, [](int r, int) { return 85 + 30 * r; }, 22, 25,
         fixed(clNavy), fixed(clWhite), number(10), courier, 13, true},
        {"BoardLowerRows", 20, 10, [](int, int c) { return 200 + 30 * c; }, [](int r, int) { return 85 + 30 * r; },
         22, 25, fixed(clSkyBlue), fixed(clBlack), text("?"), courier, 13, true},
        {"DateDigitCells", 6, 6, [](int, int c) { return 15 + 26 * c; }, [](int, int) { return 60; }, 25, 25,
         fixed(clNavy), fixed(clYellow), text("?"), courier, 16, true},
        {"RandomDigitCells", 5, 5, [](int, int c) { return 15 + 26 * c; }, [](int, int) { return 30; }, 25, 25,
         fixed(clGreen), fixed(clYellow), text("?"), courier, 16, true},
        {"DifferenceCells", 5, 5, [](int, int c) { return 15 + 26 * c; }, [](int, int) { return 90; }, 25, 25,
         fixed(clMaroon), fixed(clYellow), text("?"), courier, 16, true},
        {"BasisHeads", 21, 21, [](int, int c) { return 25 + 23 * c; }, [](int, int) { return 25; }, 20, 20,
         [](int, int c) { return c == 10 ? clGreen : clYellow; }, fixed(clRed),
         [](int i) { return QString::fromLatin1("1234567890 1234567890").mid(i, 1).trimmed(); }, courier, 13, true},
        {"BasisCells", 126, 21, [](int, int c) { return 24 + 23 * c; }, [](int r, int) { return 50 + 20 * r; }, 20, 20,
         [](int, int c) { return c == 10 ? clGreen : clNavy; }, [](int r, int) { return r == 0 ? clWhite : clYellow; },
         text(""), courier, 13, true},
        {"ChainCells", 110, 10, [](int, int c) { return 17 + 23 * c; }, [](int r, int) { return 20 + 17 * r; }, 15, 15,
         fixed(clWhite), fixed(clBlack), text("?"), courier, 12, true},
    };
}

class MainWindowGrids : public AppFixture {
protected:
    // Looks a grid up by its registered name and gives nullptr for an unknown one, so callers must
    // check before they use it.
    const cells::CellGrid* grid(const QString& name)
    {
        for (const cells::CellGrid* g : form1().grids()) {
            if (g->name() == name)
                return g;
        }
        return nullptr;
    }
};

TEST_F(MainWindowGrids, ThirteenGridsAreRegistered)
{
    QStringList names;
    for (const cells::CellGrid* g : form1().grids())
        names << g->name();
    // The lists are compared in order, so a grid registered at another place fails as well as a
    // missing or renamed one.
    EXPECT_EQ(names, QStringList({"TextCells", "TextRowLabels", "TextColumnHeads", "BoardColumnHeads", "BoardTopRow",
                                  "BoardRowLabels", "BoardLowerRows", "DateDigitCells", "RandomDigitCells",
                                  "DifferenceCells", "BasisHeads", "BasisCells", "ChainCells"}));
}

TEST_F(MainWindowGrids, CountsGeometryColoursAndStartingTexts)
{
    for (const GridRow& row : mainWindowGrids()) {
        SCOPED_TRACE(row.name);
        const cells::CellGrid* g = grid(QString::fromLatin1(row.name));
        // The pointer and the size are asserted before the loop, since a missing grid would be
        // dereferenced and a short one read past its end.
        ASSERT_NE(g, nullptr);
        ASSERT_EQ(g->size(), row.count);
        EXPECT_EQ(g->style().fontFamily, row.fontFamily);
        EXPECT_EQ(g->style().fontPixelSize, row.fontPixels);
        EXPECT_TRUE(g->style().bold);
        EXPECT_EQ(g->style().panel, row.panel);
        // For ChainCells, index 69 is row 6, column 9, which expects left 17 + 23 * 9 = 224 and
        // top 20 + 17 * 6 = 122. The first wrong cell ends the whole test, which spares hundreds
        // of follow-up failures but leaves later grids unchecked.
        for (int i = 0; i < row.count; ++i) {
            const int r = i / row.columns;
            const int c = i % row.columns;
            const cells::Cell& cell = g->at(i);
            ASSERT_EQ(cell.left, row.left(r, c)) << i;
            ASSERT_EQ(cell.top, row.top(r, c)) << i;
            ASSERT_EQ(cell.width, row.width) << i;
            ASSERT_EQ(cell.height, row.height) << i;
            ASSERT_EQ(cell.background, row.background(r, c)) << i;
            ASSERT_EQ(cell.fontColor, row.fontColor(r, c)) << i;
            ASSERT_EQ(cell.text, row.startText(i)) << i;
        }
    }
}

TEST_F(MainWindowGrids, TextViewShowsRandomCapitalsOnSkyBlue)
{
    const cells::CellGrid& cellsOfView = form1().TextCells;
    ASSERT_EQ(cellsOfView.size(), 625);
    QString letters;
    for (int i = 0; i < 625; ++i) {
        const cells::Cell& cell = cellsOfView.at(i);
        EXPECT_EQ(cell.left, 35 + 20 * (i % 25));
        EXPECT_EQ(cell.top, 40 + 20 * (i / 25));
        EXPECT_EQ(cell.background, clSkyBlue);
        EXPECT_EQ(cell.fontColor, clBlack);
        // The length must hold before the next line reads the first character.
        ASSERT_EQ(cell.text.size(), 1);
        ASSERT_TRUE(cell.text[0] >= u'A' && cell.text[0] <= u'Z') << i;
        letters += cell.text;
    }
    EXPECT_EQ(cellsOfView.style().fontFamily, QStringLiteral("Arial"));
    EXPECT_EQ(cellsOfView.style().fontPixelSize, 11);
    // 625 uniform draws use most of the alphabet; a generator stuck on a few letters would not.
    EXPECT_GE(QSet<QChar>(letters.begin(), letters.end()).size(), 20);
}

TEST_F(MainWindowGrids, AnotherSeedGivesOtherLetters)
{
    // Seed 2 must differ from the fixture's letters and seed 1 must repeat them. The second half
    // shows that the letters depend on the seed alone, and it ties this test to a fixture that
    // yields the letters of seed 1.
    controls::MessageRecorder otherMessages;
    Project1 other(otherMessages, 2u);
    EXPECT_NE(texts(other.form1().TextCells), texts(form1().TextCells));

    controls::MessageRecorder sameMessages;
    Project1 same(sameMessages, 1u);
    EXPECT_EQ(texts(same.form1().TextCells), texts(form1().TextCells));
}

TEST_F(MainWindowGrids, FifteenChainCellsStartHiddenAsAStaircase)
{
    std::vector<int> hidden;
    for (int i = 0; i < form1().ChainCells.size(); ++i) {
        if (!form1().ChainCells.at(i).visible)
            hidden.push_back(i);
    }
    // With ten cells to a line, row 6 hides its last cell, row 7 its last two, and so on to the
    // last five of row 10: 1 + 2 + 3 + 4 + 5 = 15.
    EXPECT_EQ(hidden, (std::vector<int>{69, 78, 79, 87, 88, 89, 96, 97, 98, 99, 105, 106, 107, 108, 109}));
}

} // namespace
