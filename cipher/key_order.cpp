/*
 * Turns a transposition key into the order in which its columns are taken: the key is split into
 * characters, these are ranked, and the ranks are inverted into a list of columns.
 */
#include "cipher/key_order.h"

#include "text_rules/digits.h"

#include <algorithm>

namespace cipher {

QStringList keyDigits(const QString& key)
{
    QStringList digits;
    digits.reserve(key.size());
    for (const QChar c : key)
        digits << QString(c);
    return digits;
}

bool isDigitKey(const QString& key)
{
    // The test for emptiness is needed because all_of is true for no characters.
    return !key.isEmpty() && std::all_of(key.begin(), key.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

std::vector<int> keyOrderRanks(const QString& key)
{
    return text_rules::keyOrderRanks(keyDigits(key));
}

std::vector<int> keyOrderColumns(const QString& key)
{
    const std::vector<int> ranks = keyOrderRanks(key);
    const auto ranked = std::count_if(ranks.begin(), ranks.end(), [](int rank) { return rank > 0; });
    std::vector<int> columns(std::size_t(ranked), 0);
    for (std::size_t column = 0; column < ranks.size(); ++column) {
        // Key 3052 has the ranks 2, 4, 3, 1 and so gives the columns 3, 0, 2, 1.
        if (ranks[column] > 0)
            columns[std::size_t(ranks[column] - 1)] = int(column);
    }
    return columns;
}

} // namespace cipher
