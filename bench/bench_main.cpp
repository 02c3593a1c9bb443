// Benchmarks of start-up, drawing and the whole procedure, in one process so that the
// figures compare as ratios. Run with --benchmark_repetitions=N: the summary at the end
// gives the medians.
#include "bench/form2_cells.h"
#include "bench/summary_reporter.h"

#include "app/project1.h"
#include "controls/message_sink.h"
#include "transposition_window/tform2.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

void paint(QWidget& window)
{
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
}

// Fonts, glyph caches and the style are loaded once per process; the cases measure the
// program's own work, not the first load of these.
void warmUp()
{
    controls::MessageRecorder recorder;
    Project1 project(recorder, 1u);
    const auto& windows = project.context();
    for (controls::FormBase* form : {&windows.Form1.frame(), &windows.Form2.frame(), &windows.Form3.frame(),
                                     &windows.Form4.frame()})
        paint(*form);
    bench::TableShell labels = bench::makeTableShell(project.form2().size());
    bench::addLabelCells(labels.box, bench::form2Cells(project.form2()));
    paint(*labels.window);
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    QApplication application(argc, argv);
    warmUp();

    bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printSummary();
    benchmark::Shutdown();
    return 0;
}
