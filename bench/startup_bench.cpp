// Start-up: the four windows with all their grids, and the first paint of each window;
// Form2 alone, against the naive alternative of one framed label per cell.
#include "bench/form2_cells.h"

#include "app/project1.h"
#include "blank_window/tform4.h"
#include "cell_view/cell_surface.h"
#include "controls/message_sink.h"
#include "controls/random_source.h"
#include "main_window/tform1.h"
#include "transposition_window/tform2.h"
#include "triangle_window/tform3.h"

#include <QFile>
#include <QGroupBox>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// The first paint of a window, rendered offscreen into an image of its size.
void paintOnce(QWidget& window)
{
    QImage image(window.size(), QImage::Format_ARGB32_Premultiplied);
    window.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// What Form2 needs to be built on its own.
struct Form2Context {
    controls::MessageRecorder recorder;
    controls::RandomSource random{1u};
    controls::AppContext context;
    Form2Context()
    {
        context.messages = &recorder;
        context.random = &random;
    }
};

// Form2's cells and window size, taken from one built Form2.
struct Form2Template {
    std::vector<bench::GridCells> grids;
    QSize windowSize;
};
const Form2Template& form2Template()
{
    static const Form2Template kTemplate = [] {
        Form2Context context;
        TForm2 form(context.context);
        return Form2Template{bench::form2Cells(form), form.size()};
    }();
    return kTemplate;
}

void StartUp_FourWindows(benchmark::State& state)
{
    for (auto _ : state) {
        controls::MessageRecorder recorder;
        auto project = std::make_unique<Project1>(recorder, 1u);
        benchmark::DoNotOptimize(project->secondaryWindows());
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp_FourWindows)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void StartUp_FourWindowsAndFirstPaint(benchmark::State& state)
{
    for (auto _ : state) {
        controls::MessageRecorder recorder;
        auto project = std::make_unique<Project1>(recorder, 1u);
        paintOnce(project->form1());
        paintOnce(project->form2());
        paintOnce(project->form3());
        paintOnce(project->form4());
        state.PauseTiming();
        project.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp_FourWindowsAndFirstPaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The whole of Form2 (controls, status bar, table), built and painted.
void StartUp_Form2AndFirstPaint(benchmark::State& state)
{
    Form2Context context;
    for (auto _ : state) {
        auto form = std::make_unique<TForm2>(context.context);
        paintOnce(*form);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp_Form2AndFirstPaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The naive Form2: the same window with its table's cells as one framed label each. Its
// own surface is hidden, so only the labels show the table.
void Naive_Form2AndFirstPaint(benchmark::State& state)
{
    const Form2Template& source = form2Template();
    Form2Context context;
    for (auto _ : state) {
        auto form = std::make_unique<TForm2>(context.context);
        form->GroupBox1->findChild<cells::CellSurface*>()->hide();
        bench::addLabelCells(form->GroupBox1, source.grids);
        paintOnce(*form);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Naive_Form2AndFirstPaint)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Form2 without its table: what the window's standard controls cost, in either design.
void StartUp_Form2WithoutTable(benchmark::State& state)
{
    Form2Context context;
    for (auto _ : state) {
        auto form = std::make_unique<TForm2>(context.context);
        form->GroupBox1->findChild<cells::CellSurface*>()->hide();
        paintOnce(*form);
        state.PauseTiming();
        form.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp_Form2WithoutTable)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// Only Form2's 2,650 cells in the shell of their group box, on one surface.
void StartUp_Form2CellsOnlyOnSurface(benchmark::State& state)
{
    const Form2Template& source = form2Template();
    for (auto _ : state) {
        auto table = bench::buildSurfaceTable(source.grids, source.windowSize);
        paintOnce(*table->shell.window);
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(StartUp_Form2CellsOnlyOnSurface)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The same cells alone, one framed label each.
void Naive_Form2CellsOnlyAsLabels(benchmark::State& state)
{
    const Form2Template& source = form2Template();
    for (auto _ : state) {
        bench::TableShell shell = bench::makeTableShell(source.windowSize);
        bench::addLabelCells(shell.box, source.grids);
        paintOnce(*shell.window);
        state.PauseTiming();
        shell.window.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(Naive_Form2CellsOnlyAsLabels)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

// The offscreen platform on a screen of 1920 × 1080 pixels, which holds the whole main window
// as a desktop does. On the platform's own 800 × 600 the main window fits itself to the screen
// and paints only the part it shows, while the bare window paints all of its size.
QString largeScreenPlatform()
{
    static QTemporaryDir folder;
    static const QString platform = []() -> QString {
        QFile screens(folder.filePath(QStringLiteral("screens.json")));
        if (!screens.open(QIODevice::WriteOnly))
            return QString();
        screens.write(R"({"screens": [{"name": "large", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                      R"( "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]})");
        return QStringLiteral("offscreen:configfile=") + screens.fileName();
    }();
    return platform;
}

// A whole process, from its start to its window's first paint and its exit. The two sides of
// the comparison run as separate programs; with interleaved repetitions each side meets the
// same load.
void runToFirstPaint(benchmark::State& state, const char* program)
{
    if (largeScreenPlatform().isEmpty()) {
        state.SkipWithError("the screen description could not be written");
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), largeScreenPlatform());
    for (auto _ : state) {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromLocal8Bit(program), {});
        if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
            state.SkipWithError("the start program did not end by itself");
            return;
        }
    }
}

void StartUp_ProcessProgram(benchmark::State& state) { runToFirstPaint(state, VIC_START_PROGRAM); }
BENCHMARK(StartUp_ProcessProgram)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void StartUp_ProcessBareWindow(benchmark::State& state) { runToFirstPaint(state, VIC_START_BARE); }
BENCHMARK(StartUp_ProcessBareWindow)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

} // namespace
