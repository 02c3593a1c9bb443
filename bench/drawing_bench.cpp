// Drawing: one full repaint of Form2's table through its CellSurface, against the floor,
// a plain loop drawing the same rectangles, bevels and texts straight into an image; on a
// plain screen and on a screen scaled by 2 (an image of twice the pixels, device pixel
// ratio 2).
#include "bench/form2_cells.h"

#include "cell_view/cell_surface.h"
#include "controls/message_sink.h"
#include "controls/random_source.h"
#include "transposition_window/tform2.h"

#include <QGroupBox>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

struct Form2Table {
    controls::MessageRecorder recorder;
    controls::RandomSource random{1u};
    controls::AppContext context;
    std::unique_ptr<TForm2> form;
    cells::CellSurface* surface = nullptr;
    std::vector<bench::GridCells> grids;

    Form2Table()
    {
        context.messages = &recorder;
        context.random = &random;
        form = std::make_unique<TForm2>(context);
        surface = form->GroupBox1->findChild<cells::CellSurface*>();
        grids = bench::form2Cells(*form);
    }
    QImage blankImage(int ratio) const
    {
        QImage image(surface->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(ratio);
        image.fill(Qt::lightGray);
        return image;
    }
    void repaintSurface(QImage& image) const { surface->render(&image, {}, {}, QWidget::RenderFlags()); }
    void paintFloor(QImage& image) const
    {
        QPainter painter(&image);
        bench::paintCellsPlain(painter, grids);
    }
};

// The comparison holds only while both draw the same pixels.
bool surfaceDrawsTheFloorsPixels(const Form2Table& table, int ratio)
{
    QImage surfaceImage = table.blankImage(ratio);
    QImage floorImage = table.blankImage(ratio);
    table.repaintSurface(surfaceImage);
    table.paintFloor(floorImage);
    return surfaceImage == floorImage;
}

void repaintThroughSurface(benchmark::State& state, int ratio)
{
    // Widgets live no longer than the application object: one window per run.
    const Form2Table table;
    if (!table.surface || !surfaceDrawsTheFloorsPixels(table, ratio)) {
        state.SkipWithError("the surface and the plain loop draw different pixels");
        return;
    }
    QImage image = table.blankImage(ratio);
    for (auto _ : state) {
        table.repaintSurface(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void repaintPlainLoop(benchmark::State& state, int ratio)
{
    const Form2Table table;
    QImage image = table.blankImage(ratio);
    for (auto _ : state) {
        table.paintFloor(image);
        benchmark::DoNotOptimize(image.constBits());
    }
}

void Drawing_Form2TableThroughCellSurface(benchmark::State& state) { repaintThroughSurface(state, 1); }
BENCHMARK(Drawing_Form2TableThroughCellSurface)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void Drawing_Form2TablePlainQPainterLoop(benchmark::State& state) { repaintPlainLoop(state, 1); }
BENCHMARK(Drawing_Form2TablePlainQPainterLoop)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void Drawing_Form2TableThroughCellSurfaceAtRatio2(benchmark::State& state) { repaintThroughSurface(state, 2); }
BENCHMARK(Drawing_Form2TableThroughCellSurfaceAtRatio2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void Drawing_Form2TablePlainQPainterLoopAtRatio2(benchmark::State& state) { repaintPlainLoop(state, 2); }
BENCHMARK(Drawing_Form2TablePlainQPainterLoopAtRatio2)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

} // namespace
