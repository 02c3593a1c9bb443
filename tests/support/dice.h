#pragma once

#include <QString>

#include <random>

namespace test_support {

// Seeded dice for inputs that repeat when a test fails.
class Dice {
public:
    explicit Dice(unsigned seed) : generator_(seed) {}
    int below(int bound) { return std::uniform_int_distribution<int>(0, bound - 1)(generator_); }
    QChar pick(const QString& characters) { return characters[below(int(characters.size()))]; }
    QString digits(int count)
    {
        QString text;
        for (int i = 0; i < count; ++i)
            text += QChar(u'0' + below(10));
        return text;
    }

private:
    std::mt19937 generator_;
};

} // namespace test_support
