#pragma once

#include <QRandomGenerator>
#include <optional>

namespace controls {

// The program's one random generator. The main window seeds it when it is created: from
// the clock, or from a fixed seed so that tests and the probe repeat themselves.
class RandomSource {
public:
    explicit RandomSource(std::optional<quint32> fixedSeed = std::nullopt) : fixedSeed_(fixedSeed) {}

    void seed();
    // A uniform whole number 0 <= n < bound.
    int below(int bound) { return int(generator_.bounded(quint32(bound))); }

private:
    std::optional<quint32> fixedSeed_;
    QRandomGenerator generator_;
};

} // namespace controls
