/*
 * Turns Russian text into digits and back over a board whose header changes with the key block.
 * For encoding, russianSymbols splits the text into symbols, withStartMarker turns them round at a
 * place canBeginAt allows, and russianCodes looks each one up. russianDesubstitute reverses the
 * lookup, and readingOrder undoes the turn. Both directions need the same board, laid from the
 * same header; no state is kept between calls.
 */
#include "cipher/russian_board.h"

#include "cipher/blank_positions.h"
#include "cipher/russian_text.h"
#include "text_rules/user_error.h"

namespace cipher {
namespace {

const QString kUnknown = QStringLiteral("?");

// The board's cells as the 1953 message was enciphered with them, row by row.
const std::array<QString, kRussianTopLetters> kTopLetters = {
    QStringLiteral("С"), QStringLiteral("Н"), QStringLiteral("Е"), QStringLiteral("Г"),
    QStringLiteral("О"), QStringLiteral("П"), QStringLiteral("А")};
// The index fixes the code: index / 10 picks the row label, index % 10 the column header.
// russianSymbols never yields "п/л" or "пвт"; they appear only when digits are decoded.
const std::array<QString, kRussianLowerCells> kLowerSymbols = {
    QStringLiteral("Б"), QStringLiteral("Ж"), QStringLiteral("."),   QStringLiteral("К"), QStringLiteral("№"),
    QStringLiteral("Р"), QStringLiteral("Ф"), QStringLiteral("Ч"),   QStringLiteral("Ы"), QStringLiteral("Ю"),
    QStringLiteral("В"), QStringLiteral("З"), QStringLiteral(","),   QStringLiteral("Л"), kNumberSign,
    QStringLiteral("Т"), QStringLiteral("Х"), QStringLiteral("Ш"),   QStringLiteral("Ь"), QStringLiteral("Я"),
    QStringLiteral("Д"), QStringLiteral("И"), QStringLiteral("п/л"), QStringLiteral("М"), kStartSign,
    QStringLiteral("У"), QStringLiteral("Ц"), QStringLiteral("Щ"),   QStringLiteral("Э"), QStringLiteral("пвт")};

// Takes ASCII digits only, whereas QChar::isDigit also accepts those of other scripts.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// The letters the board has no cell for, written as the nearest one it has.
QChar boardLetter(QChar capital)
{
    // Decoding cannot undo this: a Й comes back as И.
    switch (capital.unicode()) {
    case u'Ё': return QChar(u'Е');
    case u'Й': return QChar(u'И');
    case u'Ъ': return QChar(u'Ь');
    default: return capital;
    }
}

// Characters outside the Russian alphabet stay as they are, so in the keyword check a Latin
// look-alike or a blank makes the comparison fail.
QString russianCapitals(const QString& text)
{
    QString capitals;
    for (const QChar c : text) {
        const QChar capital = russianCapital(c);
        capitals += capital.isNull() ? c : capital;
    }
    return capitals;
}

} // namespace

void checkRussianBoardKeyword(const QString& keyword)
{
    if (russianCapitals(keyword) != kHayhanenKeyword)
        throw text_rules::UserError(text_rules::ErrorCode::RussianKeywordOnly, kHayhanenKeyword, keyword);
}

QString russianBoardHeader(const QString& lastBlockRow)
{
    // The same ranking that gives the blank computation its position digits.
    return positionDigits(lastBlockRow);
}

RussianCheckerboard layRussianCheckerboard(const QString& header)
{
    RussianCheckerboard board;
    board.header = header;
    for (int column = 0; column < kRussianTopLetters; ++column)
        board.topRow[std::size_t(column)] = kTopLetters[std::size_t(column)];
    // The three headers without a top letter become row labels. With ten different digits no
    // one-digit code can then equal the first digit of a two-digit code, which lets the decoder
    // split the digits without separators.
    board.rowLabels = header.mid(kRussianTopLetters);
    board.lowerRows = kLowerSymbols;
    return board;
}

QStringList russianSymbols(const QString& text)
{
    QStringList symbols;
    bool inNumber = false;
    for (const QChar c : text) {
        // Every change between digit and non-digit puts in a sign: "12,5" becomes н/ц 1 2 н/ц ,
        // н/ц 5 н/ц.
        if (isDigit(c) != inNumber) {
            symbols << kNumberSign;
            inNumber = !inNumber;
        }
        if (inNumber || c == u'.' || c == u',' || c == u'№')
            symbols << QString(c);
        else if (const QChar capital = russianCapital(c); !capital.isNull())
            symbols << QString(boardLetter(capital));
    }
    // A number at the very end meets no further character to close it.
    if (inNumber)
        symbols << kNumberSign;
    return symbols;
}

bool canBeginAt(const QStringList& symbols, int begin)
{
    // Position 0 is allowed even for an empty list.
    if (begin < 0 || (begin > 0 && begin >= symbols.size()))
        return false;
    // Inside a number an odd count of н/ц stands before it.
    return symbols.mid(0, begin).count(kNumberSign) % 2 == 0;
}

QStringList withStartMarker(const QStringList& symbols, int begin)
{
    // The general form below would put the marker at the end here.
    if (begin == 0)
        return QStringList{kStartSign} + symbols;
    return symbols.mid(begin) + QStringList{kStartSign} + symbols.mid(0, begin);
}

// Under header 5961734082 the row labels are 0, 8 and 2: С gets 5, Д (cell 20) gets 25 and н/ц
// (cell 14) gets 87, so the number 12 becomes 8711122287.
QString russianCodes(const QStringList& symbols, const RussianCheckerboard& board)
{
    QString digits;
    for (const QString& symbol : symbols) {
        if (symbol.size() == 1 && isDigit(symbol[0])) {
            digits += QString(kNumberDigitRepeat, symbol[0]);
            continue;
        }
        for (int column = 0; column < kBoardColumns; ++column) {
            if (board.topRow[std::size_t(column)] == symbol)
                digits += board.header[column];
        }
        for (int cell = 0; cell < kRussianLowerCells; ++cell) {
            if (board.lowerRows[std::size_t(cell)] == symbol)
                digits += board.rowLabels[cell / kBoardColumns] + board.header[cell % kBoardColumns];
        }
    }
    return digits;
}

std::vector<DecodedSymbol> russianDesubstitute(const QString& digits, const RussianCheckerboard& board)
{
    std::vector<DecodedSymbol> symbols;
    const qsizetype count = digits.size();
    bool numberMode = false;
    qsizetype i = 0;
    while (i < count) {
        const QString three = digits.mid(i, kNumberDigitRepeat);
        // Triples are tried before the board, or 111 would be read as letters. The closing н/ц is
        // not mistaken for one, as its two digits are different headers.
        if (numberMode && three.size() == kNumberDigitRepeat && isDigit(three[0]) &&
            three == QString(kNumberDigitRepeat, three[0])) {
            symbols.push_back({three, three.left(1)});
            i += kNumberDigitRepeat;
            continue;
        }
        const QChar digit = digits[i];
        const qsizetype row = isDigit(digit) ? board.rowLabels.indexOf(digit) : -1;
        QString code = digits.mid(i, 1);
        QString symbol = kUnknown;
        if (row < 0) {
            const qsizetype column = isDigit(digit) ? board.header.indexOf(digit) : -1;
            if (column >= 0 && !board.topRow[std::size_t(column)].isEmpty())
                symbol = board.topRow[std::size_t(column)];
        } else if (i + 1 < count && isDigit(digits[i + 1])) {
            code = digits.mid(i, 2);
            const qsizetype column = board.header.indexOf(digits[i + 1]);
            if (column >= 0)
                symbol = board.lowerRows[std::size_t(row * kBoardColumns + column)];
        }
        if (symbol == kNumberSign)
            numberMode = !numberMode;
        symbols.push_back({code, symbol});
        // The code holds one or two characters, so the loop moves on even after a "?".
        i += code.size();
    }
    return symbols;
}

QStringList symbolTexts(const std::vector<DecodedSymbol>& symbols)
{
    QStringList texts;
    texts.reserve(qsizetype(symbols.size()));
    for (const DecodedSymbol& symbol : symbols)
        texts << symbol.symbol;
    return texts;
}

// Keeps the order given, unlike readableText, which starts after н/т.
QString shownText(const QStringList& symbols)
{
    QString text;
    for (const QString& symbol : symbols) {
        if (symbol != kNumberSign && symbol != kStartSign)
            text += symbol;
    }
    return text;
}

std::vector<int> readingOrder(const QStringList& symbols)
{
    // Without н/т this is -1, so the steps run from place 0. With н/т at place 2 of 5 the places
    // are 3, 4, 0, 1 and lastly 2, the marker itself, which is skipped. An empty list never
    // reaches the modulo.
    const int start = int(symbols.indexOf(kStartSign));
    std::vector<int> order;
    for (int step = 1; step <= int(symbols.size()); ++step) {
        const int place = (start + step) % int(symbols.size());
        if (symbols[place] != kNumberSign && symbols[place] != kStartSign)
            order.push_back(place);
    }
    return order;
}

QString readableText(const QStringList& symbols)
{
    QString text;
    for (int place : readingOrder(symbols))
        text += symbols[place];
    return text;
}

} // namespace cipher
