/*
 * Derives two blank columns from ten base digits. The digits are ranked, each is added to its rank
 * modulo 10, and the last two differing sums, put in ascending order, are brought into the ranges
 * allowed for the blanks.
 */
#include "cipher/blank_positions.h"

#include "text_rules/conversion.h"
#include "text_rules/digits.h"

#include <QStringList>

#include <algorithm>
#include <tuple>

namespace cipher {

QString positionDigits(const QString& baseDigits)
{
    QStringList row;
    for (int j = 0; j < kBaseDigitCount; ++j)
        row << baseDigits.mid(j, 1);
    const auto ranks = text_rules::rankDigits(row);

    QString positions(kBaseDigitCount, u'?');
    for (int j = 0; j < kBaseDigitCount; ++j) {
        if (ranks[std::size_t(j)])
            positions[j] = ranks[std::size_t(j)]->at(0);
    }
    return positions;
}

std::pair<QString, QString> lastAndNearestDifferent(const QString& digits)
{
    const QString last = digits.right(1);
    // From "7293185420" this gives {0, 2}. A text of one digit or none skips the loop and returns
    // its last digit twice.
    for (qsizetype j = digits.size() - 2; j >= 0; --j) {
        if (digits.mid(j, 1) != last)
            return {last, digits.mid(j, 1)};
    }
    return {last, last};
}

std::pair<QString, QString> computedBlanks(const QString& sums)
{
    const auto [last, different] = lastAndNearestDifferent(sums);
    // Digits compare by plain value here: "0 counts as ten" applies to the ranking only.
    if (different < last)
        return {different, last};
    return {last, different};
}

// Base 3141592650 ranks as 4152693870 and sums to 7293185420; its last differing digits 0 and 2
// are held as 1 and 2.
BlankComputation computeBlanks(const QString& baseDigits)
{
    BlankComputation computation;
    computation.baseDigits = baseDigits;
    computation.positionDigits = positionDigits(baseDigits);
    for (int j = 0; j < kBaseDigitCount; ++j)
        computation.sums += text_rules::AddDigitsMod10(baseDigits.mid(j, 1), computation.positionDigits.mid(j, 1));
    std::tie(computation.smaller, computation.larger) = computedBlanks(computation.sums);
    computation.held =
        heldBlankPositions(text_rules::toInteger(computation.smaller), text_rules::toInteger(computation.larger));
    return computation;
}

Blanks heldBlankPositions(int smaller, int larger)
{
    // A smaller digit that is below the larger one stays below it after clamping, so the blanks
    // remain different: 0 and 1 become 1 and 2, 8 and 9 stay.
    return {std::clamp(smaller, 1, 8), std::clamp(larger, 2, 9)};
}

} // namespace cipher
