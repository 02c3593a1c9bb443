/*
 * Turns the typed inputs of one message into the date text, the short title and the key material,
 * and passes that material to the cipher with default rules to get the full encoding.
 */
#include "sheets/sheet_input.h"

#include "cipher/key_derivation.h"

#include <QRegularExpression>

namespace sheets {

QString dateText(const SheetInput& input)
{
    return input.day + u'.' + input.month + u'.' + input.year;
}

cipher::KeyMaterial keyMaterialOf(const SheetInput& input)
{
    cipher::KeyMaterial material;
    material.keyword = input.keyword;
    material.date = cipher::sixDigitDate(input.day, input.month, input.year);
    material.randomNumber = input.randomNumber;
    material.phrase = input.phrase;
    material.agentNumber = input.agentNumber;
    material.blanks = input.blanks;
    material.direction = input.direction;
    return material;
}

QString messageTitle(const QString& message)
{
    // Long enough to tell messages apart, short enough for the footer beside the page number.
    constexpr int kLongest = 40;
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    const QString oneLine = QString(message).replace(whiteSpace, QStringLiteral(" ")).trimmed();
    // The length is tested after runs of white space, line breaks included, have shrunk to one
    // blank.
    if (oneLine.size() <= kLongest)
        return oneLine;
    QString cut = oneLine.left(kLongest);
    const qsizetype lastBlank = cut.lastIndexOf(u' ');
    // A last blank at position 35 leaves 35 characters before the ellipsis; one at 20 or earlier
    // would lose too much, so all 40 stay and a word is cut.
    if (lastBlank > kLongest / 2)
        cut.truncate(lastBlank);
    return cut + u'…';
}

cipher::Encoding encodingOf(const SheetInput& input)
{
    return cipher::encode(cipher::Rules{}, keyMaterialOf(input), input.message, input.fillPattern);
}

} // namespace sheets
