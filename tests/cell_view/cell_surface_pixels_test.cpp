// The surface copies the pixels of a cell it has drawn before instead of drawing it again;
// what it shows must stay exactly what drawing every cell straight with QPainter shows, on
// plain and on scaled screens (device pixel ratios 1.25, 1.5 and 2).
#include "cell_view/cell_surface.h"
#include "cells/cell_grid.h"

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
                const Qt::Alignment alignment =
                    grid->style().panel ? Qt::AlignCenter : (Qt::AlignLeft | Qt::AlignTop);
                painter.drawText(rect, static_cast<int>(alignment), cell.text);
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

TEST(CellSurface, PaintsVisibleCellsWithBevelAndSkipsHiddenOnes)
{
    QWidget box;
    box.resize(100, 40);
    CellSurface surface(&box);
    // Three sky-blue cells "?" in a row, 20 pixels apart.
    CellGrid grid(QStringLiteral("Grid"), {QStringLiteral("Arial"), 11, true, true});
    for (int i = 0; i < 3; ++i)
        grid.add(cellAt(10 + 20 * i, 10, 15, QStringLiteral("?"), clSkyBlue, clBlack));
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
        // 23 pixels apart, so that at a ratio of 1.25 the four lie at four different places
        // on the device pixel grid.
        for (int i = 0; i < 4; ++i)
            digits.add(cellAt(141 + 23 * i, 10, 20, QStringLiteral("9").repeated(i % 3), clYellow, clRed));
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

};

// An image format and a device pixel ratio, as a screen's backing store has them.
struct Device {
    QImage::Format format;
    qreal ratio;
    friend void PrintTo(const Device& device, std::ostream* out)
    {
        *out << (device.format == QImage::Format_RGB32 ? "RGB32" : "ARGB32 premultiplied") << " at ratio "
             << device.ratio;
    }
};

// The box painted into a fresh image of the device, the box's corner at `at`.
QImage render(QWidget& box, const Device& device, QPoint at = {})
{
    QImage image((box.size() + QSize(at.x(), at.y())) * device.ratio, device.format);
    image.setDevicePixelRatio(device.ratio);
    image.fill(Qt::black);
    box.render(&image, at);
    return image;
}

class CellSurfacePixels : public ::testing::TestWithParam<Device> {};

TEST_P(CellSurfacePixels, FirstAndLaterPaintsShowWhatStraightDrawingShows)
{
    Scene scene;
    // The box at the image's corner, and one logical pixel right and three down: at a ratio
    // of 1.5 that moves every cell by half a device pixel down.
    for (const QPoint at : {QPoint(0, 0), QPoint(1, 3)}) {
        SCOPED_TRACE(testing::Message() << "box at " << at.x() << ", " << at.y());
        const QImage plain = render(scene.plainBox, GetParam(), at);
        // The scene draws something: the cells differ from an empty box.
        QWidget emptyBox;
        emptyBox.resize(scene.plainBox.size());
        emptyBox.setPalette(scene.plainBox.palette());
        ASSERT_NE(plain, render(emptyBox, GetParam(), at));

        // The first paint draws each look and keeps it; the second copies the kept looks.
        EXPECT_EQ(render(scene.surfaceBox, GetParam(), at), plain);
        EXPECT_EQ(render(scene.surfaceBox, GetParam(), at), plain);
    }
}

// A change made to the table's cells, and the cells it touches.
struct Change {
    const char* what;
    void (*apply)(Grids&);
    std::vector<int> cells;
};

const Change kChanges[] = {
    {"a look seen before, two new looks, a hidden cell and a cell shown again",
     [](Grids& grids) {
         grids.table.setText(8, QStringLiteral("7"));
         grids.table.setText(10, QStringLiteral("3"));
         grids.table.setBackground(12, clYellow);
         grids.table.setVisible(13, false);
         grids.table.setVisible(9, true);
     },
     {8, 10, 12, 13, 9}},
    // A middle cell: its neighbours' bevels reach into its pixels at scaled ratios.
    {"one new text in a cell between others", [](Grids& grids) { grids.table.setText(11, QStringLiteral("8")); }, {11}},
    {"one cell hidden between others", [](Grids& grids) { grids.table.setVisible(11, false); }, {11}},
};

TEST_P(CellSurfacePixels, RepaintOfChangedCellsShowsWhatStraightDrawingShows)
{
    // Repainted just where the cells changed: with the ring the surface's own update adds,
    // and with the least that holds what a cell draws, its rectangle and the one pixel
    // around it that its bevel reaches at scaled ratios.
    for (const Change& change : kChanges) {
        for (const int around : {4, 1}) {
            SCOPED_TRACE(testing::Message() << change.what << ", " << around << " pixels around");
            Scene scene;
            QImage shown = render(scene.surfaceBox, GetParam());
            const QImage before = shown;

            scene.change(change.apply);
            QRegion region;
            for (const int index : change.cells) {
                const Cell& cell = scene.grids.table.at(index);
                region +=
                    QRect(cell.left, cell.top, cell.width, cell.height).adjusted(-around, -around, around, around);
            }
            // The region is rendered with its top left corner at the given point.
            QPainter painter(&shown);
            scene.surfaceBox.render(&painter, region.boundingRect().topLeft(), region);
            painter.end();

            const QImage plain = render(scene.plainBox, GetParam());
            EXPECT_NE(shown, before);
            EXPECT_EQ(shown, plain);
            EXPECT_EQ(render(scene.surfaceBox, GetParam()), plain);
        }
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

    // Looked at unscaled, where a cell's pixels are its rectangle.
    const QImage unscaled = render(plainBox, {GetParam().format, 1.0});
    const QRgb background = unscaled.pixel(2, 2);
    const QRect cell(10, 10, 11, 16);
    int inkOutside = 0;
    for (int y = cell.top() - 3; y <= cell.bottom() + 3; ++y) {
        for (int x = cell.left() - 3; x <= cell.right() + 3; ++x)
            inkOutside += !cell.contains(x, y) && unscaled.pixel(x, y) != background;
    }
    ASSERT_GT(inkOutside, 0) << "the test needs a text whose ink reaches past its cell";

    const QImage plain = render(plainBox, GetParam());
    EXPECT_EQ(render(surfaceBox, GetParam()), plain);
    EXPECT_EQ(render(surfaceBox, GetParam()), plain);
}

INSTANTIATE_TEST_SUITE_P(Devices, CellSurfacePixels,
                         ::testing::Values(Device{QImage::Format_ARGB32_Premultiplied, 1.0},
                                           Device{QImage::Format_RGB32, 1.0},
                                           Device{QImage::Format_ARGB32_Premultiplied, 2.0},
                                           Device{QImage::Format_RGB32, 2.0},
                                           Device{QImage::Format_ARGB32_Premultiplied, 1.5},
                                           Device{QImage::Format_RGB32, 1.5},
                                           Device{QImage::Format_ARGB32_Premultiplied, 1.25},
                                           Device{QImage::Format_RGB32, 1.25}),
                         [](const ::testing::TestParamInfo<Device>& device) {
                             const std::string format =
                                 device.param.format == QImage::Format_RGB32 ? "RGB32" : "ARGB32Premultiplied";
                             const std::string ratio = QString::number(device.param.ratio * 100).toStdString();
                             return format + "_Ratio" + ratio;
                         });

} // namespace
