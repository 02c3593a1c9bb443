#pragma once

#include "cipher/blank_positions.h"
#include "cipher/checkerboard.h"
#include "cipher/indicator.h"
#include "cipher/key_derivation.h"
#include "cipher/message_ends.h"
#include "cipher/substitution.h"
#include "cipher/table_rules.h"

#include <QString>
#include <QStringList>

#include <optional>

// The whole cipher in both directions, step by step. Every function that takes user input
// throws CipherError with the German message of the first thing that is wrong, before it
// produces anything.
namespace cipher {

// The longest cleaned message, as long as the main window's text view.
inline constexpr int kLongestCleanedText = 625;

struct KeyMaterial {
    QString keyword;
    QString date;          // the six-digit date string: last digit of day and month, the year
    QString randomNumber;  // five digits; encoding only, decoding takes the indicator group
    QString phrase;        // as typed; must clean to at least 20 letters
    QString agentNumber;   // a whole number from 10 to 25, as text
    std::optional<Blanks> blanks; // nullopt: computed from the chain block
    RestDirection direction = RestDirection::Forward;
};

// The message in the cipher alphabet, refused when empty, when its cleaned text has no letter
// (only blanks, full stops or nothing), or when it is longer than the text view.
// Line breaks are expected as carriage return + line feed, as the main window's memo has them.
QString cleanMessage(const QString& message);

// The digits of a cipher text; white space between them (blanks, non-breaking blanks, tabs,
// line breaks) is dropped.
// Refused: any other character (named with its position), a digit count that is not a
// multiple of five, fewer than two groups.
QString cipherTextDigits(const QString& cipherText);

// The date's sixth digit, which places the indicator group; refused unless six digits.
int sixthDateDigit(const QString& date);

// Checks everything of the key material except the random number, which only encoding uses.
void checkKeyMaterial(const KeyMaterial& material);

// The key derivation from the material and the random number (the indicator group).
KeyDerivation deriveKeys(const KeyMaterial& material, const QString& randomNumber);

// The blank positions (set, or computed from the block) and the board laid with them.
struct BoardChoice {
    std::optional<BlankComputation> computation; // when computed
    Blanks blanks;
    Checkerboard board;
};
BoardChoice chooseBoard(const KeyMaterial& material, const KeyDerivation& keys);

// The two transpositions and their inverses; refused when the digits need more than the
// table's 50 rows under the key.
QString firstTransposition(const QString& digits, const QString& key1);
QString secondTransposition(const QString& digits, const QString& key2);
QString undoSecondTransposition(const QString& digits, const QString& key2);
QString undoFirstTransposition(const QString& digits, const QString& key1);

// The code digits with their fill and the finished message are the shared ends.
struct Encoding : FilledCode, FinishedGroups {
    QString cleanedText;
    KeyDerivation keys;
    BoardChoice board;
    QString firstTransposition;  // the first table's read-out: written into the triangle table
    QString secondTransposition; // the triangle table's read-out
};

// Refuses a fill pattern of fewer than five digits or with anything else in it.
void checkFillPattern(const QString& fillPattern);

// Encodes a message as typed; fillPattern is the fixed pattern or ten random digits. A
// message whose digits do not fit both tables is refused with tableOverflowText.
Encoding encode(const KeyMaterial& material, const QString& message, const QString& fillPattern = fixedFillPattern());

// The opened cipher text is the shared head.
struct Decoding : OpenedCipherText {
    KeyDerivation keys;          // derived with the indicator as random number
    BoardChoice board;
    QString firstTransposition;  // the triangle table undone: the first table's read-out
    QString filledDigits;        // the first table undone: code digits and fill
    Desubstitution text;         // the cleaned text, followed by what the fill digits give
};

Decoding decode(const KeyMaterial& material, const QString& cipherText);

} // namespace cipher
