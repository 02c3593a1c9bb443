/*
 * Runs the cipher forwards and backwards as one chain of checked steps, with the rules choosing
 * the key schedule, the board, the column sort and the table height. Encoding turns the message
 * into board symbols, derives keys and board, substitutes, fills, transposes twice and finishes
 * the groups. Decoding opens the groups first, because the indicator found there feeds the key
 * derivation, and then undoes the transpositions in reverse order. Results gather in one Encoding
 * or Decoding whose base parts are assigned whole, so each step reads what earlier steps stored
 * and the order of statements matters. Bad input leaves by a thrown UserError.
 */
#include "cipher/vic.h"

#include "cipher/key_order.h"
#include "cipher/table_geometry.h"
#include "cipher/triangle_transposition.h"
#include "text_rules/cleaning.h"
#include "text_rules/conversion.h"

#include <algorithm>
#include <numeric>
#include <tuple>

namespace cipher {
namespace {

using text_rules::ErrorCode;
using text_rules::UserError;

// Serves both as the size of a cipher text group and as the shortest fill pattern accepted.
constexpr int kGroupLength = 5;

// Any white space between groups, also the non-breaking blanks a copied text may bring.
bool isSeparator(char32_t c) { return QChar::isSpace(c); }

// A character as the user can recognise it in a message: itself, or its code point when
// it shows as nothing or as a blank, or only on top of another character.
QString describe(char32_t c)
{
    // A non-breaking blank fails the second test and comes out as U+00A0: hexadecimal, upper case,
    // padded to at least four places.
    if (QChar::isPrint(c) && !QChar::isSpace(c) && !QChar::isMark(c))
        return u'\'' + QString::fromUcs4(&c, 1) + u'\'';
    return QStringLiteral("U+") + QString::number(uint(c), 16).toUpper().rightJustified(4, u'0');
}

// Accepts ASCII digits only, so digits of other scripts fail. An empty text passes, which is why a
// caller that needs digits must test the length too.
bool isDigits(const QString& text)
{
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

// The fit depends on digit count and key width alone; the table argument only tells the error
// which of the two tables was too small.
void checkFit(const QString& digits, const QString& key, Table table)
{
    const int count = int(digits.size());
    const int width = int(key.size());
    if (fitsTable(count, width))
        return;
    throw tableTooSmall(count, width, table);
}

// A table as tall as the message needs holds any digits.
void checkHolds(const Rules& rules, const QString& digits, const QString& key, Table table)
{
    if (rules.height == TableHeight::Fixed)
        checkFit(digits, key, table);
}

// The transpositions refuse only what checkFit refuses, since the derived keys are digits.
QString transposed(const std::optional<QString>& result)
{
    if (!result)
        throw UserError(ErrorCode::KeyNotDigits);
    return *result;
}

// No value means the blanks will be computed from the block, so there is nothing to check.
// Equality is tested before the range: 0 and 0 is reported as equal blanks, 0 and 3 as out of
// range.
void checkBlanks(const std::optional<Blanks>& blanks)
{
    if (!blanks)
        return;
    if (blanks->first == blanks->second)
        throw UserError(ErrorCode::EqualBlanks);
    if (blanks->first < 1 || blanks->first > 9 || blanks->second < 1 || blanks->second > 9)
        throw UserError(ErrorCode::BlanksOutOfRange, blanks->first, blanks->second);
}

// For a row ending in 3 8 8, x is 8 and y is 3. Equal values can only mean that no differing digit
// was found, so they are refused here, before any key width is built from them.
WidthDigits widthDigitsOf(const QString& lastRow)
{
    WidthDigits widths;
    std::tie(widths.x, widths.y) = lastAndNearestDifferent(lastRow);
    if (widths.x == widths.y)
        throw UserError(ErrorCode::LastRowOneDigit, lastRow);
    return widths;
}

// The computation is kept only when the blanks were computed, so its presence tells a reader of
// the result where the blanks came from. The board is laid last because it needs the final pair.
BoardChoice chooseBoard(const KeyMaterial& material, const KeyDerivation& keys)
{
    BoardChoice choice;
    if (material.blanks) {
        choice.blanks = *material.blanks;
    } else {
        choice.computation = computeBlanks(keys.blankBaseDigits());
        choice.blanks = choice.computation->held;
    }
    choice.direction = material.direction;
    choice.board = layCheckerboard(material.keyword, choice.blanks.first, choice.blanks.second, material.direction);
    return choice;
}

// The alternative returned here later decides, through std::visit, which overload of codesOf and
// desubstituteOn runs. A further board type would need an overload of both.
Board layBoard(const Rules& rules, const KeyMaterial& material, const KeyDerivation& keys)
{
    if (rules.board == BoardKind::Russian)
        return layRussianCheckerboard(russianBoardHeader(keys.lastBlockRow()));
    return chooseBoard(material, keys);
}

// The codes of the symbols: one per character on the keyword board, which the fit of a
// fixed table counts; one run on the Russian board, where number mode carries over.
QStringList codesOf(const BoardChoice& choice, const QStringList& symbols)
{
    return substituteEach(symbols.join(QString()), choice.board, choice.blanks);
}

QStringList codesOf(const RussianCheckerboard& board, const QStringList& symbols)
{
    // A list of one entry, so that the caller can join the codes the same way for either board.
    return {russianCodes(symbols, board)};
}

Desubstitution desubstituteOn(const BoardChoice& choice, const QString& digits)
{
    return desubstitute(digits, choice.board, choice.blanks);
}

Desubstitution desubstituteOn(const RussianCheckerboard& board, const QString& digits)
{
    Desubstitution read;
    read.symbols = russianDesubstitute(digits, board);
    // The text is built from the symbols just read, so the symbols must be filled in first.
    read.text = readableText(symbolTexts(read.symbols));
    return read;
}

// Refused before anything is transposed, with the shortening that would make it fit.
void checkTablesHold(const Rules& rules, const QStringList& codes, const KeyDerivation& keys)
{
    if (rules.height != TableHeight::Fixed)
        return;
    // The codes go in as a list rather than joined, so that the fit can be told in whole
    // characters; the key lengths are the two table widths.
    const TableFit fit = tableFit(codes, int(keys.key1.size()), int(keys.key2.size()));
    if (!fit.fits())
        throw tableOverflow(fit);
}

// Where the Russian board's sender may begin; the keyword board always begins at the first.
void checkSymbols(const Rules& rules, const QStringList& symbols, int begin)
{
    if (rules.board != BoardKind::Russian)
        return;
    if (symbols.isEmpty())
        throw UserError(ErrorCode::NoRussianSymbol);
    // Symbols count from 0, so the error carries the last index as its upper bound. The empty list
    // has been refused above, which keeps that bound from being -1.
    if (!canBeginAt(symbols, begin))
        throw UserError(ErrorCode::UnusableBegin, begin, symbols.size() - 1);
}

// The message in the cipher alphabet.
QString cleanMessage(const QString& message)
{
    const QString cleaned = text_rules::CleanInputText(message);
    // Blanks and full stops alone would send nothing but fill digits and signs.
    if (std::none_of(cleaned.begin(), cleaned.end(), [](QChar c) { return c >= u'A' && c <= u'Z'; }))
        throw UserError(ErrorCode::NothingToEncipher);
    // The limit applies to the cleaned text, not to the message as typed.
    if (cleaned.size() > kLongestCleanedText)
        throw UserError(ErrorCode::TextTooLong);
    return cleaned;
}

void checkFillPattern(const QString& fillPattern)
{
    // The length test also covers the empty pattern, which isDigits alone would let through.
    if (fillPattern.size() < kGroupLength || !isDigits(fillPattern))
        throw UserError(ErrorCode::FillPatternTooShort, fillPattern);
}

// The message as the board's symbols: the characters of the cleaned message, or the Russian
// board's symbols.
QStringList boardSymbols(const Rules& rules, const QString& message)
{
    if (message.isEmpty())
        throw UserError(ErrorCode::EmptyInput);
    if (rules.board == BoardKind::Russian)
        return russianSymbols(message);
    QStringList characters;
    for (const QChar c : cleanMessage(message))
        characters << QString(c);
    return characters;
}

// The plain order 0, 1, 2 and so on. A negative count gives an empty list; without the clamp the
// cast to size_t would ask for an enormous vector.
std::vector<int> rowByRow(int count)
{
    std::vector<int> cells(std::size_t(std::max(count, 0)));
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

// A table with its cells row by row under the key.
TableWorking tableOf(const Rules& rules, const QString& key, const QString& cellsRowByRow)
{
    TableWorking table;
    table.key = key;
    // Under any other sort the ranks stay empty.
    if (rules.sort == ColumnSort::KeyOrder)
        table.ranks = keyOrderRanks(key);
    table.rows = tableRows(int(cellsRowByRow.size()), int(key.size()));
    table.cells = cellsRowByRow;
    return table;
}

// The triangle table: the text written in outside the triangles first, then inside.
TableWorking triangleTableOf(const Rules& rules, const QString& key2, const QString& writtenIn)
{
    const int count = int(writtenIn.size());
    // The write order names the cell each character goes to, and the cells are then read in plain
    // order. With a write order of 0, 2, 1 the text ABC stands in the table as ACB.
    TableWorking table =
        tableOf(rules, key2, rearrange(writtenIn, triangleWriteOrder(key2, count, rules.height), rowByRow(count)));
    // Marked over the full table height, not just the rows filled, so this list can be longer than
    // the cells.
    table.inTriangle =
        triangleCells(key2, tableHeight(count, int(key2.size()), rules.height), laterTrianglesOf(rules.height));
    return table;
}

} // namespace

QString cipherTextDigits(const QString& cipherText)
{
    QString digits;
    int position = 0;
    // Going by code points keeps a character outside the basic plane as one, so the reported
    // position, counted from 1 with white space included, matches what the user sees.
    for (const uint code : cipherText.toUcs4()) {
        const char32_t c = char32_t(code);
        ++position;
        if (c >= U'0' && c <= U'9')
            digits += QChar(char16_t(c));
        else if (!isSeparator(c))
            throw UserError(ErrorCode::CipherTextCharacter, position, describe(c));
    }
    // Seven digits stop here. Zero passes as a multiple of five, so after this test only 0 or 5
    // digits can still be too few, and the next one tells those two apart.
    if (digits.size() % kGroupLength != 0)
        throw UserError(ErrorCode::CipherTextNotGroups, digits.size());
    if (digits.size() < 2 * kGroupLength)
        throw UserError(digits.isEmpty() ? ErrorCode::CipherTextWithoutDigits : ErrorCode::CipherTextOneGroup);
    return digits;
}

int sixthDateDigit(const QString& date)
{
    // Must come before the indexing, which relies on six digits being there. For 391945 the result
    // is 5.
    checkDate(date);
    return date[5].unicode() - u'0';
}

void checkKeyMaterial(const Rules& rules, const KeyMaterial& material)
{
    if (rules.board == BoardKind::Russian)
        checkRussianBoardKeyword(material.keyword);
    else if (!isUsableKeyword(material.keyword))
        throw UserError(ErrorCode::KeywordUnusable);
    checkDate(material.date);
    checkPhrase(material.phrase, rules.phraseAlphabet());
    // Called only for the error it throws on a bad number; keysAndBoard fetches the value again.
    agentNumberOf(material.agentNumber);
    if (rules.board == BoardKind::Keyword)
        checkBlanks(material.blanks);
}

KeysAndBoard keysAndBoard(const Rules& rules, const KeyMaterial& material, const QString& randomNumber)
{
    checkKeyMaterial(rules, material);
    const int agentNumber = agentNumberOf(material.agentNumber);
    KeysAndBoard derived;
    if (rules.keys == KeySchedule::FifthRowWidths) {
        derived.keys = deriveKeys(material.date, randomNumber, material.phrase, agentNumber);
    } else {
        derived.keys =
            deriveBlock(material.date, randomNumber, material.phrase, agentNumber, rules.phraseAlphabet());
        // The widths come out of the block, so the block is derived first and the keys are cut
        // from it afterwards. With agent number 13, y = 4 and x = 9, key 1 is 17 digits wide and
        // key 2 is 22.
        derived.widths = widthDigitsOf(derived.keys.lastBlockRow());
        cutKeys(derived.keys, agentNumber + text_rules::toInteger(derived.widths->y),
                agentNumber + text_rules::toInteger(derived.widths->x));
    }
    // Laid last, since either board may draw on the derived block.
    derived.board = layBoard(rules, material, derived.keys);
    return derived;
}

Transposition firstTransposition(const Rules& rules, const QString& digits, const QString& key1)
{
    // Checked first so that a misfit is reported with its table and size, rather than as the
    // general key error transposed would throw.
    checkHolds(rules, digits, key1, Table::First);
    return {tableOf(rules, key1, digits), transposed(columnarEncipher(digits, key1, rules.sort, rules.height))};
}

Transposition secondTransposition(const Rules& rules, const QString& digits, const QString& key2)
{
    checkHolds(rules, digits, key2, Table::Second);
    return {triangleTableOf(rules, key2, digits), transposed(triangleEncipher(digits, key2, rules.height))};
}

Transposition undoSecondTransposition(const Rules& rules, const QString& digits, const QString& key2)
{
    checkHolds(rules, digits, key2, Table::Second);
    const QString readBack = transposed(triangleDecipher(digits, key2, rules.height));
    // The deciphered text is already in write-in order, which is what triangleTableOf expects, so
    // the table shown matches the one the sender filled.
    return {triangleTableOf(rules, key2, readBack), readBack};
}

Transposition undoFirstTransposition(const Rules& rules, const QString& digits, const QString& key1)
{
    checkHolds(rules, digits, key1, Table::First);
    const QString filled = transposed(columnarDecipher(digits, key1, rules.sort, rules.height));
    return {tableOf(rules, key1, filled), filled};
}

PlainText readThrough(const Board& board, const QString& digits)
{
    PlainText plain;
    static_cast<Desubstitution&>(plain) =
        std::visit([&digits](const auto& laid) { return desubstituteOn(laid, digits); }, board);
    const auto marker = std::find_if(plain.symbols.begin(), plain.symbols.end(),
                                     [](const DecodedSymbol& symbol) { return symbol.symbol == kStartSign; });
    // Without a start sign the marker stays unset, which is different from index 0, a message
    // begun at its first symbol.
    if (marker != plain.symbols.end())
        plain.startMarker = int(marker - plain.symbols.begin());
    // The keyword board's text is its symbols in their order; it has no signs to leave out.
    for (int place : readingOrder(symbolTexts(plain.symbols))) {
        // A symbol of several characters repeats its index: three characters at place 4 add 4, 4,
        // 4. The places follow the reading order, so the list lines up with the text and not with
        // the order of the symbols.
        for (qsizetype c = 0; c < plain.symbols[std::size_t(place)].symbol.size(); ++c)
            plain.symbolOfCharacter.push_back(place);
    }
    return plain;
}

Encoding encode(const Rules& rules, const KeyMaterial& material, const QString& message, const QString& fillPattern,
                int begin)
{
    return encodeSymbols(rules, material, boardSymbols(rules, message), fillPattern, begin);
}

Encoding encodeSymbols(const Rules& rules, const KeyMaterial& material, const QStringList& symbols,
                       const QString& fillPattern, int begin)
{
    Encoding encoding;
    // The start has to be valid before withStartMarker uses it below.
    checkSymbols(rules, symbols, begin);
    // keysAndBoard checks the material again; checking it here too reports a key error ahead of a
    // fill pattern error.
    checkKeyMaterial(rules, material);
    checkFillPattern(fillPattern);
    encoding.symbols = symbols;
    encoding.cleanedText = shownText(symbols);
    if (rules.board == BoardKind::Russian) {
        encoding.begin = begin;
        encoding.enciphered = withStartMarker(symbols, begin);
    } else {
        encoding.enciphered = symbols;
    }
    static_cast<KeysAndBoard&>(encoding) = keysAndBoard(rules, material, material.randomNumber);

    const QStringList codes =
        std::visit([&encoding](const auto& board) { return codesOf(board, encoding.enciphered); }, encoding.board);
    // Done on the codes before the fill is added, while they are still separate entries.
    checkTablesHold(rules, codes, encoding.keys);
    static_cast<FilledCode&>(encoding) = fillCode(codes.join(QString()), fillPattern);
    std::tie(encoding.firstTable, encoding.firstTransposition) =
        firstTransposition(rules, encoding.filledDigits, encoding.keys.key1).parts();
    std::tie(encoding.secondTable, encoding.secondTransposition) =
        secondTransposition(rules, encoding.firstTransposition, encoding.keys.key2).parts();
    static_cast<FinishedGroups&>(encoding) =
        finishMessage(encoding.secondTransposition, material.randomNumber, sixthDateDigit(material.date));
    return encoding;
}

Decoding decode(const Rules& rules, const KeyMaterial& material, const QString& cipherText)
{
    // The cipher text is checked before the key material, so when both are wrong the user hears
    // about the cipher text first.
    const QString digits = cipherTextDigits(cipherText);
    checkKeyMaterial(rules, material);
    Decoding decoding;
    static_cast<OpenedCipherText&>(decoding) = openCipherText(digits, sixthDateDigit(material.date));
    // The recovered indicator takes the place of the random number; the one in the material is not
    // read when decoding.
    static_cast<KeysAndBoard&>(decoding) = keysAndBoard(rules, material, decoding.indicator.indicator);

    // The second transposition was applied last and so comes off first, under key 2; its output is
    // the input for undoing the first under key 1.
    std::tie(decoding.secondTable, decoding.firstTransposition) =
        undoSecondTransposition(rules, decoding.messageDigits, decoding.keys.key2).parts();
    std::tie(decoding.firstTable, decoding.filledDigits) =
        undoFirstTransposition(rules, decoding.firstTransposition, decoding.keys.key1).parts();
    decoding.text = readThrough(decoding.board, decoding.filledDigits);
    return decoding;
}

} // namespace cipher
