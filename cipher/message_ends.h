#pragma once

#include "cipher/indicator.h"

#include <QString>
#include <QStringList>

// The two ends every variant shares around its own board and transpositions: encoding fills
// the code digits up and finishes the second read-out into groups with the indicator;
// decoding opens a cipher text back into the indicator and the message digits.
namespace cipher {

struct FilledCode {
    QString codeDigits;   // the substituted text
    QString fillDigits;   // one to five pattern digits
    QString filledDigits; // code digits and fill: written into the first table
};

// The code digits followed by as many digits of the fill pattern as make whole groups.
FilledCode fillCode(const QString& codeDigits, const QString& fillPattern);

struct FinishedGroups {
    QStringList groups;      // the read-out's five-digit groups with the indicator inserted
    int indicatorIndex = 0;  // where the indicator stands among them
    QString finishedMessage; // the groups separated by single blanks
};

// The second transposition's read-out as the message that is sent: its groups, with the
// indicator where the date's sixth digit places it.
FinishedGroups finishMessage(const QString& readOut, const QString& indicator, int sixthDateDigit);

struct OpenedCipherText {
    QString cipherDigits;     // every digit of the cipher text
    QStringList groups;       // cut into fives
    IndicatorSplit indicator; // the indicator group and the message groups
    QString messageDigits;    // the message groups joined
};

// The inverse of finishMessage on the digits of a cipher text.
OpenedCipherText openCipherText(const QString& cipherDigits, int sixthDateDigit);

} // namespace cipher
