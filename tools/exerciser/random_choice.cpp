/*
 * Makes random text for the exerciser, from single typed characters up to long pasted runs. The
 * functions hold no state of their own and draw from the RandomChoice passed in, so the number and
 * order of draws decide the result: one draw added or moved changes what a seed yields from there
 * on.
 */
#include "tools/exerciser/random_choice.h"

namespace exerciser {
namespace {

const QString kPunctuation = QStringLiteral(".,;:!?-/'\"()[]{}@#$%&*+=<>|\\~^_`");
const QString kUmlauts = QStringLiteral("äöüÄÖÜß");
const QString kOtherLetters = QStringLiteral("éèçñøåÉÇœ€°§µ²ЖЯ中");
const QString kControls = QStringLiteral("\t\r\x01\x07\x1b\x7f");

// Takes a single UTF-16 unit, so the sets may hold only characters of the basic plane; a surrogate
// pair would be torn apart. An empty set would break the bound > 0 that below needs.
QChar pick(RandomChoice& random, const QString& set) { return set[random.below(int(set.size()))]; }

QChar typedCharacter(RandomChoice& random)
{
    // The limits are cumulative, so a share is the distance to the limit before: 28 % small
    // letters, 15 % capitals, 15 % digits, 10 % umlauts, down to 4 % control characters. A roll of
    // 60 gives an umlaut.
    const int roll = random.below(100);
    if (roll < 28)
        return QChar(u'a' + random.below(26));
    if (roll < 43)
        return QChar(u'A' + random.below(26));
    if (roll < 58)
        return QChar(u'0' + random.below(10));
    if (roll < 68)
        return pick(random, kUmlauts);
    if (roll < 78)
        return pick(random, kPunctuation);
    if (roll < 87)
        return u' ';
    if (roll < 92)
        return pick(random, kOtherLetters);
    if (roll < 96)
        return u'\n';
    return pick(random, kControls);
}

} // namespace

QString typedText(RandomChoice& random, int length)
{
    QString text;
    for (int i = 0; i < length; ++i)
        text += typedCharacter(random);
    return text;
}

QString typedNumber(RandomChoice& random)
{
    QString number = random.chance(15) ? QStringLiteral("-") : QString();
    // The inner draw picks the bound: 3 in 80 % of cases, giving 1 to 3 digits, else 12, giving 1
    // to 12. Leading zeros can occur.
    const int digits = 1 + random.below(random.chance(80) ? 3 : 12);
    for (int i = 0; i < digits; ++i)
        number += QChar(u'0' + random.below(10));
    return number;
}

QString pastedRun(RandomChoice& random)
{
    const int length = 100 + random.below(3000);
    QString run;
    // Rolls 2 and 3 both reach the default, so half of the runs are mixed text.
    switch (random.below(4)) {
    case 0:
        run = QString(length, typedCharacter(random));
        break;
    case 1:
        for (int i = 0; i < length; ++i)
            run += QChar(u'0' + random.below(10));
        break;
    default:
        run = typedText(random, length);
        break;
    }
    // A character outside the basic plane is two UTF-16 units in the text.
    if (random.chance(20))
        run.insert(random.below(int(run.size()) + 1), QString::fromUcs4(U"\U0001F600"));
    return run;
}

} // namespace exerciser
