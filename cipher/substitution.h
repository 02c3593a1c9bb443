#pragma once

#include "cipher/blank_positions.h"
#include "cipher/checkerboard.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The checkerboard substitution in both directions.
namespace cipher {

// The codes of the cleaned text, one after the other: one digit for a letter of the top
// row, the row's blank and the column for a symbol of a lower row. A character on no cell
// stands for itself, as in the main window's text view.
QString substitute(const QString& cleanedText, const Checkerboard& board, Blanks blanks);
// The same codes one by one, one per character.
QStringList substituteEach(const QString& cleanedText, const Checkerboard& board, Blanks blanks);
// The code of each character on a board given as cell texts (see codeOf), nullopt for one
// on no cell.
std::vector<std::optional<SymbolCode>> symbolCodes(const QString& text, const QStringList& topRow,
                                                   const QStringList& lowerRows, Blanks blanks);

// One character of a decoded text and the digits it came from.
struct DecodedSymbol {
    QString code;
    QString symbol;
};

struct Desubstitution {
    QString text;
    std::vector<DecodedSymbol> symbols;
};

// The inverse: a blank's digit opens a two-digit code of its lower row, any other digit is
// the top-row letter of its column. A lone blank digit at the end gives "?".
Desubstitution desubstitute(const QString& digits, const Checkerboard& board, Blanks blanks);

} // namespace cipher
