/*
 * Reads decimal text by hand: wholeNumber does the parsing and reports failure as nullopt, and
 * toInteger turns that nullopt into a UserError carrying the text.
 */
#include "text_rules/conversion.h"

#include <limits>

namespace text_rules {

std::optional<int> wholeNumber(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    qint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        // One past the int maximum is let through here so that -2147483648 can pass; a positive
        // 2147483648 fails below. Checking after each digit also keeps the 64-bit value from
        // overflowing.
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    if (negative)
        value = -value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

int toInteger(const QString& text)
{
    if (const std::optional<int> value = wholeNumber(text))
        return *value;
    throw UserError(ErrorCode::NotAWholeNumber, text);
}

} // namespace text_rules
