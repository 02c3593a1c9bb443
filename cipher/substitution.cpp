/*
 * Turns text into checkerboard digits and back. Encoding runs through symbolCodes, which asks
 * codeOf about one character at a time; substituteEach puts the character itself where there is no
 * code, and substitute joins the pieces. Decoding walks the digits once from left to right and
 * takes one or two at a time, depending on whether the first is a blank's digit.
 */
#include "cipher/substitution.h"

namespace cipher {
namespace {

const QString kUnknown = QStringLiteral("?");

int digitValue(QChar c) { return c >= u'0' && c <= u'9' ? c.unicode() - u'0' : -1; }

template <std::size_t N>
QStringList cellTexts(const std::array<QString, N>& cells)
{
    return QStringList(cells.begin(), cells.end());
}

} // namespace

QString substitute(const QString& cleanedText, const Checkerboard& board, Blanks blanks)
{
    return substituteEach(cleanedText, board, blanks).join(QString());
}

QStringList substituteEach(const QString& cleanedText, const Checkerboard& board, Blanks blanks)
{
    const auto codes = symbolCodes(cleanedText, cellTexts(board.topRow), cellTexts(board.lowerRows), blanks);
    QStringList shown;
    for (qsizetype i = 0; i < cleanedText.size(); ++i) {
        const std::optional<SymbolCode>& code = codes[std::size_t(i)];
        shown << (code ? code->digits : cleanedText.mid(i, 1));
    }
    return shown;
}

std::vector<std::optional<SymbolCode>> symbolCodes(const QString& text, const QStringList& topRow,
                                                   const QStringList& lowerRows, Blanks blanks)
{
    std::vector<std::optional<SymbolCode>> codes;
    for (const QChar c : text)
        codes.push_back(codeOf(QString(c), topRow, lowerRows, blanks.first, blanks.second));
    return codes;
}

Desubstitution desubstitute(const QString& digits, const Checkerboard& board, Blanks blanks)
{
    Desubstitution result;
    // An empty cell is shown as "?", but its digits are kept, so the codes joined in order give
    // the input back.
    auto add = [&result](const QString& code, const QString& symbol) {
        const QString shown = symbol.isEmpty() ? kUnknown : symbol;
        result.text += shown;
        result.symbols.push_back({code, shown});
    };
    for (qsizetype i = 0; i < digits.size(); ++i) {
        const int digit = digitValue(digits[i]);
        const bool opensRow = digit == blanks.first || digit == blanks.second;
        if (digit < 0) {
            add(digits.mid(i, 1), kUnknown);
        } else if (!opensRow) {
            add(digits.mid(i, 1), board.topRow[std::size_t(digit)]);
        } else if (i + 1 == digits.size() || digitValue(digits[i + 1]) < 0) {
            // A blank with no digit after it has no column to look up. Only the blank is consumed,
            // so a following non-digit gets its own entry in the next round.
            add(digits.mid(i, 1), kUnknown);
        } else {
            // With blanks 3 and 7, the digits 74 mean row 1, column 4, which is cell 1 * 10 + 4 =
            // 14.
            const int row = digit == blanks.first ? 0 : 1;
            add(digits.mid(i, 2), board.lowerRows[std::size_t(row * kBoardColumns + digitValue(digits[i + 1]))]);
            ++i;
        }
    }
    return result;
}

} // namespace cipher
