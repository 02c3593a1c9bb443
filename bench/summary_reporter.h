#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace bench {

// The console report, plus a closing summary of the medians and of the ratios the targets
// are stated in. The ratios are taken from the process's CPU time, which other programs
// on the machine disturb far less than the real time; both are printed.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override;
    void printSummary() const;

private:
    struct Samples {
        std::vector<double> cpuMs;
        std::vector<double> realMs;
        std::map<std::string, std::vector<double>> counters;
    };
    struct Medians {
        double cpuMs = -1;
        double realMs = -1;
        size_t count = 0;
        std::map<std::string, double> counters;
        bool ran() const { return count > 0; }
    };
    Medians medians(const std::string& name) const;

    std::map<std::string, Samples> samples_;
    // The library's own medians, when only aggregates are reported.
    std::map<std::string, Medians> reportedMedians_;
    std::map<std::string, std::string> labels_;
    std::map<std::string, int64_t> registered_;
};

} // namespace bench
