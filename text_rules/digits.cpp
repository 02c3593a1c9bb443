/*
 * Does digit arithmetic and ranking on texts. The two Mod10 functions pass their operands through
 * digitOperand, which ends the program on a number outside 0 to 9. Both ways of ranking walk the
 * symbols in rank order and scan the whole row for each; rankDigits takes its ranks from
 * keyOrderRanks and only changes how they are written.
 */
#include "text_rules/digits.h"

#include "text_rules/conversion.h"


namespace text_rules {

namespace {

// An operand is the text of one cell or one character: a non-number is the user's (the
// conversion error), a number beyond one digit can only be a caller's fault.
int digitOperand(const QString& text, const char* rule)
{
    const int value = toInteger(text);
    if (value < 0 || value > 9)
        qFatal("%s takes one-digit operands, not '%s'", rule, qUtf8Printable(text));
    return value;
}

} // namespace

QString AddDigitsMod10(const QString& first, const QString& second)
{
    const int sum = digitOperand(first, "AddDigitsMod10") + digitOperand(second, "AddDigitsMod10");
    return QString::number(sum % 10);
}

QString SubtractDigitsMod10(const QString& minuend, const QString& subtrahend)
{
    const int m = digitOperand(minuend, "SubtractDigitsMod10");
    const int s = digitOperand(subtrahend, "SubtractDigitsMod10");
    // Adding 10 keeps the left side of % from going negative: 3 - 7 gives -4, then 6.
    return QString::number((m - s + 10) % 10);
}

QString rankText(int rank)
{
    return QString::number(rank % 10);
}

std::vector<std::optional<QString>> rankLetters(const QStringList& row, const QString& alphabet)
{
    std::vector<std::optional<QString>> ranks(std::size_t(row.size()));
    int counter = 1;
    for (const QChar letter : alphabet) {
        // The counter runs on across letters: in the row B, A, B the A gets 1 and the two B get 2
        // and 3.
        for (std::size_t i = 0; i < ranks.size(); ++i) {
            if (row[qsizetype(i)] == QString(letter))
                ranks[i] = rankText(counter++);
        }
    }
    return ranks;
}

std::vector<int> keyOrderRanks(const QStringList& row)
{
    std::vector<int> ranks(std::size_t(row.size()), 0);
    int counter = 1;
    for (int pass = 1; pass <= 10; ++pass) {
        const QString digit(QChar(keyOrderDigit(pass)));
        for (qsizetype i = 0; i < row.size(); ++i) {
            // The row 3, 0, 3, 1 gets the ranks 2, 4, 3, 1, since the zero comes up only in pass
            // 10.
            if (row[i] == digit)
                ranks[std::size_t(i)] = counter++;
        }
    }
    return ranks;
}

std::vector<std::optional<QString>> rankDigits(const QStringList& row)
{
    const std::vector<int> ranks = keyOrderRanks(row);
    std::vector<std::optional<QString>> shown(ranks.size());
    for (std::size_t i = 0; i < ranks.size(); ++i) {
        // 0 marks a cell without a rank; the test keeps it apart from rank 10, which rankText
        // writes as "0".
        if (ranks[i] > 0)
            shown[i] = rankText(ranks[i]);
    }
    return shown;
}

} // namespace text_rules
