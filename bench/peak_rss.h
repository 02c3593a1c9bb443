#pragma once

#include <sys/resource.h>

#include <cstdio>

namespace bench {

// The largest resident set size the process has had so far, in KiB.
inline long peakResidentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

inline void printPeakResident(const char* what)
{
    std::printf("%s: peak RSS %ld KiB (%.1f MiB)\n", what, peakResidentKiB(), double(peakResidentKiB()) / 1024.0);
}

} // namespace bench
