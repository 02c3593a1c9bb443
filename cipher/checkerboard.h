#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace cipher {

// The straddling checkerboard: a top row of ten columns with eight keyword letters and two
// blank columns, and two lower rows of ten rest symbols, labelled by the blank columns.
inline constexpr int kBoardColumns = 10;
inline constexpr int kLowerCells = 20;
inline constexpr int kKeywordLetterCount = 8;

// How the rest alphabet runs through the lower rows.
enum class RestDirection { Reverse, Forward };

// A keyword fills the board only with at least eight distinct letters, all of them A to Z;
// anything else leaves cells empty or symbols without a cell.
bool isUsableKeyword(const QString& keyword);

struct Checkerboard {
    std::array<QString, kBoardColumns> topRow;
    std::array<QString, kLowerCells> lowerRows;
    QString keywordLetters;
    QString alphabet;
};

// Lays the board for a usable keyword and two different blank columns between 1 and 9.
// The result never holds more than its fixed cells, whatever the keyword.
Checkerboard layCheckerboard(const QString& keyword, int firstBlank, int secondBlank, RestDirection direction);

// The code of one character on a board given as cell texts, or nullopt where it stands on
// no cell. The top row wins over the lower rows; within a row the last matching cell counts.
struct SymbolCode {
    QString digits;
    bool inTopRow;
};
std::optional<SymbolCode> codeOf(const QString& character, const QStringList& topRow, const QStringList& lowerRows,
                                 int firstBlank, int secondBlank);

} // namespace cipher
