/*
 * Builds a checkerboard from a keyword and looks up the code of a character on one.
 * layCheckerboard() puts the keyword's distinct letters into the top row around the blanks, then
 * spreads the remaining letters and the two signs over the lower rows. codeOf() works on plain
 * cell texts, so it needs the same blank columns the board was laid with.
 */
#include "cipher/checkerboard.h"

namespace cipher {
namespace {

// A plain range test, so accented capitals, which have no cell on the board, are refused.
bool isCapitalLetter(QChar c) { return c >= u'A' && c <= u'Z'; }

QString distinctLetters(const QString& keyword)
{
    QString letters;
    for (const QChar c : keyword) {
        if (!letters.contains(c))
            letters += c;
    }
    return letters;
}

// The rest letters in their order: A up to Z or Z down to A, skipping those already placed.
QString restLetters(const QString& placed, RestDirection direction)
{
    QString rest;
    for (char16_t i = 0; i < 26; ++i) {
        const QChar letter(char16_t(direction == RestDirection::Forward ? u'A' + i : u'Z' - i));
        if (!placed.contains(letter))
            rest += letter;
    }
    return rest;
}

} // namespace

bool isUsableKeyword(const QString& keyword)
{
    for (const QChar c : keyword) {
        if (!isCapitalLetter(c))
            return false;
    }
    // Repeated letters count once, and an empty keyword, which passes the loop, fails here with 0
    // letters.
    return distinctLetters(keyword).size() >= kKeywordLetterCount;
}

Checkerboard layCheckerboard(const QString& keyword, int firstBlank, int secondBlank, RestDirection direction)
{
    Checkerboard board;
    auto isBlank = [&](int column) { return column == firstBlank || column == secondBlank; };

    int column = 0;
    for (const QChar c : keyword) {
        if (board.keywordLetters.size() == kKeywordLetterCount)
            break;
        if (board.keywordLetters.contains(c))
            continue;
        // Blanks are stepped over just before a letter is placed: with blanks 2 and 5 the eight
        // letters land in columns 0, 1, 3, 4, 6, 7, 8 and 9. Blanks after the last letter aren't
        // reached, but their texts start out empty.
        while (column < kBoardColumns && isBlank(column))
            board.topRow[std::size_t(column++)].clear();
        if (column == kBoardColumns)
            break;
        board.keywordLetters += c;
        board.topRow[std::size_t(column++)] = c;
        board.alphabet += c;
    }

    // Taken while the alphabet holds only the top row's letters: eight of them leave 18, which
    // with the two signs fill the 20 lower cells exactly.
    const QString rest = restLetters(board.alphabet, direction);
    if (direction == RestDirection::Reverse) {
        // The signs open the first lower row, "/" first, while the alphabet lists "./".
        board.lowerRows[0] = QStringLiteral("/");
        board.lowerRows[1] = QStringLiteral(".");
        board.alphabet += QStringLiteral("./");
        // The bound matters when the keyword gave fewer than eight letters: the rest is then
        // longer than 18, and its tail gets neither a cell nor a place in the alphabet.
        for (qsizetype i = 0; i < rest.size() && 2 + i < kLowerCells; ++i) {
            board.alphabet += rest[i];
            board.lowerRows[std::size_t(2 + i)] = rest[i];
        }
    } else {
        // Here the signs take cells 18 and 19, the end of the second lower row, and close the
        // alphabet too.
        board.lowerRows[kLowerCells - 2] = QStringLiteral(".");
        board.lowerRows[kLowerCells - 1] = QStringLiteral("/");
        for (qsizetype i = 0; i < rest.size() && i < kLowerCells - 2; ++i) {
            board.alphabet += rest[i];
            board.lowerRows[std::size_t(i)] = rest[i];
        }
        board.alphabet += QStringLiteral("./");
    }
    return board;
}

std::optional<SymbolCode> codeOf(const QString& character, const QStringList& topRow, const QStringList& lowerRows,
                                 int firstBlank, int secondBlank)
{
    std::optional<SymbolCode> code;
    for (qsizetype column = 0; column < topRow.size(); ++column) {
        if (topRow[column] == character)
            code = SymbolCode{QString::number(column), true};
    }
    if (code)
        return code;
    for (qsizetype k = 0; k < lowerRows.size(); ++k) {
        if (lowerRows[k] == character) {
            // With blanks 8 and 9, cell 3 gets the code "83" and cell 13 gets "93". As the top row
            // has no letter in a blank column, a code that starts with a blank's digit always has
            // two digits, which keeps the codes separable in a run of digits.
            const int rowLabel = k < kBoardColumns ? firstBlank : secondBlank;
            code = SymbolCode{QString::number(rowLabel) + QString::number(k % kBoardColumns), false};
        }
    }
    return code;
}

} // namespace cipher
