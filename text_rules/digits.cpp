#include "text_rules/digits.h"

#include "text_rules/conversion.h"

#include <cstdint>

namespace text_rules {

QString AddDigitsMod10(const QString& first, const QString& second)
{
    // The sum is taken as an 8-bit value and brought below ten by one subtraction;
    // for one-digit operands that is the sum modulo 10.
    auto sum = static_cast<std::uint8_t>(toInteger(first) + toInteger(second));
    if (sum > 9)
        sum = static_cast<std::uint8_t>(sum - 10);
    return QString::number(sum);
}

QString SubtractDigitsMod10(const QString& minuend, const QString& subtrahend)
{
    const int m = toInteger(minuend);
    const int s = toInteger(subtrahend);
    return QString::number(s > m ? m + 10 - s : m - s);
}

QString rankText(int rank)
{
    return QString::number(rank % 10);
}

std::vector<std::optional<QString>> rankLetters(const QStringList& row, const QString& alphabet)
{
    std::vector<std::optional<QString>> ranks(row.size());
    int counter = 1;
    for (const QChar letter : alphabet) {
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (row[i] == QString(letter))
                ranks[i] = rankText(counter++);
        }
    }
    return ranks;
}

std::vector<int> keyOrderRanks(const QStringList& row)
{
    std::vector<int> ranks(row.size(), 0);
    int counter = 1;
    for (int pass = 1; pass <= 10; ++pass) {
        const QString digit(QChar(keyOrderDigit(pass)));
        for (qsizetype i = 0; i < row.size(); ++i) {
            if (row[i] == digit)
                ranks[std::size_t(i)] = counter++;
        }
    }
    return ranks;
}

std::vector<std::optional<QString>> rankDigits(const QStringList& row)
{
    const std::vector<int> ranks = keyOrderRanks(row);
    std::vector<std::optional<QString>> shown(ranks.size());
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        if (ranks[i] > 0)
            shown[i] = rankText(ranks[i]);
    }
    return shown;
}

} // namespace text_rules
