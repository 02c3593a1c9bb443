/*
 * Carries a message and its key material through a checkerboard and two transpositions, as free
 * functions that keep no state between calls, so a test can check each stage alone. On the key
 * side, deriveKeys yields a chain block whose row 5 suits computedBlanks and then buildBoard,
 * while key1 and key2 drive the transpositions. On the text side, cleanMessage, encode, fillUp,
 * transposeColumns, triangleTransposition and withIndicator follow one another, each working on
 * the output of the one before.
 */
#include "tests/whole_procedure/vic_reference.h"

#include <QList>
#include <QRandomGenerator>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace vic_reference {

namespace {

constexpr int kTextViewCells = 625;
// Indexed by digit value, so the order must stay 0 to 9. The words hold capital letters alone,
// which keeps cleaned text within the board's alphabet.
const char* const kNumberWords[] = {"NULL", "EINS", "ZWO", "DREI", "VIER", "FUENF", "SECHS", "SIEBEN", "ACHT", "NEUN"};
// Zero stands last because it counts as ten; the key read-out and both transpositions scan in this
// order.
const QString kKeyDigitOrder = QStringLiteral("1234567890");

// What a letter, digit or umlaut becomes in both cleanings; nullopt for everything else.
std::optional<QString> letterReplacement(QChar c)
{
    char16_t u = c.unicode();
    // Folds ASCII letters only; the umlauts lie outside this range and are matched in both cases
    // by the switch.
    if (u >= u'a' && u <= u'z')
        u = char16_t(u - u'a' + u'A');
    if (u >= u'A' && u <= u'Z')
        return QString(QChar(u));
    if (u >= u'0' && u <= u'9')
        return QString::fromLatin1(kNumberWords[u - u'0']);
    switch (u) {
    case 0xC4:
    case 0xE4:
        return QStringLiteral("AE");
    case 0xD6:
    case 0xF6:
        return QStringLiteral("OE");
    case 0xDC:
    case 0xFC:
        return QStringLiteral("UE");
    case 0xDF:
        return QStringLiteral("SZ");
    default:
        return std::nullopt;
    }
}

int digit(QChar c) { return c.unicode() - u'0'; }
QChar digitChar(int d) { return QChar(u'0' + d % 10); }

// Places 1..n of the keys in ascending order, equal keys from left to right.
template <typename Key>
QList<int> places(const QList<Key>& keys)
{
    // Key positions from smallest to largest, which the last loop inverts into places: keys 5, 2,
    // 5 give order 1, 0, 2 and places 2, 1, 3.
    QList<int> order(keys.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[a] < keys[b]; });
    QList<int> place(keys.size());
    for (int i = 0; i < order.size(); ++i)
        place[order[i]] = i + 1;
    return place;
}

// Ranks of ten digits with 0 counting as ten, each rank as a digit (10 -> 0).
QList<int> digitRanks(const QList<int>& digits)
{
    QList<int> keys;
    for (const int d : digits)
        keys.push_back(d == 0 ? 10 : d);
    QList<int> ranks = places(keys);
    for (int& rank : ranks)
        rank %= 10;
    return ranks;
}

// Ten letters yield each digit 0 to 9 once, the tenth place becoming 0, and equal letters rank
// from left to right.
QList<int> letterRanks(const QString& letters)
{
    QList<char16_t> keys;
    for (const QChar c : letters)
        keys.push_back(c.unicode());
    QList<int> ranks = places(keys);
    for (int& rank : ranks)
        rank %= 10;
    return ranks;
}

} // namespace

QString cleanMessage(const QString& message)
{
    QString cleaned;
    for (const QChar c : message) {
        // The line feed is dropped further down, so a line break leaves a single slash: "Ab 1" and
        // a line break become "AB/EINS/".
        if (c == u'\r' || c == u' ')
            cleaned += u'/';
        else if (c == u'.' || c == u'/')
            cleaned += c;
        else if (const auto replacement = letterReplacement(c))
            cleaned += *replacement;
    }
    return cleaned;
}

QString cleanPhrase(const QString& phrase)
{
    QString cleaned;
    for (const QChar c : phrase) {
        if (const auto replacement = letterReplacement(c))
            cleaned += *replacement;
    }
    return cleaned;
}

QString dateString(int day, int month, const QString& year)
{
    return QString(digitChar(day % 10)) + digitChar(month % 10) + year;
}

Keys deriveKeys(const KeyMaterial& material)
{
    const QString phrase = cleanPhrase(material.phrase);

    // Difference of random number and date, extended by adding the digits five and four back.
    QList<int> extended;
    // Subtracts digit by digit without borrowing; adding 10 keeps the remainder from going
    // negative, so 3 minus 8 gives 5.
    for (int i = 0; i < 5; ++i)
        extended.push_back((digit(material.randomNumber[i]) - digit(material.date[i]) + 10) % 10);
    for (int i = 5; i < 10; ++i)
        extended.push_back((extended[i - 5] + extended[i - 4]) % 10);

    const QList<int> leftRanks = letterRanks(phrase.mid(0, 10));
    const QList<int> rightRanks = letterRanks(phrase.mid(10, 10));

    // The right half's columns are labelled 1..9, 0: digit d stands over column (d + 9) mod 10.
    QList<int> recoded;
    for (int c = 0; c < 10; ++c) {
        // Left rank 7 and extended digit 4 sum to 1, which picks the first right rank; a sum of 0
        // picks the tenth.
        const int sum = (leftRanks[c] + extended[c]) % 10;
        recoded.push_back(rightRanks[(sum + 9) % 10]);
    }
    const QList<int> columnOrder = digitRanks(recoded);

    // One lagged sequence: the recoded row, then every digit the sum of those ten and nine back.
    QList<int> sequence = recoded;
    for (int n = 10; n < 60; ++n)
        sequence.push_back((sequence[n - 10] + sequence[n - 9]) % 10);

    // -1 marks a cell not written. Row 0 receives the column order, not the recoded row that
    // starts the sequence.
    QList<int> cells(110, -1);
    for (int c = 0; c < 10; ++c)
        cells[c] = columnOrder[c];
    for (int n = 10; n < 60; ++n)
        cells[n] = sequence[n];
    // From agent 17 the keys could need 2 * (17 + 9) = 52 digits, more than the 50 in five rows.
    // Ten rows give 100, enough for 2 * (25 + 9) = 68.
    const bool extendedBlock = material.agent > 16;
    if (extendedBlock) {
        // Starting at 50 replaces row 5 as well; its first digit is the sum of the last two in row
        // 4.
        for (int k = 50; k < 110; ++k)
            cells[k] = (cells[k - 2] + cells[k - 1]) % 10;
    }

    Keys keys;
    for (const int cell : cells)
        keys.chain += cell < 0 ? QChar(u'?') : digitChar(cell);

    const int lastCell = extendedBlock ? 99 : 59;
    // The last two digits of row 5, or of row 9 in the extended block, lengthen the keys: agent 12
    // with digits 3 and 8 gives 15 and 20.
    const int length1 = material.agent + cells[lastCell - 1];
    const int length2 = material.agent + cells[lastCell];
    const int rowsPerColumn = extendedBlock ? 10 : 5;
    for (const QChar rank : kKeyDigitOrder) {
        // The column order holds each digit once, so the search always succeeds.
        const int column = int(std::find(columnOrder.begin(), columnOrder.end(), digit(rank)) - columnOrder.begin());
        for (int row = 1; row <= rowsPerColumn; ++row)
            keys.readOut += digitChar(cells[row * 10 + column]);
    }
    keys.key1 = keys.readOut.left(length1);
    keys.key2 = keys.readOut.mid(length1, length2);
    return keys;
}

std::pair<int, int> computedBlanks(const QString& chainRow5)
{
    QList<int> base;
    for (const QChar c : chainRow5)
        base.push_back(digit(c));
    const QList<int> ranks = digitRanks(base);
    QList<int> sums;
    for (int j = 0; j < 10; ++j)
        sums.push_back((base[j] + ranks[j]) % 10);
    const int last = sums[9];
    // Walks left until a sum differs from the last one, so the blanks are distinct unless all ten
    // sums agree. Sums ending in 4, 7, 7 give 4 and 7.
    int other = last;
    for (int j = 8; j >= 0 && other == last; --j)
        other = sums[j];
    // std::minmax returns references to these locals; the declared return type copies them in
    // time, so it must not become auto.
    return std::minmax(last, other);
}

std::pair<int, int> blankSpinnerPositions(std::pair<int, int> computed)
{
    // Of two distinct sorted digits, only a first 0 or a second 1 moves: 0 and 1 become 1 and 2.
    return {std::clamp(computed.first, 1, 8), std::clamp(computed.second, 2, 9)};
}

Board buildBoard(const QString& keyword, int first, int second, bool revers)
{
    QString letters;
    for (const QChar c : keyword) {
        if (letters.size() < 8 && !letters.contains(c))
            letters += c;
    }

    Board board;
    board.first = first;
    board.second = second;
    int column = 0;
    for (const QChar c : letters) {
        // A loop, so that adjacent blanks are both skipped: with blanks 3 and 4 the fourth letter
        // lands in column 5.
        while (column == first || column == second)
            ++column;
        board.top[std::size_t(column++)] = QString(c);
    }

    QString rest;
    for (char16_t c = u'A'; c <= u'Z'; ++c) {
        if (!letters.contains(QChar(c)))
            rest += QChar(c);
    }
    // Eight keyword letters leave 18 others, which with these two signs fill the 20 lower cells
    // exactly.
    rest += QStringLiteral("./");
    for (int k = 0; k < 20; ++k)
        board.lower[std::size_t(k)] = QString(rest[revers ? 19 - k : k]);
    return board;
}

QString encode(const QString& cleaned, const Board& board)
{
    QString digits;
    for (const QChar c : cleaned) {
        const QString symbol(c);
        // Blank columns hold empty texts, which a one-character symbol never matches.
        const auto top = std::find(board.top.begin(), board.top.end(), symbol);
        const auto lower = std::find(board.lower.begin(), board.lower.end(), symbol);
        if (top != board.top.end())
            digits += QString::number(top - board.top.begin());
        else if (lower != board.lower.end()) {
            const int k = int(lower - board.lower.begin());
            // Lower cell 13 becomes the second blank followed by 3. A character found in neither
            // part is copied unchanged.
            digits += QString::number(k < 10 ? board.first : board.second) + QString::number(k % 10);
        } else
            digits += c;
    }
    return digits;
}

QString fixedFillPattern() { return QStringLiteral("5279143976438"); }

QString randomFillPattern(quint32 seed, int textViewFills)
{
    QRandomGenerator generator(seed);
    // These draws are discarded to move the generator past the text view letters, so their number
    // and bound must match: two fills skip 1250.
    for (int i = 0; i < kTextViewCells * textViewFills; ++i)
        generator.bounded(26u);
    QString pattern;
    for (int i = 0; i < 10; ++i)
        pattern += digitChar(int(generator.bounded(10u)));
    return pattern;
}

QString textViewLetters(quint32 seed, int fill)
{
    QRandomGenerator generator(seed);
    QString letters;
    // Fills count from 0, and earlier ones must be drawn too: fill 1 keeps letters 626 to 1250.
    for (int i = 0; i < kTextViewCells * (fill + 1); ++i)
        letters += QChar(u'A' + int(generator.bounded(26u)));
    return letters.right(kTextViewCells);
}

QString fillUp(const QString& digits, const QString& pattern)
{
    // A length already divisible by five gains five more digits, so something is always appended.
    return digits + pattern.left(5 - int(digits.size()) % 5);
}

Transposed transposeColumns(const QString& digits, const QString& key1)
{
    const int width = int(key1.size());
    // Rounds up for a partly filled last row; key1 must not be empty, as its length is the
    // divisor.
    const int rows = (int(digits.size()) + width - 1) / width;
    QList<QString> columns(width, QString(rows, u'?'));
    for (int p = 0; p < digits.size(); ++p)
        columns[p % width][p / width] = digits[p];

    QString key = key1;
    int target = 0;
    for (const QChar d : kKeyDigitOrder) {
        // Swapping can reverse equal key digits, so a stable sort would differ: key 221 over
        // columns A, B, C gives C, B, A, not C, A, B.
        for (int j = target; j < width; ++j) {
            if (key[j] == d) {
                std::swap(key[target], key[j]);
                std::swap(columns[target], columns[j]);
                ++target;
            }
        }
    }

    Transposed result{key, {}};
    // Cuts each column at its first "?", leaving out the unfilled cell of a short last row.
    for (const QString& column : columns)
        result.readOut += column.section(u'?', 0, 0);
    return result;
}

QString groupsOfFive(const QString& text)
{
    QStringList groups;
    for (qsizetype i = 0; i < text.size(); i += 5)
        groups << text.mid(i, 5);
    return groups.join(u' ');
}

QStringList triangleRows(const QString& key2, int rows)
{
    const int width = int(key2.size());
    QStringList matrix;
    for (int r = 0; r < rows; ++r)
        matrix << QString(width, u'.');

    // Each key column starts a triangle that loses one cell on the left per row, then one row
    // stays unmarked. With width 5 and the lowest digit in column 3, rows 1 to 3 are marked and
    // the next triangle starts in row 5.
    int start = 1;
    for (const QChar d : kKeyDigitOrder) {
        for (int j = 1; j <= width; ++j) {
            if (key2[j - 1] != d || start > rows)
                continue;
            for (int m = 0; m <= width - j; ++m) {
                for (int column = j + m; column <= width; ++column)
                    matrix[start - 1][column - 1] = u'#';
                ++start;
                if (start - 1 == rows)
                    break;
            }
            start = start <= rows ? start + 1 : rows;
        }
    }
    return matrix;
}

} // namespace vic_reference

namespace vic_reference {

std::optional<QString> triangleTransposition(const QString& digits, const QString& key2)
{
    const int width = int(key2.size());
    const int count = int(digits.size());
    const int rows = (count + width - 1) / width;
    // Must come before the marks are read, since they cover just 50 rows.
    if (rows > 50)
        return std::nullopt;
    const QStringList marks = triangleRows(key2);

    // Written cells by (row, column): first the unmarked ones row by row, then the marked ones.
    QList<QString> matrix(rows * width);
    // Runs on through both passes, so the marked cells take up the digits where the unmarked ones
    // stopped.
    int next = 0;
    for (const QChar wanted : {u'.', u'#'}) {
        for (int cell = 0; cell < count; ++cell) {
            if (marks[cell / width][cell % width] == wanted)
                matrix[cell] = digits.at(next++);
        }
    }

    QString readOut;
    for (const QChar d : kKeyDigitOrder) {
        for (int column = 0; column < width; ++column) {
            if (key2[column] != d)
                continue;
            // Stopping at count skips the empty cells of a short last row.
            for (int cell = column; cell < count; cell += width)
                readOut += matrix[cell];
        }
    }
    return readOut;
}

QString withIndicator(const QString& digits, const QString& indicator, int sixthDateDigit)
{
    QStringList groups = groupsOfFive(digits).split(u' ', Qt::SkipEmptyParts);
    // With 12 groups and D = 3 the indicator goes in at index 10, leaving two groups after it.
    const int fromEnd = sixthDateDigit == 0 ? 10 : sixthDateDigit;
    // D-th from the end: D - 1 groups follow it.
    groups.insert(std::max<qsizetype>(0, groups.size() - (fromEnd - 1)), indicator);
    return groups.join(u' ');
}

} // namespace vic_reference
