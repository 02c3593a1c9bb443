/*
 * Folds Russian letters to capitals by their code points, and cleans a phrase by keeping just the
 * characters that fold to something.
 */
#include "cipher/russian_text.h"

namespace cipher {

QChar russianCapital(QChar c)
{
    constexpr char16_t smallA = u'а', smallYa = u'я', capitalA = u'А', capitalYa = u'Я';
    const char16_t code = c.unicode();
    if (code >= capitalA && code <= capitalYa)
        return c;
    if (code >= smallA && code <= smallYa)
        return QChar(char16_t(code - smallA + capitalA));
    // Ё and ё lie outside the unbroken runs А to Я and а to я, so the range tests above miss both.
    if (code == u'Ё' || code == u'ё')
        return QChar(u'Ё');
    return {};
}

QString cleanRussianPhrase(const QString& phrase)
{
    QString cleaned;
    for (const QChar c : phrase) {
        if (const QChar capital = russianCapital(c); !capital.isNull())
            cleaned += capital;
    }
    return cleaned;
}

} // namespace cipher
