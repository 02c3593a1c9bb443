/*
 * Puts the indicator into a list of groups and takes it out again. Both directions count from the
 * end of the finished list, so the same date digit leads to the same group.
 */
#include "cipher/indicator.h"

#include "text_rules/cleaning.h"

#include <algorithm>

namespace cipher {

QStringList fiveDigitGroups(const QString& digits)
{
    return text_rules::GroupInFives(digits, int(digits.size())).split(u' ', Qt::SkipEmptyParts);
}

int indicatorPlace(int sixthDateDigit)
{
    return sixthDateDigit == 0 ? 10 : sixthDateDigit;
}

QStringList insertIndicator(QStringList groups, const QString& indicator, int sixthDateDigit)
{
    // Counted in the finished list, which has one group more.
    const qsizetype index = std::max<qsizetype>(0, groups.size() + 1 - indicatorPlace(sixthDateDigit));
    // Four groups and digit 2 give 4 + 1 - 2 = 3: fourth of five.
    groups.insert(index, indicator);
    return groups;
}

IndicatorSplit takeOutIndicator(const QStringList& groups, int sixthDateDigit)
{
    IndicatorSplit split;
    split.messageGroups = groups;
    if (groups.isEmpty())
        return split;
    // The indicator is already among the groups, so no 1 is added: 5 - 2 = 3.
    split.groupIndex = int(std::max<qsizetype>(0, groups.size() - indicatorPlace(sixthDateDigit)));
    split.indicator = split.messageGroups.takeAt(split.groupIndex);
    return split;
}

} // namespace cipher
