// The surface copies the pixels of a cell it has drawn before instead of drawing it again;
// what it shows must stay exactly what drawing every cell straight with QPainter shows.
#include "cells/cell_grid.h"
#include "cell_view/cell_surface.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <memory>

using namespace cells;
using namespace cells::colours;

namespace {

// Every visible cell drawn straight: a filled panel with a one-pixel bevel, light at the
// top and left, shadow at the bottom and right, its text centred; or a plain text at the
// top left. The surface drew its cells exactly so before it kept tiles.
class PlainCells : public QWidget {
public:
    PlainCells(QWidget* box, std::vector<const CellGrid*> grids) : QWidget(box), grids_(std::move(grids))
    {
        setGeometry(0, 0, box->width(), box->height());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (const CellGrid* grid : grids_) {
            painter.setFont(cellFont(grid->style()));
            for (int i = 0; i < grid->size(); ++i) {
                const Cell& cell = grid->at(i);
                const QRect rect(cell.left, cell.top, cell.width, cell.height);
                if (!cell.visible)
                    continue;
                if (grid->style().panel) {
                    painter.fillRect(rect, QColor::fromRgb(QRgb(0xFF000000u | cell.background)));
                    painter.setPen(Qt::white);
                    painter.drawLine(rect.topLeft(), rect.topRight());
                    painter.drawLine(rect.topLeft(), rect.bottomLeft());
                    painter.setPen(QColor(0x80, 0x80, 0x80));
                    painter.drawLine(rect.bottomLeft(), rect.bottomRight());
                    painter.drawLine(rect.topRight(), rect.bottomRight());
                }
                if (cell.text.isEmpty())
                    continue;
                painter.setPen(QColor::fromRgb(QRgb(0xFF000000u | cell.fontColor)));
                painter.drawText(rect, grid->style().panel ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop),
                                 cell.text);
            }
        }
    }

private:
    std::vector<const CellGrid*> grids_;
};

Cell cellAt(int left, int top, int size, const QString& text, Rgb background, Rgb fontColor)
{
    return {left, top, size, size, text, background, fontColor, true};
}

// Grids of the kinds the windows use: small bold table cells whose looks repeat, larger
// cells in another font, a text too wide for its cell, and plain texts without a panel.
struct Grids {
    CellGrid table{QStringLiteral("Table"), {QStringLiteral("Arial"), 9, true, true}};
    CellGrid digits{QStringLiteral("Digits"), {QStringLiteral("Courier New"), 16, true, true}};
    CellGrid wide{QStringLiteral("Wide"), {QStringLiteral("Times New Roman"), 11, false, true}};
    CellGrid labels{QStringLiteral("Labels"), {QStringLiteral("Courier New"), 9, true, false}};

    Grids()
    {
        const QString tableTexts[] = {QStringLiteral("?"), QStringLiteral("7"), QStringLiteral("12"), QString(),
                                      QStringLiteral("?"), QStringLiteral("50"), QStringLiteral("7")};
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 7; ++column) {
                const Rgb background = row == 0 ? clNavy : (column % 2 ? clSkyBlue : clMoneyGreen);
                const Rgb fontColor = row == 0 ? clWhite : clMaroon;
                table.add(cellAt(10 + 16 * column, 10 + 15 * row, 15, tableTexts[column], background, fontColor));
            }
        }
        table.setVisible(9, false);
        for (int i = 0; i < 4; ++i)
            digits.add(cellAt(140 + 24 * i, 10, 20, QStringLiteral("9").repeated(i % 3), clYellow, clRed));
        wide.add(cellAt(140, 40, 15, QStringLiteral("12345"), clWhite, clBlack));
        labels.add({10, 60, 30, 12, QStringLiteral("10"), clSkyBlue, clGreen, true});
        labels.add({50, 60, 12, 12, QStringLiteral("25 und mehr"), clSkyBlue, clNavy, true});
    }
    std::vector<const CellGrid*> all() const { return {&table, &digits, &wide, &labels}; }
};

// The surface and the straight drawing, each in a box of its own.
struct Scene {
    Grids grids;
    Grids plainGrids;
    QWidget surfaceBox;
    QWidget plainBox;

    Scene()
    {
        for (QWidget* box : {&surfaceBox, &plainBox}) {
            box->resize(260, 80);
            QPalette palette = box->palette();
            palette.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
            box->setPalette(palette);
        }
        auto* surface = new CellSurface(&surfaceBox);
        for (CellGrid* grid : {&grids.table, &grids.digits, &grids.wide, &grids.labels})
            surface->attach(*grid);
        new PlainCells(&plainBox, plainGrids.all());
    }

    // The same change made in both.
    template <typename Change>
    void change(Change&& apply)
    {
        apply(grids);
        apply(plainGrids);
    }

    static QImage render(QWidget& box, QImage::Format format, const QRegion& region = {})
    {
        QImage image(box.size(), format);
        image.fill(Qt::black);
        box.render(&image, {}, region);
        return image;
    }
};

class CellSurfacePixels : public ::testing::TestWithParam<QImage::Format> {};

TEST_P(CellSurfacePixels, FirstAndLaterPaintsShowWhatStraightDrawingShows)
{
    Scene scene;
    const QImage plain = Scene::render(scene.plainBox, GetParam());
    // The scene draws something: the cells differ from an empty box.
    QWidget emptyBox;
    emptyBox.resize(scene.plainBox.size());
    emptyBox.setPalette(scene.plainBox.palette());
    ASSERT_NE(plain, Scene::render(emptyBox, GetParam()));

    // The first paint draws each look and keeps it; the second copies the kept looks.
    EXPECT_EQ(Scene::render(scene.surfaceBox, GetParam()), plain);
    EXPECT_EQ(Scene::render(scene.surfaceBox, GetParam()), plain);
}

TEST_P(CellSurfacePixels, RepaintOfChangedCellsShowsWhatStraightDrawingShows)
{
    // Repainted just where the cells changed, as an update does: with a few pixels around
    // the cells, where a new look is kept, and with the cells' rectangles alone, where it
    // is drawn in place.
    for (const int around : {6, 0}) {
        SCOPED_TRACE(around);
        Scene scene;
        QImage shown = Scene::render(scene.surfaceBox, GetParam());
        const QImage before = shown;

        // A look seen before, two new looks, a hidden cell, and a cell shown again.
        scene.change([](Grids& grids) {
            grids.table.setText(8, QStringLiteral("7"));
            grids.table.setText(10, QStringLiteral("3"));
            grids.table.setBackground(12, clYellow);
            grids.table.setVisible(13, false);
            grids.table.setVisible(9, true);
        });
        QRegion region;
        for (const int index : {8, 10, 12, 13, 9}) {
            const Cell& cell = scene.grids.table.at(index);
            region += QRect(cell.left, cell.top, cell.width, cell.height).adjusted(-around, -around, around, around);
        }
        // The region is rendered with its top left corner at the given point.
        QPainter painter(&shown);
        scene.surfaceBox.render(&painter, region.boundingRect().topLeft(), region);
        painter.end();

        const QImage plain = Scene::render(scene.plainBox, GetParam());
        EXPECT_NE(shown, before);
        EXPECT_EQ(shown, plain);
        EXPECT_EQ(Scene::render(scene.surfaceBox, GetParam()), plain);
    }
}

TEST_P(CellSurfacePixels, ATextReachingPastItsCellShowsWhatStraightDrawingShows)
{
    // The j of this font reaches left of its advance; in a cell as wide as the text its ink
    // crosses the cell's edge without the text being cut off.
    const CellStyle style{QStringLiteral("Liberation Serif"), 13, false, true};
    CellGrid surfaceGrid(QStringLiteral("Jo"), style);
    CellGrid plainGrid(QStringLiteral("Jo"), style);
    for (CellGrid* grid : {&surfaceGrid, &plainGrid}) {
        for (const int left : {10, 40})
            grid->add({left, 10, 11, 16, QStringLiteral("jo"), clSkyBlue, clBlack, true});
    }
    QWidget surfaceBox;
    QWidget plainBox;
    for (QWidget* box : {&surfaceBox, &plainBox})
        box->resize(80, 40);
    (new CellSurface(&surfaceBox))->attach(surfaceGrid);
    new PlainCells(&plainBox, {&plainGrid});

    const QImage plain = Scene::render(plainBox, GetParam());
    const QRgb background = plain.pixel(2, 2);
    const QRect cell(10, 10, 11, 16);
    int inkOutside = 0;
    for (int y = cell.top() - 3; y <= cell.bottom() + 3; ++y) {
        for (int x = cell.left() - 3; x <= cell.right() + 3; ++x)
            inkOutside += !cell.contains(x, y) && plain.pixel(x, y) != background;
    }
    ASSERT_GT(inkOutside, 0) << "the test needs a text whose ink reaches past its cell";

    EXPECT_EQ(Scene::render(surfaceBox, GetParam()), plain);
    EXPECT_EQ(Scene::render(surfaceBox, GetParam()), plain);
}

INSTANTIATE_TEST_SUITE_P(ImageFormats, CellSurfacePixels,
                         ::testing::Values(QImage::Format_ARGB32_Premultiplied, QImage::Format_RGB32),
                         [](const ::testing::TestParamInfo<QImage::Format>& info) {
                             return info.param == QImage::Format_RGB32 ? std::string("RGB32")
                                                                       : std::string("ARGB32Premultiplied");
                         });

} // namespace
