#include "cipher/table_rules.h"

#include "text_rules/digits.h"

#include <numeric>
#include <utility>

namespace cipher {

std::optional<QString> digitsOfCodeView(const QString& shown)
{
    QString digits = shown;
    digits.remove(u' ');
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    return digits;
}

std::vector<int> sortedColumnOrder(const QStringList& keyDigits)
{
    const int width = int(keyDigits.size());
    QStringList keys = keyDigits;
    std::vector<int> order(width);
    std::iota(order.begin(), order.end(), 1);

    int target = 0;
    for (int pass = 1; pass <= 10; ++pass) {
        const QString digit(QChar::fromLatin1(text_rules::keyOrderDigit(pass)));
        // The pass starts where the previous one stopped; columns swapped away to the right
        // during the pass are met again further on.
        for (int column = target; column < width; ++column) {
            if (keys[column] != digit)
                continue;
            std::swap(keys[target], keys[column]);
            std::swap(order[target], order[column]);
            ++target;
        }
    }
    return order;
}

} // namespace cipher
