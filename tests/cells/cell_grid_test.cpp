#include "cells/cell_grid.h"
#include "cells/cell_surface.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

using namespace cells;
using namespace cells::colours;

namespace {

struct ChangeLog : CellObserver {
    std::vector<int> changed;
    void cellChanged(const CellGrid&, int index) override { changed.push_back(index); }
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
    ThreeCells grid;
    ChangeLog log;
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

TEST(CellGrid, NoWriteLandsOutsideTheGrid)
{
    ThreeCells grid;
    EXPECT_THROW(grid.setText(3, QStringLiteral("X")), std::out_of_range);
    EXPECT_THROW(grid.setText(-1, QStringLiteral("X")), std::out_of_range);
    EXPECT_THROW((void)grid.text(99), std::out_of_range);
}

TEST(CellSurface, PaintsVisibleCellsWithBevelAndSkipsHiddenOnes)
{
    QWidget box;
    box.resize(100, 40);
    CellSurface surface(&box);
    ThreeCells grid;
    grid.setText(0, QString());
    grid.setBackground(1, clMaroon);
    grid.setVisible(2, false);
    surface.attach(grid);

    QImage image(box.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    surface.render(&image, {}, {}, QWidget::RenderFlags());
    // Cell 0: sky blue inside, light bevel on top, shadow at the bottom.
    EXPECT_EQ(image.pixel(17, 17), qRgb(0xA6, 0xCA, 0xF0));
    EXPECT_EQ(image.pixel(17, 10), qRgb(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(image.pixel(17, 24), qRgb(0x80, 0x80, 0x80));
    // Cell 1 is maroon at its corner (the text sits in the middle).
    EXPECT_EQ(image.pixel(32, 12), qRgb(0x80, 0x00, 0x00));
    // Cell 2 is hidden: the background shows through.
    EXPECT_EQ(image.pixel(57, 17), qRgb(0xFF, 0xFF, 0xFF));
}

} // namespace
