#pragma once

#include <QString>
#include <QStringList>

// The key derivation: date, random number, phrase and agent number give the chain block and
// the two transposition keys. Every intermediate is kept, as the main window shows it.
namespace cipher {

// Above this agent number the chain block is extended to a hundred digits.
inline constexpr int kLargestShortBlockAgent = 16;
inline constexpr int kSmallestAgentNumber = 10;
inline constexpr int kLargestAgentNumber = 25;
// The phrase letters the derivation takes.
inline constexpr int kPhraseLetters = 20;

struct KeyDerivation {
    QString dateDigits;       // the six digits of the date string
    QString randomDigits;     // the five digits of the random number
    QString difference;       // random number minus date, digit by digit (first five date digits)
    QString extendedDigits;   // the difference extended to ten digits
    QString cleanedPhrase;    // the whole normalised phrase
    QString leftLetters;      // phrase letters 1 to 10
    QString rightLetters;     // phrase letters 11 to 20
    QString leftRanks;        // ranks of the left letters, "0" for 10
    QString rightRanks;       // ranks of the right letters
    QString sumRow;           // left ranks plus extended digits, mod 10
    QString recodedRow;       // each sum digit replaced by the right-half rank under its label
    QString columnOrder;      // ranks of the re-coded row: the chain block's column order
    bool extendedBlock = false; // agent number above 16: a hundred-digit block
    // The block below the column-order row, row by row: 50 digits, or 100 when extended (the
    // extension replacing the fifth row of the fifty).
    QString chainBlock;
    int firstKeyLength = 0;
    int secondKeyLength = 0;
    QString readOut;          // the block read column by column in column order, 50 or 100 digits
    QString key1;
    QString key2;

    // The last row of the block's first sixty cells (its fifth row, column-order row counted):
    // the digits the blank positions are computed from.
    QString blankBaseDigits() const { return chainBlock.mid(40, 10); }
    // The block's last row: its fifth, or its tenth when extended.
    QString lastBlockRow() const { return chainBlock.right(10); }
};

// The letters a phrase is taken in and ranked by: A to Z with German umlauts spelled out, or
// the Russian alphabet (the 1953 variant).
enum class PhraseAlphabet { German, Russian };

// The phrase in capitals of its alphabet, everything else dropped.
QString cleanedPhrase(const QString& phrase, PhraseAlphabet alphabet);

// Throws text_rules::UserError when the date is not six digits, the random number not five
// digits, the phrase gives fewer than 20 letters or the agent number lies outside 10 to 25.
KeyDerivation deriveKeys(const QString& date, const QString& randomNumber, const QString& phrase, int agentNumber);

// The same derivation with the phrase in the given alphabet; a variant with key lengths of
// its own cuts the keys anew (see cutKeys). Same checks.
KeyDerivation deriveBlock(const QString& date, const QString& randomNumber, const QString& phrase, int agentNumber,
                          PhraseAlphabet alphabet);

// The derivation as the main window works it, on a sheet that keeps what earlier presses
// wrote: inputs are taken as typed, and a cell they give nothing for (a date or random number
// too short, a random character that is no digit, a phrase short of letters) keeps its text
// and is read as it stands. The first text that is no number stops the derivation, with
// every line written so far.

// The sheet's cells that a derivation may read without writing them first; the date and
// random cells hold one character each.
struct KeySheet {
    QStringList dateDigits;   // 6 cells
    QStringList randomDigits; // 5 cells
    QStringList leftRanks;    // 10 cells under phrase letters 1 to 10
    QStringList rightRanks;   // 10 cells under letters 11 to 20
    QStringList columnOrder;  // 10 cells
};

struct KeyInputs {
    QString year;         // checked before anything is written
    QString date;         // the date's digits as shown, six when the date is complete
    QString randomNumber;
    QString phrase;
    QString agentNumber;  // any whole number; above 16 the block is extended
    PhraseAlphabet alphabet = PhraseAlphabet::German;
};

// The steps in their order.
enum class KeyStep { Year, Subtraction, Sums, FirstChainRow, AgentNumber, KeyLengths, Done };

// The input whose text, or a cell it left, stopped a derivation.
enum class KeyInput { Date, RandomNumber, Phrase, AgentNumber };

// The lines as far as the derivation got: the date and random digits as their cells then
// stand, the ranks of the letters there are, the rows up to the stop.
struct KeyWorking : KeyDerivation {
    KeyStep reached = KeyStep::Year;       // the step it stopped in, or Done
    KeyInput faultyInput = KeyInput::Date; // when stopped
    QString badText;                       // when stopped: the text that is no number
    // The rows whose cells may stay without text, one text a cell: the re-coded row (empty
    // where a label leads to a rank cell without rank), the ranks written into the
    // column-order row (empty where none) and that row as it then stands, heading the block.
    QStringList recodedCells;
    QStringList orderCells;
    QStringList chainHead;
    // The agent number plus each digit, shown also when it lies beyond the whole numbers.
    qint64 firstLengthSum = 0;
    qint64 secondLengthSum = 0;

    bool passed(KeyStep step) const { return reached > step; }
    bool stopped() const { return reached != KeyStep::Done; }
};

KeyWorking workKeys(const KeyInputs& inputs, const KeySheet& sheet);

// Where a digit of the key working comes from: the sum, mod 10, of two digits before it.
// The difference is extended to ten digits: digit i (5 to 9) is the sum of digits i - 5 and i - 4.
struct DigitSum {
    int first = 0;
    int second = 0;
    bool operator==(const DigitSum&) const = default;
};
inline DigitSum extensionSumOf(int digit) { return {digit - 5, digit - 4}; }

// A digit of the chain, counted as the main window's chain cells (the column-order row 0 to 9,
// the block from 10 on). The first row sums neighbours of the re-coded row (fromRecodedRow:
// first is a column of that row; the last cell sums the row's last digit and chain cell 10);
// after it, each cell is the sum of the cells ten and nine before it, or, from cell 50 of an
// extended block, of the two before it.
struct ChainSum {
    DigitSum cells;
    bool fromRecodedRow = false;
    // The last cell of the first row: the re-coded row's last digit, then chain cell 10.
    bool wraps = false;
};
ChainSum chainSumOf(int cell, bool extendedBlock);

// Sets the key lengths; key 1 is the first firstLength digits of the read-out, key 2 the next
// secondLength (shorter where the read-out ends; a length below 0 counts as 0).
void cutKeys(KeyDerivation& keys, int firstLength, int secondLength);

// The six-digit date of the derivation from the date as the windows show it (two-digit day
// and month, the year): the second character of day and month, then the year.
QString sixDigitDate(const QString& day, const QString& month, const QString& year);

// The checks of deriveKeys one by one, each throwing text_rules::UserError.
void checkDate(const QString& date);
void checkRandomNumber(const QString& randomNumber);
void checkPhrase(const QString& phrase, PhraseAlphabet alphabet = PhraseAlphabet::German);
// The agent number as a whole number from 10 to 25; refuses any other text.
int agentNumberOf(const QString& text);

} // namespace cipher
