#include "cipher/key_derivation.h"

#include "cipher/cipher_error.h"
#include "cipher/russian_text.h"
#include "text_rules/cleaning.h"
#include "text_rules/conversion.h"
#include "text_rules/digits.h"

#include <QStringList>

using text_rules::AddDigitsMod10;

namespace cipher {

QString sixDigitDate(const QString& day, const QString& month, const QString& year)
{
    return day.mid(1, 1) + month.mid(1, 1) + year;
}
namespace {

// Cells of the chain grid: row 0 the column order, rows 1 to 10 the block.
constexpr int kChainCells = 110;

bool isDigits(const QString& text, qsizetype count)
{
    if (text.size() != count)
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

QString digitAt(const QString& text, qsizetype i) { return text.mid(i, 1); }

QStringList characters(const QString& text)
{
    QStringList list;
    for (const QChar c : text)
        list << QString(c);
    return list;
}

QString joinedRanks(const std::vector<std::optional<QString>>& ranks)
{
    QString joined;
    for (const auto& rank : ranks)
        joined += rank.value_or(QString());
    return joined;
}

QString agentRefusal(const QString& agentNumber)
{
    return QStringLiteral("Die Agenten-Kennzahl '%1' ist keine ganze Zahl von 10 bis 25.").arg(agentNumber);
}

// Each new digit is the sum of the digits five and four places before it.
QString extendToTen(const QString& difference)
{
    QString digits = difference;
    for (int m = 1; m <= 5; ++m)
        digits += AddDigitsMod10(digitAt(digits, m - 1), digitAt(digits, m));
    return digits;
}

// Each sum digit d is replaced by the right-half rank under the label d ("1".."9", "0").
QString recode(const QString& sums, const QString& rightRanks)
{
    QString recoded;
    for (const QChar digit : sums) {
        for (int column = 0; column < 10; ++column) {
            if (text_rules::rankText(column + 1) == QString(digit)) {
                recoded += rightRanks.mid(column, 1);
                break;
            }
        }
    }
    return recoded;
}

// Cells 10..59: every digit is the sum of the digits ten and nine places before it in the
// re-coded row followed by the block; from cell 50 on, when extended, the sum of the two
// digits before it.
QString chainCells(const QString& recoded, const QString& columnOrder, bool extended)
{
    QString cells = columnOrder + QString(kChainCells - 10, u'?');
    for (int column = 0; column <= 8; ++column)
        cells[10 + column] = AddDigitsMod10(digitAt(recoded, column), digitAt(recoded, column + 1))[0];
    cells[19] = AddDigitsMod10(digitAt(recoded, 9), digitAt(cells, 10))[0];
    for (int u = 10; u <= 49; ++u)
        cells[u + 10] = AddDigitsMod10(digitAt(cells, u), digitAt(cells, u + 1))[0];
    if (extended) {
        for (int k = 50; k < kChainCells; ++k)
            cells[k] = AddDigitsMod10(digitAt(cells, k - 2), digitAt(cells, k - 1))[0];
    }
    return cells;
}

// The columns in the order of their ranks 1, 2, ..., 9, 0, each read from the top.
QString readColumns(const QString& cells, const QString& columnOrder, int rowsPerColumn)
{
    QString readOut;
    for (int pass = 1; pass <= 10; ++pass) {
        const int column = int(columnOrder.indexOf(QChar(text_rules::keyOrderDigit(pass))));
        for (int row = 1; row <= rowsPerColumn; ++row)
            readOut += cells[row * 10 + column];
    }
    return readOut;
}

} // namespace

void checkDate(const QString& date)
{
    if (!isDigits(date, 6))
        throw CipherError(QStringLiteral("Das Datum '%1' besteht nicht aus sechs Ziffern.").arg(date));
}

void checkRandomNumber(const QString& randomNumber)
{
    if (!isDigits(randomNumber, 5))
        throw CipherError(QStringLiteral("Die Zufallszahl '%1' besteht nicht aus fünf Ziffern.").arg(randomNumber));
}

QString cleanedPhrase(const QString& phrase, PhraseAlphabet alphabet)
{
    return alphabet == PhraseAlphabet::Russian ? cleanRussianPhrase(phrase) : text_rules::CleanPhrase(phrase);
}

void checkPhrase(const QString& phrase, PhraseAlphabet alphabet)
{
    const qsizetype letters = cleanedPhrase(phrase, alphabet).size();
    if (letters < kPhraseLetters)
        throw CipherError(QStringLiteral("Der Kennsatz ergibt nur %1 Buchstaben - gebraucht werden mindestens %2.")
                              .arg(letters)
                              .arg(kPhraseLetters));
}

int agentNumberOf(const QString& text)
{
    const bool twoDigits = isDigits(text, 2);
    const int value = twoDigits ? text.toInt() : 0;
    if (!twoDigits || value < kSmallestAgentNumber || value > kLargestAgentNumber)
        throw CipherError(agentRefusal(text));
    return value;
}

KeyDerivation deriveKeys(const QString& date, const QString& randomNumber, const QString& phrase, int agentNumber)
{
    KeyDerivation keys = deriveBlock(date, randomNumber, phrase, agentNumber, PhraseAlphabet::German);
    // The agent number plus the last two digits of the block's fifth row, or of its ninth
    // when extended (chain cells 58 and 59, or 98 and 99).
    const int lastCell = (keys.extendedBlock ? 99 : 59) - 10;
    cutKeys(keys, agentNumber + text_rules::toInteger(digitAt(keys.chainBlock, lastCell - 1)),
            agentNumber + text_rules::toInteger(digitAt(keys.chainBlock, lastCell)));
    return keys;
}

void cutKeys(KeyDerivation& keys, int firstLength, int secondLength)
{
    keys.firstKeyLength = firstLength;
    keys.secondKeyLength = secondLength;
    keys.key1 = keys.readOut.left(firstLength);
    keys.key2 = keys.readOut.mid(firstLength, secondLength);
}

KeyDerivation deriveBlock(const QString& date, const QString& randomNumber, const QString& phrase, int agentNumber,
                          PhraseAlphabet alphabet)
{
    checkDate(date);
    checkRandomNumber(randomNumber);
    checkPhrase(phrase, alphabet);
    if (agentNumber < kSmallestAgentNumber || agentNumber > kLargestAgentNumber)
        throw CipherError(agentRefusal(QString::number(agentNumber)));

    KeyDerivation keys;
    keys.cleanedPhrase = cleanedPhrase(phrase, alphabet);
    const QString letterOrder = alphabet == PhraseAlphabet::Russian ? kRussianAlphabet : text_rules::kLatinCapitals;

    keys.dateDigits = date;
    keys.randomDigits = randomNumber;
    for (int i = 0; i < 5; ++i)
        keys.difference += text_rules::SubtractDigitsMod10(digitAt(randomNumber, i), digitAt(date, i));
    keys.extendedDigits = extendToTen(keys.difference);

    keys.leftLetters = keys.cleanedPhrase.left(10);
    keys.rightLetters = keys.cleanedPhrase.mid(10, 10);
    keys.leftRanks = joinedRanks(text_rules::rankLetters(characters(keys.leftLetters), letterOrder));
    keys.rightRanks = joinedRanks(text_rules::rankLetters(characters(keys.rightLetters), letterOrder));

    for (int column = 0; column < 10; ++column)
        keys.sumRow += AddDigitsMod10(digitAt(keys.leftRanks, column), digitAt(keys.extendedDigits, column));
    keys.recodedRow = recode(keys.sumRow, keys.rightRanks);
    keys.columnOrder = joinedRanks(text_rules::rankDigits(characters(keys.recodedRow)));

    keys.extendedBlock = agentNumber > kLargestShortBlockAgent;
    const QString cells = chainCells(keys.recodedRow, keys.columnOrder, keys.extendedBlock);
    const int rows = keys.extendedBlock ? 10 : 5;
    keys.chainBlock = cells.mid(10, rows * 10);
    keys.readOut = readColumns(cells, keys.columnOrder, rows);
    return keys;
}

} // namespace cipher
