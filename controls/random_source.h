#pragma once

#include <QRandomGenerator>
#include <deque>
#include <optional>

namespace controls {

// The program's one random generator. The main window seeds it when it is created: from
// the clock, or from a fixed seed so that tests and the probe repeat themselves.
class RandomSource {
public:
    explicit RandomSource(std::optional<quint32> fixedSeed = std::nullopt) : fixedSeed_(fixedSeed) {}

    void seed();
    // A uniform whole number 0 <= n < bound.
    int below(int bound)
    {
        const int drawn = int(generator_.bounded(quint32(bound)));
        if (repeated_.empty())
            return drawn;
        const int repeated = repeated_.front();
        repeated_.pop_front();
        return repeated;
    }
    // The numbers the next draws give instead of the generator's, which still advances:
    // opening a saved work draws the digits the user's step drew.
    void repeatDraws(std::deque<int> draws) { repeated_ = std::move(draws); }

private:
    std::optional<quint32> fixedSeed_;
    QRandomGenerator generator_;
    std::deque<int> repeated_;
};

} // namespace controls
