/*
 * Combines filling, grouping and the indicator rule. Encoding fills the code digits before the
 * transpositions and groups the read-out after them; decoding starts by undoing that grouping.
 */
#include "cipher/message_ends.h"

#include "cipher/table_rules.h"

namespace cipher {

FilledCode fillCode(const QString& codeDigits, const QString& fillPattern)
{
    FilledCode filled;
    filled.codeDigits = codeDigits;
    filled.filledDigits = fillUp(codeDigits, fillPattern);
    filled.fillDigits = filled.filledDigits.mid(codeDigits.size());
    return filled;
}

FinishedGroups finishMessage(const QString& readOut, const QString& indicator, int sixthDateDigit)
{
    FinishedGroups finished;
    finished.groups = insertIndicator(fiveDigitGroups(readOut), indicator, sixthDateDigit);
    // Asks the decoding side's rule for the place, so the index reported is the one at which
    // decoding will look.
    finished.indicatorIndex = takeOutIndicator(finished.groups, sixthDateDigit).groupIndex;
    finished.finishedMessage = finished.groups.join(u' ');
    return finished;
}

OpenedCipherText openCipherText(const QString& cipherDigits, int sixthDateDigit)
{
    OpenedCipherText opened;
    opened.cipherDigits = cipherDigits;
    opened.groups = fiveDigitGroups(cipherDigits);
    // opened.groups keeps the indicator; only the split's messageGroups lack it.
    opened.indicator = takeOutIndicator(opened.groups, sixthDateDigit);
    opened.messageDigits = opened.indicator.messageGroups.join(QString());
    return opened;
}

} // namespace cipher
