#include "cipher/key_derivation.h"

#include "cipher/cipher_error.h"
#include "cipher/russian_text.h"
#include "text_rules/cleaning.h"
#include "text_rules/conversion.h"
#include "text_rules/digits.h"

#include <algorithm>
#include <limits>

using text_rules::AddDigitsMod10;

namespace cipher {

QString sixDigitDate(const QString& day, const QString& month, const QString& year)
{
    return day.mid(1, 1) + month.mid(1, 1) + year;
}
namespace {

constexpr int kDateCells = 6;
constexpr int kRandomCells = 5;
constexpr int kRowCells = 10;
// The block's cells counted with the column-order row: 60, or 110 when extended.
constexpr int kShortBlockEnd = 60;
constexpr int kExtendedBlockEnd = 110;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

bool isDigits(const QString& text, qsizetype count)
{
    return text.size() == count && std::all_of(text.begin(), text.end(), isDigit);
}

QString digitAt(const QString& text, qsizetype i) { return text.mid(i, 1); }

QStringList characters(const QString& text)
{
    QStringList list;
    for (const QChar c : text)
        list << QString(c);
    return list;
}

QString agentRefusal(const QString& agentNumber)
{
    return QStringLiteral("Die Agenten-Kennzahl '%1' ist keine ganze Zahl von 10 bis 25.").arg(agentNumber);
}

// Thrown at the first text that is no number; workKeys turns it into its result.
struct Stop {
    KeyInput input;
    QString text;
};

const QString& number(const QString& text, KeyInput input)
{
    if (!text_rules::wholeNumber(text))
        throw Stop{input, text};
    return text;
}

QString addDigits(const QString& first, const QString& second, KeyInput input)
{
    number(first, input);
    return AddDigitsMod10(first, number(second, input));
}

// The text one character a cell over the cells as they stand; with digitsOnly, a character
// that is no digit leaves its cell alone.
QStringList laidOut(const QString& text, const QStringList& before, int cells, bool digitsOnly)
{
    QStringList laid;
    for (int i = 0; i < cells; ++i) {
        const bool written = i < text.size() && (!digitsOnly || isDigit(text[i]));
        laid << (written ? text.mid(i, 1) : before.value(i));
    }
    return laid;
}

// Each new digit is the sum of the digits five and four places before it.
QString extendToTen(const QString& difference)
{
    QString digits = difference;
    for (int m = 1; m <= 5; ++m)
        digits += AddDigitsMod10(digitAt(digits, m - 1), digitAt(digits, m));
    return digits;
}

// A row's ranks as written (empty where none) and the row as it then stands.
struct RankedRow {
    QStringList written;
    QStringList standing;
};

RankedRow ranked(const std::vector<std::optional<QString>>& ranks, const QStringList& before)
{
    RankedRow row;
    for (int i = 0; i < kRowCells; ++i) {
        const std::optional<QString> rank = i < int(ranks.size()) ? ranks[std::size_t(i)] : std::nullopt;
        row.written << rank.value_or(QString());
        row.standing << rank.value_or(before.value(i));
    }
    return row;
}

// The ranks of the letters 1 to 10 or 11 to 20 in the phrase's alphabet.
RankedRow rankedLetters(const QString& letters, PhraseAlphabet alphabet, const QStringList& before)
{
    const QString letterOrder = alphabet == PhraseAlphabet::Russian ? kRussianAlphabet : text_rules::kLatinCapitals;
    return ranked(text_rules::rankLetters(characters(letters), letterOrder), before);
}

// Each sum digit d is replaced by what the right half's rank cell under the label d
// ("1".."9", "0") holds.
QStringList recode(const QString& sums, const QStringList& rightRanks)
{
    QStringList recoded;
    for (const QChar digit : sums) {
        for (int column = 0; column < kRowCells; ++column) {
            if (text_rules::rankText(column + 1) == QString(digit)) {
                recoded << rightRanks.value(column);
                break;
            }
        }
    }
    return recoded;
}

// The block's digit in cell `cell`, the column-order row being cells 0 to 9.
QString blockDigit(const QString& chainDigits, int cell) { return digitAt(chainDigits, cell - kRowCells); }

// The first row from the re-coded row, each digit the sum of two neighbours; then every
// digit is the sum of the digits ten and nine places before it, up to cell 59.
void writeChain(KeyWorking& keys)
{
    const QStringList& recoded = keys.recodedRow;
    for (int column = 0; column + 1 < kRowCells; ++column)
        keys.chainDigits += addDigits(recoded[column], recoded[column + 1], KeyInput::Phrase);
    keys.chainDigits += addDigits(recoded[kRowCells - 1], digitAt(keys.chainDigits, 0), KeyInput::Phrase);
    for (int cell = 2 * kRowCells; cell < kShortBlockEnd; ++cell)
        keys.chainDigits += AddDigitsMod10(blockDigit(keys.chainDigits, cell - 10), blockDigit(keys.chainDigits, cell - 9));
}

// From cell 50 on, every digit is the sum of the two before it; it replaces the fifth row.
void extendChain(KeyWorking& keys)
{
    keys.chainDigits.truncate(kShortBlockEnd - 2 * kRowCells);
    for (int cell = kShortBlockEnd - kRowCells; cell < kExtendedBlockEnd; ++cell)
        keys.chainDigits += AddDigitsMod10(blockDigit(keys.chainDigits, cell - 2), blockDigit(keys.chainDigits, cell - 1));
}

// The columns in the order of their ranks 1, 2, ..., 9, 0, each read from the top.
QString readColumns(const QString& chainDigits, const QString& columnOrder, int rowsPerColumn)
{
    QString readOut;
    for (int pass = 1; pass <= kRowCells; ++pass) {
        const qsizetype column = columnOrder.indexOf(QChar(text_rules::keyOrderDigit(pass)));
        for (int row = 0; row < rowsPerColumn; ++row)
            readOut += chainDigits[row * kRowCells + column];
    }
    return readOut;
}

void cut(const QString& readOut, qint64 firstLength, qint64 secondLength, QString& key1, QString& key2)
{
    firstLength = std::max<qint64>(firstLength, 0);
    key1 = readOut.left(firstLength);
    key2 = readOut.mid(firstLength, std::max<qint64>(secondLength, 0));
}

// A key length as a whole number of the program's range, or the stop with its text.
void checkKeyLength(qint64 length)
{
    if (length > std::numeric_limits<int>::max())
        throw Stop{KeyInput::AgentNumber, QString::number(length)};
}

void work(const KeyInputs& inputs, const KeySheet& sheet, KeyWorking& keys)
{
    // A year that is no whole number would go into the date digits half read.
    number(inputs.year, KeyInput::Date);

    keys.reached = KeyStep::Subtraction;
    keys.cleanedPhrase = cleanedPhrase(inputs.phrase, inputs.alphabet);
    keys.dateDigits = laidOut(inputs.date, sheet.dateDigits, kDateCells, false);
    keys.randomDigits = laidOut(inputs.randomNumber, sheet.randomDigits, kRandomCells, true);
    for (int i = 0; i < kRandomCells; ++i) {
        const QString& random = number(keys.randomDigits[i], KeyInput::RandomNumber);
        keys.difference += text_rules::SubtractDigitsMod10(random, number(keys.dateDigits[i], KeyInput::Date));
    }

    keys.reached = KeyStep::Sums;
    keys.extendedDigits = extendToTen(keys.difference);
    keys.leftLetters = keys.cleanedPhrase.left(kRowCells);
    keys.rightLetters = keys.cleanedPhrase.mid(kRowCells, kRowCells);
    const RankedRow left = rankedLetters(keys.leftLetters, inputs.alphabet, sheet.leftRanks);
    const RankedRow right = rankedLetters(keys.rightLetters, inputs.alphabet, sheet.rightRanks);
    keys.leftRanks = left.written;
    keys.rightRanks = right.written;
    for (int column = 0; column < kRowCells; ++column)
        keys.sumRow += addDigits(left.standing[column], digitAt(keys.extendedDigits, column), KeyInput::Phrase);

    keys.reached = KeyStep::FirstChainRow;
    keys.recodedRow = recode(keys.sumRow, right.standing);
    const RankedRow order = ranked(text_rules::rankDigits(keys.recodedRow), sheet.columnOrder);
    keys.columnOrder = order.written;
    keys.chainHead = order.standing;
    writeChain(keys);

    keys.reached = KeyStep::AgentNumber;
    const qint64 agent = text_rules::toInteger(number(inputs.agentNumber, KeyInput::AgentNumber));
    keys.extendedBlock = agent > kLargestShortBlockAgent;
    if (keys.extendedBlock)
        extendChain(keys);
    // The agent number plus the last two digits of the block's fifth row, or of its ninth when
    // extended (chain cells 58 and 59, or 98 and 99).
    const int lastCell = (keys.extendedBlock ? kExtendedBlockEnd - kRowCells : kShortBlockEnd) - 1;
    keys.firstKeyLength = agent + text_rules::toInteger(blockDigit(keys.chainDigits, lastCell - 1));
    keys.secondKeyLength = agent + text_rules::toInteger(blockDigit(keys.chainDigits, lastCell));
    keys.readOut = readColumns(keys.chainDigits, keys.chainHead.join(QString()), keys.extendedBlock ? 10 : 5);

    keys.reached = KeyStep::KeyLengths;
    checkKeyLength(keys.firstKeyLength);
    checkKeyLength(keys.secondKeyLength);
    cut(keys.readOut, keys.firstKeyLength, keys.secondKeyLength, keys.key1, keys.key2);
    keys.reached = KeyStep::Done;
}

KeyDerivation derivationOf(const KeyWorking& working)
{
    KeyDerivation keys;
    keys.dateDigits = working.dateDigits.join(QString());
    keys.randomDigits = working.randomDigits.join(QString());
    keys.difference = working.difference;
    keys.extendedDigits = working.extendedDigits;
    keys.cleanedPhrase = working.cleanedPhrase;
    keys.leftLetters = working.leftLetters;
    keys.rightLetters = working.rightLetters;
    keys.leftRanks = working.leftRanks.join(QString());
    keys.rightRanks = working.rightRanks.join(QString());
    keys.sumRow = working.sumRow;
    keys.recodedRow = working.recodedRow.join(QString());
    keys.columnOrder = working.columnOrder.join(QString());
    keys.extendedBlock = working.extendedBlock;
    keys.chainBlock = working.chainDigits;
    keys.readOut = working.readOut;
    cutKeys(keys, int(working.firstKeyLength), int(working.secondKeyLength));
    return keys;
}

} // namespace

void checkDate(const QString& date)
{
    if (!isDigits(date, kDateCells))
        throw CipherError(QStringLiteral("Das Datum '%1' besteht nicht aus sechs Ziffern.").arg(date));
}

void checkRandomNumber(const QString& randomNumber)
{
    if (!isDigits(randomNumber, kRandomCells))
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

KeyWorking workKeys(const KeyInputs& inputs, const KeySheet& sheet)
{
    KeyWorking keys;
    try {
        work(inputs, sheet, keys);
    } catch (const Stop& stop) {
        keys.faultyInput = stop.input;
        keys.badText = stop.text;
    }
    return keys;
}

KeyDerivation deriveKeys(const QString& date, const QString& randomNumber, const QString& phrase, int agentNumber)
{
    return deriveBlock(date, randomNumber, phrase, agentNumber, PhraseAlphabet::German);
}

void cutKeys(KeyDerivation& keys, int firstLength, int secondLength)
{
    keys.firstKeyLength = firstLength;
    keys.secondKeyLength = secondLength;
    cut(keys.readOut, firstLength, secondLength, keys.key1, keys.key2);
}

KeyDerivation deriveBlock(const QString& date, const QString& randomNumber, const QString& phrase, int agentNumber,
                          PhraseAlphabet alphabet)
{
    checkDate(date);
    checkRandomNumber(randomNumber);
    checkPhrase(phrase, alphabet);
    if (agentNumber < kSmallestAgentNumber || agentNumber > kLargestAgentNumber)
        throw CipherError(agentRefusal(QString::number(agentNumber)));
    // Checked as above, the inputs fill every cell: the derivation goes through on an empty sheet.
    const QString year = date.mid(2);
    return derivationOf(workKeys({year, date, randomNumber, phrase, QString::number(agentNumber), alphabet}, {}));
}

} // namespace cipher
