#pragma once

#include "cipher/checkerboard.h"
#include "cipher/substitution.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

// The Russian checkerboard of the 1953 variant: seven letters in the top row, three lower
// rows, and the column headers taken from the key block, so every message gets its own codes.
namespace cipher {

// Number mode on and off: each digit in between is written three times.
inline const QString kNumberSign = QStringLiteral("н/ц");
// Where the message really starts when the sender began in the middle.
inline const QString kStartSign = QStringLiteral("н/т");

// The word the board's top row was taken from: its first seven letters.
inline const QString kHayhanenKeyword = QStringLiteral("СНЕГОПАД");

inline constexpr int kRussianLowerRows = 3;
inline constexpr int kRussianLowerCells = kRussianLowerRows * kBoardColumns;
inline constexpr int kRussianTopLetters = 7;
// Each digit of a number is written this many times in number mode.
inline constexpr int kNumberDigitRepeat = 3;

struct RussianCheckerboard {
    QString header;                                   // the ten column headers, left to right
    std::array<QString, kBoardColumns> topRow;        // С Н Е Г О П А, then three blank columns
    QString rowLabels;                                // the headers of the blank columns, in order
    std::array<QString, kRussianLowerCells> lowerRows; // row * 10 + column
};

// The column headers: the block's last row sequenced (ranked in key order 1, ..., 9, 0,
// equal digits from left to right), each rank written mod 10.
QString russianBoardHeader(const QString& lastBlockRow);

// The board has only its own keyword: refuses any other, in capitals or small letters alike.
void checkRussianBoardKeyword(const QString& keyword);

// The board under a header of ten different digits.
RussianCheckerboard layRussianCheckerboard(const QString& header);

// The text as board symbols: letters in capitals with Ё as Е, Й as И and Ъ as Ь; ". , №"
// kept; each number (a run of digits) one symbol per digit between two н/ц; everything else
// dropped.
QStringList russianSymbols(const QString& text);

// Whether the enciphered text may begin at symbol `begin`: not inside a number.
bool canBeginAt(const QStringList& symbols, int begin);

// The symbols as the sender enciphers them when beginning at symbol `begin`: from there to
// the end, н/т, then the symbols before it. Beginning at 0 puts н/т first.
QStringList withStartMarker(const QStringList& symbols, int begin);

// The codes of the symbols one after the other: a top-row letter is its column's header, a
// lower-row symbol its row label and its column's header; between two н/ц each digit is
// written three times. A symbol on no cell gives nothing.
QString russianCodes(const QStringList& symbols, const RussianCheckerboard& board);

// The inverse, symbol by symbol with the digits each came from. In number mode three equal
// digits are one digit of the number. A lone row label at the end gives "?".
std::vector<DecodedSymbol> russianDesubstitute(const QString& digits, const RussianCheckerboard& board);

// The symbols without their codes.
QStringList symbolTexts(const std::vector<DecodedSymbol>& symbols);

// The symbols as one text in their order, without н/ц and н/т.
QString shownText(const QStringList& symbols);

// The places of the symbols a reader takes, in the order taken: from the first н/т on, then
// those before it; н/ц and н/т left out. Without н/т, the symbols in their order.
std::vector<int> readingOrder(const QStringList& symbols);

// The text a reader sees: the symbols in reading order, as one text.
QString readableText(const QStringList& symbols);

} // namespace cipher
