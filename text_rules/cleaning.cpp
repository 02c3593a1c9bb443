#include "text_rules/cleaning.h"

#include <array>

namespace text_rules {
namespace {

const std::array<const char*, 10> kNumberWords = {
    "NULL", "EINS", "ZWO", "DREI", "VIER", "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};

// Replacement of one character shared by message and phrase, or a null string when the
// character is not one of the letters, digits or umlauts.
QString letterReplacement(QChar c)
{
    if (c >= u'a' && c <= u'z')
        c = QChar(c.unicode() - u'a' + u'A');
    if (c >= u'A' && c <= u'Z')
        return QString(c);
    if (c >= u'0' && c <= u'9')
        return QString::fromLatin1(kNumberWords[c.unicode() - u'0']);
    switch (c.unicode()) {
    case 0xC4: case 0xE4: return QStringLiteral("AE");
    case 0xD6: case 0xF6: return QStringLiteral("OE");
    case 0xDC: case 0xFC: return QStringLiteral("UE");
    case 0xDF: return QStringLiteral("SZ");
    default: return {};
    }
}

} // namespace

QString CleanInputText(const QString& message)
{
    QString cleaned;
    cleaned.reserve(message.size());
    for (const QChar c : message) {
        if (c == u'\r' || c == u' ')
            cleaned += u'/';
        else if (c == u'.' || c == u'/')
            cleaned += c;
        else
            cleaned += letterReplacement(c);
    }
    return cleaned;
}

QString CleanPhrase(const QString& phrase)
{
    QString cleaned;
    for (const QChar c : phrase)
        cleaned += letterReplacement(c);
    return cleaned;
}

QString GroupInFives(const QString& text, int startCount)
{
    QString grouped = text;
    int n = startCount;
    for (int i = 1; i <= n; ++i) {
        if (i % 6 == 0) {
            if (grouped.size() < i)
                grouped.append(u' ');
            else
                grouped.insert(i - 1, u' ');
            ++n;
        }
    }
    return grouped;
}

} // namespace text_rules
