#pragma once

#include <QString>

#include <cstdint>
#include <random>

namespace exerciser {

// The exerciser's own generator: the same seed gives the same choices on every machine.
class RandomChoice {
public:
    explicit RandomChoice(std::uint64_t seed) : engine_(seed) {}

    // A whole number 0 <= n < bound (bound > 0).
    int below(int bound) { return int(engine_() % std::uint64_t(bound)); }
    bool chance(int percent) { return below(100) < percent; }
    std::uint32_t word() { return std::uint32_t(engine_()); }

private:
    std::mt19937_64 engine_;
};

// Text a user could type: letters, digits, umlauts, ß, blanks, punctuation, other
// accented letters and signs, and now and then a line break or a control character.
QString typedText(RandomChoice& random, int length);

// A whole number as a user enters one: up to twelve digits, now and then with a sign.
QString typedNumber(RandomChoice& random);

// A long run as a user pastes it: one character repeated, digits only, or mixed text;
// now and then with characters outside the basic plane.
QString pastedRun(RandomChoice& random);

} // namespace exerciser
