// The whole procedure through the real handlers on a 625-character message, from the
// cleaning to the finished message of the triangle window, message boxes recorded. Each handler
// is timed on its own (a fresh program run up to it per sample), and with the repaint it
// causes, which the event loop performs right after it.
#include "app/project1.h"
#include "blank_window/tform4.h"
#include "controls/memo.h"
#include "controls/message_sink.h"
#include "main_window/tform1.h"
#include "transposition_window/tform2.h"
#include "triangle_window/tform3.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <string>

namespace {

struct Step {
    const char* window;
    const char* control;
    const char* handler;
    const char* what;
};

// The road of one message; the five-group toggles come last so that the fill step reads
// the digits as the encoding left them.
constexpr Step kSteps[] = {
    {"Form1", "BitBtn2", "Form1.BitBtn2Click", "cleaning"},
    {"Form1", "BitBtn6", "Form1.BitBtn6Click", "key derivation"},
    {"Form1", "CheckBox1", "Form1.CheckBox1Click", "automatic blanks"},
    {"Form1", "Button1", "Form1.Button1Click", "checkerboard"},
    {"Form1", "Button2", "Form1.Button2Click", "encoding"},
    {"Form1", "BitBtn7", "Form1.BitBtn7Click", "shows Form2"},
    {"Form2", "BitBtn2", "Form2.BitBtn2Click", "key hand-over"},
    {"Form2", "BitBtn7", "Form2.BitBtn7Click", "filling up"},
    {"Form2", "BitBtn3", "Form2.BitBtn3Click", "writing the table"},
    {"Form2", "BitBtn4", "Form2.BitBtn4Click", "column transposition"},
    {"Form2", "BitBtn5", "Form2.BitBtn5Click", "shows Form3"},
    {"Form3", "BitBtn2", "Form3.BitBtn2Click", "hand-over"},
    {"Form3", "BitBtn3", "Form3.BitBtn3Click", "triangle marking"},
    {"Form3", "BitBtn4", "Form3.BitBtn4Click", "write-in"},
    {"Form3", "BitBtn5", "Form3.BitBtn5Click", "read-out, indicator group"},
    {"Form1", "BitBtn4", "Form1.BitBtn4Click", "five groups, message"},
    {"Form1", "BitBtn8", "Form1.BitBtn8Click", "five groups, digits"},
    {"Form2", "BitBtn6", "Form2.BitBtn6Click", "five groups, read-out"},
};
constexpr int kStepCount = int(std::size(kSteps));

// 625 characters of letters, blanks and full stops: the cleaning keeps the length, and the
// text view is full.
QString message625()
{
    const QString sentence = QStringLiteral("Treffen am alten Bahnhof um Mitternacht. Bringen Sie die Unterlagen "
                                            "mit und warten Sie beim Kiosk auf den Kurier. ");
    QString text;
    while (text.size() < 625)
        text += sentence;
    return text.left(625);
}

// Real and process CPU time, in milliseconds.
struct Stopwatch {
    std::chrono::steady_clock::time_point realStart = std::chrono::steady_clock::now();
    double cpuStart = cpuMs();

    double realMs() const
    {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - realStart).count();
    }
    double cpuElapsedMs() const { return cpuMs() - cpuStart; }
    static double cpuMs()
    {
        timespec now{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
        return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
    }
};

// One program run, started and prepared as a user would before the first press.
class ProgramRun {
public:
    ProgramRun() : project_(recorder_, 1u)
    {
        project_.showMainWindow();
        QApplication::processEvents();
        project_.form1().Memo1->setText(message625());
        // The largest agent number gives the longest first key, so that all digits of the
        // message fit into the 50 rows of the table.
        project_.form1().Edit5->setText(QStringLiteral("25"));
        QApplication::processEvents();
    }

    // Presses the step's control; empty when done, else why not.
    QString press(const Step& step)
    {
        QAbstractButton* button = this->button(step);
        if (!button)
            return QStringLiteral("no control %1.%2").arg(QLatin1String(step.window), QLatin1String(step.control));
        if (!button->isEnabled())
            return QStringLiteral("%1.%2 is disabled").arg(QLatin1String(step.window), QLatin1String(step.control));
        button->click();
        if (!recorder_.messages().empty())
            return QStringLiteral("%1 showed \"%2\"")
                .arg(QLatin1String(step.handler), recorder_.messages().front().text);
        return {};
    }
    static void repaint() { QApplication::processEvents(); }

    // After the last step: what the run worked on, or why it did not get through.
    QString outcome() const
    {
        const QString digits = project_.form2().Label4->text();
        const QString rows = project_.form3().Edit2->text();
        const QString& finished = project_.work().triangles().finishedMessage;
        if (project_.work().cleanedLength() != 625 || project_.form3().Label2->text() != digits || rows.toInt() < 1 ||
            finished.size() != digits.toInt() / 5 * 6 + 5)
            return {};
        return QStringLiteral("625 characters, %1 digits, %2 full rows, %3 groups sent")
            .arg(digits, rows)
            .arg(finished.size() / 6 + 1);
    }

private:
    QAbstractButton* button(const Step& step) const
    {
        const QString name = QLatin1String(step.window);
        QWidget* window = name == QLatin1String("Form1")   ? static_cast<QWidget*>(&project_.form1())
                          : name == QLatin1String("Form2") ? static_cast<QWidget*>(&project_.form2())
                                                           : static_cast<QWidget*>(&project_.form3());
        return window->findChild<QAbstractButton*>(QLatin1String(step.control));
    }

    controls::MessageRecorder recorder_;
    Project1 project_;
};

// Runs the steps before the timed one, untimed; false with an error set when one fails.
bool runSteps(benchmark::State& state, ProgramRun& run, int count)
{
    for (int i = 0; i < count; ++i) {
        if (const QString problem = run.press(kSteps[i]); !problem.isEmpty()) {
            state.SkipWithError(qPrintable(problem));
            return false;
        }
        ProgramRun::repaint();
    }
    return true;
}

void timeOneHandler(benchmark::State& state, int stepIndex)
{
    double repaintRealMs = 0;
    double repaintCpuMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            ProgramRun run;
            if (!runSteps(state, run, stepIndex))
                break;
            state.ResumeTiming();
            const QString problem = run.press(kSteps[stepIndex]);
            state.PauseTiming();
            const Stopwatch repaint;
            ProgramRun::repaint();
            repaintRealMs += repaint.realMs();
            repaintCpuMs += repaint.cpuElapsedMs();
            if (!problem.isEmpty()) {
                state.SkipWithError(qPrintable(problem));
                break;
            }
        }
        state.ResumeTiming();
    }
    state.counters["repaint_cpu_ms"] = benchmark::Counter(repaintCpuMs, benchmark::Counter::kAvgIterations);
    state.counters["repaint_real_ms"] = benchmark::Counter(repaintRealMs, benchmark::Counter::kAvgIterations);
    state.SetLabel(kSteps[stepIndex].what);
}

// All steps one after another, with their repaints.
void Procedure_Whole(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            ProgramRun run;
            state.ResumeTiming();
            const bool done = runSteps(state, run, kStepCount);
            state.PauseTiming();
            if (!done)
                break;
            const QString outcome = run.outcome();
            if (outcome.isEmpty()) {
                state.SkipWithError("the procedure did not reach the finished message");
                break;
            }
            state.SetLabel(outcome.toStdString());
        }
        state.ResumeTiming();
    }
}

// A sample costs a whole program run, so each repetition takes one.
[[maybe_unused]] const bool kRegistered = [] {
    auto oneRunPerSample = [](benchmark::internal::Benchmark* case_) {
        case_->Iterations(1)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();
    };
    oneRunPerSample(benchmark::RegisterBenchmark("Procedure_Whole", Procedure_Whole));
    for (int i = 0; i < kStepCount; ++i) {
        const std::string name = std::string("Procedure_Handler/") + kSteps[i].handler;
        oneRunPerSample(benchmark::RegisterBenchmark(name.c_str(), timeOneHandler, i));
    }
    return true;
}();

} // namespace
