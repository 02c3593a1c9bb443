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
    const QStringList top = cellTexts(board.topRow);
    const QStringList lower = cellTexts(board.lowerRows);
    QStringList codes;
    codes.reserve(cleanedText.size());
    for (const QChar c : cleanedText) {
        const auto code = codeOf(QString(c), top, lower, blanks.first, blanks.second);
        codes << (code ? code->digits : QString(c));
    }
    return codes;
}

Desubstitution desubstitute(const QString& digits, const Checkerboard& board, Blanks blanks)
{
    Desubstitution result;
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
            add(digits.mid(i, 1), kUnknown);
        } else {
            const int row = digit == blanks.first ? 0 : 1;
            add(digits.mid(i, 2), board.lowerRows[std::size_t(row * kBoardColumns + digitValue(digits[i + 1]))]);
            ++i;
        }
    }
    return result;
}

} // namespace cipher
