/*
 * Prints the usual console report and, alongside it, stores the figures of the runs that succeeded
 * so that a closing summary of medians, ratios and targets can be made from them. ReportRuns files
 * times in milliseconds and counters under the case's name; printSummary looks the cases up by
 * those same names, so it has to come after the runs. Single repetitions are preferred as the
 * source, and the library's own median stands in when only aggregates were reported. A case
 * renamed at its registration but not in printSummary drops out of the table.
 */
#include "bench/summary_reporter.h"

#include <algorithm>
#include <cstdio>

namespace bench {
namespace {

double toMilliseconds(double value, benchmark::TimeUnit unit)
{
    switch (unit) {
    case benchmark::kNanosecond: return value / 1e6;
    case benchmark::kMicrosecond: return value / 1e3;
    case benchmark::kMillisecond: return value;
    case benchmark::kSecond: return value * 1e3;
    }
    // Reached only by a unit outside the four cases, whose value passes through unscaled.
    return value;
}

// Takes its argument by value because sorting reorders it, which leaves the stored samples in the
// order they arrived. An even count averages the two middle values: 1, 3, 10, 20 has middle = 2
// and gives (3 + 10) / 2 = 6.5. The empty check must come first, since middle - 1 would wrap
// around at zero.
double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

const std::string kHandlerPrefix = "Procedure_Handler/";
constexpr double kFrameMs = 16.0;

} // namespace

void SummaryReporter::ReportRuns(const std::vector<Run>& reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        // A run that failed leaves no trace, so a case with nothing but failed runs gets no row.
        if (run.error_occurred)
            continue;
        // The function name carries no suffixes for iterations or time kind, so it equals the
        // plain name that printSummary asks for.
        const std::string& name = run.run_name.function_name;
        // Repetitions may come interleaved; the cases are listed in the order they were made.
        registered_[name] = run.family_index;
        // The else branch creates an empty label without overwriting an earlier one. Every name in
        // registered_ thus has an entry here, which labels_.at() in printSummary relies on.
        if (!run.report_label.empty())
            labels_[name] = run.report_label;
        else
            labels_.try_emplace(name);
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median") {
                Medians& m = reportedMedians_[name];
                // Times arrive in the unit the case was registered with, so 250 in microseconds is
                // stored as 0.25.
                m.cpuMs = toMilliseconds(run.GetAdjustedCPUTime(), run.time_unit);
                m.realMs = toMilliseconds(run.GetAdjustedRealTime(), run.time_unit);
                m.count = size_t(run.repetitions);
                for (const auto& [counter, value] : run.counters)
                    m.counters[counter] = value.value;
            }
            continue;
        }
        // Each repetition reports one run; the medians are taken here from those.
        Samples& samples = samples_[name];
        samples.cpuMs.push_back(toMilliseconds(run.GetAdjustedCPUTime(), run.time_unit));
        samples.realMs.push_back(toMilliseconds(run.GetAdjustedRealTime(), run.time_unit));
        for (const auto& [counter, value] : run.counters)
            samples.counters[counter].push_back(value.value);
    }
}

SummaryReporter::Medians SummaryReporter::medians(const std::string& name) const
{
    const auto found = samples_.find(name);
    if (found == samples_.end()) {
        const auto reported = reportedMedians_.find(name);
        return reported == reportedMedians_.end() ? Medians{} : reported->second;
    }
    // Each figure gets its own median, so CPU time, real time and counters may stem from different
    // repetitions.
    Medians m{median(found->second.cpuMs), median(found->second.realMs), found->second.cpuMs.size(), {}};
    for (const auto& [counter, values] : found->second.counters)
        m.counters[counter] = median(values);
    return m;
}


void SummaryReporter::printSummary() const
{
    // Returns the medians even when no row was printed, so that the ratios below can test ran()
    // themselves.
    auto print = [&](const char* what, const std::string& name) {
        const Medians m = medians(name);
        if (m.ran())
            std::printf("  %-54s %9.3f %9.3f  (%zu)\n", what, m.cpuMs, m.realMs, m.count);
        return m;
    };
    // Needs both sides, which also keeps a case that did not run out of the division. The target
    // is only printed, not compared: 120 ms over 10 ms shows 12.00 beside it.
    auto ratio = [](const char* what, const Medians& numerator, const Medians& denominator, const char* target) {
        if (numerator.ran() && denominator.ran())
            std::printf("  %-54s %9.2f %9.2f  %s\n", what, numerator.cpuMs / denominator.cpuMs,
                        numerator.realMs / denominator.realMs, target);
    };

    std::printf("\nSummary: medians over the repetitions (count in brackets)\n");
    std::printf("  %-54s %9s %9s\n", "", "CPU ms", "real ms");
    std::printf("Start-up\n");
    print("four windows built", "StartUp_FourWindows");
    print("four windows built, each painted once", "StartUp_FourWindowsAndFirstPaint");
    const Medians form2 = print("Form2 built and painted", "StartUp_Form2AndFirstPaint");
    const Medians naiveForm2 = print("naive Form2 (cells as labels) built and painted", "Naive_Form2AndFirstPaint");
    print("Form2 without its table (the standard controls)", "StartUp_Form2WithoutTable");
    const Medians surfaceCells = print("Form2's cells alone on a surface", "StartUp_Form2CellsOnlyOnSurface");
    const Medians labelCells = print("Form2's cells alone as labels", "Naive_Form2CellsOnlyAsLabels");
    ratio("ratio naive Form2 / Form2", naiveForm2, form2, "(target >= 10)");
    ratio("ratio cells as labels / cells on a surface", labelCells, surfaceCells, "");
    // A process's own CPU is not this one's: only the real time compares.
    const Medians program = print("process: the program to its main window painted", "StartUp_ProcessProgram");
    const Medians bare = print("process: a bare window with the same fonts", "StartUp_ProcessBareWindow");
    if (program.ran() && bare.ran())
        std::printf("  %-54s %9s %9.2f  (target <= 1.3)\n", "ratio program start / bare window start", "",
                    program.realMs / bare.realMs);

    std::printf("Drawing: one full repaint of Form2's table\n");
    const Medians surface = print("through the CellSurface", "Drawing_Form2TableThroughCellSurface");
    const Medians floor = print("plain QPainter loop (the floor)", "Drawing_Form2TablePlainQPainterLoop");
    ratio("ratio CellSurface / floor", surface, floor, "(target <= 1.3)");
    const Medians surface2 =
        print("through the CellSurface, device pixel ratio 2", "Drawing_Form2TableThroughCellSurfaceAtRatio2");
    const Medians floor2 =
        print("plain QPainter loop, device pixel ratio 2", "Drawing_Form2TablePlainQPainterLoopAtRatio2");
    ratio("ratio CellSurface / floor at ratio 2", surface2, floor2, "(target <= 1.3)");
    std::printf("Exercise: one keystroke into 2,500 open cells, with its repaint\n");
    print("a cell's text and state set, the window repainted", "Exercise_KeystrokeIntoA2500CellGrid");

    // The index stands first in the pair, so sorting follows the order of registration and the
    // name only breaks ties.
    std::vector<std::pair<int64_t, std::string>> order;
    for (const auto& [name, index] : registered_)
        order.emplace_back(index, name);
    std::sort(order.begin(), order.end());
    bool anyHandler = false;
    double slowest = -1;
    for (const auto& [index, name] : order) {
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (name.rfind(kHandlerPrefix, 0) != 0)
            continue;
        if (!anyHandler) {
            std::printf("The whole procedure, 625-character message\n");
            print("all steps with their repaints", "Procedure_Whole");
            std::printf("  %-54s %9s %9s %12s\n", "handler", "CPU ms", "real ms", "repaint CPU");
            anyHandler = true;
        }
        const Medians handler = medians(name);
        const std::string title = name.substr(kHandlerPrefix.size()) + " (" + labels_.at(name) + ")";
        const auto repaint = handler.counters.find("repaint_cpu_ms");
        // A repaint of -1 marks a handler without that counter.
        std::printf("  %-54s %9.3f %9.3f %12.3f\n", title.c_str(), handler.cpuMs, handler.realMs,
                    repaint == handler.counters.end() ? -1.0 : repaint->second);
        // The larger of the two times counts: 3 ms CPU and 5 ms real enter as 5. The repaint is
        // left out.
        slowest = std::max(slowest, std::max(handler.cpuMs, handler.realMs));
    }
    if (anyHandler)
        std::printf("  slowest handler median %.3f ms, CPU or real (target < %.0f ms)\n", slowest, kFrameMs);
}

} // namespace bench
