#pragma once

#include "cipher/blank_positions.h"
#include "cipher/checkerboard.h"
#include "cipher/indicator.h"
#include "cipher/key_derivation.h"
#include "cipher/message_ends.h"
#include "cipher/russian_board.h"
#include "cipher/substitution.h"
#include "cipher/table_rules.h"
#include "cipher/variant.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <variant>
#include <vector>

// The whole cipher in both directions, step by step, under the rules of a variant. Every
// function that takes user input throws text_rules::UserError with the code of the first
// thing that is wrong, before it produces anything.
namespace cipher {

// The longest cleaned message, as long as the main window's text view.
inline constexpr int kLongestCleanedText = 625;

struct KeyMaterial {
    QString keyword;       // on the Russian board only its own, СНЕГОПАД
    QString date;          // the six-digit date string: last digit of day and month, the year
    QString randomNumber;  // five digits; encoding only, decoding takes the indicator group
    QString phrase;        // as typed; must clean to at least 20 letters of the rules' alphabet
    QString agentNumber;   // a whole number from 10 to 25, as text
    // The keyword board's alone; the Russian board does not look at them.
    std::optional<Blanks> blanks; // nullopt: computed from the chain block
    RestDirection direction = RestDirection::Forward;
};

// The digits of a cipher text; white space between them (blanks, non-breaking blanks, tabs,
// line breaks) is dropped.
// Refused: any other character (named with its position), a digit count that is not a
// multiple of five, fewer than two groups.
QString cipherTextDigits(const QString& cipherText);

// The date's sixth digit, which places the indicator group; refused unless six digits.
int sixthDateDigit(const QString& date);

// Checks everything of the key material the rules use except the random number, which only
// encoding uses: the keyword, the date, the phrase, the agent number and, on the keyword
// board, the blank positions.
void checkKeyMaterial(const Rules& rules, const KeyMaterial& material);

// The keyword board: its blank positions (set, or computed from the block) and the board
// laid with them in the rest direction.
struct BoardChoice {
    std::optional<BlankComputation> computation; // when computed
    Blanks blanks;
    RestDirection direction = RestDirection::Forward;
    Checkerboard board;
};

using Board = std::variant<BoardChoice, RussianCheckerboard>;

// The digits of the block's last row that set the widths under the 1953 schedule: x, its
// last digit, and y, the nearest digit left of it that differs; key 1 is agent number + y
// digits wide, key 2 agent number + x.
struct WidthDigits {
    QString x;
    QString y;
};

// The key derivation from the material and the random number (the indicator group), and
// the board laid with it. Under the 1953 schedule also refused when the block's last row
// is ten equal digits.
struct KeysAndBoard {
    KeyDerivation keys;
    std::optional<WidthDigits> widths; // when the schedule takes them from the last row
    Board board;
};
KeysAndBoard keysAndBoard(const Rules& rules, const KeyMaterial& material, const QString& randomNumber);

// One transposition table as a window shows it.
struct TableWorking {
    QString key;
    std::vector<int> ranks;       // the key sequenced, when the rules sort by key order
    int rows = 0;                 // as many as the digits take
    QString cells;                // the digits row by row; the last row may be short
    std::vector<bool> inTriangle; // the table's height * key width, row by row; empty for the first table
};

// One transposition done or undone: the table as it stands filled, and the text that comes
// out of it.
struct Transposition {
    TableWorking table;
    QString text;
    std::pair<TableWorking, QString> parts() const { return {table, text}; }
};

// The two transpositions and their inverses, with the rules' column sort and table height;
// a fixed table refuses digits that need more than its 50 rows under the key.
Transposition firstTransposition(const Rules& rules, const QString& digits, const QString& key1);
Transposition secondTransposition(const Rules& rules, const QString& digits, const QString& key2);
Transposition undoSecondTransposition(const Rules& rules, const QString& digits, const QString& key2);
Transposition undoFirstTransposition(const Rules& rules, const QString& digits, const QString& key1);

// What the board reads from code digits: the symbols with the digits each came from, and the
// text. On the keyword board that is the cleaned text followed by what the fill gives; on
// the Russian board the text from the start marker on, then what came before it.
struct PlainText : Desubstitution {
    std::optional<int> startMarker; // where н/т stands among the symbols: the real beginning
    std::vector<int> symbolOfCharacter; // for each character of the text, the symbol it was read from
};
PlainText readThrough(const Board& board, const QString& digits);

// The code digits with their fill, the keys with the board and the finished message are
// the shared parts.
struct Encoding : FilledCode, KeysAndBoard, FinishedGroups {
    QStringList symbols;        // the text as board symbols
    QString cleanedText;        // the symbols as the reader gets them back, without н/ц and н/т
    int begin = 0;              // the symbol the sender began with
    QStringList enciphered;     // the symbols in enciphering order, the start marker among them
    TableWorking firstTable;    // the filled digits row by row under key 1
    QString firstTransposition; // read out column by column in the rules' sort
    TableWorking secondTable;   // that written in outside the triangles, then inside
    QString secondTransposition;
};

// Encodes a message as typed; fillPattern is the fixed pattern or ten random digits (refused
// unless at least five digits). On the keyword board the message is refused when empty, when
// its cleaned text has no letter, or when it is longer than the main window's text view; line
// breaks are expected as carriage return + line feed, as the main window's memo has them. A
// message whose digits do not fit a fixed table is refused with tableOverflowText.
// On the Russian board the message becomes russianSymbols, refused when empty or without a
// symbol of the board; the sender begins at symbol `begin` (not inside a number; 0 puts the
// start marker first). The keyword board has no start marker and begins at the first.
Encoding encode(const Rules& rules, const KeyMaterial& material, const QString& message,
                const QString& fillPattern = fixedFillPattern(), int begin = 0);

// The same from board symbols, which may hold what no typed text gives (п/л, пвт). The
// Russian board refuses an empty list.
Encoding encodeSymbols(const Rules& rules, const KeyMaterial& material, const QStringList& symbols,
                       const QString& fillPattern = fixedFillPattern(), int begin = 0);

// The opened cipher text, the keys with the board and the tables are the shared parts.
struct Decoding : OpenedCipherText, KeysAndBoard {
    TableWorking secondTable;   // the message digits written column by column in key order
    QString firstTransposition; // read back outside the triangles, then inside
    TableWorking firstTable;    // that written column by column in the rules' sort under key 1
    QString filledDigits;       // read row by row: the code digits and the fill
    PlainText text;
};

// Decodes a cipher text, with the indicator group as the random number.
Decoding decode(const Rules& rules, const KeyMaterial& material, const QString& cipherText);

} // namespace cipher
