#pragma once

#include "cipher/russian_board.h"
#include "cipher/vic.h"

#include <QString>
#include <QStringList>

#include <vector>

// The historical variant "Häyhänen 1953", both directions, step by step: a Russian phrase,
// key widths from the block's last row, sequenced keys, tables as tall as the message needs,
// the Russian checkerboard with number mode and a start marker. Everything else is the
// program's own rule. Every function that takes user input throws CipherError with the
// German message of the first thing that is wrong, before it produces anything.
namespace cipher {

// The word the board's top row was taken from: its first seven letters.
inline const QString kHayhanenKeyword = QStringLiteral("СНЕГОПАД");

struct HayhanenKeys {
    // The main window's derivation with the Russian phrase and ranks; its key lengths and
    // keys are those of the widths rule.
    KeyDerivation derivation;
    QString widthDigitX;        // the last digit of the block's last row: width 2 = agent + x
    QString widthDigitY;        // the nearest digit left of it that differs: width 1 = agent + y
    std::vector<int> key1Ranks; // each key sequenced: ranks 1 ... n in key order 1, ..., 9, 0,
    std::vector<int> key2Ranks; // equal digits from left to right
};

// The same checks as deriveKeys with a Russian phrase; also refuses a block whose last row
// is ten equal digits.
HayhanenKeys deriveHayhanenKeys(const QString& date, const QString& randomNumber, const QString& phrase,
                                int agentNumber);

// The key material the variant uses: keyword (only СНЕГОПАД), date, Russian phrase, agent
// number; the blank positions and the direction have no meaning here and are not looked at.
void checkHayhanenMaterial(const KeyMaterial& material);

// One transposition table as a window shows it.
struct TableWorking {
    QString key;
    std::vector<int> ranks;       // the key sequenced: the columns are taken in this order
    int rows = 0;                 // as many as the digits need
    QString cells;                // the digits row by row; the last row may be short
    std::vector<bool> inTriangle; // rows * key width, row by row; empty for the first table
};

// The code digits with their fill and the finished message are the shared ends.
struct HayhanenEncoding : FilledCode, FinishedGroups {
    QStringList symbols;        // the text as board symbols, each number between two н/ц
    int begin = 0;              // the symbol the sender began with
    QStringList enciphered;     // the symbols in enciphering order, the start marker among them
    HayhanenKeys keys;
    RussianCheckerboard board;
    TableWorking firstTable;    // the filled digits row by row under key 1
    QString firstTransposition; // read out column by column in key order
    TableWorking secondTable;   // that written in outside the triangles, then inside
    QString secondTransposition;
};

// Encodes a Russian text (see russianSymbols), beginning at symbol `begin` (not inside a
// number; 0 puts the start marker first); fillPattern is the fixed pattern or ten random digits.
HayhanenEncoding encodeHayhanen(const KeyMaterial& material, const QString& message, int begin = 0,
                                const QString& fillPattern = fixedFillPattern());

// The same from board symbols, which may hold what no typed text gives (п/л, пвт).
HayhanenEncoding encodeHayhanenSymbols(const KeyMaterial& material, const QStringList& symbols, int begin = 0,
                                       const QString& fillPattern = fixedFillPattern());

// The opened cipher text is the shared head.
struct HayhanenDecoding : OpenedCipherText {
    HayhanenKeys keys;           // derived with the indicator as random number
    RussianCheckerboard board;
    TableWorking secondTable;    // the message digits written column by column in key order
    QString firstTransposition;  // read back outside the triangles, then inside
    TableWorking firstTable;     // that written column by column in key order under key 1
    QString filledDigits;        // read row by row: the code digits and the fill
    std::vector<DecodedSymbol> symbols; // the raw symbols with the digits they came from
    QString readableText;        // from the start marker on, then what came before it
};

HayhanenDecoding decodeHayhanen(const KeyMaterial& material, const QString& cipherText);

// The message of 1953 as found: 207 five-digit groups, ten to a line.
QString hollowNickelMessage();

// The key material it was enciphered with: date 03.09.1945, the phrase "Только слышно на
// улице где-то одинокая бродит гармонь", agent number 13, keyword СНЕГОПАД.
KeyMaterial hollowNickelKeyMaterial();

} // namespace cipher
