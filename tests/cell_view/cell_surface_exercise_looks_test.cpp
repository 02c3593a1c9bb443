// How a cell looks where an exercise stands: open, right, wrong, shown, and the focus frame
// that tells the learner where typing goes.
#include "cell_view/cell_surface.h"
#include "cells/cell_grid.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace cells;
using namespace cells::colours;

namespace {

const QRect kCell(10, 10, 15, 15);
const CellStyle kStyle{QStringLiteral("Arial"), 11, true, true};

QRgb opaque(Rgb rgb) { return 0xFF000000u | rgb; }

// One cell in a grey box of its own, as the surface draws it.
struct OneCell {
    QWidget box;
    CellSurface* surface = new CellSurface(&box);
    CellGrid grid{QStringLiteral("Cell"), kStyle};

    OneCell(const QString& text, Rgb background, Rgb fontColor, Exercise state)
    {
        box.resize(40, 40);
        QPalette palette = box.palette();
        palette.setColor(QPalette::Window, QColor(0xD4, 0xD0, 0xC8));
        box.setPalette(palette);
        grid.add({kCell.left(), kCell.top(), kCell.width(), kCell.height(), text, background, fontColor, true});
        grid.setExercise(0, state);
        surface->attach(grid);
    }
    QImage image()
    {
        QImage image(box.size(), QImage::Format_RGB32);
        box.render(&image);
        return image;
    }
};

QImage drawn(const QString& text, Rgb background, Rgb fontColor, Exercise state)
{
    return OneCell(text, background, fontColor, state).image();
}

// The pixels of the cell.
std::vector<QRgb> cellPixels(const QImage& image)
{
    std::vector<QRgb> pixels;
    for (int y = kCell.top(); y <= kCell.bottom(); ++y) {
        for (int x = kCell.left(); x <= kCell.right(); ++x)
            pixels.push_back(image.pixel(x, y));
    }
    return pixels;
}

// The pixels of the cell where two images differ.
std::vector<QRgb> differing(const QImage& one, const QImage& other)
{
    std::vector<QRgb> pixels;
    for (int y = kCell.top(); y <= kCell.bottom(); ++y) {
        for (int x = kCell.left(); x <= kCell.right(); ++x) {
            if (one.pixel(x, y) != other.pixel(x, y))
                pixels.push_back(one.pixel(x, y));
        }
    }
    return pixels;
}

int countOf(const std::vector<QRgb>& pixels, QRgb colour)
{
    return int(std::count(pixels.begin(), pixels.end(), colour));
}

TEST(CellSurfaceExerciseLooks, AnOpenCellIsWhiteInADarkFrameWithBlackTextWhateverItsColours)
{
    // Navy with white text of its own, which the open look ignores.
    const QImage empty = drawn(QString(), clNavy, clWhite, Exercise::Open);
    const QImage typed = drawn(QStringLiteral("7"), clNavy, clWhite, Exercise::Open);
    for (const QPoint inside : {kCell.topLeft() + QPoint(1, 1), kCell.center(), kCell.bottomRight() - QPoint(1, 1)})
        EXPECT_EQ(empty.pixel(inside), qRgb(0xFF, 0xFF, 0xFF)) << inside.x() << ", " << inside.y();
    for (const QPoint edge : {QPoint(kCell.left(), kCell.center().y()), QPoint(kCell.right(), kCell.center().y()),
                              QPoint(kCell.center().x(), kCell.top()), QPoint(kCell.center().x(), kCell.bottom()),
                              kCell.topLeft(), kCell.bottomRight()})
        EXPECT_LT(qGray(empty.pixel(edge)), 0x50) << edge.x() << ", " << edge.y();
    const std::vector<QRgb> text = differing(typed, empty);
    EXPECT_GT(countOf(text, qRgb(0, 0, 0)), 0) << "the text is black";
    EXPECT_EQ(countOf(cellPixels(typed), opaque(clNavy)), 0);
    for (const QRgb pixel : text)
        EXPECT_EQ(qRed(pixel), qBlue(pixel)) << "no trace of the cell's navy or white: " << std::hex << pixel;
}

TEST(CellSurfaceExerciseLooks, AWrongCellIsRedWithWhiteTextAndAStrokeAPlainRedCellLacks)
{
    const QImage empty = drawn(QString(), clSkyBlue, clBlack, Exercise::Wrong);
    const QImage typed = drawn(QStringLiteral("7"), clSkyBlue, clBlack, Exercise::Wrong);
    // A red cell with white text, as the program may show one without an exercise.
    const QImage plainRed = drawn(QString(), clRed, clWhite, Exercise::None);

    const QPoint redCorner = QPoint(kCell.right() - 2, kCell.top() + 2);
    EXPECT_EQ(typed.pixel(redCorner), opaque(clRed));
    EXPECT_GT(countOf(differing(typed, empty), qRgb(0xFF, 0xFF, 0xFF)), 0) << "the text is white";
    // The stroke from the top left corner down, where the plain red cell is red.
    int stroke = 0;
    for (int step = 2; step < 5; ++step) {
        const QPoint point = kCell.topLeft() + QPoint(step, step);
        EXPECT_EQ(plainRed.pixel(point), opaque(clRed));
        stroke += typed.pixel(point) == qRgb(0xFF, 0xFF, 0xFF);
    }
    EXPECT_GT(stroke, 0) << "the mark shows beside the text";
    EXPECT_EQ(empty.pixel(kCell.center()), qRgb(0xFF, 0xFF, 0xFF)) << "an empty wrong cell shows the stroke";
}

TEST(CellSurfaceExerciseLooks, AShownCellIsTheCellAsItIsWithAMarkInTheTopRightCorner)
{
    // The mark takes the text's colour; where that is the background's, black or white.
    struct Case {
        Rgb background;
        Rgb fontColor;
        Rgb mark;
    };
    for (const auto& [background, fontColor, mark] :
         {Case{clSkyBlue, clBlack, clBlack}, Case{clNavy, clWhite, clWhite}, Case{clYellow, clYellow, clBlack},
          Case{clNavy, clNavy, clWhite}}) {
        SCOPED_TRACE(testing::Message() << std::hex << background << " " << fontColor);
        const QImage plain = drawn(QStringLiteral("7"), background, fontColor, Exercise::None);
        const QImage shown = drawn(QStringLiteral("7"), background, fontColor, Exercise::Shown);
        // Inside the bevel, at the corner, where the plain cell is background.
        const QPoint corner(kCell.right() - 1, kCell.top() + 1);
        EXPECT_EQ(plain.pixel(corner), opaque(background));
        EXPECT_EQ(shown.pixel(corner), opaque(mark));
        // Elsewhere the same pixels: the cell's own colours and bevel.
        QImage plainRest = plain;
        QImage shownRest = shown;
        const QRect markArea(kCell.right() - 6, kCell.top() + 1, 6, 6);
        for (QImage* image : {&plainRest, &shownRest})
            QPainter(image).fillRect(markArea, Qt::magenta);
        EXPECT_EQ(shownRest, plainRest);
    }
}

TEST(CellSurfaceExerciseLooks, TheFocusFrameShowsOnEveryBackgroundThickerWhileTheSurfaceHasTheFocus)
{
    // An input, so that the surface takes the focus.
    struct NoInput : CellInput {
        void cellClicked(CellSurface&, const CellGrid&, int) override {}
        bool cellKeyPressed(CellSurface&, const QKeyEvent&) override { return false; }
        void surfaceFocused(CellSurface&, Qt::FocusReason) override {}
    } input;
    // The far one of the frame's two colours differs from the background by at least this
    // in grey.
    constexpr int kContrast = 0x60;
    const Rgb backgrounds[] = {clNavy, clSkyBlue, clYellow, clWhite, clRed, clGreen, clBlack};
    OneCell cell(QStringLiteral("3"), clNavy, clWhite, Exercise::None);
    cell.surface->setInput(&input);
    cell.box.show();
    QApplication::setActiveWindow(&cell.box);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&cell.box));
    const QPoint outer(kCell.left(), kCell.center().y());
    const QPoint inner = outer + QPoint(1, 0);
    const QPoint innerTop(kCell.center().x(), kCell.top() + 1);

    for (const Rgb background : backgrounds) {
        SCOPED_TRACE(testing::Message() << std::hex << background);
        cell.grid.setBackground(0, background);
        cell.surface->setFocusCell(nullptr, 0);
        cell.surface->clearFocus();
        const QImage none = cell.image();

        cell.surface->setFocusCell(&cell.grid, 0);
        const QImage waiting = cell.image();
        cell.surface->setFocus(Qt::OtherFocusReason);
        ASSERT_TRUE(cell.surface->hasFocus());
        const QImage focused = cell.image();

        auto contrast = [background](QRgb pixel) { return std::abs(qGray(pixel) - qGray(opaque(background))); };
        // Focused: a black ring outside, a yellow one inside it, all round.
        for (const QPoint point :
             {outer, QPoint(kCell.center().x(), kCell.top()), QPoint(kCell.right(), kCell.center().y())})
            EXPECT_EQ(focused.pixel(point), qRgb(0, 0, 0));
        EXPECT_EQ(focused.pixel(inner), qRgb(0xFF, 0xFF, 0));
        EXPECT_EQ(focused.pixel(innerTop), qRgb(0xFF, 0xFF, 0));
        EXPECT_GE(std::max(contrast(focused.pixel(outer)), contrast(focused.pixel(inner))), kContrast);
        // Waiting for the focus: a dashed ring of both colours at the edge, the cell inside it.
        int black = 0;
        int yellow = 0;
        for (int y = kCell.top(); y <= kCell.bottom(); ++y) {
            black += waiting.pixel(kCell.left(), y) == qRgb(0, 0, 0);
            yellow += waiting.pixel(kCell.left(), y) == qRgb(0xFF, 0xFF, 0);
        }
        EXPECT_GT(black, 2);
        EXPECT_GT(yellow, 2);
        EXPECT_EQ(waiting.pixel(innerTop), opaque(background));
        // Nothing is left of the frame once the cell is none.
        cell.surface->setFocusCell(nullptr, 0);
        EXPECT_EQ(cell.image(), none);
    }
}

// The looks that leave a cell as it is drawn without an exercise, on every device where
// the tiles are kept.
struct Device {
    QImage::Format format;
    qreal ratio;
    friend void PrintTo(const Device& device, std::ostream* out)
    {
        *out << (device.format == QImage::Format_RGB32 ? "RGB32" : "ARGB32 premultiplied") << " at ratio "
             << device.ratio;
    }
};

class CellSurfaceExerciseDevices : public ::testing::TestWithParam<Device> {};

// Cells side by side, touching and with gaps, in several colours.
struct Row {
    QWidget box;
    CellSurface* surface = new CellSurface(&box);
    CellGrid grid{QStringLiteral("Row"), kStyle};

    Row()
    {
        box.resize(180, 25);
        const Rgb backgrounds[] = {clNavy, clSkyBlue, clYellow, clWhite, clMoneyGreen};
        const Rgb fontColors[] = {clWhite, clBlack, clRed, clBlack, clMaroon};
        int left = 5;
        for (int i = 0; i < 10; ++i) {
            grid.add({left, 5, 15, 15, QString::number(i * 7 % 10), backgrounds[i % 5], fontColors[i % 5], true});
            left += i % 3 ? 15 : 16;
        }
        surface->attach(grid);
    }
    void setAll(const std::vector<int>& cells, Exercise state)
    {
        for (const int index : cells)
            grid.setExercise(index, state);
    }
    QImage image(const Device& device)
    {
        QImage image(box.size() * device.ratio, device.format);
        image.setDevicePixelRatio(device.ratio);
        image.fill(Qt::gray);
        box.render(&image);
        return image;
    }
    // The image after repainting only the given cells with one pixel around them, which
    // holds everything a cell draws.
    QImage repainted(QImage image, const std::vector<int>& cells)
    {
        QRegion region;
        for (const int index : cells) {
            const Cell& cell = grid.at(index);
            region += QRect(cell.left, cell.top, cell.width, cell.height).adjusted(-1, -1, 1, 1);
        }
        QPainter painter(&image);
        box.render(&painter, region.boundingRect().topLeft(), region);
        return image;
    }
};

TEST_P(CellSurfaceExerciseDevices, ARightCellIsDrawnExactlyAsACellWithoutAnExercise)
{
    Row none;
    Row right;
    for (int i = 0; i < right.grid.size(); ++i)
        right.grid.setExercise(i, Exercise::Right);
    const QImage expected = none.image(GetParam());
    // The first paint and the one from the kept tiles.
    EXPECT_EQ(right.image(GetParam()), expected);
    EXPECT_EQ(right.image(GetParam()), expected);
}

TEST_P(CellSurfaceExerciseDevices, RepaintingChangedCellsShowsWhatAFullPaintShows)
{
    // What an exercise does to its cells, one step after the other.
    struct Step {
        const char* what;
        void (*apply)(Row&);
        std::vector<int> cells;
    };
    // The cells the exercise asks for.
    static const std::vector<int> kExercise{2, 3, 4, 6};
    const Step steps[] = {
        {"cells opened", [](Row& row) { row.setAll(kExercise, Exercise::Open); }, kExercise},
        {"a digit typed", [](Row& row) { row.grid.setText(3, QStringLiteral("8")); }, {3}},
        {"the focus frame put on", [](Row& row) { row.surface->setFocusCell(&row.grid, 3); }, {3}},
        {"the focus frame moved", [](Row& row) { row.surface->setFocusCell(&row.grid, 4); }, {3, 4}},
        {"checked", [](Row& row) {
             row.grid.setExercise(3, Exercise::Wrong);
             row.grid.setExercise(4, Exercise::Right);
         }, {3, 4}},
        {"the solution shown", [](Row& row) {
             row.grid.setExercise(2, Exercise::Shown);
             row.grid.setExercise(6, Exercise::Shown);
         }, {2, 6}},
        {"the focus frame taken off", [](Row& row) { row.surface->setFocusCell(nullptr, -1); }, {4}},
        {"the exercise ended", [](Row& row) { row.setAll(kExercise, Exercise::None); }, kExercise},
    };
    Row row;
    QImage shown = row.image(GetParam());
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        const QImage before = shown;
        step.apply(row);
        shown = row.repainted(shown, step.cells);
        EXPECT_NE(shown, before);
        EXPECT_EQ(shown, row.image(GetParam()));
    }
}

INSTANTIATE_TEST_SUITE_P(Devices, CellSurfaceExerciseDevices,
                         ::testing::Values(Device{QImage::Format_ARGB32_Premultiplied, 1.0},
                                           Device{QImage::Format_RGB32, 1.0},
                                           Device{QImage::Format_ARGB32_Premultiplied, 1.25},
                                           Device{QImage::Format_RGB32, 1.5},
                                           Device{QImage::Format_ARGB32_Premultiplied, 2.0}),
                         [](const ::testing::TestParamInfo<Device>& device) {
                             const std::string format =
                                 device.param.format == QImage::Format_RGB32 ? "RGB32" : "ARGB32Premultiplied";
                             return format + "_Ratio" + QString::number(device.param.ratio * 100).toStdString();
                         });

} // namespace
