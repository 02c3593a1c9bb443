#include "cells/cell_grid.h"

#include <gtest/gtest.h>

using namespace cells;
using namespace cells::colours;

namespace {

struct ChangeLog : CellObserver {
    std::vector<int> changed;
    int gone = 0;
    void cellChanged(const CellGrid&, int index) override { changed.push_back(index); }
    void gridDestroyed(const CellGrid&) override { ++gone; }
};

// Three sky-blue cells "?" in a row, 20 pixels apart.
struct ThreeCells : CellGrid {
    ThreeCells() : CellGrid(QStringLiteral("Grid"), {QStringLiteral("Arial"), 11, true, true})
    {
        for (int i = 0; i < 3; ++i)
            add({10 + 20 * i, 10, 15, 15, QStringLiteral("?"), clSkyBlue, clBlack, true});
    }
};

TEST(CellGrid, ReadsBackExactlyWhatWasSetAndReportsRealChangesOnly)
{
    ChangeLog log;
    ThreeCells grid;
    grid.setObserver(&log);
    grid.setText(1, QStringLiteral("10"));
    grid.setText(1, QStringLiteral("10"));
    grid.setBackground(2, clMaroon);
    grid.setFontColor(0, clWhite);
    grid.setVisible(2, false);
    EXPECT_EQ(grid.text(1), QStringLiteral("10"));
    EXPECT_EQ(grid.at(2).background, clMaroon);
    EXPECT_EQ(grid.at(0).fontColor, clWhite);
    EXPECT_FALSE(grid.at(2).visible);
    // A hidden cell keeps its text and colours.
    EXPECT_EQ(grid.text(2), QStringLiteral("?"));
    EXPECT_EQ(log.changed, (std::vector<int>{1, 2, 0, 2}));
}

TEST(CellGrid, TellsItsObserverThatItGoes)
{
    ChangeLog log;
    {
        ThreeCells grid;
        grid.setObserver(&log);
        EXPECT_EQ(log.gone, 0);
    }
    EXPECT_EQ(log.gone, 1);
}

// A wrong index is the program's own fault: it stops the program, in release builds too,
// saying which grid and which index, instead of throwing through Qt's event loop.
TEST(CellGridDeathTest, AnIndexOutsideTheGridStopsTheProgramNamingGridAndIndex)
{
    ThreeCells grid;
    EXPECT_DEATH(grid.setText(3, QStringLiteral("X")), "Cell grid \"Grid\": index 3 is outside the grid of 3 cells");
    EXPECT_DEATH(grid.setVisible(-1, false), "Cell grid \"Grid\": index -1 is outside the grid of 3 cells");
    EXPECT_DEATH((void)grid.text(99), "index 99 is outside");
    EXPECT_DEATH((void)grid.at(3), "index 3 is outside");
    // The last cell is still inside.
    grid.setText(2, QStringLiteral("X"));
    EXPECT_EQ(grid.text(2), QStringLiteral("X"));
}

} // namespace
