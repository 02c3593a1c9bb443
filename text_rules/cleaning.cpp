#include "text_rules/cleaning.h"

#include <QList>

#include <array>
#include <utility>

namespace text_rules {
namespace {

const std::array<const char*, 10> kNumberWords = {
    "NULL", "EINS", "ZWO", "DREI", "VIER", "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};

// Letters that Unicode does not decompose into a Latin letter and a diacritic.
const std::array<std::pair<char32_t, const char*>, 20> kLettersWithoutDecomposition = {{
    {0x00C6, "AE"}, {0x00E6, "AE"}, // Æ æ
    {0x0152, "OE"}, {0x0153, "OE"}, // Œ œ
    {0x00D8, "O"},  {0x00F8, "O"},  // Ø ø
    {0x0141, "L"},  {0x0142, "L"},  // Ł ł
    {0x0110, "D"},  {0x0111, "D"},  // Đ đ
    {0x00D0, "D"},  {0x00F0, "D"},  // Ð ð
    {0x00DE, "TH"}, {0x00FE, "TH"}, // Þ þ
    {0x0126, "H"},  {0x0127, "H"},  // Ħ ħ
    {0x0166, "T"},  {0x0167, "T"},  // Ŧ ŧ
    {0x0131, "I"},                  // dotless ı
    {0x1E9E, "SZ"},                 // capital ẞ, written like ß
}};

bool isSmallLetter(char32_t c) { return c >= U'a' && c <= U'z'; }
bool isCapitalLetter(char32_t c) { return c >= U'A' && c <= U'Z'; }

// Replacement of one character shared by message and phrase, or a null string when the
// character is not one of the letters, digits or umlauts.
QString letterReplacement(char32_t c)
{
    if (isSmallLetter(c))
        c = c - U'a' + U'A';
    if (isCapitalLetter(c))
        return QString(QChar(char16_t(c)));
    if (c >= U'0' && c <= U'9')
        return QString::fromLatin1(kNumberWords[c - U'0']);
    switch (c) {
    case 0xC4: case 0xE4: return QStringLiteral("AE");
    case 0xD6: case 0xF6: return QStringLiteral("OE");
    case 0xDC: case 0xFC: return QStringLiteral("UE");
    case 0xDF: return QStringLiteral("SZ");
    default: return {};
    }
}

// The capitals A-Z a letter with diacritics stands for (É -> E, ǅ -> DZ, Œ -> OE); empty
// for what is no letter or has no Latin letter in it.
QString baseLetters(char32_t c)
{
    if (!QChar::isLetter(c))
        return {};
    for (const auto& [letter, base] : kLettersWithoutDecomposition) {
        if (letter == c)
            return QString::fromLatin1(base);
    }
    QString letters;
    for (const QChar part : QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD)) {
        if (isSmallLetter(part.unicode()) || isCapitalLetter(part.unicode()))
            letters += letterReplacement(part.unicode());
    }
    return letters;
}

QString messageReplacement(char32_t c)
{
    if (c == U'\r' || c == U' ')
        return QStringLiteral("/");
    if (c == U'.' || c == U'/')
        return QString(QChar(char16_t(c)));
    const QString replacement = letterReplacement(c);
    return replacement.isEmpty() ? baseLetters(c) : replacement;
}

} // namespace

CleanedMessage CleanMessage(const QString& message)
{
    CleanedMessage cleaned;
    cleaned.text.reserve(message.size());
    // Composed, a letter typed as base letter plus combining accent is one character.
    bool afterLetter = false;
    for (const char32_t c : message.normalized(QString::NormalizationForm_C).toUcs4()) {
        const QString replacement = messageReplacement(c);
        // The carriage return before it stands for the line break; an accent that does not
        // compose belongs to the letter before it.
        const bool partOfPrevious = c == U'\n' || (afterLetter && QChar::isMark(c));
        if (replacement.isEmpty() && !partOfPrevious)
            ++cleaned.droppedCharacters;
        afterLetter = QChar::isLetter(c) || (afterLetter && QChar::isMark(c));
        cleaned.text += replacement;
    }
    return cleaned;
}

QString CleanInputText(const QString& message)
{
    return CleanMessage(message).text;
}

QString CleanPhrase(const QString& phrase)
{
    QString cleaned;
    for (const QChar c : phrase)
        cleaned += letterReplacement(c.unicode());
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
