#include "cipher/vic.h"

#include "cipher/cipher_error.h"
#include "cipher/table_geometry.h"
#include "cipher/triangle_transposition.h"
#include "text_rules/cleaning.h"

#include <QCoreApplication>

#include <algorithm>

namespace cipher {
namespace {

constexpr int kGroupLength = 5;

// Any white space between groups, also the non-breaking blanks a copied text may bring.
bool isSeparator(char32_t c) { return QChar::isSpace(c); }

// A character as the user can recognise it in a message: itself, or its code point when
// it shows as nothing or as a blank, or only on top of another character.
QString describe(char32_t c)
{
    if (QChar::isPrint(c) && !QChar::isSpace(c) && !QChar::isMark(c))
        return u'\'' + QString::fromUcs4(&c, 1) + u'\'';
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

bool isDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

using Table = Transposition;

void checkFit(const QString& digits, const QString& key, Table table)
{
    const int count = int(digits.size());
    const int width = int(key.size());
    if (fitsTable(count, width))
        return;
    throw CipherError(tableTooSmallText(count, width, table));
}

// The transpositions refuse only what checkFit refuses, since the derived keys are digits.
QString transposed(const std::optional<QString>& result)
{
    if (!result)
        throw CipherError(QStringLiteral("Der Transpositionsschlüssel enthält andere Zeichen als Ziffern."));
    return *result;
}

} // namespace

QString cleanMessage(const QString& message)
{
    if (message.isEmpty())
        throw CipherError(QStringLiteral("Die Eingabeseite darf nicht leer sein!"));
    const QString cleaned = text_rules::CleanInputText(message);
    // Blanks and full stops alone would send nothing but fill digits and signs.
    if (std::none_of(cleaned.begin(), cleaned.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
        throw CipherError(QCoreApplication::translate(
            "cipher", "Der Text enthält weder Buchstaben noch Ziffern - es bliebe nichts zu verschlüsseln."));
    if (cleaned.size() > kLongestCleanedText)
        throw CipherError(QStringLiteral("maximale Zeichenzahl beträgt 625!"));
    return cleaned;
}

QString cipherTextDigits(const QString& cipherText)
{
    QString digits;
    int position = 0;
    for (const uint code : cipherText.toUcs4()) {
        const char32_t c = char32_t(code);
        ++position;
        if (c >= U'0' && c <= U'9')
            digits += QChar(char16_t(c));
        else if (!isSeparator(c))
            throw CipherError(QStringLiteral("Der Geheimtext enthält an Stelle %1 das Zeichen %2 - erlaubt sind nur "
                                             "Ziffern, Leerzeichen, Tabulatoren und Zeilenumbrüche.")
                                  .arg(position)
                                  .arg(describe(c)));
    }
    if (digits.size() % kGroupLength != 0)
        throw CipherError(QStringLiteral("Der Geheimtext hat %1 Ziffern - das ist kein Vielfaches von fünf.")
                              .arg(digits.size()));
    if (digits.size() < 2 * kGroupLength)
        throw CipherError(QStringLiteral("Der Geheimtext hat %1 - nötig sind mindestens zwei Fünfergruppen, die "
                                         "Kenngruppe und eine Gruppe der Nachricht.")
                              .arg(digits.isEmpty() ? QStringLiteral("keine Ziffer") : QStringLiteral("nur eine Fünfergruppe")));
    return digits;
}

int sixthDateDigit(const QString& date)
{
    checkDate(date);
    return date[5].unicode() - u'0';
}

void checkKeyMaterial(const KeyMaterial& material)
{
    if (!isUsableKeyword(material.keyword))
        throw CipherError(keywordRefusalText());
    checkDate(material.date);
    checkPhrase(material.phrase);
    agentNumberOf(material.agentNumber);
    if (const auto& blanks = material.blanks) {
        if (blanks->first == blanks->second)
            throw CipherError(equalBlanksText());
        if (blanks->first < 1 || blanks->first > 9 || blanks->second < 1 || blanks->second > 9)
            throw CipherError(QStringLiteral("Die Fehlstellen müssen Spalten von 1 bis 9 sein, nicht %1 und %2.")
                                  .arg(blanks->first)
                                  .arg(blanks->second));
    }
}

KeyDerivation deriveKeys(const KeyMaterial& material, const QString& randomNumber)
{
    checkKeyMaterial(material);
    return deriveKeys(material.date, randomNumber, material.phrase, agentNumberOf(material.agentNumber));
}

BoardChoice chooseBoard(const KeyMaterial& material, const KeyDerivation& keys)
{
    checkKeyMaterial(material);
    BoardChoice choice;
    if (material.blanks) {
        choice.blanks = *material.blanks;
    } else {
        choice.computation = computeBlanks(keys.blankBaseDigits());
        choice.blanks = choice.computation->held;
    }
    choice.board = layCheckerboard(material.keyword, choice.blanks.first, choice.blanks.second, material.direction);
    return choice;
}

QString firstTransposition(const QString& digits, const QString& key1)
{
    checkFit(digits, key1, Table::First);
    return transposed(columnarEncipher(digits, key1));
}

QString secondTransposition(const QString& digits, const QString& key2)
{
    checkFit(digits, key2, Table::Second);
    return transposed(triangleEncipher(digits, key2));
}

QString undoSecondTransposition(const QString& digits, const QString& key2)
{
    checkFit(digits, key2, Table::Second);
    return transposed(triangleDecipher(digits, key2));
}

QString undoFirstTransposition(const QString& digits, const QString& key1)
{
    checkFit(digits, key1, Table::First);
    return transposed(columnarDecipher(digits, key1));
}

void checkFillPattern(const QString& fillPattern)
{
    if (fillPattern.size() < kGroupLength || !isDigits(fillPattern))
        throw CipherError(QStringLiteral("Das Füllmuster '%1' besteht nicht aus mindestens fünf Ziffern.")
                              .arg(fillPattern));
}

Encoding encode(const KeyMaterial& material, const QString& message, const QString& fillPattern)
{
    Encoding encoding;
    encoding.cleanedText = cleanMessage(message);
    checkKeyMaterial(material);
    checkFillPattern(fillPattern);
    encoding.keys = deriveKeys(material, material.randomNumber);
    encoding.board = chooseBoard(material, encoding.keys);

    const QStringList codes = substituteEach(encoding.cleanedText, encoding.board.board, encoding.board.blanks);
    // Refused before anything is transposed, with the shortening that would make it fit.
    const TableFit fit = tableFit(codes, int(encoding.keys.key1.size()), int(encoding.keys.key2.size()));
    if (!fit.fits())
        throw CipherError(tableOverflowText(fit));
    static_cast<FilledCode&>(encoding) = fillCode(codes.join(QString()), fillPattern);
    encoding.firstTransposition = firstTransposition(encoding.filledDigits, encoding.keys.key1);
    encoding.secondTransposition = secondTransposition(encoding.firstTransposition, encoding.keys.key2);
    static_cast<FinishedGroups&>(encoding) =
        finishMessage(encoding.secondTransposition, material.randomNumber, sixthDateDigit(material.date));
    return encoding;
}

Decoding decode(const KeyMaterial& material, const QString& cipherText)
{
    const QString digits = cipherTextDigits(cipherText);
    checkKeyMaterial(material);
    Decoding decoding;
    static_cast<OpenedCipherText&>(decoding) = openCipherText(digits, sixthDateDigit(material.date));
    decoding.keys = deriveKeys(material, decoding.indicator.indicator);
    decoding.board = chooseBoard(material, decoding.keys);

    decoding.firstTransposition = undoSecondTransposition(decoding.messageDigits, decoding.keys.key2);
    decoding.filledDigits = undoFirstTransposition(decoding.firstTransposition, decoding.keys.key1);
    decoding.text = desubstitute(decoding.filledDigits, decoding.board.board, decoding.board.blanks);
    return decoding;
}

} // namespace cipher
