#include "cipher/key_derivation.h"

#include "cipher/russian_text.h"
#include "text_rules/cleaning.h"
#include "text_rules/conversion.h"
#include "text_rules/digits.h"

#include <algorithm>
#include <limits>

using text_rules::AddDigitsMod10;
using text_rules::ErrorCode;
using text_rules::UserError;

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

// Thrown at the first text that is no number; workKeys turns it into its result.
struct Stop {
    KeyInput input;
    QString text;
};

// The text, when it is a whole number; otherwise the derivation stops at it.
const QString& number(const QString& text, KeyInput input)
{
    if (!text_rules::wholeNumber(text))
        throw Stop{input, text};
    return text;
}

// The sum of two one-digit texts mod 10, the first checked first.
QString addDigits(const QString& first, const QString& second, KeyInput input)
{
    number(first, input);
    return AddDigitsMod10(first, number(second, input));
}

// The text over the cells as they stand, one character a cell; with digitsOnly, a character
// that is no digit leaves its cell alone.
QString laidOut(const QString& text, const QStringList& before, int cells, bool digitsOnly)
{
    QString laid;
    for (int i = 0; i < cells; ++i) {
        const bool written = i < text.size() && (!digitsOnly || isDigit(text[i]));
        laid += written ? text.mid(i, 1) : before.value(i);
    }
    return laid;
}

// Each new digit is the sum of the digits five and four places before it.
QString extendToTen(const QString& difference)
{
    QString digits = difference;
    for (int digit = 5; digit < 10; ++digit) {
        const DigitSum sum = extensionSumOf(digit);
        digits += AddDigitsMod10(digitAt(digits, sum.first), digitAt(digits, sum.second));
    }
    return digits;
}

QString letterRanks(const QString& letters, PhraseAlphabet alphabet)
{
    const QString letterOrder = alphabet == PhraseAlphabet::Russian ? kRussianAlphabet : text_rules::kLatinCapitals;
    QString joined;
    for (const auto& rank : text_rules::rankLetters(characters(letters), letterOrder))
        joined += rank.value_or(QString());
    return joined;
}

// The rank cells: the ranks written, then the cells beyond them as they stand.
QStringList standing(const QString& ranks, const QStringList& before)
{
    return characters(ranks) + before.mid(ranks.size());
}

// Each sum digit d is replaced by what the right half's rank cell under the label d
// ("1".."9", "0") holds.
QStringList recode(const QString& sums, const QStringList& rightRanks)
{
    QStringList recoded;
    for (const QChar digit : sums)
        recoded << rightRanks.value(digit == u'0' ? kRowCells - 1 : digit.unicode() - u'1');
    return recoded;
}

// The block's digit in cell `cell`, the column-order row being cells 0 to 9.
QString blockDigit(const QString& chainBlock, int cell) { return digitAt(chainBlock, cell - kRowCells); }

// The first row from the re-coded row, each digit the sum of two neighbours; then every
// digit is the sum of the digits ten and nine places before it, up to cell 59.
void writeChain(const QStringList& recoded, QString& block)
{
    for (int cell = kRowCells; cell < 2 * kRowCells; ++cell) {
        const ChainSum sum = chainSumOf(cell, false);
        const QString second = sum.wraps ? blockDigit(block, sum.cells.second) : recoded[sum.cells.second];
        block += addDigits(recoded[sum.cells.first], second, KeyInput::Phrase);
    }
    for (int cell = 2 * kRowCells; cell < kShortBlockEnd; ++cell) {
        const DigitSum sum = chainSumOf(cell, false).cells;
        block += AddDigitsMod10(blockDigit(block, sum.first), blockDigit(block, sum.second));
    }
}

// From cell 50 on, every digit is the sum of the two before it; it replaces the fifth row.
void extendChain(QString& block)
{
    block.truncate(kShortBlockEnd - 2 * kRowCells);
    for (int cell = kShortBlockEnd - kRowCells; cell < kExtendedBlockEnd; ++cell) {
        const DigitSum sum = chainSumOf(cell, true).cells;
        block += AddDigitsMod10(blockDigit(block, sum.first), blockDigit(block, sum.second));
    }
}

// The columns in the order of their ranks 1, 2, ..., 9, 0, each read from the top.
QString readColumns(const QString& chainBlock, const QString& columnOrder, int rowsPerColumn)
{
    QString readOut;
    for (int pass = 1; pass <= kRowCells; ++pass) {
        const qsizetype column = columnOrder.indexOf(QChar(text_rules::keyOrderDigit(pass)));
        for (int row = 0; row < rowsPerColumn; ++row)
            readOut += chainBlock[row * kRowCells + column];
    }
    return readOut;
}

} // namespace

ChainSum chainSumOf(int cell, bool extendedBlock)
{
    if (cell < 2 * kRowCells - 1)
        return {{cell - kRowCells, cell - kRowCells + 1}, true, false};
    if (cell == 2 * kRowCells - 1)
        return {{kRowCells - 1, kRowCells}, true, true};
    if (extendedBlock && cell >= kShortBlockEnd - kRowCells)
        return {{cell - 2, cell - 1}, false, false};
    return {{cell - 10, cell - 9}, false, false};
}

namespace {

void work(const KeyInputs& inputs, const KeySheet& sheet, KeyWorking& keys)
{
    // A year that is no whole number would go into the date digits half read.
    number(inputs.year, KeyInput::Date);

    keys.reached = KeyStep::Subtraction;
    keys.cleanedPhrase = cleanedPhrase(inputs.phrase, inputs.alphabet);
    keys.dateDigits = laidOut(inputs.date, sheet.dateDigits, kDateCells, false);
    keys.randomDigits = laidOut(inputs.randomNumber, sheet.randomDigits, kRandomCells, true);
    for (int i = 0; i < kRandomCells; ++i) {
        const QString random = number(digitAt(keys.randomDigits, i), KeyInput::RandomNumber);
        keys.difference += text_rules::SubtractDigitsMod10(random, number(digitAt(keys.dateDigits, i), KeyInput::Date));
    }

    keys.reached = KeyStep::Sums;
    keys.extendedDigits = extendToTen(keys.difference);
    keys.leftLetters = keys.cleanedPhrase.left(kRowCells);
    keys.rightLetters = keys.cleanedPhrase.mid(kRowCells, kRowCells);
    keys.leftRanks = letterRanks(keys.leftLetters, inputs.alphabet);
    keys.rightRanks = letterRanks(keys.rightLetters, inputs.alphabet);
    const QStringList leftRanks = standing(keys.leftRanks, sheet.leftRanks);
    for (int column = 0; column < kRowCells; ++column)
        keys.sumRow += addDigits(leftRanks.value(column), digitAt(keys.extendedDigits, column), KeyInput::Phrase);

    keys.reached = KeyStep::FirstChainRow;
    keys.recodedCells = recode(keys.sumRow, standing(keys.rightRanks, sheet.rightRanks));
    const auto order = text_rules::rankDigits(keys.recodedCells);
    for (int column = 0; column < kRowCells; ++column) {
        keys.orderCells << order[std::size_t(column)].value_or(QString());
        keys.chainHead << order[std::size_t(column)].value_or(sheet.columnOrder.value(column));
    }
    writeChain(keys.recodedCells, keys.chainBlock);
    keys.recodedRow = keys.recodedCells.join(QString());
    keys.columnOrder = keys.orderCells.join(QString());

    keys.reached = KeyStep::AgentNumber;
    const qint64 agent = text_rules::toInteger(number(inputs.agentNumber, KeyInput::AgentNumber));
    keys.extendedBlock = agent > kLargestShortBlockAgent;
    if (keys.extendedBlock)
        extendChain(keys.chainBlock);
    // The agent number plus the last two digits of the block's fifth row, or of its ninth when
    // extended (chain cells 58 and 59, or 98 and 99).
    const int lastCell = (keys.extendedBlock ? kExtendedBlockEnd - kRowCells : kShortBlockEnd) - 1;
    keys.firstLengthSum = agent + text_rules::toInteger(blockDigit(keys.chainBlock, lastCell - 1));
    keys.secondLengthSum = agent + text_rules::toInteger(blockDigit(keys.chainBlock, lastCell));
    keys.readOut = readColumns(keys.chainBlock, keys.columnOrder, keys.extendedBlock ? 10 : 5);

    keys.reached = KeyStep::KeyLengths;
    for (const qint64 length : {keys.firstLengthSum, keys.secondLengthSum}) {
        if (length > std::numeric_limits<int>::max())
            throw Stop{KeyInput::AgentNumber, QString::number(length)};
    }
    cutKeys(keys, int(keys.firstLengthSum), int(keys.secondLengthSum));
    keys.reached = KeyStep::Done;
}

} // namespace

void checkDate(const QString& date)
{
    if (!isDigits(date, kDateCells))
        throw UserError(ErrorCode::DateNotSixDigits, date);
}

void checkRandomNumber(const QString& randomNumber)
{
    if (!isDigits(randomNumber, kRandomCells))
        throw UserError(ErrorCode::RandomNotFiveDigits, randomNumber);
}

QString cleanedPhrase(const QString& phrase, PhraseAlphabet alphabet)
{
    return alphabet == PhraseAlphabet::Russian ? cleanRussianPhrase(phrase) : text_rules::CleanPhrase(phrase);
}

void checkPhrase(const QString& phrase, PhraseAlphabet alphabet)
{
    const qsizetype letters = cleanedPhrase(phrase, alphabet).size();
    if (letters < kPhraseLetters)
        throw UserError(ErrorCode::PhraseTooShort, letters, kPhraseLetters);
}

int agentNumberOf(const QString& text)
{
    const bool twoDigits = isDigits(text, 2);
    const int value = twoDigits ? text.toInt() : 0;
    if (!twoDigits || value < kSmallestAgentNumber || value > kLargestAgentNumber)
        throw UserError(ErrorCode::AgentNumberOutOfRange, text);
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
    keys.key1 = keys.readOut.left(std::max(firstLength, 0));
    keys.key2 = keys.readOut.mid(std::max(firstLength, 0), std::max(secondLength, 0));
}

KeyDerivation deriveBlock(const QString& date, const QString& randomNumber, const QString& phrase, int agentNumber,
                          PhraseAlphabet alphabet)
{
    checkDate(date);
    checkRandomNumber(randomNumber);
    checkPhrase(phrase, alphabet);
    if (agentNumber < kSmallestAgentNumber || agentNumber > kLargestAgentNumber)
        throw UserError(ErrorCode::AgentNumberOutOfRange, agentNumber);
    // Checked as above, the inputs fill every cell: the derivation goes through on an empty sheet.
    const QString year = date.mid(2);
    return workKeys({year, date, randomNumber, phrase, QString::number(agentNumber), alphabet}, {});
}

} // namespace cipher
