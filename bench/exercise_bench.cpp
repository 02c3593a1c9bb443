// Typing into an exercise: a grid of 50 x 50 open cells on a surface in a shown window; each
// keystroke puts a digit into one cell and changes its state, as a check on typing does,
// and the window repaints. The repaint must cover the changed cell alone (its rectangle and
// the ring the surface adds for a text that reaches past it), not the grid.
#include "cell_view/cell_surface.h"
#include "cells/cell_grid.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kSide = 50;
constexpr int kCellSize = 15;
constexpr int kPitch = 16;
constexpr int kMargin = 10;
// The ring the surface repaints around a changed cell.
constexpr int kRing = 4;

// The paint events the surface gets, and what they cover.
struct PaintCounter : QObject {
    int events = 0;
    QRegion painted;
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            ++events;
            painted += static_cast<QPaintEvent*>(event)->region();
        }
        return false;
    }
};

struct ExerciseWindow {
    QWidget window;
    QWidget* box = new QWidget(&window);
    cells::CellGrid grid{QStringLiteral("Exercise"), {QStringLiteral("Arial"), 11, true, true}};
    cells::CellSurface* surface = nullptr;
    PaintCounter paints;

    ExerciseWindow()
    {
        const int extent = 2 * kMargin + kSide * kPitch;
        window.resize(extent, extent);
        box->setGeometry(0, 0, extent, extent);
        surface = new cells::CellSurface(box);
        grid.reserve(kSide * kSide);
        for (int row = 0; row < kSide; ++row) {
            for (int column = 0; column < kSide; ++column) {
                grid.add({kMargin + column * kPitch, kMargin + row * kPitch, kCellSize, kCellSize, QString(),
                          cells::colours::clSkyBlue, cells::colours::clBlack, true,
                          cells::Exercise::Open});
            }
        }
        surface->attach(grid);
        surface->installEventFilter(&paints);
        window.show();
        // The first paint, of the whole grid.
        for (int round = 0; round < 1000 && paints.events == 0; ++round)
            QApplication::processEvents();
    }
    QRegion expectedRepaint(int index) const
    {
        const cells::Cell& cell = grid.at(index);
        return QRect(cell.left, cell.top, cell.width, cell.height).adjusted(-kRing, -kRing, kRing, kRing);
    }
};

void Exercise_KeystrokeIntoA2500CellGrid(benchmark::State& state)
{
    const auto exercise = std::make_unique<ExerciseWindow>();
    if (exercise->paints.events == 0) {
        state.SkipWithError("the window never painted");
        return;
    }
    const QString digits[] = {QStringLiteral("3"), QStringLiteral("7")};
    int keystroke = 0;
    int paintEvents = 0;
    qint64 repaintedPixels = 0;
    bool onlyTheCell = true;
    for (auto _ : state) {
        const int index = keystroke % (kSide * kSide);
        const int pass = keystroke / (kSide * kSide);
        exercise->paints.events = 0;
        exercise->paints.painted = {};
        exercise->grid.setText(index, digits[pass % 2]);
        exercise->grid.setExercise(index, pass % 2 ? cells::Exercise::Open : cells::Exercise::Wrong);
        QApplication::processEvents();
        paintEvents += exercise->paints.events;
        for (const QRect& rect : exercise->paints.painted)
            repaintedPixels += qint64(rect.width()) * rect.height();
        onlyTheCell = onlyTheCell && exercise->paints.events == 1 &&
                      exercise->paints.painted == exercise->expectedRepaint(index);
        ++keystroke;
    }
    if (!onlyTheCell) {
        state.SkipWithError("a keystroke repainted more than its cell, or nothing");
        return;
    }
    state.counters["paints_per_keystroke"] = benchmark::Counter(paintEvents, benchmark::Counter::kAvgIterations);
    state.counters["repainted_px_per_keystroke"] =
        benchmark::Counter(double(repaintedPixels), benchmark::Counter::kAvgIterations);
}
BENCHMARK(Exercise_KeystrokeIntoA2500CellGrid)->Unit(benchmark::kMicrosecond)->MeasureProcessCPUTime();

} // namespace
