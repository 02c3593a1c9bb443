#pragma once

#include <QString>
#include <QStringList>

// The indicator group: the five-digit random number of the key derivation travels inside
// the finished message, at a place given by the sixth digit of the date.
namespace cipher {

// The text cut into groups of five characters; the last group may be shorter.
QStringList fiveDigitGroups(const QString& digits);

// D: the sixth date digit as a count from the end, 0 counting as ten.
int indicatorPlace(int sixthDateDigit);

// The groups with the indicator inserted as the D-th group from the end; with fewer than
// D - 1 groups it becomes the first group.
QStringList insertIndicator(QStringList groups, const QString& indicator, int sixthDateDigit);

struct IndicatorSplit {
    QString indicator;
    int groupIndex = 0; // where the indicator stood, 0-based
    QStringList messageGroups;
};

// The inverse: the indicator is the D-th group from the end, or the first group when there
// are fewer than D. An empty list gives an empty indicator at index 0.
IndicatorSplit takeOutIndicator(const QStringList& groups, int sixthDateDigit);

} // namespace cipher
